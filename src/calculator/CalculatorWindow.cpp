#include "calculator/CalculatorWindow.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace calculator {
namespace {

enum class KeyFont { Window, Symbol, Italic };

struct KeyPlace {
  CalculatorKey key;
  ui::TwipsRect place;
  KeyFont font = KeyFont::Window;
};

// In reading order, which is also the order of the keyboard focus. "3", "=" and "E"
// stand slightly off the grid.
constexpr KeyPlace kKeyPlaces[] = {
    {CalculatorKey::Number7, {120, 600, 480, 480}},
    {CalculatorKey::Number8, {720, 600, 480, 480}},
    {CalculatorKey::Number9, {1320, 600, 480, 480}},
    {CalculatorKey::Cancel, {2040, 600, 480, 480}},
    {CalculatorKey::CancelEntry, {2640, 600, 480, 480}},
    {CalculatorKey::Command5_0, {3240, 600, 480, 480}},
    {CalculatorKey::Number4, {120, 1200, 480, 480}},
    {CalculatorKey::Number5, {720, 1200, 480, 480}},
    {CalculatorKey::Number6, {1320, 1200, 480, 480}},
    {CalculatorKey::Operator1, {2040, 1200, 480, 480}},
    {CalculatorKey::Operator3, {2640, 1200, 480, 480}},
    {CalculatorKey::Command5_1, {3240, 1200, 480, 480}},
    {CalculatorKey::Number1, {120, 1800, 480, 480}},
    {CalculatorKey::Number2, {720, 1800, 480, 480}},
    {CalculatorKey::Number3, {1344, 1800, 480, 480}},
    {CalculatorKey::Operator2, {2040, 1800, 480, 480}},
    {CalculatorKey::Operator0, {2640, 1800, 480, 480}},
    {CalculatorKey::Command5_2, {3240, 1800, 480, 480}},
    {CalculatorKey::Number0, {120, 2400, 1080, 480}},
    {CalculatorKey::Decimal, {1320, 2400, 480, 480}},
    {CalculatorKey::Operator4, {2052, 2400, 480, 480}},
    {CalculatorKey::Percent, {2640, 2400, 480, 480}},
    {CalculatorKey::Command5_3, {3240, 2400, 480, 480}},
    {CalculatorKey::Command5_4, {120, 3000, 480, 480}},
    {CalculatorKey::Command7, {720, 3000, 480, 480}, KeyFont::Symbol},
    {CalculatorKey::Command9, {1320, 3000, 480, 480}},
    {CalculatorKey::Command8, {2040, 3000, 480, 480}},
    {CalculatorKey::Command10, {2640, 3000, 480, 480}},
    {CalculatorKey::Command11, {3240, 3000, 480, 480}},
    {CalculatorKey::Command3, {144, 3840, 852, 372}, KeyFont::Italic},
    {CalculatorKey::Command1, {1560, 3840, 732, 372}},
    {CalculatorKey::Command2, {2880, 3840, 852, 372}, KeyFont::Italic},
};
static_assert(std::size(kKeyPlaces) == kCalculatorKeys.size());

const ui::FontSpec kWindowFont{"System", 9.6, true};

ui::FontSpec FontOf(KeyFont font) {
  switch (font) {
    case KeyFont::Symbol: return {"Symbol", 16.2};
    case KeyFont::Italic: return {"System", 9.6, true, true};
    case KeyFont::Window: break;
  }
  return kWindowFont;
}

const CalculatorKeyControl& ControlOf(CalculatorKey key) {
  return *std::find_if(kCalculatorKeys.begin(), kCalculatorKeys.end(),
                       [key](const CalculatorKeyControl& c) { return c.key == key; });
}

// "Number" and 7 give "Number(7)"; a single control keeps its plain name.
std::string ObjectName(const CalculatorKeyControl& control) {
  std::string name(control.control);
  if (control.index >= 0) name += "(" + std::to_string(control.index) + ")";
  return name;
}

}  // namespace

CalculatorWindow::CalculatorWindow(ui::MessageBox& messages, ui::Clipboard& clipboard,
                                   ui::Shell& shell)
    : m_messages(messages), m_clipboard(clipboard), m_shell(shell) {}

const ui::FormSpec& CalculatorWindow::Description() const {
  static const ui::FormSpec description{"form9", "Calculator", {3768, 732, 3828, 4560},
                                 ui::FrameKind::FixedSingle, true, ui::kTeal};
  return description;
}

void CalculatorWindow::Build(ui::Form& form) {
  m_form = &form;

  // Right-aligned without wrapping, a number wider than the readout shows its newest
  // digits; the label keeps the whole text, so a screen reader reads the whole number.
  m_readout = form.AddLabel("Readout", "0.", {120, 108, 3612, 372},
                            {.font = {"MS Sans Serif", 12, true},
                             .opaque = true,
                             .background = ui::kWhite,
                             .foreground = ui::kBlack,
                             .border = true,
                             .alignRight = true,
                             .wordWrap = false,
                             .accessibleDescription = "Readout"});
  // Added after the readout so that it is drawn over the readout's left end.
  m_memoryIndicator = form.AddLabel("Label1", "M", {156, 108, 372, 372},
                                    {.font = kWindowFont,
                                     .foreground = {192, 0, 0},
                                     .accessibleDescription = "Memory indicator"});
  m_memoryIndicator.SetVisible(false);

  for (const KeyPlace& k : kKeyPlaces) {
    const CalculatorKeyControl& control = ControlOf(k.key);
    ui::Button button = form.AddButton(ObjectName(control), control.caption, k.place,
                                       FontOf(k.font));
    if (k.key == CalculatorKey::Command1) {
      button.OnClick([this] { OkClicked(); });
    } else {
      button.OnClick([this, key = k.key] { KeyClicked(key); });
    }
    if (k.key == CalculatorKey::Operator4) m_equals = button;
  }
  form.SetDefaultButton(m_equals);
  form.SetKeyPreview([this](int code) { return CharacterTyped(code); });

  // Load.
  m_state.Open();
  Refresh();
}

void CalculatorWindow::Closed() {
  m_form = nullptr;
  m_readout = {};
  m_memoryIndicator = {};
  m_equals = {};
}

void CalculatorWindow::KeyClicked(CalculatorKey key) { CarryOut(m_state.Press(key)); }

bool CalculatorWindow::CharacterTyped(int code) {
  // Every typed character, even one that does nothing, leaves the focus on "=".
  m_equals.SetFocus();
  CarryOut(m_state.TypeCharacter(code));
  // Consumed, so that an Enter acts once: neither the focused button nor the default
  // button sees it after this.
  return true;
}

void CalculatorWindow::OkClicked() {
  ui::Form* form = m_form;
  form->Close();  // drops the handles through Closed()
  m_shell.OpenMainMenu();
}

void CalculatorWindow::CarryOut(const KeyResult& result) {
  if (result.message) {
    m_messages.Show(result.message->prompt, result.message->style, result.message->title);
  }
  if (result.clipboardText) m_clipboard.SetText(*result.clipboardText);
  // The window may have been closed while the message box was up.
  if (m_form) Refresh();
}

void CalculatorWindow::Refresh() {
  m_readout.SetText(m_state.Readout());
  m_memoryIndicator.SetVisible(m_state.MemoryIndicatorVisible());
}

}  // namespace calculator
