#include "ui/Controls.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QEvent>
#include <QInputMethodEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QStringList>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <string_view>

#include "text/NumberScan.h"
#include "ui/AccessibleEvents.h"
#include "ui/ClipboardGuard.h"
#include "ui/DeviceLines.h"
#include "ui/Fonts.h"
#include "ui/FormWidget.h"
#include "ui/InsertedText.h"
#include "ui/Keys.h"
#include "ui/LineBoxMenu.h"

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

// Greedy wrapping at blank runs. The blanks between two words count at their full width
// when a line is measured, so a caption can force a break with a run of blanks; on the
// line as shown the words stand one blank apart.
QString WrapCaption(const QString& caption, const QFontMetrics& metrics, int width) {
  QStringList lines;
  QString measured;  // the current line as laid out, blanks included
  QString line;      // the same line as shown
  QString gap;       // the blanks seen since the last word
  QString word;
  auto flushWord = [&] {
    if (word.isEmpty()) return;
    const QString candidate = measured + gap + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
      lines << line;
      measured = line = word;
    } else {
      measured = line.isEmpty() ? word : candidate;
      line = line.isEmpty() ? word : line + u' ' + word;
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
    : QPushButton(parent), m_caption(caption) {
  connect(this, &QPushButton::clicked, this, [this] {
    if (onClick) onClick();
  });
  m_shown = symbolFont ? SymbolFontText(m_caption.toStdString()) : m_caption;
  // Captions carry no access keys: "&&" is one literal ampersand, and so is a lone "&".
  m_shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
  QString text = m_shown;
  text.replace(u'&', QStringLiteral("&&"));
  setText(text);  // final unless it has blanks to wrap at; the first resize wraps it
}

void WrapButton::Rewrap() {
  // A caption without blanks stays on one line, whatever the room.
  if (!m_shown.contains(u' ') || m_wrapLeft) return;
  if (LeaveUntilOnScreen(*this, [this] {
        m_wrapLeft = false;
        Rewrap();
      })) {
    m_wrapLeft = true;
    return;
  }
  // The windows that open again and again wrap the same captions in the same fonts.
  static QHash<QString, QString> wrappedBefore;
  const int room = std::max(1, width() - 6);
  const QString key = font().key() + u'\n' + QString::number(room) + u'\n' + m_shown;
  auto found = wrappedBefore.constFind(key);
  if (found == wrappedBefore.constEnd()) {
    QString wrapped = WrapCaption(m_shown, fontMetrics(), room);
    wrapped.replace(u'&', QStringLiteral("&&"));
    if (wrappedBefore.size() >= 512) wrappedBefore.clear();
    found = wrappedBefore.insert(key, wrapped);
  }
  if (text() != *found) setText(*found);
}

void WrapButton::resizeEvent(QResizeEvent* event) {
  QPushButton::resizeEvent(event);
  Rewrap();
}

void WrapButton::changeEvent(QEvent* event) {
  QPushButton::changeEvent(event);
  // A button not yet shown is resized before it is, and wraps then, at its real width.
  if (event->type() == QEvent::FontChange && !testAttribute(Qt::WA_PendingResizeEvent))
    Rewrap();
}

void WrapButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  // A style may outline the default button as it outlines the focused one (Fusion does):
  // the focused default button is marked once more, inside, as the style marks focus.
  if (!hasFocus() || !isDefault()) return;
  QStyleOptionButton button;
  initStyleOption(&button);
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &button, this);
  QPainter painter(this);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void SetInk(QWidget* control, QColor ink) {
  QPalette palette = control->palette();
  // Only the caption's role: a check box draws its box and mark in Base and Text, which
  // stay the desktop's.
  palette.setColor(QPalette::WindowText, ink);
  control->setPalette(palette);
}

void SetBoxColours(QWidget* box, QColor background, QColor ink) {
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, background);
  palette.setColor(QPalette::Text, ink);
  box->setPalette(palette);
}

QColor EtchShadow(QColor background) {
  // Well below the background in lightness: at least 3:1 against teal and white alike.
  return QColor::fromRgbF(background.redF() * 0.3f, background.greenF() * 0.3f,
                          background.blueF() * 0.3f);
}

QColor EtchLight(QColor background) {
  // White, unless the background is white itself: then a light grey keeps the pair.
  return background.lightness() > 240 ? QColor(192, 192, 192) : QColor(Qt::white);
}

FrameBox::FrameBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void FrameBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (fill.isValid()) painter.fillRect(rect(), fill);
  const QFontMetrics metrics(font());
  const QString caption = title();
  // The top line runs through the middle of the caption's capitals.
  const int lineY = metrics.ascent() - metrics.capHeight() / 2;
  const int captionLeft = metrics.horizontalAdvance(u'x');
  const int gap = std::max(2, metrics.horizontalAdvance(u' ') / 2);
  const int captionWidth = metrics.horizontalAdvance(caption);
  const int breakLeft = caption.isEmpty() ? 0 : captionLeft - gap;
  const int breakRight = caption.isEmpty() ? 0 : captionLeft + captionWidth + gap;
  const QColor back = fill.isValid() ? fill : palette().color(QPalette::Window);
  // The dark line, and the light one just below and to the right of it, each on whole
  // device pixels and as wide on every edge.
  const int line = DeviceLineWidth(painter);
  const QRect dark = DeviceRect(painter, QRectF(0, lineY, width() - 1, height() - 1 - lineY));
  const int gapLeft = DeviceX(painter, breakLeft);
  const int gapRight = DeviceX(painter, breakRight);
  auto outline = [&](QRect edges, QColor colour) {
    FillDeviceOutline(painter, edges, line, colour);
    // The caption interrupts the top line.
    if (!caption.isEmpty())
      FillDevice(painter, QRect(gapLeft, edges.top(), gapRight - gapLeft, line), back);
  };
  outline(dark, EtchShadow(back));
  outline(dark.translated(line, line), EtchLight(back));
  if (!caption.isEmpty()) {
    painter.setPen(ink);
    painter.drawText(QRect(captionLeft, 0, captionWidth, metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
  }
}

TextBoxWidget::TextBoxWidget(QWidget* parent) : ReadingAids(parent) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Wrapping at word boundaries first is quadratic on one long word: a pasted megabyte
  // without blanks would freeze the window for minutes.
  setWordWrapMode(QTextOption::WrapAnywhere);
  document()->setDocumentMargin(2);
  FollowText();
}

LineBoxWidget::LineBoxWidget(QWidget* parent) : ReadingAids(parent) { FollowText(); }

void LineBoxWidget::focusInEvent(QFocusEvent* event) {
  // The line edit selects its text as the keyboard enters it; the focus, reported next,
  // tells of that selection.
  const QuietSelection quiet(this);
  ReadingAids::focusInEvent(event);
}

void LineBoxWidget::keyPressEvent(QKeyEvent* event) {
  if (PasteKey(event)) return;
  ReadingAids::keyPressEvent(event);
}

// Pasted and dropped text.

namespace {

// Whether `source` holds text. The formats are asked for first, and once: an X11
// clipboard owner that does not answer costs each request for them a 5 s wait, and
// hasText() alone asks twice (for text, then for URLs). An owner known not to answer is
// not asked at all (ui/ClipboardGuard.h).
bool HoldsText(const QMimeData* source) {
  return source && HasFormats(source) && source->hasText();
}

// The first `n` UTF-16 code units of `text`, one fewer where the last of them would be the
// first half of a character.
QString LeftWhole(const QString& text, qsizetype n) {
  if (text.size() <= n) return text;
  if (n > 0 && text.at(n - 1).isHighSurrogate()) --n;
  return text.left(n);
}

QString CutToPasteLimit(QString text) {
  if (text.size() <= kPasteLimit) return text;
  QString cut = LeftWhole(text, kPasteLimit);  // a copy, so that the megabytes go now
  text = QString();
#if defined(__GLIBC__)
  // The transfer took tens of megabytes that glibc would keep for blocks of that size,
  // which nothing here needs again: they go back to the system.
  ::malloc_trim(0);
#endif
  return cut;
}

}  // namespace

// Selecting and reading values --------------------------------------------------------------

namespace {

// A value is a few hundred characters at most; a pasted page is cut short here rather
// than handed whole to every tooltip and screen-reader query.
constexpr qsizetype kMostShown = 1024;
// A long number has no blank to wrap at, so the tooltip breaks it into lines this long.
constexpr qsizetype kTipLineLength = 64;

QString WholeTextShown(const QString& text) {
  if (text.size() <= kMostShown) return text;
  return LeftWhole(text, kMostShown) + QChar(0x2026);
}

QString TipText(const QString& whole) {
  QString lines;
  qsizetype run = 0;
  for (QChar ch : whole) {
    if (ch == u'\n') {
      run = 0;
    } else if (run++ == kTipLineLength) {
      lines += u'\n';
      run = 1;
    }
    lines += ch;
  }
  // As plain text, whatever markup a pasted text may look like.
  return Qt::convertFromPlainText(lines, Qt::WhiteSpacePre);
}

// `clippedText` empty: the text fits, and the box has no tooltip and only its own
// description.
void ShowWholeText(QWidget& box, const QString& description, const QString& clippedText) {
  const QString whole = WholeTextShown(clippedText);
  const QString tip = whole.isEmpty() ? QString() : TipText(whole);
  QString told = description;
  if (!whole.isEmpty()) told = description.isEmpty() ? whole : whole + u' ' + description;
  if (box.toolTip() != tip) box.setToolTip(tip);
  if (box.accessibleDescription() != told) box.setAccessibleDescription(told);
}

bool EnteredByKeyboard(const QFocusEvent& event) {
  return event.reason() == Qt::TabFocusReason || event.reason() == Qt::BacktabFocusReason ||
         event.reason() == Qt::ShortcutFocusReason;
}

}  // namespace

QString PastedText(const QMimeData* source) {
  // Qt 6.4's own text controls read the first format of whatever the clipboard returns,
  // and the X11 clipboard returns data with no formats at all when nobody owns it.
  if (!HoldsText(source)) return {};
  return InsertableText(source->text());
}

QString InsertableText(QString text) {
  return WithoutControlCharacters(CutToPasteLimit(std::move(text)));
}

void TextBoxWidget::inputMethodEvent(QInputMethodEvent* event) {
  if (const auto insertable = InsertableInputMethodEvent(*event)) {
    ReadingAids::inputMethodEvent(insertable.get());
    event->setAccepted(insertable->isAccepted());
    return;
  }
  ReadingAids::inputMethodEvent(event);
}

void LineBoxWidget::inputMethodEvent(QInputMethodEvent* event) {
  if (const auto insertable = InsertableInputMethodEvent(*event)) {
    ReadingAids::inputMethodEvent(insertable.get());
    event->setAccepted(insertable->isAccepted());
    return;
  }
  ReadingAids::inputMethodEvent(event);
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

TextSpan NumberAt(const QString& text, qsizetype position) {
  const std::u16string_view units(QStringView(text).utf16(),
                                  static_cast<std::size_t>(text.size()));
  TextSpan ending;  // a number that ends at the position, if none starts there
  for (qsizetype i = 0; i < text.size() && i <= position;) {
    const auto length = static_cast<qsizetype>(text::ScanNumber(units.substr(i)).length);
    if (length == 0) {
      ++i;
      continue;
    }
    const TextSpan number{i, i + length};
    if (position < number.last) return number;
    if (position == number.last) ending = number;
    i = number.last;
  }
  return ending;
}

template <class Box>
ReadingAids<Box>::ReadingAids(QWidget* parent) : Box(parent) {}

template <class Box>
void ReadingAids<Box>::FollowText() {
  QObject::connect(this, &Box::textChanged, this, [this] { ShowWholeTextWhenClipped(); });
}

template <class Box>
void ReadingAids<Box>::SetDescription(const QString& description) {
  m_description = description;
  ShowWholeTextWhenClipped();
}

template <class Box>
void ReadingAids<Box>::keyPressEvent(QKeyEvent* event) {
  const int code = TypedCharacterCode(*event);
  if (code >= 0 && onKeyPress && onKeyPress(code)) {
    event->accept();
    return;
  }
  Box::keyPressEvent(event);
}

template <class Box>
void ReadingAids<Box>::resizeEvent(QResizeEvent* event) {
  Box::resizeEvent(event);
  ShowWholeTextWhenClipped();
}

template <class Box>
void ReadingAids<Box>::changeEvent(QEvent* event) {
  Box::changeEvent(event);
  if (event->type() == QEvent::FontChange) ShowWholeTextWhenClipped();
}

template <class Box>
void ReadingAids<Box>::ShowWholeTextWhenClipped() {
  ShowWholeText(*this, m_description, Clipped() ? WholeText() : QString());
}

template class ReadingAids<QPlainTextEdit>;
template class ReadingAids<QLineEdit>;

void TextBoxWidget::SelectSpan(TextSpan span) {
  QTextCursor cursor = textCursor();
  cursor.setPosition(static_cast<int>(span.last));
  cursor.setPosition(static_cast<int>(span.first), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

void TextBoxWidget::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  if (!EnteredByKeyboard(*event)) return;
  QTextCursor end(document());
  end.movePosition(QTextCursor::End);
  const QuietSelection quiet(this);  // the focus, reported next, tells of it
  SelectSpan({0, end.position()});
}

void TextBoxWidget::mousePressEvent(QMouseEvent* event) {
  const bool triple =
      event->button() == Qt::LeftButton && m_sinceDoubleClick.isValid() &&
      m_sinceDoubleClick.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
      (event->position().toPoint() - m_doubleClickAt).manhattanLength() <
          QApplication::startDragDistance();
  m_sinceDoubleClick.invalidate();
  if (!triple) {
    m_held = {};
    m_heldByTripleClick = false;
    QPlainTextEdit::mousePressEvent(event);
    return;
  }
  // Not handed on: pressed inside the selection, the toolkit would take it for the start
  // of a drag and drop the selection on release.
  QTextCursor end(document());
  end.movePosition(QTextCursor::End);
  m_held = {0, end.position()};
  m_heldByTripleClick = true;
  SelectSpan(m_held);
}

void TextBoxWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    m_sinceDoubleClick.start();
    m_doubleClickAt = event->position().toPoint();
    const QTextCursor at = cursorForPosition(m_doubleClickAt);
    const QTextBlock block = at.block();
    const TextSpan number = NumberAt(block.text(), at.positionInBlock());
    if (!number.Empty()) {
      // The toolkit's own double-click takes the point and the exponent's sign for word
      // breaks, and selects only part of the number.
      m_held = {block.position() + number.first, block.position() + number.last};
      SelectSpan(m_held);
      return;
    }
  }
  m_held = {};
  QPlainTextEdit::mouseDoubleClickEvent(event);
}

void TextBoxWidget::mouseMoveEvent(QMouseEvent* event) {
  if (m_held.Empty() || !(event->buttons() & Qt::LeftButton)) {
    QPlainTextEdit::mouseMoveEvent(event);
    return;
  }
  // Dragging on from a double- or triple-click keeps what the click chose and extends it.
  const qsizetype at = cursorForPosition(event->position().toPoint()).position();
  if (at >= m_held.first && at <= m_held.last) {
    SelectSpan(m_held);
    return;
  }
  QTextCursor cursor = textCursor();
  cursor.setPosition(static_cast<int>(at < m_held.first ? m_held.last : m_held.first));
  cursor.setPosition(static_cast<int>(at), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

void TextBoxWidget::mouseReleaseEvent(QMouseEvent* event) {
  m_held = {};
  if (!m_heldByTripleClick) {
    QPlainTextEdit::mouseReleaseEvent(event);  // also offers the selection to middle-click paste
    return;
  }
  m_heldByTripleClick = false;
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard->supportsSelection() && textCursor().hasSelection())
    clipboard->setText(textCursor().selectedText(), QClipboard::Selection);
}

bool TextBoxWidget::Clipped() const {
  QTextBlock block = document()->firstBlock();
  if (document()->isEmpty() || !block.isValid()) return false;
  blockBoundingRect(block);  // lays the block out if it is not yet
  const QTextLayout* layout = block.layout();
  if (layout == nullptr || layout->lineCount() == 0) return false;
  // The lines the box shows; one too short for a whole line still shows the first.
  const qreal room = viewport()->height() - 2 * document()->documentMargin();
  const int shown = std::max(1, static_cast<int>(room / layout->lineAt(0).height()));
  int lines = 0;
  for (; block.isValid(); block = block.next()) {
    blockBoundingRect(block);
    lines += block.layout()->lineCount();
    if (lines > shown) return true;
  }
  return false;
}

QString TextBoxWidget::WholeText() const { return toPlainText(); }

void LineBoxWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  QLineEdit::mouseDoubleClickEvent(event);  // keeps its triple-click, which selects all
  if (event->button() != Qt::LeftButton) return;
  const TextSpan number = NumberAt(text(), cursorPositionAt(event->position().toPoint()));
  if (!number.Empty())
    setSelection(static_cast<int>(number.first), static_cast<int>(number.last - number.first));
}

bool LineBoxWidget::Clipped() const {
  const QString shown = displayText();
  if (shown.isEmpty()) return false;
  QStyleOptionFrame option;
  initStyleOption(&option);
  QRect room = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  room = room.marginsRemoved(textMargins());
  constexpr int kSideMargin = 2;  // what the line edit keeps clear at either end
  const int width = room.width() - 2 * kSideMargin;
  // Every character takes a pixel at least: a long text is clipped without measuring it.
  if (shown.size() > width) return true;
  return fontMetrics().horizontalAdvance(shown) > width;
}

QString LineBoxWidget::WholeText() const { return text(); }

}  // namespace ui
