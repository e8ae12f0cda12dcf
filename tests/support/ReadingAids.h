#pragma once
// Real mouse events and screen-reader queries for the tests of how values are selected
// and read: clicks at a character of a box, and what a hover or a screen reader gets.

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>
#include <string>

namespace testing_support {

// The middle of character `index` of a multi-line box, in its viewport's coordinates.
inline QPoint MiddleOfCharacter(QPlainTextEdit* box, int index) {
  QTextCursor before(box->document());
  before.setPosition(index);
  QTextCursor after(box->document());
  after.setPosition(index + 1);
  const QRect left = box->cursorRect(before);
  const QRect right = box->cursorRect(after);
  return QPoint((left.center().x() + right.center().x()) / 2, left.center().y());
}

// What the toolkit delivers for a double-click: press, release, press, double-click,
// release. With `andOnce`, a further click at once: a triple-click.
inline void MultiClick(QWidget* target, QPoint at, bool andOnce = false) {
  QTest::mousePress(target, Qt::LeftButton, {}, at);
  QTest::mouseRelease(target, Qt::LeftButton, {}, at);
  QTest::mousePress(target, Qt::LeftButton, {}, at);
  QTest::mouseDClick(target, Qt::LeftButton, {}, at);
  QTest::mouseRelease(target, Qt::LeftButton, {}, at);
  if (andOnce) {
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
  }
}

inline void DoubleClickCharacter(QPlainTextEdit* box, int index) {
  MultiClick(box->viewport(), MiddleOfCharacter(box, index));
}

inline void TripleClickCharacter(QPlainTextEdit* box, int index) {
  MultiClick(box->viewport(), MiddleOfCharacter(box, index), true);
}

// The name a screen reader is given.
inline std::string AccessibleName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(QAccessible::Name).toStdString() : std::string();
}

// The text a screen reader reads through the control's text interface ("" for none).
inline std::string AccessibleText(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  QAccessibleTextInterface* text = accessible ? accessible->textInterface() : nullptr;
  return text ? text->text(0, text->characterCount()).toStdString() : std::string();
}

// What an announcer (ui/Announcer.h) has told a screen reader, which meets it as a
// notification; "(no notification)" for a widget that is none.
inline std::string Announced(QWidget* announcer) {
  QAccessibleInterface* accessible =
      announcer ? QAccessible::queryAccessibleInterface(announcer) : nullptr;
  if (accessible == nullptr || accessible->role() != QAccessible::Notification)
    return "(no notification)";
  return accessible->text(QAccessible::Name).toStdString();
}

// The description a screen reader is given.
inline std::string AccessibleDescription(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(QAccessible::Description).toStdString() : std::string();
}

// The plain text of the tooltip that hovering over the middle of `widget` shows ("" for
// none); line breaks the tooltip adds for its width are left out.
inline std::string ShownToolTip(QWidget* widget) {
  // A hidden tooltip lingers for a moment; the next hover must not find the last one.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->inherits("QTipLabel")) delete window;
  const QPoint at = widget->rect().center();
  QHelpEvent hover(QEvent::ToolTip, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &hover);
  if (!QToolTip::isVisible()) return {};
  QTextDocument document;
  document.setHtml(QToolTip::text());
  QString text = document.toPlainText();
  text.remove(u'\n');
  return text.toStdString();
}

}  // namespace testing_support
