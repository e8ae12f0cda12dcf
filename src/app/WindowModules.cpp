#include "app/WindowModules.h"

#include "app/HelpWindow.h"
#include "app/InfoWindow.h"
#include "app/MainMenuWindow.h"
#include "app/PendingWindow.h"
#include "app/SIPrefixesWindow.h"
#include "app/StartScreenWindow.h"
#include "app/WindowRegistry.h"
#include "numbers/SettingsWindow.h"

namespace app {
namespace {

using ui::FrameKind;

std::unique_ptr<ui::WindowModule> Converter(const char* name, const char* caption,
                                            ui::TwipsRect frame, WindowRegistry& r) {
  return std::make_unique<PendingWindow>(
      ui::FormSpec{name, caption, frame, FrameKind::Sizable, true, ui::kTeal},
      std::vector<PendingWindow::Exit>{{"Command2", "Menu", {4188, 4320, 852, 372}, 1},
                                       {"Command3", "Quit", {5148, 4320, 852, 372}, 2},
                                       {"Command1", "Clear", {6108, 4320, 852, 372}, 3}},
      r);
}

}  // namespace

std::unique_ptr<ui::WindowModule> MakeWindowModule(WindowId id, WindowRegistry& registry,
                                                   ui::MessageBox& messages, ui::Clipboard&) {
  switch (id) {
    case WindowId::StartScreen: return std::make_unique<StartScreenWindow>(registry);
    case WindowId::MainMenu: return std::make_unique<MainMenuWindow>(registry);
    case WindowId::Info: return std::make_unique<InfoWindow>(registry);
    case WindowId::Help: return std::make_unique<HelpWindow>(registry);
    case WindowId::SIPrefixes: return std::make_unique<SIPrefixesWindow>(registry);
    case WindowId::Length: return Converter("Form2", "Quantora - Units of Length", {96, 336, 7428, 5016}, registry);
    case WindowId::Volume: return Converter("Form4", "Quantora - Units of Volume", {36, 336, 7440, 4992}, registry);
    case WindowId::Mass: return Converter("Form5", "Quantora - Units of Mass", {72, 348, 7416, 4896}, registry);
    case WindowId::Area: return Converter("Form6", "Quantora - Units of Area", {48, 336, 7320, 4956}, registry);
    case WindowId::Time: return Converter("Form10", "Quantora - Units of Time", {48, 360, 7428, 5052}, registry);
    case WindowId::Temperature: return Converter("Form11", "Quantora - Units of Temperature", {1020, 576, 6468, 4716}, registry);
    case WindowId::Velocity: return Converter("Form12", "Quantora - Units of Velocity", {132, 696, 7440, 4620}, registry);
    case WindowId::EnergyPower: return Converter("Form14", "Quantora - Units of Power", {192, 420, 7440, 4896}, registry);
    case WindowId::Pressure: return Converter("Form15", "Quantora - Units of Pressure", {216, 420, 7416, 4896}, registry);
    case WindowId::Calculator:
      return std::make_unique<PendingWindow>(
          ui::FormSpec{"form9", "Calculator", {3768, 732, 3828, 4560}, FrameKind::FixedSingle, true, ui::kTeal},
          std::vector<PendingWindow::Exit>{{"command1", "OK", {1560, 3840, 732, 372}, 1}}, registry);
    case WindowId::Settings: return std::make_unique<numbers::SettingsWindow>(messages, registry);
  }
  return nullptr;
}

numbers::DisplaySettings& SettingsOf(ui::WindowModule& settingsModule) {
  return static_cast<numbers::SettingsWindow&>(settingsModule).Settings();
}

}  // namespace app
