/*
 * Turns a WindowId into a newly made module that the caller owns. The nine converters share one
 * class and the five fixed windows another, told apart by the table or definition passed in, while
 * the calculator and the settings window have classes of their own. WindowRegistry::Module calls
 * in here when an id is first needed and keeps the result, so a window's variables outlast its
 * Form.
 */
#include "app/WindowModules.h"

#include "app/FixedWindow.h"
#include "app/WindowRegistry.h"
#include "calculator/CalculatorWindow.h"
#include "converters/ConverterTables.h"
#include "converters/ConverterWindow.h"
#include "settings/SettingsWindow.h"

namespace app {
namespace {

// Takes the settings as const, so a converter is handed the shared record for reading; the
// Settings case below passes the same object on as modifiable.
std::unique_ptr<ui::WindowModule> Converter(const converters::ConverterWindowTable& table,
                                            const settings::DisplaySettings& settings,
                                            WindowRegistry& registry) {
  return std::make_unique<converters::ConverterWindow>(table, settings, registry);
}

std::unique_ptr<ui::WindowModule> Fixed(const FixedWindowDefinition& window,
                                        WindowRegistry& registry) {
  return std::make_unique<FixedWindow>(window, registry);
}

}  // namespace

// Remembers nothing between calls: a second call for the same id would give a second module with
// its own separate variables, so the caller has to keep the first.
std::unique_ptr<ui::WindowModule> MakeWindowModule(WindowId id, WindowRegistry& registry,
                                                   settings::DisplaySettings& settings,
                                                   ui::MessageBox& messages,
                                                   ui::Clipboard& clipboard) {
  // There is no default case, which lets a compiler warn when a new WindowId has no module here.
  switch (id) {
    case WindowId::StartScreen: return Fixed(kStartScreenWindow, registry);
    case WindowId::MainMenu: return Fixed(kMainMenuWindow, registry);
    case WindowId::Info: return Fixed(kInfoWindow, registry);
    case WindowId::Help: return Fixed(kHelpWindow, registry);
    case WindowId::SIPrefixes: return Fixed(kSIPrefixesWindow, registry);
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
    case WindowId::Settings: return std::make_unique<settings::SettingsWindow>(settings, messages, registry);
  }
  // Reached only by a value outside the enumeration, since each of the sixteen ids returns above.
  // WindowRegistry::Module dereferences the result without testing it, so a new window needs its
  // case before it is opened.
  return nullptr;
}

}  // namespace app
