/*
 * Turns a live window into a plain record of it. CopyShape reads the window's own properties,
 * paints its background alone into an image to find a colour and perhaps a picture, then hands
 * each direct child to CopyChild. That one tries the toolkit classes in turn, and beyond the
 * common fields fills those that suit the kind it finds; OwnColours supplies the palette part.
 * Nothing is kept between calls, and widgets nested deeper get no record of their own.
 */
#include "ShapeCopy.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>

#include "ui/ControlLooks.h"

namespace floors {
namespace {

// The palette roles a control has set itself, where they differ from the application's.
std::map<int, QColor> OwnColours(const QWidget& child) {
  std::map<int, QColor> colours;
  // Without this attribute the palette is wholly inherited, so there is nothing of the control's
  // own to record.
  if (!child.testAttribute(Qt::WA_SetPalette)) return colours;
  const QPalette own = child.palette();
  // Asked for this widget, because the application can hold a different palette for each widget
  // class.
  const QPalette general = QApplication::palette(&child);
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto r = static_cast<QPalette::ColorRole>(role);
    if (own.color(QPalette::Active, r) != general.color(QPalette::Active, r))
      colours[role] = own.color(QPalette::Active, r);
  }
  return colours;
}

ChildShape CopyChild(QWidget& child) {
  using Kind = ChildShape::Kind;
  ChildShape copy;
  copy.name = child.objectName();
  copy.accessibleName = child.accessibleName();
  copy.accessibleDescription = child.accessibleDescription();
  copy.geometry = child.geometry();
  copy.font = child.font();
  copy.focus = child.focusPolicy();
  // True only where the child itself is hidden, whereas isVisible() would also be false for a
  // child of a window not yet shown.
  copy.hidden = child.isHidden();
  copy.colours = OwnColours(child);
  if (auto* label = qobject_cast<const QLabel*>(&child)) {
    copy.kind = Kind::Label;
    copy.text = label->text();
    copy.format = label->textFormat();
    copy.alignment = static_cast<int>(label->alignment());
    copy.wordWrap = label->wordWrap();
    copy.frameStyle = label->frameStyle();
    copy.fill = ui::PaintedFill(&child);
  } else if (auto* box = qobject_cast<const QPlainTextEdit*>(&child)) {
    copy.kind = Kind::MultiLineBox;
    copy.text = box->toPlainText();
    copy.frameStyle = box->frameStyle();
    copy.documentMargin = box->document()->documentMargin();
  } else if (auto* line = qobject_cast<const QLineEdit*>(&child)) {
    copy.kind = Kind::LineBox;
    copy.lineFrame = line->hasFrame();
    copy.text = line->text();
  } else if (auto* check = qobject_cast<const QCheckBox*>(&child)) {
    copy.kind = Kind::CheckBox;
    copy.text = check->text();
    copy.checked = check->isChecked();
    copy.fill = ui::PaintedFill(&child);
  } else if (auto* button = qobject_cast<const QPushButton*>(&child)) {
    copy.kind = Kind::Button;
    copy.text = button->text();
    copy.isDefault = button->isDefault();
  } else if (auto* bar = qobject_cast<const QScrollBar*>(&child)) {
    copy.kind = Kind::ScrollBar;
    copy.minimum = bar->minimum();
    copy.maximum = bar->maximum();
    copy.value = bar->value();
  } else if (auto* frame = qobject_cast<const QGroupBox*>(&child)) {
    copy.kind = Kind::Frame;
    copy.text = frame->title();
    copy.fill = ui::PaintedFill(frame);
  } else if (child.testAttribute(Qt::WA_TransparentForMouseEvents) && !child.isHidden() &&
             child.width() > 0 && child.height() > 0) {
    // An outline: its colour is that of its top-left pixel.
    copy.kind = Kind::Outline;
    copy.outline = child.grab().toImage().pixelColor(0, 0);
  } else {
    copy.kind = Kind::Blank;
  }
  return copy;
}

}  // namespace

WindowShape CopyShape(QWidget& window) {
  WindowShape copy;
  copy.title = window.windowTitle();
  copy.name = window.objectName();
  copy.flags = static_cast<int>(window.windowFlags());
  copy.place = window.pos();
  copy.size = window.size();
  copy.fixed = window.minimumSize() == window.maximumSize();
  // Focus inside a nested widget leaves the name empty, since only direct children are recorded.
  if (QWidget* focused = window.focusWidget(); focused && focused->parentWidget() == &window)
    copy.focused = focused->objectName();
  copy.focusMarked = window.testAttribute(Qt::WA_KeyboardFocusChange);
  // The window's own background, without its controls: a colour (that of its bottom-right
  // corner), and where other pixels show, the picture they make.
  QImage back(window.size(), QImage::Format_RGB32);
  window.render(&back, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  const QRgb colour = back.pixel(back.width() - 1, back.height() - 1);
  // Starts null and grows to the smallest rectangle around the differing pixels; if there are none
  // it stays invalid and no picture is kept.
  QRect picture;
  for (int y = 0; y < back.height(); ++y)
    for (int x = 0; x < back.width(); ++x)
      if (back.pixel(x, y) != colour) picture |= QRect(x, y, 1, 1);
  copy.background = QColor(colour);
  // Cut from the window's corner, not the rectangle's, so that the picture needs no offset:
  // differing pixels at x 10 to 109 and y 20 to 69 give a picture of 110 by 70.
  if (picture.isValid()) copy.picture = back.copy(QRect(QPoint(0, 0), picture.bottomRight()));
  // Qt keeps this list in stacking order, lowest first, and the record keeps the same order.
  for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    copy.children.push_back(CopyChild(*child));
  return copy;
}

}  // namespace floors
