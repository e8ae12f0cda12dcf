#include "app/StartScreenWindow.h"

#include "app/WindowRegistry.h"

namespace app {

const ui::FormSpec& StartScreenWindow::Spec() const {
  static const ui::FormSpec spec{"Form8", "", {276, 372, 7176, 4956}, ui::FrameKind::Sizable,
                                 false, ui::kWhite};
  return spec;
}

void StartScreenWindow::Build(ui::Form& form) {
  ui::Button ok = form.AddButton("Command1", "OK", {3105, 4335, 1092, 492});
  ok.OnClick([this] {
    m_registry.Close(WindowId::StartScreen);
    m_registry.Open(WindowId::MainMenu);
    numbers::LoadDisplaySettings(m_registry.DisplaySettings());
  });
}

}  // namespace app
