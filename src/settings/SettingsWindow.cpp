#include "settings/SettingsWindow.h"

#include <string>
#include <utility>

#include "numbers/NumericText.h"
#include "quantora/ProgramFacts.h"

namespace settings {

using numbers::GeneralText;

namespace {

constexpr std::string_view kSettingsCaption = quantora::kCaption<"Settings">;

}  // namespace

SettingsWindow::SettingsWindow(DisplaySettings& settings, ui::MessageBox& messages,
                               ui::Shell& shell, std::filesystem::path file)
    : m_messages(messages), m_shell(shell), m_file(std::move(file)), m_settings(settings) {}

const ui::FormDescription& SettingsWindow::Description() const {
  static constexpr ui::FormDescription description{.name = "Form7",
                                                   .caption = kSettingsCaption,
                                                   .frame = {1212, 816, 5796, 4092},
                                                   .kind = ui::FrameKind::Sizable,
                                                   .controlBox = false,
                                                   .background = ui::kTeal};
  return description;
}

void SettingsWindow::Build(ui::Form& form) {
  m_form = &form;

  // Added in tab order: the scroll bar first, so it has the focus when the window opens.
  // A screen reader says the role after the name: "Decimal places scroll bar".
  m_scrollBar = form.AddScrollBar("HScroll1", "Decimal places", {1440, 1080, 3252, 252}, 0,
                                  kMaxDecimalPlaces);
  m_scrollBar.SetValue(kDefaultDecimalPlaces);  // design position, before the handler is attached
  // It shows the scroll bar's number, and nothing reads what is typed into it.
  m_decimal = form.AddTextBox("decimal", "Decimal places number", {3540, 1584, 372, 384},
                              {.font = {ui::faces::kTimesNewRoman, 12},
                               .multiLine = false,
                               .border = false,
                               .opaque = false,
                               .background = ui::kTeal});
  ui::Label places = form.AddLabel("Label1", "Decimal places:", {1800, 1560, 1812, 372},
                                   {.font = {ui::faces::kArial, 12}});
  form.PutOnBaselineOf(m_decimal, places);  // the number reads as part of the label
  ui::Button ok = form.AddButton("OK", "OK", {1800, 3240, 1092, 492});
  form.AddLabel("Label15", "Settings", {240, 120, 5652, 612},
                {.font = {ui::faces::kCopperplateGothicBold, 24, true}});
  m_scientific =
      form.AddCheckBox("Check1", " Use Scientific Notation", {1920, 2160, 2292, 492}, ui::kTeal);
  m_trailingZeroes =
      form.AddCheckBox("Check2", " Display Trailing Zeroes", {1920, 2640, 2412, 372}, ui::kTeal);
  m_trailingZeroes.SetValue(1);  // design state; the load below replaces it
  ui::Button save = form.AddButton("Command1", "  Save Settings", {3120, 3240, 1092, 492});
  form.SetDefaultButton(save);
  form.SetCloseRequestButton(ok);

  m_scrollBar.OnChange([this] { ScrollBarChanged(); });
  ok.OnClick([this] { OkClicked(); });
  save.OnClick([this] { SaveClicked(); });

  // Load. Moving the scroll bar away from its design position runs its change handler,
  // which stores the same number back.
  m_scrollBar.SetValue(m_settings.DecimalPlaces);
  m_scientific.SetValue(m_settings.ScientificFlag ? 1 : 0);
  m_trailingZeroes.SetValue(m_settings.TrailingZeroesFlag ? 1 : 0);
  m_decimal.SetText(GeneralText(m_settings.DecimalPlaces));
  m_decimal.SetDescription("set with the scroll bar");
  m_announcer = form.AddAnnouncer("Announcer");
}

void SettingsWindow::Closed() {
  m_form = nullptr;
  m_scrollBar = {};
  m_decimal = {};
  m_scientific = {};
  m_trailingZeroes = {};
  m_announcer = {};
}

void SettingsWindow::ScrollBarChanged() {
  // Stored at once; the pattern follows only at OK or Save Settings.
  m_settings.DecimalPlaces = m_scrollBar.Value();
  m_decimal.SetText(GeneralText(m_settings.DecimalPlaces));
}

void SettingsWindow::OkClicked() {
  // The check boxes reach the pattern only; the stored flags keep what was last saved.
  BuildDisplayPattern(m_settings, m_scientific.Value() == 1, m_trailingZeroes.Value() == 1);
  ui::Form* form = m_form;
  form->Close();  // drops the handles through Closed()
  m_shell.OpenMainMenu();
}

void SettingsWindow::SaveClicked() {
  m_settings.ScientificFlag = m_scientific.Value() == 1;
  m_settings.TrailingZeroesFlag = m_trailingZeroes.Value() == 1;
  BuildDisplayPattern(m_settings, m_settings.ScientificFlag, m_settings.TrailingZeroesFlag);
  const SaveResult result = SaveDisplaySettings(m_settings, m_file);
  if (!result.ok) {
    // The choice stays in force for the run; only the file is behind.
    m_messages.Show(SaveFailureText(result), ui::MessageStyle::Exclamation, kSettingsCaption);
    return;
  }
  // The window shows no change: a screen reader is told.
  if (m_form) m_announcer.Announce("Settings saved");
}

}  // namespace settings
