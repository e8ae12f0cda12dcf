// The start screen, Form8. Its OK opens the main menu and loads the display settings.

#include "app/FixedWindow.h"
#include "app/InfoContent.h"
#include "app/WindowRegistry.h"

namespace app {
namespace {

void Build(ui::Form& form, WindowRegistry& registry) {
  form.ReadAsDialog();
  AddProductLabels(form, {.logoSquare = {120, 120, 1212, 1212},
                          .logoRest = {1935, 105, 5175, 1215},
                          .version = {2925, 1260, 1335, 375},
                          .byline = {2085, 1710, 3735, 420}});
  // The only tab stop, so it has the focus and Enter presses it.
  ui::Button ok = form.AddButton("Command1", "OK", {3105, 4335, 1092, 492});
  form.SetCloseRequestButton(ok);
  ok.OnClick([&registry] {
    registry.Close(WindowId::StartScreen);
    registry.Open(WindowId::MainMenu);
    registry.LoadSettings();
  });
}

}  // namespace

// Neither caption nor control box: a border without a title bar.
constexpr FixedWindowDefinition kStartScreenWindow{
    .description = {.name = "Form8",
                    .caption = "",
                    .frame = {276, 372, 7176, 4956},
                    .kind = ui::FrameKind::Sizable,
                    .controlBox = false,
                    .background = ui::kWhite},
    .build = Build,
};

}  // namespace app
