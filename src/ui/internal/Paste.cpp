// Pasted, dropped and input-method text: what a box takes of it (ui/internal/Paste.h), and each
// way it comes into the two text boxes (ui/internal/TextBoxes.h).
#include "ui/internal/Paste.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "ui/internal/ClipboardGuard.h"
#include "ui/internal/InsertedText.h"
#include "ui/internal/LineBoxMenu.h"
#include "ui/internal/TextBoxes.h"

namespace ui {

bool HoldsText(const QMimeData* source) {
  return source && HasFormats(source) && source->hasText();
}

QString PastedText(const QMimeData* source) {
  // Qt 6.4's own text controls read the first format of whatever the clipboard returns,
  // and the X11 clipboard returns data with no formats at all when nobody owns it.
  if (!HoldsText(source)) return {};
  return InsertableText(source->text());
}

void LineBoxWidget::keyPressEvent(QKeyEvent* event) {
  if (PasteKey(event)) return;
  ReadingAids::keyPressEvent(event);
}

void TextBoxWidget::inputMethodEvent(QInputMethodEvent* event) {
  DeliverInsertable(event, [this](QInputMethodEvent* e) { ReadingAids::inputMethodEvent(e); });
}

void LineBoxWidget::inputMethodEvent(QInputMethodEvent* event) {
  DeliverInsertable(event, [this](QInputMethodEvent* e) { ReadingAids::inputMethodEvent(e); });
}

bool TextBoxWidget::canInsertFromMimeData(const QMimeData* source) const {
  // Asked at every move of a drag: whether there is text, never the text itself.
  return !isReadOnly() && HoldsText(source);
}

void TextBoxWidget::insertFromMimeData(const QMimeData* source) {
  const QString text = PastedText(source);
  if (text.isEmpty() || isReadOnly()) return;
  QTextCursor cursor = textCursor();  // at the caret, the drop or the middle click
  cursor.insertText(text);
  setTextCursor(cursor);
  ensureCursorVisible();
}

bool LineBoxWidget::PasteKey(QKeyEvent* event) {
  if (!event->matches(QKeySequence::Paste)) return false;
  // Ctrl+Shift+Insert pastes the selection where the system has one, as in Qt's boxes.
  const bool selection = QGuiApplication::clipboard()->supportsSelection() &&
                         event->key() == Qt::Key_Insert &&
                         event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
  Paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
  event->accept();
  return true;
}

void LineBoxWidget::Paste(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  const QString text = PastedText(QGuiApplication::clipboard()->mimeData(mode));
  if (!text.isEmpty()) insert(text);
}

void LineBoxWidget::mouseReleaseEvent(QMouseEvent* event) {
  // The press has put the caret under the pointer; the selection goes there.
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
      !isReadOnly()) {
    deselect();
    Paste(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void LineBoxWidget::contextMenuEvent(QContextMenuEvent* event) {
  const bool canPaste =
      !isReadOnly() && HoldsText(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard));
  QMenu* menu = LineBoxContextMenu(*this, [this] { Paste(QClipboard::Clipboard); }, canPaste);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void LineBoxWidget::dropEvent(QDropEvent* event) {
  const QMimeData* source = event->mimeData();
  if (!HoldsText(source)) {
    event->ignore();
    return;
  }
  const QString text = source->text();
  QString taken = InsertableText(text);
  if (taken == text) {
    QLineEdit::dropEvent(event);
    return;
  }
  // Qt's drop places the text and the selection; it is handed the text as a box takes it.
  QMimeData cut;
  cut.setText(taken);
  QDropEvent limited(event->position(), event->possibleActions(), &cut, event->buttons(),
                     event->modifiers(), event->type());
  limited.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&limited);
  event->setDropAction(limited.dropAction());
  event->setAccepted(limited.isAccepted());
}

}  // namespace ui
