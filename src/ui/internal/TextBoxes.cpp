// The two text boxes (ui/internal/TextBoxes.h): set-up, selecting values by keyboard and mouse,
// and whether a text is clipped. Their pasting is in ui/internal/Paste.cpp, their reading aids in
// ui/internal/ReadingAids.cpp.
#include "ui/internal/TextBoxes.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "text/NumberScan.h"
#include "ui/Deferred.h"
#include "ui/Form.h"  // kTextLimit, kUndoSteps
#include "ui/internal/AccessibleEvents.h"
#include "ui/internal/DeviceLines.h"

namespace ui {

namespace {

bool EnteredByKeyboard(const QFocusEvent& event) {
  return event.reason() == Qt::TabFocusReason || event.reason() == Qt::BacktabFocusReason ||
         event.reason() == Qt::ShortcutFocusReason;
}

}  // namespace

TextBoxWidget::TextBoxWidget(QWidget* parent) : ReadingAids(parent) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Wrapping at word boundaries first is quadratic on one long word: a pasted megabyte
  // without blanks would freeze the window for minutes.
  setWordWrapMode(QTextOption::WrapAnywhere);
  document()->setDocumentMargin(2);
  connect(document(), &QTextDocument::contentsChange, this,
          [this](int position, int, int added) { KeepWithinLimits(position, added); });
  FollowText();
}

void TextBoxWidget::KeepWithinLimits(int position, int added) {
  QTextDocument* text = document();
  const int excess = text->characterCount() - 1 - kTextLimit;  // less the last block's end
  if (excess > 0 && added > 0) {
    int from = position + added - std::min(excess, added);
    if (from > position && text->characterAt(from).isLowSurrogate()) --from;  // the pair goes
    QTextCursor cut(text);
    cut.setPosition(from);
    cut.setPosition(position + added, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
  }
  if (text->availableUndoSteps() > kUndoSteps && !m_undoBoundScheduled) {
    // Not while the edit that added the step is still being told of.
    m_undoBoundScheduled = true;
    RunAfterCurrentEvent([box = QPointer<TextBoxWidget>(this)] {
      if (!box) return;
      box->m_undoBoundScheduled = false;
      box->document()->clearUndoRedoStacks(QTextDocument::UndoStack);
    });
  }
}

LineBoxWidget::LineBoxWidget(QWidget* parent) : ReadingAids(parent) {
  setMaxLength(kTextLimit);
  connect(this, &QLineEdit::textChanged, this, [this] { KeepCharactersWhole(); });
  connect(this, &QLineEdit::textEdited, this, [this] { Edited(); });
  FollowText();
}

// The line edit cuts what would pass its length limit by UTF-16 code unit, where what is
// inserted goes in and, for a whole new text, at its end: a character of two halves cut
// there would leave its first half alone, which no keyboard or clipboard gives.
void LineBoxWidget::KeepCharactersWhole() {
  const QString shown = text();
  if (shown.size() < maxLength()) return;
  const auto alone = [&shown](qsizetype at) {
    return at >= 0 && at < shown.size() && shown.at(at).isHighSurrogate() &&
           (at + 1 == shown.size() || !shown.at(at + 1).isLowSurrogate());
  };
  if (alone(cursorPosition() - 1)) {
    backspace();
  } else if (alone(shown.size() - 1)) {
    const int caret = cursorPosition();
    setText(shown.left(shown.size() - 1));
    setCursorPosition(caret);
  }
}

void LineBoxWidget::Edited() {
  if (++m_edits <= kUndoSteps) return;
  m_edits = 0;
  // Setting its text is the one way to start the line edit's history afresh; it changes
  // nothing a screen reader is to hear of.
  const int caret = cursorPosition();
  const bool selected = hasSelectedText();
  const int anchor = selectionStart() == caret ? selectionEnd() : selectionStart();
  const QuietText quiet(this);
  setText(text());
  if (selected)
    setSelection(anchor, caret - anchor);
  else
    setCursorPosition(caret);
}

void LineBoxWidget::DrawCaretOn(QColor background, QColor ink) {
  m_background = background;
  m_caret = ink;
  // The box paints its background itself, beneath the caret's.
  QPalette colours = palette();
  colours.setColor(QPalette::Base, Qt::transparent);
  setPalette(colours);
}

void LineBoxWidget::paintEvent(QPaintEvent* event) {
  if (m_caret.isValid()) {
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    if (hasFocus() && !isReadOnly()) {
      // Ink on the very pixels of the toolkit's caret, which is drawn next as the inverse
      // of what it covers: the caret shows white on the ink as it blinks on, and the ink
      // as it blinks off, each standing out from the background. The line edit's caret
      // rectangle begins five pixels left of the caret, which is one pixel wide, or, at a
      // fractional scale, a line of that many device pixels about its middle.
      const QRect around = cursorRect();
      const qreal x = around.left() + 5;
      const QTransform& device = painter.deviceTransform();
      const qreal scale = device.m11();
      qreal from = device.map(QPointF(x, 0)).x();
      qreal to = device.map(QPointF(x + 1, 0)).x();
      if (std::trunc(scale) != scale) {
        const qreal middle = device.map(QPointF(x + 0.5, 0)).x();
        const qreal width = std::max<qreal>(1, std::round(scale));
        from = middle - width / 2;
        to = middle + width / 2;
      }
      // The device columns whose middles the caret covers.
      const int first = static_cast<int>(std::ceil(from - 0.5));
      const int last = static_cast<int>(std::ceil(to - 0.5));
      const QRect rows = DeviceRect(painter, QRectF(around));
      FillDevice(painter, QRect(first, rows.top(), std::max(1, last - first), rows.height()),
                 m_caret);
    }
  }
  ReadingAids::paintEvent(event);
}

void LineBoxWidget::focusInEvent(QFocusEvent* event) {
  // The line edit selects its text as the keyboard enters it; the focus, reported next,
  // tells of that selection.
  const QuietSelection quiet(this);
  ReadingAids::focusInEvent(event);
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

void TextBoxWidget::focusOutEvent(QFocusEvent* event) {
  // Not when the window goes inactive or a menu opens: the box keeps the focus within
  // its window, and shows its selection again as it comes back.
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
      textCursor().hasSelection()) {
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    const QuietSelection quiet(this);  // the focus, reported next, moves on
    setTextCursor(cursor);
  }
  QPlainTextEdit::focusOutEvent(event);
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
    m_heldHere = false;
    QPlainTextEdit::mousePressEvent(event);
    return;
  }
  // Not handed on: pressed inside the selection, the toolkit would take it for the start
  // of a drag and drop the selection on release.
  QTextCursor end(document());
  end.movePosition(QTextCursor::End);
  m_held = {0, end.position()};
  m_heldHere = true;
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
      m_heldHere = true;
      SelectSpan(m_held);
      return;
    }
  }
  m_held = {};
  m_heldHere = false;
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
  if (!m_heldHere) {
    QPlainTextEdit::mouseReleaseEvent(event);  // also offers the selection to middle-click paste
    return;
  }
  // A number or a line chosen here is offered as the toolkit offers what it selects.
  m_heldHere = false;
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
