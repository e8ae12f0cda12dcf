#include "ui/ScrollBarStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStyleOptionFocusRect>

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
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  // Styles mark a focused scroll bar faintly or not at all: it gets the style's focus
  // frame, as a button does.
  if ((option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange)) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(*option);
    focus.rect = option->rect.adjusted(1, 1, -1, -1);
    proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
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
