#include "ui/Controls.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStringList>

#include "ui/Fonts.h"
#include "ui/Keys.h"

namespace ui {

int TypedCharacterCode(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kEnterKey;
    case Qt::Key_Backspace:
      return kBackspaceKey;
    case Qt::Key_Escape:
      return kEscapeKey;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return -1;
    default:
      break;
  }
  const QString text = event.text();
  if (text.isEmpty()) return -1;
  const char16_t ch = text.at(0).unicode();
  // Ctrl+V and the like arrive with control characters; they are commands, not typing.
  if (ch < 32 || ch == 127) return -1;
  return ch;
}

namespace {

// Greedy wrapping at blank runs. The blanks between two words count at their full width,
// so a caption can force a break with a run of blanks; each line is then trimmed.
QString WrapCaption(const QString& caption, const QFontMetrics& metrics, int width) {
  QStringList lines;
  QString line;   // the current line as laid out, blanks included
  QString gap;    // the blanks seen since the last word
  QString word;
  auto flushWord = [&] {
    if (word.isEmpty()) return;
    QString candidate = line.isEmpty() ? word : line + gap + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
      lines << line;
      line = word;
    } else {
      line = candidate;
    }
    word.clear();
    gap.clear();
  };
  for (QChar ch : caption) {
    if (ch == u' ') {
      flushWord();
      if (!line.isEmpty()) gap += ch;
    } else {
      word += ch;
    }
  }
  flushWord();
  if (!line.isEmpty()) lines << line;
  return lines.join(u'\n');
}

}  // namespace

WrapButton::WrapButton(const QString& caption, bool symbolFont, QWidget* parent)
    : QPushButton(parent), m_caption(caption), m_symbolFont(symbolFont) {
  connect(this, &QPushButton::clicked, this, [this] {
    if (onClick) onClick();
  });
  Rewrap();
}

void WrapButton::Rewrap() {
  QString shown = m_symbolFont ? SymbolFontText(m_caption.toStdString()) : m_caption;
  // Captions carry no access keys: "&&" is one literal ampersand, and so is a lone "&".
  shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
  const int room = std::max(1, width() - 6);
  QString wrapped = WrapCaption(shown, fontMetrics(), room);
  wrapped.replace(u'&', QStringLiteral("&&"));
  setText(wrapped);
}

void WrapButton::resizeEvent(QResizeEvent* event) {
  QPushButton::resizeEvent(event);
  Rewrap();
}

void WrapButton::changeEvent(QEvent* event) {
  QPushButton::changeEvent(event);
  if (event->type() == QEvent::FontChange) Rewrap();
}

TextBoxWidget::TextBoxWidget(QWidget* parent) : QPlainTextEdit(parent) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Wrapping at word boundaries first is quadratic on one long word: a pasted megabyte
  // without blanks would freeze the window for minutes.
  setWordWrapMode(QTextOption::WrapAnywhere);
  document()->setDocumentMargin(2);
}

void TextBoxWidget::keyPressEvent(QKeyEvent* event) {
  int code = TypedCharacterCode(*event);
  if (code >= 0 && onKeyPress && onKeyPress(code)) {
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

LineBoxWidget::LineBoxWidget(QWidget* parent) : QLineEdit(parent) {}

void LineBoxWidget::keyPressEvent(QKeyEvent* event) {
  if (PasteKey(event)) return;
  int code = TypedCharacterCode(*event);
  if (code >= 0 && onKeyPress && onKeyPress(code)) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

// Pasted and dropped text.

namespace {

// Whether `source` holds text. The formats are asked for first, and once: an X11
// clipboard owner that does not answer costs each request for them a 5 s wait, and
// hasText() alone asks twice (for text, then for URLs).
bool HoldsText(const QMimeData* source) {
  return source && !source->formats().isEmpty() && source->hasText();
}

QString CutToPasteLimit(QString text) {
  if (text.size() <= kPasteLimit) return text;
  qsizetype end = kPasteLimit;
  if (text.at(end - 1).isHighSurrogate()) --end;
  QString cut = text.left(end);  // a copy, so that the megabytes go now
  text = QString();
#if defined(__GLIBC__)
  // The transfer took tens of megabytes that glibc would keep for blocks of that size,
  // which nothing here needs again: they go back to the system.
  ::malloc_trim(0);
#endif
  return cut;
}

}  // namespace

QString PastedText(const QMimeData* source) {
  // Qt 6.4's own text controls read the first format of whatever the clipboard returns,
  // and the X11 clipboard returns data with no formats at all when nobody owns it.
  if (!HoldsText(source)) return {};
  return CutToPasteLimit(source->text());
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
  QMenu* menu = createStandardContextMenu();
  if (!menu) return;
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The menu's Paste is the action connected to QLineEdit::paste; it is the only one
  // this disconnect succeeds for. Qt connects it by the signal's signature without
  // arguments, which only a disconnect by signature matches.
  for (QAction* action : menu->actions()) {
    if (QObject::disconnect(action, SIGNAL(triggered()), this, SLOT(paste())))
      connect(action, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
  }
  menu->popup(event->globalPos());
}

void LineBoxWidget::dropEvent(QDropEvent* event) {
  const QMimeData* source = event->mimeData();
  if (!HoldsText(source)) {
    event->ignore();
    return;
  }
  QString text = source->text();
  if (text.size() <= kPasteLimit) {
    QLineEdit::dropEvent(event);
    return;
  }
  // Qt's drop places the text and the selection; it is handed the text cut to the limit.
  QMimeData cut;
  cut.setText(CutToPasteLimit(std::move(text)));
  QDropEvent limited(event->position(), event->possibleActions(), &cut, event->buttons(),
                     event->modifiers(), event->type());
  limited.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&limited);
  event->setDropAction(limited.dropAction());
  event->setAccepted(limited.isAccepted());
}

}  // namespace ui
