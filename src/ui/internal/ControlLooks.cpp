// What tests and benchmarks read of the controls' looks (ui/ControlLooks.h), from the
// adapter's own control classes.
#include "ui/ControlLooks.h"

#include <QCheckBox>
#include <QLabel>

#include "ui/internal/FittingLabel.h"
#include "ui/internal/Painted.h"

namespace ui {

// The casts go by class, derived ones included, so a FittingLabel is caught as a Filled<QLabel>.
// Null or any other widget passes them all and gives an invalid QColor.
QColor PaintedFill(const QWidget* control) {
  if (auto* label = dynamic_cast<const Filled<QLabel>*>(control)) return label->fill;
  if (auto* check = dynamic_cast<const Filled<QCheckBox>*>(control)) return check->fill;
  if (auto* frame = dynamic_cast<const FrameBox*>(control)) return frame->fill;
  return {};
}

QString FittedText(const QWidget* label) {
  auto* fitting = dynamic_cast<const FittingLabel*>(label);
  return fitting ? fitting->ShownText() : QString();
}

// A widget of another class gives a default-constructed QFont, which looks like a real answer;
// FittedText's empty string is no firmer sign, as an empty label gives it too.
QFont FittedFont(const QWidget* label) {
  auto* fitting = dynamic_cast<const FittingLabel*>(label);
  return fitting ? fitting->ShownFont() : QFont();
}

QString ButtonCaption(const QWidget* button) {
  auto* wrapping = dynamic_cast<const WrapButton*>(button);
  return wrapping ? wrapping->Caption() : QString();
}

}  // namespace ui
