/*
 * Turns a window's id into a newly made module, and a converter table back into the id of its
 * window. TableOf pairs ids with tables for both directions, so the two cannot disagree. Nothing
 * is kept here: each call of MakeWindowModule makes another module, and WindowRegistry::Module
 * stores the one it asked for.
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

std::unique_ptr<ui::WindowModule> Converter(const converters::ConverterWindowTable& table,
                                            const settings::DisplaySettings& settings,
                                            WindowRegistry& registry) {
  return std::make_unique<converters::ConverterWindow>(table, settings, registry);
}

std::unique_ptr<ui::WindowModule> Fixed(const FixedWindowDefinition& window,
                                        WindowRegistry& registry) {
  return std::make_unique<FixedWindow>(window, registry);
}

// The table of each converter window; null for the other windows.
const converters::ConverterWindowTable* TableOf(WindowId id) {
  switch (id) {
    case WindowId::Length: return &converters::LengthTable();
    case WindowId::Volume: return &converters::VolumeTable();
    case WindowId::Mass: return &converters::MassTable();
    case WindowId::Area: return &converters::AreaTable();
    case WindowId::Time: return &converters::TimeTable();
    case WindowId::Temperature: return &converters::TemperatureTable();
    case WindowId::Velocity: return &converters::VelocityTable();
    case WindowId::EnergyPower: return &converters::EnergyPowerTable();
    case WindowId::Pressure: return &converters::PressureTable();
    // A new converter needs its case here as well as in MakeWindowModule, which dereferences the
    // result.
    default: return nullptr;
  }
}

}  // namespace

std::optional<WindowId> ConverterWindowOf(const converters::ConverterWindowTable& table) {
  // Tables are compared by address, so a copy with equal contents matches no window. The null of a
  // window without a table equals no address and is passed over.
  for (const WindowId id : kAllWindows)
    if (TableOf(id) == &table) return id;
  return std::nullopt;
}

std::unique_ptr<ui::WindowModule> MakeWindowModule(WindowId id, WindowRegistry& registry,
                                                   settings::DisplaySettings& settings,
                                                   ui::MessageBox& messages,
                                                   ui::Clipboard& clipboard) {
  switch (id) {
    case WindowId::StartScreen: return Fixed(kStartScreenWindow, registry);
    case WindowId::MainMenu: return Fixed(kMainMenuWindow, registry);
    case WindowId::Info: return Fixed(kInfoWindow, registry);
    case WindowId::Help: return Fixed(kHelpWindow, registry);
    case WindowId::SIPrefixes: return Fixed(kSIPrefixesWindow, registry);
    case WindowId::Length:
    case WindowId::Volume:
    case WindowId::Mass:
    case WindowId::Area:
    case WindowId::Time:
    case WindowId::Temperature:
    case WindowId::Velocity:
    case WindowId::EnergyPower:
    // These nine ids are the ones TableOf has a case for, so the pointer is not null here.
    case WindowId::Pressure: return Converter(*TableOf(id), settings, registry);
    case WindowId::Calculator:
      return std::make_unique<calculator::CalculatorWindow>(messages, clipboard, registry);
    case WindowId::Settings: return std::make_unique<settings::SettingsWindow>(settings, messages, registry);
  }
  // Each id returns above, so only a value outside the enumeration gets here.
  return nullptr;
}

}  // namespace app
