/*
 * Lays a label's rich text out a second time, in a document of its own, to learn what is spoken
 * and where each spoken line stands, and moves a caret over the result by keyboard, mouse or
 * screen reader. Read() hands out that layout and renews it through ReadingOf() once text, font or
 * width differ. The caret is an offset into the spoken text; moves go through SetCaret(), which
 * keeps clamping, repainting and the accessibility event together. The accessible interface keeps
 * no state of its own and asks the widget. Its factory has to be installed before a screen reader
 * asks about the widget, so MakeReadingText() does that first.
 */
#include "ui/internal/ReadingText.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <array>

#include "ui/internal/AccessibleBus.h"
#include "ui/internal/Accessibility.h"
#include "ui/internal/FocusMark.h"

namespace ui {

ReadingText::ReadingText(QWidget* parent) : Filled<QLabel>(parent) {
  // A plain label takes no focus; without this neither Tab nor a click would bring the arrow keys
  // here.
  setFocusPolicy(Qt::StrongFocus);
}

std::shared_ptr<const ReadingText::Reading> ReadingText::ReadingOf(const QString& html,
                                                                  const QFont& font, int width,
                                                                  bool wrap) {
  // A window shows the same text each time it opens, and laying it out costs a good part
  // of opening it: the last few are remembered.
  static std::array<std::shared_ptr<const Reading>, 4> recent;
  // The slot filled next, in turn: a fifth different reading replaces the first, even one just
  // used. A widget still holding the replaced reading keeps it alive through its own shared
  // pointer.
  static std::size_t next = 0;
  const QString fontKey = font.key();
  for (const auto& reading : recent)
    if (reading && reading->width == width && reading->font == fontKey && reading->html == html)
      return reading;

  auto reading = std::make_shared<Reading>();
  reading->html = html;
  reading->font = fontKey;
  reading->width = width;
  // As the label lays it out: in its font, from its top-left corner, as wide as it is.
  QTextDocument document;
  document.setDefaultFont(font);
  document.setDocumentMargin(0);
  document.setHtml(html);
  if (wrap) document.setTextWidth(width);
  const QAbstractTextDocumentLayout* layout = document.documentLayout();
  QString& spoken = reading->spoken;
  std::vector<Line>& lines = reading->lines;
  for (const SpokenLine& read : SpokenLines(document)) {
    if (!lines.empty()) spoken += u'\n';
    Line line;
    line.start = static_cast<int>(spoken.size());
    spoken += read.text;
    line.end = static_cast<int>(spoken.size());
    // Where its words stand, not the whole width a paragraph may take.
    QRectF area;
    // One spoken line may span several blocks, as a table row does with its cells; the last block
    // is included, and the areas are united.
    for (int b = read.firstBlock; b <= read.lastBlock; ++b) {
      const QTextBlock block = document.findBlockByNumber(b);
      const QTextLayout* words = block.layout();
      // The block's place in the document is the origin of its lines' places.
      const QPointF origin = layout->blockBoundingRect(block).topLeft();
      for (int i = 0; i < words->lineCount(); ++i)
        area |= words->lineAt(i).naturalTextRect().translated(origin);
    }
    line.area = area.toAlignedRect();
    lines.push_back(line);
  }
  // The frame around a line stands clear of its words, and of the lines beside it.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    QRect frame = lines[i].area.adjusted(-2, -2, 2, 1);
    // With the line above ending at row 19 and this one starting at row 20, the frame's top would
    // be 18 and is moved down to 20.
    if (i > 0) frame.setTop(std::max(frame.top(), lines[i - 1].area.bottom() + 1));
    if (i + 1 < lines.size())
      frame.setBottom(std::min(frame.bottom(), lines[i + 1].area.top() - 1));
    lines[i].frame = frame;
  }
  recent[next] = reading;
  next = (next + 1) % recent.size();
  return reading;
}

// Checked at each call, so nothing has to mark a reading stale. The reference lasts until a later
// call finds a change and replaces the reading.
const ReadingText::Reading& ReadingText::Read() const {
  const QString html = text();
  if (!m_reading || m_reading->width != width() || m_reading->html != html ||
      m_reading->font != font().key())
    m_reading = ReadingOf(html, font(), width(), wordWrap());
  return *m_reading;
}

const QString& ReadingText::Spoken() const { return Read().spoken; }

int ReadingText::LineOf(int offset) const {
  const std::vector<Line>& lines = Read().lines;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (offset <= lines[i].end) return static_cast<int>(i);
  return lines.empty() ? -1 : static_cast<int>(lines.size()) - 1;
}

QRect ReadingText::LineArea(int offset) const {
  const int line = LineOf(offset);
  return line < 0 ? QRect() : Read().lines[line].area;
}

// Only the height counts, so a point beside the words still finds its line, and the answer is that
// line's start. Between lines it is -1.
int ReadingText::OffsetAt(QPoint point) const {
  for (const Line& line : Read().lines)
    if (point.y() >= line.area.top() && point.y() <= line.area.bottom()) return line.start;
  return -1;
}

void ReadingText::SetCaret(int offset) {
  // The size itself is allowed, as the place after the last character. Callers may ask for one
  // step too far and rely on this.
  offset = std::clamp(offset, 0, static_cast<int>(Spoken().size()));
  if (offset == m_caret) return;
  // Compared before the caret changes. The frame depends on the line alone, so a move within it
  // needs no repaint.
  const bool otherLine = LineOf(offset) != LineOf(m_caret);
  m_caret = offset;
  if (otherLine) update();
  QAccessibleTextCursorEvent moved(this, m_caret);
  QAccessible::updateAccessibility(&moved);
}

void ReadingText::keyPressEvent(QKeyEvent* event) {
  const QString& spoken = Spoken();
  const std::vector<Line>& lines = Read().lines;
  const int line = LineOf(m_caret);
  // Without lines there is nothing to index below, so even the arrow keys go on to the parent.
  if (line < 0) {
    event->ignore();
    return;
  }
  const bool control = event->modifiers() & Qt::ControlModifier;
  const int end = static_cast<int>(spoken.size());
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, spoken);
  // Skips boundaries that only end a word: in "one two", going forward from 0 passes 3 and stops
  // at 4. Past the last boundary it gives the text's end, or 0 going back.
  auto nextWord = [&](bool forward) {
    words.setPosition(m_caret);
    for (;;) {
      const qsizetype at = forward ? words.toNextBoundary() : words.toPreviousBoundary();
      if (at < 0) return forward ? end : 0;
      if (words.boundaryReasons() & QTextBoundaryFinder::StartOfItem) return static_cast<int>(at);
    }
  };
  int to = m_caret;
  switch (event->key()) {
    case Qt::Key_Up: to = line > 0 ? lines[line - 1].start : m_caret; break;
    case Qt::Key_Down:
      to = line + 1 < static_cast<int>(lines.size()) ? lines[line + 1].start : m_caret;
      break;
    // At the start this gives -1, which SetCaret() brings back to 0.
    case Qt::Key_Left: to = control ? nextWord(false) : m_caret - 1; break;
    case Qt::Key_Right: to = control ? nextWord(true) : m_caret + 1; break;
    case Qt::Key_Home: to = control ? 0 : lines[line].start; break;
    case Qt::Key_End: to = control ? end : lines[line].end; break;
    case Qt::Key_PageUp: to = 0; break;
    case Qt::Key_PageDown: to = end; break;
    default:
      event->ignore();  // Enter, Escape and the rest are the window's
      return;
  }
  SetCaret(to);
  // Accepted even if the caret could not move, so an arrow key at either end does not reach the
  // window.
  event->accept();
}

void ReadingText::mousePressEvent(QMouseEvent* event) {
  Filled<QLabel>::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  const int at = OffsetAt(event->position().toPoint());
  // A miss leaves the caret alone; passed on, -1 would be clamped to 0 and jump to the start.
  if (at >= 0) SetCaret(at);
}

void ReadingText::paintEvent(QPaintEvent* event) {
  Filled<QLabel>::paintEvent(event);
  if (!hasFocus()) return;
  const int line = LineOf(m_caret);
  if (line < 0) return;
  const QRect frame = Read().lines[line].frame;
  // Cut to the widget: words at column 0 have a frame from -2, whose left edge would otherwise
  // fall outside.
  const QRect around = QRect(frame.topLeft(), frame.size() + QSize(1, 1)).intersected(rect());
  if (around.isEmpty()) return;
  // In the text's own colour, which the window fixes, whatever the desktop's palette.
  QPainter painter(this);
  // Clear of the words' columns too, where the label's edge leaves the frame no room
  // beside them; the top and bottom edges run along the line's own top and bottom rows
  // where the lines beside it leave no more.
  const QRect words = Read().lines[line].area;
  // The last rectangle is the words' own: for a line at top 10 and 16 high it covers rows 11 to
  // 24, leaving rows 10 and 25 to the frame.
  DrawFocusMark(painter, around,
                StandingOut(palette().color(QPalette::WindowText),
                            fill.isValid() ? fill : palette().color(QPalette::Window)),
                QRectF(words.left() - 1, words.top() + 1, words.width() + 2,
                       std::max(0, words.height() - 2)));
}

void ReadingText::focusInEvent(QFocusEvent* event) {
  Filled<QLabel>::focusInEvent(event);
  update();
}

void ReadingText::focusOutEvent(QFocusEvent* event) {
  Filled<QLabel>::focusOutEvent(event);
  update();
}

namespace {

// A text a screen reader reads with a caret: read-only, many lines.
class ReadingTextAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ReadingTextAccessible(ReadingText* text)
      : QAccessibleWidget(text, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast matters: with two base classes the text interface has another address than the
    // object, and a void pointer cannot correct that later.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // The role given in the constructor is that of an editable text, so the state has to say that
    // this one cannot be changed.
    state.readOnly = true;
    state.editable = false;
    state.multiLine = true;
    state.selectableText = true;
    return state;
  }

  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}

  int cursorPosition() const override { return Text()->Caret(); }
  void setCursorPosition(int position) override { Text()->SetCaret(position); }

  QString text(int startOffset, int endOffset) const override {
    const QString& spoken = Text()->Spoken();
    startOffset = std::clamp(startOffset, 0, static_cast<int>(spoken.size()));
    // A negative end means the end of the text, and an end before the start gives an empty text.
    endOffset = endOffset < 0 ? static_cast<int>(spoken.size())
                              : std::clamp(endOffset, startOffset, static_cast<int>(spoken.size()));
    return spoken.mid(startOffset, endOffset - startOffset);
  }
  QString text(QAccessible::Text kind) const override { return QAccessibleWidget::text(kind); }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                       int* endOffset) const override {
    return QAccessibleTextInterface::textAtOffset(ItemOffset(*this, offset, boundary), boundary,
                                                  startOffset, endOffset);
  }
  int characterCount() const override { return static_cast<int>(Text()->Spoken().size()); }

  // The whole line's rectangle in screen coordinates, whichever of its characters is asked for,
  // since no place is kept for single characters.
  QRect characterRect(int offset) const override {
    const QRect line = Text()->LineArea(offset);
    return line.isEmpty() ? QRect() : QRect(Text()->mapToGlobal(line.topLeft()), line.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Text()->OffsetAt(Text()->mapFromGlobal(point));
  }
  void scrollToSubstring(int, int) override {}  // it shows all of itself
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

 private:
  ReadingText* Text() const { return static_cast<ReadingText*>(widget()); }
};

QAccessibleInterface* ReadingTextFactory(const QString& className, QObject* object) {
  // Without a meta-object of its own it is asked for as a QLabel.
  if (className != QLatin1StringView("QLabel") || object == nullptr) return nullptr;
  // Ordinary labels arrive under the same class name; null for them leaves them to the other
  // factories.
  if (auto* text = dynamic_cast<ReadingText*>(object)) return new ReadingTextAccessible(text);
  return nullptr;
}

}  // namespace

ReadingText* MakeReadingText(QWidget* form) {
  // Installed once the application exists, so that it comes before the toolkit's own.
  static const bool installed = [] {
    QAccessible::installFactory(ReadingTextFactory);
    return true;
  }();
  (void)installed;
  return new ReadingText(form);
}

}  // namespace ui
