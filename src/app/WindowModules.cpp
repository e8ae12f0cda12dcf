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
                                            const numbers::DisplaySettings& settings,
                                            WindowRegistry& registry) {
  return std::make_unique<converters::ConverterWindow>(table, settings, registry);
}

}  // namespace

std::unique_ptr<ui::WindowModule> MakeWindowModule(WindowId id, WindowRegistry& registry,
                                                   numbers::DisplaySettings& settings,
                                                   ui::MessageBox& messages,
                                                   ui::Clipboard& clipboard) {
  switch (id) {
    case WindowId::StartScreen: return std::make_unique<StartScreenWindow>(registry);
    case WindowId::MainMenu: return std::make_unique<MainMenuWindow>(registry);
    case WindowId::Info: return std::make_unique<InfoWindow>(registry);
    case WindowId::Help: return std::make_unique<HelpWindow>(registry);
    case WindowId::SIPrefixes: return std::make_unique<SIPrefixesWindow>(registry);
    case WindowId::Length: return Converter(converters::LengthTable(), settings, registry);
    case WindowId::Volume: return Converter(converters::VolumeTable(), settings, registry);
    case WindowId::Mass: return Converter(converters::MassTable(), settings, registry);
    case WindowId::Area: return Converter(converters::AreaTable(), settings, registry);
    case WindowId::Time: return Converter(converters::TimeTable(), settings, registry);
    case WindowId::Temperature: return Converter(converters::TemperatureTable(), settings, registry);
    case WindowId::Velocity: return Converter(converters::VelocityTable(), settings, registry);
    case WindowId::EnergyPower: return Converter(converters::EnergyPowerTable(), settings, registry);
    case WindowId::Pressure: return Converter(converters::PressureTable(), settings, registry);
    case WindowId::Calculator:
      return std::make_unique<calculator::CalculatorWindow>(messages, clipboard, registry);
    case WindowId::Settings: return std::make_unique<numbers::SettingsWindow>(settings, messages, registry);
  }
  return nullptr;
}

}  // namespace app
