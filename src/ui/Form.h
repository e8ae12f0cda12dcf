#pragma once
// src/ui is the one adapter over Qt; start here. The headers in src/ui itself are all that
// other layers may include (this one first, then WindowModule.h and Dialogs.h); internal/
// holds the Qt widgets behind the handles and their helpers, which nothing outside src/ui
// and its own tests reaches.
//
// The window adapter: every window of the program is a Form, and every control on it is
// made through the Form and reached through a small handle. Windows outside src/ui never
// touch Qt; places and sizes are in twips, fonts are named as the windows name them and
// fall back to installed faces (ui/Fonts.h).
//
// A handle does not own its control. Controls live as long as their Form; a Form lives
// from the opening of its window until it is closed, when it and its controls are
// destroyed. Window modules (ui/WindowModule.h) therefore drop their handles in Closed().

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/Twips.h"
#include "ui/Announcer.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QScrollBar;
class QWidget;

namespace ui {

class FormWidget;
class TextBoxWidget;
class LineBoxWidget;
class WrapButton;

enum class FrameKind {
  Sizable,      // resizable border and a minimize button
  FixedSingle,  // not resizable; minimize and close only
  FixedDialog,  // not resizable; close only
};

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};
inline constexpr Rgb kTeal{0, 128, 128};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

// A font as the windows name it; points 0 means the toolkit's default dialog font.
struct FontSpec {
  std::string family;
  double points = 0;
  bool bold = false;
  bool italic = false;

  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// The faces the windows name, each spelt once here; ui/Fonts.h says which installed face
// stands in for each.
namespace faces {
inline constexpr char kTimesNewRoman[] = "Times New Roman";
inline constexpr char kArial[] = "Arial";
inline constexpr char kMsSansSerif[] = "MS Sans Serif";
inline constexpr char kSystem[] = "System";
inline constexpr char kCopperplateGothicBold[] = "Copperplate Gothic Bold";
inline constexpr char kArialRoundedMtBold[] = "Arial Rounded MT Bold";
inline constexpr char kSymbol[] = "Symbol";
}  // namespace faces

// A 256-colour picture: one palette index per pixel, row by row.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  std::array<std::uint32_t, 256> palette{};  // 0xAARRGGBB
};

// A window before it has controls: its object name, title bar and frame, and colour. The
// texts are the program's own and outlive every Form made from them.
struct FormDescription {
  std::string_view name;      // object name, e.g. "Form2"
  std::string_view caption;   // title bar text; empty for none
  geometry::TwipsRect frame;  // place and size of the outer frame
  FrameKind kind = FrameKind::Sizable;
  // false: no title-bar buttons; a close request from the window manager does what the
  // window's own way out does (Form::SetCloseRequestButton), or nothing.
  bool controlBox = true;
  Rgb background = kTeal;
};

// What a screen reader calls the window: its caption, or the program's name where it has
// none.
std::string_view AccessibleWindowName(const FormDescription& description);

class Button {
 public:
  Button() = default;
  explicit Button(WrapButton* widget) : m_widget(widget) {}
  void OnClick(std::function<void()> handler);
  void Click();  // as a mouse click would
  void SetFocus();
  // What a screen reader says after the name, for a caption that is only a symbol.
  void SetDescription(std::string_view description);
  // Where Up, Down, Left and Right move the focus from this button; they press nothing.
  // A button given no targets leaves the arrow keys to the toolkit.
  void SetArrowTargets(Button up, Button down, Button left, Button right);
  explicit operator bool() const { return m_widget != nullptr; }
  WrapButton* Widget() const { return m_widget; }

 private:
  WrapButton* m_widget = nullptr;
};

class Label {
 public:
  Label() = default;
  explicit Label(QLabel* widget) : m_widget(widget) {}
  void SetText(std::string_view text);
  std::string Text() const;
  void SetVisible(bool visible);
  explicit operator bool() const { return m_widget != nullptr; }
  QLabel* Widget() const { return m_widget; }

 private:
  QLabel* m_widget = nullptr;
};

// The most one paste or drop puts into a text box, in UTF-16 code units with line breaks
// counted. A number never needs more than a few hundred characters; a thousand lay out
// at once even as a thousand lines, where the megabytes a clipboard can hold would stall
// the window for a minute and take gigabytes.
inline constexpr int kPasteLimit = 1000;
// The most a text box holds in all, however its text came: pastes and insertions one
// after another stop here, four times a paste and more than ten times the longest
// number the program writes (a 309-digit double with ten decimals).
inline constexpr int kTextLimit = 4000;
// The edits a text box can undo. Past them its history starts afresh, so that editing
// one box for a long time does not grow the program without end.
inline constexpr int kUndoSteps = 100;

// A multi-line text box without scroll bars, or a one-line box (TextBoxStyle::multiLine).
class TextBox {
 public:
  TextBox() = default;
  explicit TextBox(TextBoxWidget* widget) : m_multi(widget) {}
  explicit TextBox(LineBoxWidget* widget) : m_line(widget) {}
  void SetText(std::string_view text);
  std::string Text() const;
  void SetFocus();
  // Called for each typed character before the box acts on it, with its character code
  // (ui::kEnterKey, kBackspaceKey, kEscapeKey for those keys, ui/Keys.h). Return true to
  // consume the key; false lets it act as ordinary typing.
  void OnKeyPress(std::function<bool(int keyCode)> handler);
  // The box's accessible description, beside its name (the unit a caption abbreviates).
  // While the text does not fit the box, the whole text comes first.
  void SetDescription(std::string_view description);
  explicit operator bool() const { return m_multi != nullptr || m_line != nullptr; }
  LineBoxWidget* LineWidget() const { return m_line; }  // null for a multi-line box

 private:
  TextBoxWidget* m_multi = nullptr;
  LineBoxWidget* m_line = nullptr;
};

class CheckBox {
 public:
  CheckBox() = default;
  explicit CheckBox(QCheckBox* widget) : m_widget(widget) {}
  int Value() const;  // 0 unchecked, 1 checked
  void SetValue(int value);
  explicit operator bool() const { return m_widget != nullptr; }

 private:
  QCheckBox* m_widget = nullptr;
};

// A horizontal scroll bar. Its change notification fires for committed changes only:
// an arrow, a click in the trough, an arrow key, the release of a dragged thumb, or
// SetValue; never while the thumb is being dragged.
class ScrollBar {
 public:
  ScrollBar() = default;
  explicit ScrollBar(QScrollBar* widget) : m_widget(widget) {}
  int Value() const;
  void SetValue(int value);
  void OnChange(std::function<void()> handler);
  explicit operator bool() const { return m_widget != nullptr; }

 private:
  QScrollBar* m_widget = nullptr;
};

struct LabelStyle {
  FontSpec font;
  bool opaque = false;  // transparent labels show the window's background
  Rgb background = kWhite;
  Rgb foreground = kBlack;
  bool border = false;
  bool alignRight = false;
  bool wordWrap = true;
  bool richText = false;  // text is HTML (superscripts and the like)
  // A label whose text changes at run time keeps its live text as its accessible name;
  // give it a fixed description instead ("Readout").
  std::string accessibleDescription;
  // What a screen reader reads instead of the text. Left empty, rich text reads as it
  // looks: a raised 12 after 10 as "10^12".
  std::string accessibleName;
  // Drawn, but not met by a screen reader on its own: another label's accessible name
  // already reads it (a name set in two labels).
  bool readByAnother = false;
  // One line that may outgrow the label (a readout): shown in a smaller font, or its last
  // characters behind a "…", with the whole text as its tooltip and in its description.
  bool fitText = false;
  // The left edge of the box this label captions, in twips: the caption ends a little
  // before it (ui/internal/CaptionFit.h), in a smaller font where the face is too wide for that.
  std::optional<int> boxLeft;
};

struct TextBoxStyle {
  FontSpec font;
  bool multiLine = true;
  bool border = true;
  bool opaque = true;  // false: the box shows `background`
  Rgb background = kWhite;
};

class Form {
 public:
  explicit Form(const FormDescription& description);
  ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Controls take the keyboard focus in the order they are added (labels, frames and
  // pictures take none). A caption's "&&" shows one "&"; blanks make it wrap. A button or
  // check box is named by its caption (text::NameFromCaption), and a label whose text
  // wraps after a "-" or "/" reads it without that blank.
  Button AddButton(std::string_view name, std::string_view caption,
                   geometry::TwipsRect place, const FontSpec& font = {});
  Label AddLabel(std::string_view name, std::string_view text, geometry::TwipsRect place,
                 const LabelStyle& style = {});
  // A rich text to be read: drawn as AddLabel draws it, it takes the focus, and a screen
  // reader reads it line by line or all at once, under the style's accessible name
  // (ui/internal/ReadingText.h).
  Label AddReadingText(std::string_view name, std::string_view html, geometry::TwipsRect place,
                       const LabelStyle& style);
  TextBox AddTextBox(std::string_view name, std::string_view accessibleName,
                     geometry::TwipsRect place, const TextBoxStyle& style);
  CheckBox AddCheckBox(std::string_view name, std::string_view caption,
                       geometry::TwipsRect place, Rgb background, const FontSpec& font = {});
  ScrollBar AddScrollBar(std::string_view name, std::string_view accessibleName,
                         geometry::TwipsRect place, int minimum, int maximum);
  // A frame with a caption, drawn beneath the controls added after it.
  void AddFrame(std::string_view name, std::string_view caption, geometry::TwipsRect place,
                const FontSpec& font, Rgb background);
  void AddRectangle(std::string_view name, geometry::TwipsRect place, Rgb color);
  // Says results that appear away from the focus to a screen reader (ui/Announcer.h).
  Announcer AddAnnouncer(std::string_view name);
  // A picture drawn once at the window's top-left corner, under every control.
  void SetBackgroundPicture(const Picture& picture);

  // Enter presses the default button unless another push button has the focus (a focused
  // push button is pressed by Enter itself).
  void SetDefaultButton(Button button);
  // The one-line box's text stands on the label's baseline, at every font size and dpi:
  // the box reads as part of the label.
  void PutOnBaselineOf(TextBox box, Label label);
  // For a window without a control box: a close request from the window manager (a close
  // button it draws regardless, Alt+F4) clicks this button, the window's own way out.
  void SetCloseRequestButton(Button button);
  // Sees every typed character before the focused control does; return true to consume it.
  // A blank typed on a focused push button presses the button first.
  void SetKeyPreview(std::function<bool(int keyCode)> handler);
  // Ctrl+C, Ctrl+Insert and the desktop's other copy keys, wherever the focus is in the
  // window but in a text box, which copies its own selection.
  void OnCopyKey(std::function<void()> handler);

  // A window of texts to read and one button: a screen reader reads it as a dialog, its
  // labels' texts as it opens.
  void ReadAsDialog();

  // No maximize is offered for the window: where a window manager offers it for every
  // window the user may resize, whatever the hints say (openbox), the window gives up
  // being resized there instead. For a window whose fixed contents gain nothing from a
  // larger frame, where a maximize that does nothing would be a dead control.
  void OfferNoMaximize();

  void Show();          // at its place, active, the first control focused
  void BringToFront();  // raise and activate, contents untouched
  void Close();         // as its own button closes it; the Form is destroyed soon after
  void Hide();          // disappears at once, without closing (the program is ending)
  void OnClosed(std::function<void()> handler);  // after the window closed, by any means

  QWidget* Widget() const;  // the window

 private:
  FormWidget* m_widget;  // owned: deleted with the Form
  bool m_offersNoMaximize = false;
};

}  // namespace ui
