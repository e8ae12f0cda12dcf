#pragma once
// The two text boxes behind ui::TextBox: how they select and read values, and which of
// their events take pasted text (ui/internal/Paste.cpp). Only src/ui includes this.

#include <QClipboard>
#include <QColor>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPoint>

#include "ui/internal/ReadingAids.h"

namespace ui {

// The characters [first, last) of a text.
struct TextSpan {
  qsizetype first = 0;
  qsizetype last = 0;
  bool Empty() const { return first >= last; }
};

// The number that touches caret position `position` of `text`, as a double-click selects
// it: sign, digits, point and an exponent with its digits ("1.5E-07") are one word, so
// the selection is the number that ParseNumber would read there. Empty where no number
// touches the position.
TextSpan NumberAt(const QString& text, qsizetype position);

// A multi-line text box without scroll bars, holding no more than kTextLimit (ui/Form.h):
// what would go past it is left out of what came in last. Its undo history holds up to
// kUndoSteps edits, then starts afresh; so does the one-line box's.
//
// Reading and retyping values: entered from the keyboard the box selects its whole text,
// so typing replaces the value; a double-click selects the whole number under the
// pointer, a triple-click the whole text.
class TextBoxWidget : public ReadingAids<QPlainTextEdit> {
 public:
  explicit TextBoxWidget(QWidget* parent);

 protected:
  // Every paste (keys, middle button, context menu) and every drop comes through these.
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  // What an input method commits is taken as a paste is.
  void inputMethodEvent(QInputMethodEvent* event) override;
  // Selection and reading (see above). A box that loses the focus hides its selection,
  // as a one-line box does: the box that shows one is the box that has the focus.
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void SelectSpan(TextSpan span);  // the caret at its start, where the value begins
  void KeepWithinLimits(int position, int added);
  bool Clipped() const override;
  QString WholeText() const override;

  QElapsedTimer m_sinceDoubleClick;  // a press soon after, nearby, is a triple-click
  QPoint m_doubleClickAt;
  TextSpan m_held;  // chosen by a double- or triple-click while the button is still down
  // m_held was chosen here rather than by the toolkit, which then offers it to no one.
  bool m_heldHere = false;
  bool m_undoBoundScheduled = false;
};

// A one-line text box, with the same reading aids as TextBoxWidget (the toolkit's line
// edit already selects all when tabbed into and on a triple-click).
class LineBoxWidget : public ReadingAids<QLineEdit> {
 public:
  explicit LineBoxWidget(QWidget* parent);
  // A caret that stands out from `background` by ink beneath the toolkit's own, for a
  // background whose inverse, which the toolkit draws its caret in, would not: teal's is
  // 1.95:1 on teal. The box then paints its background itself.
  void DrawCaretOn(QColor background, QColor ink);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // A line edit has no single way in for pasted text: the paste keys, the middle button,
  // the context menu and drops are each taken over.
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

  // Selection and reading.
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool PasteKey(QKeyEvent* event);  // true when the key was a paste, now done
  void Edited();                    // by the user: bounds the undo history
  void KeepCharactersWhole();
  void Paste(QClipboard::Mode mode);
  bool Clipped() const override;
  QString WholeText() const override;

  QColor m_caret;  // valid: ink beneath the caret (DrawCaretOn)
  QColor m_background;
  int m_edits = 0;  // since its undo history last started
};

}  // namespace ui
