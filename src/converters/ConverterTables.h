#pragma once
// The nine converter windows, each a table of unit rules around its hub unit.

#include <span>

#include "converters/ConverterPanel.h"

namespace converters {

const ConverterWindowTable& LengthTable();       // Form2, hub inches
const ConverterWindowTable& VolumeTable();       // Form4, hub liters
const ConverterWindowTable& MassTable();         // Form5, hub grams
const ConverterWindowTable& AreaTable();         // Form6, hub square meters
const ConverterWindowTable& TimeTable();         // Form10, hub days
const ConverterWindowTable& TemperatureTable();  // Form11, hub degrees Centigrade
const ConverterWindowTable& VelocityTable();     // Form12, hub meters per second
const ConverterWindowTable& EnergyPowerTable();  // Form14, hubs joules and watts
const ConverterWindowTable& PressureTable();     // Form15, hub atmospheres

// All nine, in the order of the main menu's grid.
inline std::span<const ConverterWindowTable* const> AllConverterTables() {
  static const ConverterWindowTable* const tables[] = {
      &LengthTable(),      &MassTable(),     &TimeTable(),
      &VolumeTable(),      &AreaTable(),     &TemperatureTable(),
      &VelocityTable(),    &EnergyPowerTable(), &PressureTable(),
  };
  return tables;
}

}  // namespace converters
