#pragma once
// Any converter window, built from its table: the title or frames, the unit labels and
// notes, one box per unit of each panel, and Clear, Menu and Quit. Enter in a box converts
// that box's panel, and a screen reader is told the results in words; every other key is
// ordinary typing.

#include <cstddef>
#include <string_view>
#include <vector>

#include "converters/ConverterPanel.h"
#include "settings/DisplaySettings.h"
#include "ui/WindowModule.h"

namespace converters {

class ConverterWindow final : public ui::WindowModule {
 public:
  // `table`, `settings` and `shell` outlive the window module.
  ConverterWindow(const ConverterWindowTable& table, const settings::DisplaySettings& settings,
                  ui::Shell& shell);

  const ui::FormDescription& Description() const override { return m_description; }
  void Build(ui::Form& form) override;
  void Closed() override;

  // While the window is open: `entry` typed into box `box` of panel `panel` and Enter
  // pressed there, the box keeping the focus, as the user would have done it. Out of
  // range, nothing happens.
  void EnterValue(std::size_t panel, int box, std::string_view entry);

 private:
  void Convert(std::size_t panel, int source);
  void Clear();
  void BackToMenu();

  const ConverterWindowTable& m_table;
  const settings::DisplaySettings& m_settings;
  ui::Shell& m_shell;
  const ui::FormDescription m_description;
  ui::Form* m_form = nullptr;
  std::vector<std::vector<ui::TextBox>> m_boxes;  // per panel, in index order
  ui::Announcer m_announcer;
};

}  // namespace converters
