#include "calculator/CalculatorWindow.h"

#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "ui/Keys.h"

namespace calculator {
namespace {

// The title bar's, and that of the messages the calculator itself shows.
constexpr std::string_view kCaption = "Calculator";

enum class KeyFont { Window, Symbol, Italic };

struct KeyControl {
  std::optional<CalculatorKey> key;  // none for OK, which closes the window
  std::string_view name;
  std::string_view caption;          // "p" shows as pi in the "Symbol" font
  geometry::TwipsRect place;
  std::string_view description;      // what a screen reader says after the caption
  KeyFont font = KeyFont::Window;
};

using Key = CalculatorKey;

// In reading order, which is also the order of the keyboard focus. "3", "=" and "E"
// stand slightly off the grid. The digits' captions say all there is to say.
constexpr KeyControl kKeys[] = {
    {Key::Digit7, "Number(7)", "7", {120, 600, 480, 480}, ""},
    {Key::Digit8, "Number(8)", "8", {720, 600, 480, 480}, ""},
    {Key::Digit9, "Number(9)", "9", {1320, 600, 480, 480}, ""},
    {Key::Clear, "Cancel", "C", {2040, 600, 480, 480}, "clear"},
    {Key::ClearEntry, "CancelEntry", "CE", {2640, 600, 480, 480}, "clear entry"},
    {Key::Reciprocal, "Command5(0)", "1/x", {3240, 600, 480, 480}, "reciprocal"},
    {Key::Digit4, "Number(4)", "4", {120, 1200, 480, 480}, ""},
    {Key::Digit5, "Number(5)", "5", {720, 1200, 480, 480}, ""},
    {Key::Digit6, "Number(6)", "6", {1320, 1200, 480, 480}, ""},
    {Key::Add, "Operator(1)", "+", {2040, 1200, 480, 480}, "add"},
    {Key::Subtract, "Operator(3)", "-", {2640, 1200, 480, 480}, "subtract"},
    {Key::SquareRoot, "Command5(1)", "^1/2", {3240, 1200, 480, 480}, "square root"},
    {Key::Digit1, "Number(1)", "1", {120, 1800, 480, 480}, ""},
    {Key::Digit2, "Number(2)", "2", {720, 1800, 480, 480}, ""},
    {Key::Digit3, "Number(3)", "3", {1344, 1800, 480, 480}, ""},
    {Key::Multiply, "Operator(2)", "*", {2040, 1800, 480, 480}, "multiply"},
    {Key::Divide, "Operator(0)", "/", {2640, 1800, 480, 480}, "divide"},
    {Key::Square, "Command5(2)", "^2", {3240, 1800, 480, 480}, "square"},
    {Key::Digit0, "Number(0)", "0", {120, 2400, 1080, 480}, ""},
    {Key::Point, "Decimal", ".", {1320, 2400, 480, 480}, "decimal point"},
    {Key::Equals, "Operator(4)", "=", {2052, 2400, 480, 480}, "equals"},
    {Key::Percent, "Percent", "%", {2640, 2400, 480, 480}, "percent"},
    {Key::Cube, "Command5(3)", "^3", {3240, 2400, 480, 480}, "cube"},
    {Key::ChangeSign, "Command5(4)", "- x", {120, 3000, 480, 480}, "change sign"},
    {Key::Pi, "Command7", "p", {720, 3000, 480, 480}, "pi", KeyFont::Symbol},
    {Key::MemoryStore, "Command9", "M", {1320, 3000, 480, 480}, "memory store"},
    {Key::MemoryAdd, "Command8", "M+", {2040, 3000, 480, 480}, "memory add"},
    {Key::MemoryRecall, "Command10", "MR", {2640, 3000, 480, 480}, "memory recall"},
    {Key::MemoryClear, "Command11", "MC", {3240, 3000, 480, 480}, "memory clear"},
    {Key::Exponent, "Command3", "E", {144, 3840, 852, 372}, "exponent", KeyFont::Italic},
    {std::nullopt, "command1", "OK", {1560, 3840, 732, 372}, ""},
    {Key::Copy, "Command2", "Copy", {2880, 3840, 852, 372}, "copy the result to the clipboard",
     KeyFont::Italic},
};
static_assert(std::size(kKeys) == kCalculatorKeyCount + 1, "every key once, and OK");

// The window hands Enter on as the character code the logic takes for it.
static_assert(ui::kEnterKey == '\r');

const ui::FontSpec kWindowFont{ui::faces::kSystem, 9.6, true};

ui::FontSpec FontOf(KeyFont font) {
  switch (font) {
    case KeyFont::Symbol: return {ui::faces::kSymbol, 16.2};
    case KeyFont::Italic: return {ui::faces::kSystem, 9.6, true, true};
    case KeyFont::Window: break;
  }
  return kWindowFont;
}

void ShowMessage(ui::MessageBox& box, CalculatorMessage message) {
  switch (message) {
    case CalculatorMessage::DivideByZero:
      box.Show("Can't divide by zero", ui::MessageStyle::Exclamation, kCaption);
      return;
    case CalculatorMessage::SquareRootOfNegative:
      box.Show("Can't take square root of a negative number", ui::MessageStyle::Plain,
               ui::kProgramTitle);
      return;
    case CalculatorMessage::OutOfRange:
      box.Show("Number out of range", ui::MessageStyle::Exclamation, kCaption);
      return;
  }
}

// Whether a screen reader is told the readout after the key: whenever the key does more
// than add what was typed to the number being entered (which the screen reader has echoed).
bool SpeaksReadout(CalculatorKey key) {
  switch (key) {
    case Key::Digit0: case Key::Digit1: case Key::Digit2: case Key::Digit3: case Key::Digit4:
    case Key::Digit5: case Key::Digit6: case Key::Digit7: case Key::Digit8: case Key::Digit9:
    case Key::Point:
    case Key::Exponent:
    case Key::MemoryStore:
    case Key::MemoryAdd:
    case Key::MemoryClear:
    case Key::Copy:
      return false;
    default:
      return true;
  }
}

}  // namespace

CalculatorWindow::CalculatorWindow(ui::MessageBox& messages, ui::Clipboard& clipboard,
                                   ui::Shell& shell)
    : m_messages(messages), m_clipboard(clipboard), m_shell(shell) {}

const ui::FormDescription& CalculatorWindow::Description() const {
  static constexpr ui::FormDescription description{.name = "form9",
                                                   .caption = kCaption,
                                                   .frame = {3768, 732, 3828, 4560},
                                                   .kind = ui::FrameKind::FixedSingle,
                                                   .controlBox = true,
                                                   .background = ui::kTeal};
  return description;
}

void CalculatorWindow::Build(ui::Form& form) {
  m_form = &form;

  // Right-aligned on one line; a number wider than the readout is shown smaller, then by
  // its newest digits. The label keeps the whole text, so a screen reader reads it all.
  m_readout = form.AddLabel("Readout", "0.", {120, 108, 3612, 372},
                            {.font = {ui::faces::kMsSansSerif, 12, true},
                             .opaque = true,
                             .background = ui::kWhite,
                             .foreground = ui::kBlack,
                             .border = true,
                             .alignRight = true,
                             .wordWrap = false,
                             .accessibleDescription = "Readout",
                             .fitText = true});
  // Added after the readout so that it is drawn over the readout's left end.
  m_memoryIndicator = form.AddLabel("Label1", "M", {156, 108, 372, 372},
                                    {.font = kWindowFont,
                                     .foreground = {192, 0, 0},
                                     .accessibleDescription = "Memory indicator"});
  m_memoryIndicator.SetVisible(false);

  for (const KeyControl& k : kKeys) {
    ui::Button button = form.AddButton(k.name, k.caption, k.place, FontOf(k.font));
    if (!k.description.empty()) button.SetDescription(k.description);
    if (k.key) {
      button.OnClick([this, key = *k.key] { Press(key); });
    } else {
      button.OnClick([this] { OkClicked(); });
    }
    if (k.key == Key::Equals) m_equals = button;
  }
  form.SetDefaultButton(m_equals);
  form.SetKeyPreview([this](int code) { return CharacterTyped(code); });
  form.OnCopyKey([this] { Press(Key::Copy); });
  m_announcer = form.AddAnnouncer("Announcer");

  // Load.
  m_state.Open();
  Refresh();
}

void CalculatorWindow::Closed() {
  m_form = nullptr;
  m_readout = {};
  m_memoryIndicator = {};
  m_equals = {};
  m_announcer = {};
}

bool CalculatorWindow::CharacterTyped(int code) {
  // Every typed character, even one that does nothing, leaves the focus on "=".
  m_equals.SetFocus();
  if (const std::optional<CalculatorKey> key = KeyOfCharacter(code)) Press(*key);
  // Consumed, so that an Enter acts once: neither the focused button nor the default
  // button sees it after this.
  return true;
}

void CalculatorWindow::OkClicked() {
  ui::Form* form = m_form;
  form->Close();  // drops the handles through Closed()
  m_shell.OpenMainMenu();
}

void CalculatorWindow::Press(CalculatorKey key) {
  const bool memoryShown = m_state.MemoryIndicatorVisible();
  const KeyResult result = m_state.Press(key);
  if (result.message) ShowMessage(m_messages, *result.message);
  if (result.clipboardText) m_clipboard.SetText(*result.clipboardText);
  // The window may have been closed while the message box was up.
  if (!m_form) return;
  Refresh();

  std::string spoken;
  if (result.clipboardText) spoken = "Copied " + *result.clipboardText;
  if (SpeaksReadout(key)) spoken = m_state.Readout();
  if (m_state.MemoryIndicatorVisible() != memoryShown) {
    if (!spoken.empty()) spoken += ", ";
    spoken += memoryShown ? "Memory indicator off" : "Memory indicator on";
  }
  if (!spoken.empty()) m_announcer.Announce(spoken);
}

void CalculatorWindow::Refresh() {
  m_readout.SetText(m_state.Readout());
  m_memoryIndicator.SetVisible(m_state.MemoryIndicatorVisible());
}

}  // namespace calculator
