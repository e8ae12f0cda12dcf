#include "ui/ScrollBarStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

#include "ui/internal/FocusMark.h"

namespace ui {

void ClippedScrollBarStyle::drawComplexControl(ComplexControl control,
                                               const QStyleOptionComplex* option,
                                               QPainter* painter, const QWidget* widget) const {
  if (control != CC_ScrollBar) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  painter->save();
  painter->setClipRect(option->rect, Qt::IntersectClip);
  // Styles mark a focused scroll bar faintly or not at all: it gets the mark every
  // control of the program draws, around the bar within its edge, in its arrows' colour
  // where that stands out from the arrows, groove and thumb it crosses.
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (bar && (bar->state & State_HasFocus)) {
    QStyleOptionSlider unfocused = *bar;  // the style's own mark left out (FocusMark.h)
    unfocused.state &= ~State_HasFocus;
    const QPalette& colours = option->palette;
    PaintWithFocusMark(*painter, option->rect, option->rect.adjusted(2, 2, -2, -2),
                       colours.color(QPalette::ButtonText), colours.color(QPalette::Window),
                       [&](QPainter& into) {
                         QProxyStyle::drawComplexControl(control, &unfocused, &into, widget);
                       });
  } else {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
  }
  painter->restore();
}

QStyle* ScrollBarStyle() {
  static QPointer<ClippedScrollBarStyle> style;
  const QString name = QApplication::style()->name();
  if (!style || style->baseStyle()->name() != name) {
    QStyle* base = QStyleFactory::create(name);
    if (base == nullptr) return nullptr;
    delete style;
    style = new ClippedScrollBarStyle(base);
    style->setParent(qApp);
  }
  return style;
}

}  // namespace ui
