// The SI Prefixes window, Form13. Its OK only closes it.

#include "app/FixedWindow.h"
#include "app/InfoContent.h"
#include "app/WindowRegistry.h"
#include "quantora/ProgramFacts.h"

namespace app {
namespace {

void Build(ui::Form& form, WindowRegistry& registry) {
  // Set field by field: GCC 12 takes the strings of a designated-initialised style here
  // for uninitialised (-Wmaybe-uninitialized).
  ui::LabelStyle table;
  table.font = {ui::faces::kTimesNewRoman, 11};
  table.opaque = true;
  table.accessibleName = "Table of SI prefixes";
  // The first tab stop: the window opens to be read, a row of the table a line.
  form.AddReadingText("Picture1", PrefixTableHtml(), {225, 120, 4425, 4785}, table);
  ui::Button ok = form.AddButton("Command1", "OK", {2010, 4905, 852, 396});
  form.SetDefaultButton(ok);
  ok.OnClick([&registry] { registry.Close(WindowId::SIPrefixes); });
}

}  // namespace

constexpr FixedWindowDefinition kSIPrefixesWindow{
    .description = {.name = "Form13",
                    .caption = quantora::kCaption<"SI Prefixes">,
                    .frame = {1116, 396, 4776, 5412},
                    .kind = ui::FrameKind::Sizable,
                    .controlBox = true,
                    .background = ui::kWhite},
    .build = Build,
};

}  // namespace app
