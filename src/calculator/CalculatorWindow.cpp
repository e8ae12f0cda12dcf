#include "calculator/CalculatorWindow.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/CalculatorKeypad.h"
#include "ui/Keys.h"

namespace calculator {
namespace {

// The title bar's, and that of the messages the calculator itself shows.
constexpr std::string_view kCaption = "Calculator";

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

  std::vector<ui::Button> buttons;
  std::vector<geometry::TwipsRect> places;
  for (const KeypadButton& k : kKeypad) {
    ui::Button button = form.AddButton(k.name, k.caption, k.place, FontOf(k.font));
    if (const std::string description = KeyDescription(k); !description.empty())
      button.SetDescription(description);
    if (k.key) {
      button.OnClick([this, key = *k.key] { Press(key); });
    } else {
      button.OnClick([this] { OkClicked(); });
    }
    if (k.key == Key::Equals) m_equals = button;
    buttons.push_back(button);
    places.push_back(k.place);
  }
  const auto targets = ArrowTargets(places);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const auto to = [&](Arrow arrow) {
      return buttons[targets[i][static_cast<std::size_t>(arrow)]];
    };
    buttons[i].SetArrowTargets(to(Arrow::Up), to(Arrow::Down), to(Arrow::Left), to(Arrow::Right));
  }
  form.SetDefaultButton(m_equals);
  form.SetKeyPreview([this](int code) { return CharacterTyped(code); });
  form.OnCopyKey([this] { Press(Key::Copy); });
  m_announcer = form.AddAnnouncer("Announcer");

  // Load.
  m_state.Open();
  Refresh();
  // The readout is away from the focus: it is said as the window opens.
  std::string opening = "Readout " + m_state.Readout();
  if (m_state.MemoryIndicatorVisible()) opening += ", Memory indicator on";
  m_announcer.Announce(opening);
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
