#include "app/HelpWindow.h"

#include "app/InfoContent.h"
#include "app/WindowRegistry.h"

namespace app {

const ui::FormSpec& HelpWindow::Description() const {
  static const ui::FormSpec description{"Form16", "Quantora - Help", {60, 348, 7440, 6108},
                                 ui::FrameKind::FixedDialog, true, ui::kWhite};
  return description;
}

void HelpWindow::Build(ui::Form& form) {
  form.AddLabel("Label1", "Help", {96, 84, 1224, 480},
                {.font = {"Copperplate Gothic Bold", 19.8, true}, .opaque = true});
  form.AddLabel("Image1", HelpTextHtml(), {96, 540, 5784, 3996},
                {.font = {"Arial", 8.5}, .opaque = true, .richText = true,
                 .accessibleDescription = "Help text"});
  ui::Button ok = form.AddButton("Command2", "OK", {2925, 5580, 1095, 330});
  form.SetDefaultButton(ok);
  ok.OnClick([this] {
    m_registry.Close(WindowId::Help);
    m_registry.OpenMainMenu();
  });
}

}  // namespace app
