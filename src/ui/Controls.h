#pragma once
// The Qt widgets behind the adapter's handles. Only src/ui and tests include this.

#include <QClipboard>
#include <QColor>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <string>

namespace ui {

// Maps a key event to the character code a key-press handler receives, or -1 for keys
// that type nothing (arrows, Tab, modifiers).
int TypedCharacterCode(const class QKeyEvent& event);

// A widget that paints its own background colour. Controls get no palette of their own
// for it: the style caches pixmaps per palette, and every window built anew would add
// palettes, and cached pixmaps, that are never released.
template <typename Base>
class Filled : public Base {
 public:
  using Base::Base;
  QColor fill;

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (fill.isValid()) {
      QPainter painter(this);
      painter.fillRect(this->rect(), fill);
    }
    Base::paintEvent(event);
  }
};

// Colours. Where a window fixes a control's background, the control's text is drawn in
// the colour the window gives (black unless it says otherwise), whatever the desktop's
// palette: light theme text on a white or teal background would not be readable. Only
// the text roles are set; everything else of the palette follows the desktop. Labels,
// check box captions and the one-line box never draw through the style's pixmap cache,
// so their own palettes leave nothing behind when a window closes.
void SetInk(QWidget* control, QColor ink);                    // labels, check box captions
void SetBoxColours(QWidget* box, QColor background, QColor ink);  // a box on a fixed colour

// The dark and light lines of an etched outline on a background of the given colour:
// each stands out from it, the dark one below it and the light one above.
QColor EtchShadow(QColor background);
QColor EtchLight(QColor background);

// A frame with a caption: an etched outline whose top line the caption interrupts, on a
// background of its own. Painted here, not by the style: a style may draw a frame as a
// faint border picture, and scaling that picture starts a pool of worker threads.
class FrameBox : public QGroupBox {
 public:
  FrameBox(const QString& caption, QWidget* parent);
  QColor fill;
  QColor ink = Qt::black;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A push button whose caption wraps onto lines at its blanks, like a word-wrapped label.
class WrapButton : public QPushButton {
 public:
  WrapButton(const QString& caption, bool symbolFont, QWidget* parent);
  const QString& Caption() const { return m_caption; }
  std::function<void()> onClick;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Rewrap();
  QString m_caption;
  QString m_shown;  // the caption as drawn before wrapping: symbols mapped, "&&" made "&"
  bool m_wrapLeft = false;  // wrapped once the window is on the screen
};

// The most one paste or drop puts into a box, in UTF-16 code units with line breaks
// counted. A number never needs more than a few hundred characters; a thousand lay out
// at once even as a thousand lines, where the megabytes a clipboard can hold would stall
// the window for a minute and take gigabytes.
inline constexpr qsizetype kPasteLimit = 1000;

// What a paste or drop of `source` puts into a box: its plain text, cut to kPasteLimit
// without splitting a character. Empty when there is nothing to insert: no data at all
// (the X11 clipboard with no owner, or one that does not answer), no text (an image), or
// an empty text.
QString PastedText(const QMimeData* source);
// What a box takes of a text from outside (pasted, dropped, committed by an input method,
// inserted through the accessibility interface): cut to kPasteLimit, without control
// characters (ui/InsertedText.h).
QString InsertableText(QString text);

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

// The reading aids both kinds of text box share, over the toolkit's box `Box`: the
// window's key handler sees each typed character first, and a text that does not fit the
// box is shown whole in its tooltip and its accessible description; one that fits has
// neither. Each box says how it knows that its text is clipped, and what its text is.
template <class Box>
class ReadingAids : public Box {
 public:
  explicit ReadingAids(QWidget* parent);
  // Handed the code of each typed character (TypedCharacterCode); true when it has taken
  // the key, which the box then does not type.
  std::function<bool(int)> onKeyPress;
  // The box's own accessible description (the unit its caption abbreviates); a clipped
  // text is added to it.
  void SetDescription(const QString& description);

 protected:
  virtual bool Clipped() const = 0;
  virtual QString WholeText() const = 0;
  // From now on every change of the text refreshes what is shown of it. The box calls
  // this last in its constructor: its own set-up may report changes of text (setting a
  // document's margin does), which a box still being built need not follow.
  void FollowText();

  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ShowWholeTextWhenClipped();

  QString m_description;
};

extern template class ReadingAids<QPlainTextEdit>;
extern template class ReadingAids<QLineEdit>;

// A multi-line text box without scroll bars.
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
  // Selection and reading (see above).
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void SelectSpan(TextSpan span);  // the caret at its start, where the value begins
  bool Clipped() const override;
  QString WholeText() const override;

  QElapsedTimer m_sinceDoubleClick;  // a press soon after, nearby, is a triple-click
  QPoint m_doubleClickAt;
  TextSpan m_held;  // chosen by a double- or triple-click while the button is still down
  bool m_heldByTripleClick = false;
};

// A one-line text box, with the same reading aids as TextBoxWidget (the toolkit's line
// edit already selects all when tabbed into and on a triple-click).
class LineBoxWidget : public ReadingAids<QLineEdit> {
 public:
  explicit LineBoxWidget(QWidget* parent);

 protected:
  void focusInEvent(QFocusEvent* event) override;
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
  void Paste(QClipboard::Mode mode);
  bool Clipped() const override;
  QString WholeText() const override;
};

}  // namespace ui
