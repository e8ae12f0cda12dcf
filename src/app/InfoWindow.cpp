// The Info window, Form3. Its OK only closes it.

#include "app/FixedWindow.h"
#include "app/InfoContent.h"
#include "app/WindowRegistry.h"
#include "quantora/ProgramFacts.h"

namespace app {
namespace {

void Build(ui::Form& form, WindowRegistry& registry) {
  form.ReadAsDialog();
  AddProductLabels(form, {.logoSquare = {144, 168, 1212, 1212},
                          .logoRest = {1935, 150, 5775, 1215},
                          .version = {3216, 1764, 1332, 372},
                          .byline = {2448, 2304, 3732, 732}});
  ui::Button ok = form.AddButton("Command1", "OK", {3240, 3204, 1092, 492});
  form.SetDefaultButton(ok);
  form.SetCloseRequestButton(ok);
  // Runs after Build has returned, so it captures nothing local to Build, only the registry, which
  // outlives the module.
  ok.OnClick([&registry] { registry.Close(WindowId::Info); });
}

}  // namespace

// The extern declaration in FixedWindow.h gives this constant external linkage; a constexpr object
// is otherwise private to its file, and other files could not link to it.
constexpr FixedWindowDefinition kInfoWindow{
    .description = {.name = "Form3",
                    .caption = quantora::kCaption<"Info">,
                    .frame = {180, 756, 7176, 3876},
                    .kind = ui::FrameKind::Sizable,
                    .controlBox = false,
                    .background = ui::kWhite},
    .build = Build,
};

}  // namespace app
