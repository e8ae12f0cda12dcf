#include "app/HelpWindow.h"

#include "app/WindowRegistry.h"

namespace app {

const ui::FormSpec& HelpWindow::Spec() const {
  static const ui::FormSpec spec{"Form16", "Quantora - Help", {60, 348, 7440, 6108}, ui::FrameKind::FixedDialog,
                                 true, ui::kWhite};
  return spec;
}

void HelpWindow::Build(ui::Form& form) {
  ui::Button ok = form.AddButton("Command2", "OK", {2925, 5580, 1095, 330});
  form.SetDefaultButton(ok);
  ok.OnClick([this] {
    m_registry.Close(WindowId::Help);
    m_registry.OpenMainMenu();
  });
}

}  // namespace app
