// The Help window, Form16. Its OK brings the main menu back.

#include "app/FixedWindow.h"
#include "app/InfoContent.h"
#include "app/WindowRegistry.h"
#include "quantora/ProgramFacts.h"

namespace app {
namespace {

void Build(ui::Form& form, WindowRegistry& registry) {
  form.AddLabel("Label1", "Help", {96, 84, 1224, 480},
                {.font = {ui::faces::kCopperplateGothicBold, 19.8, true}, .opaque = true});
  // The first tab stop: the window opens to be read.
  form.AddReadingText("Image1", HelpTextHtml(), {96, 540, 5784, 3996},
                      {.font = {ui::faces::kArial, 8.5},
                       .opaque = true,
                       .accessibleName = "Help text"});
  ui::Button ok = form.AddButton("Command2", "OK", {2925, 5580, 1095, 330});
  form.SetDefaultButton(ok);
  ok.OnClick([&registry] {
    registry.Close(WindowId::Help);
    registry.OpenMainMenu();
  });
}

}  // namespace

constexpr FixedWindowDefinition kHelpWindow{
    .description = {.name = "Form16",
                    .caption = quantora::kCaption<"Help">,
                    .frame = {60, 348, 7440, 6108},
                    .kind = ui::FrameKind::FixedDialog,
                    .controlBox = true,
                    .background = ui::kWhite},
    .build = Build,
};

}  // namespace app
