// The main menu, Form1: one button per window, and Quit.

#include "app/FixedWindow.h"
#include "app/MainMenu.h"
#include "app/WindowRegistry.h"
#include "quantora/ProgramFacts.h"

namespace app {
namespace {

// Build adds the buttons in this order, and MainMenuButtons() hands out the same table, so a
// change here reaches both. Places are left, top, width and height. Quit's window id is not used
// by Build, which looks at quits first.
constexpr MainMenuButton kButtons[] = {
    {"Command1", "Length", {384, 984, 1080, 492}, false, WindowId::Length},
    {"Command5", "Mass", {1692, 984, 1170, 495}, false, WindowId::Mass},
    {"Command9", "Time", {3012, 960, 1092, 492}, false, WindowId::Time},
    {"Command4", "Volume", {372, 1704, 1092, 492}, false, WindowId::Volume},
    {"Command6", "Area", {1692, 1704, 1185, 495}, false, WindowId::Area},
    {"Command10", "Temperature", {3012, 1704, 1092, 492}, false, WindowId::Temperature},
    {"Command8", "Velocity", {372, 2424, 1092, 492}, false, WindowId::Velocity},
    // The blanks make the caption wrap as «Energy» over «& Power».
    {"Command13", "       Energy           &&  Power", {1692, 2424, 1170, 495}, false,
     WindowId::EnergyPower},
    {"Command14", "Pressure", {3012, 2424, 1092, 492}, false, WindowId::Pressure},
    {"Command15", "Help", {240, 3468, 1092, 492}, false, WindowId::Help},
    {"Command11", "Calculator", {1680, 3468, 1092, 492}, false, WindowId::Calculator},
    {"Command12", "SI Prefixes", {3120, 3468, 1092, 492}, false, WindowId::SIPrefixes},
    {"Command2", "Info", {240, 4188, 1092, 492}, false, WindowId::Info},
    {"Command7", "Settings", {1680, 4188, 1092, 492}, false, WindowId::Settings},
    {"Command3", "Quit", {3120, 4188, 1092, 492}, true, WindowId::MainMenu},
};

void Build(ui::Form& form, WindowRegistry& registry) {
  form.AddLabel("Label13", "Main Menu", {864, 120, 3288, 612},
                {.font = {ui::faces::kCopperplateGothicBold, 22.8, true}});
  // Frames the nine converter buttons: it reaches from 852 down to 852 + 2220 = 3072, past the
  // last converter row, which ends at 2424 + 495 = 2919, and short of the Help row at 3468.
  form.AddRectangle("Shape1", {240, 852, 3996, 2220}, ui::kWhite);
  for (const MainMenuButton& b : kButtons) {
    ui::Button button = form.AddButton(b.name, b.caption, b.place);
    // The id is copied into the handler, so a click does not depend on the loop variable; the
    // registry is held by reference and has to outlive the button.
    if (b.quits)
      button.OnClick([&registry] { registry.EndProgram(); });
    else
      button.OnClick([&registry, id = b.opens] { registry.Open(id); });
  }
  // Its fixed grid of buttons never maximizes: a window manager is offered no maximize
  // that would do nothing.
  form.OfferNoMaximize();
}

}  // namespace

// The span points into a constant with static storage, so it stays valid for the whole run.
std::span<const MainMenuButton> MainMenuButtons() { return kButtons; }

constexpr FixedWindowDefinition kMainMenuWindow{
    .description = {.name = "Form1",
                    .caption = quantora::kCaption<"Main Menu">,
                    .frame = {2136, 492, 4440, 4848},
                    .kind = ui::FrameKind::Sizable,
                    .controlBox = true,
                    .background = ui::kTeal},
    .build = Build,
};

}  // namespace app
