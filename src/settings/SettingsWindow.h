#pragma once
// The Settings window, Form7: chooses how converter results are displayed. It edits the
// run's one DisplaySettings record, which the shell holds and which outlives every
// opening of the window.

#include <filesystem>

#include "settings/DisplaySettings.h"
#include "settings/SettingsFile.h"
#include "ui/Dialogs.h"
#include "ui/WindowModule.h"

namespace settings {

class SettingsWindow final : public ui::WindowModule {
 public:
  // `settings`, `messages` and `shell` outlive the window module.
  SettingsWindow(DisplaySettings& settings, ui::MessageBox& messages, ui::Shell& shell,
                 std::filesystem::path file = kSettingsFileName);

  const ui::FormDescription& Description() const override;
  void Build(ui::Form& form) override;
  void Closed() override;

 private:
  void ScrollBarChanged();
  void OkClicked();
  void SaveClicked();

  ui::MessageBox& m_messages;
  ui::Shell& m_shell;
  std::filesystem::path m_file;
  DisplaySettings& m_settings;

  // Handles to the open window's controls; empty while it is closed.
  ui::Form* m_form = nullptr;
  ui::ScrollBar m_scrollBar;
  ui::TextBox m_decimal;
  ui::CheckBox m_scientific;
  ui::CheckBox m_trailingZeroes;
  ui::Announcer m_announcer;
};

}  // namespace settings
