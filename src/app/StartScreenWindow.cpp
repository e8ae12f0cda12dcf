#include "app/StartScreenWindow.h"

#include "app/InfoContent.h"
#include "app/WindowRegistry.h"

namespace app {

const ui::FormSpec& StartScreenWindow::Description() const {
  static const ui::FormSpec description{"Form8", "", {276, 372, 7176, 4956}, ui::FrameKind::Sizable,
                                 false, ui::kWhite};
  return description;
}

void StartScreenWindow::Build(ui::Form& form) {
  AddProductLabels(form, {.logoSquare = {120, 120, 1212, 1212},
                          .logoRest = {1935, 105, 5175, 1215},
                          .version = {2925, 1260, 1335, 375},
                          .byline = {2085, 1710, 3735, 420}});
  // The only tab stop, so it has the focus and Enter presses it.
  ui::Button ok = form.AddButton("Command1", "OK", {3105, 4335, 1092, 492});
  ok.OnClick([this] {
    m_registry.Close(WindowId::StartScreen);
    m_registry.Open(WindowId::MainMenu);
    numbers::LoadDisplaySettings(m_registry.DisplaySettings());
  });
}

}  // namespace app
