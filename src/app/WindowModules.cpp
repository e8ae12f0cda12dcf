#include "app/WindowModules.h"

#include "app/HelpWindow.h"
#include "app/InfoWindow.h"
#include "app/MainMenuWindow.h"
#include "app/SIPrefixesWindow.h"
#include "app/StartScreenWindow.h"
#include "app/WindowRegistry.h"
#include "calculator/CalculatorWindow.h"
#include "converters/ConverterTables.h"
#include "converters/ConverterWindow.h"
#include "numbers/SettingsWindow.h"

namespace app {
namespace {

std::unique_ptr<ui::WindowModule> Converter(const converters::ConverterWindowTable& table,
                                            WindowRegistry& registry) {
  return std::make_unique<converters::ConverterWindow>(table, registry.DisplaySettings(),
                                                       registry);
}

}  // namespace

std::unique_ptr<ui::WindowModule> MakeWindowModule(WindowId id, WindowRegistry& registry,
                                                   ui::MessageBox& messages,
                                                   ui::Clipboard& clipboard) {
  switch (id) {
    case WindowId::StartScreen: return std::make_unique<StartScreenWindow>(registry);
    case WindowId::MainMenu: return std::make_unique<MainMenuWindow>(registry);
    case WindowId::Info: return std::make_unique<InfoWindow>(registry);
    case WindowId::Help: return std::make_unique<HelpWindow>(registry);
    case WindowId::SIPrefixes: return std::make_unique<SIPrefixesWindow>(registry);
    case WindowId::Length: return Converter(converters::LengthTable(), registry);
    case WindowId::Volume: return Converter(converters::VolumeTable(), registry);
    case WindowId::Mass: return Converter(converters::MassTable(), registry);
    case WindowId::Area: return Converter(converters::AreaTable(), registry);
    case WindowId::Time: return Converter(converters::TimeTable(), registry);
    case WindowId::Temperature: return Converter(converters::TemperatureTable(), registry);
    case WindowId::Velocity: return Converter(converters::VelocityTable(), registry);
    case WindowId::EnergyPower: return Converter(converters::EnergyPowerTable(), registry);
    case WindowId::Pressure: return Converter(converters::PressureTable(), registry);
    case WindowId::Calculator:
      return std::make_unique<calculator::CalculatorWindow>(messages, clipboard, registry);
    case WindowId::Settings: return std::make_unique<numbers::SettingsWindow>(messages, registry);
  }
  return nullptr;
}

numbers::DisplaySettings& SettingsOf(ui::WindowModule& settingsModule) {
  return static_cast<numbers::SettingsWindow&>(settingsModule).Settings();
}

}  // namespace app
