// Temperature, Form11: four scales around degrees Centigrade, each rule an offset and a
// factor. Kelvin is Centigrade + 273.15, Rankine is Fahrenheit + 459.67 (0 °C is 491.67
// °R); a Fahrenheit or Rankine degree is 5 / 9 of a Centigrade degree. Both factors are
// divided out in double precision as the rule runs: a factor held in single precision
// would put every Fahrenheit and Rankine entry a few parts in 10^8 off its scale.

#include "converters/ConverterTables.h"

namespace converters {
namespace {

constexpr UnitRule kUnits[] = {
    // caption, box place, label place, to Centigrade, from Centigrade;
    // names, screen-reader description, symbols, SI prefixes
    {"Centigrade:", {2520, 1176, 2532, 405}, {1296, 1236, 1164, 312},  // the hub
     Identity, Identity, "Celsius, degree Celsius, degree C", {}, "°C, C, degC, deg C"},
    {"Kelvin:", {2520, 1776, 2532, 405}, {1704, 1836, 756, 312},
     [](double v) { return v - 273.15; },
     [](double h) { return h + 273.15; },
     {}, {}, "K"},
    {"Fahrenheit:", {2520, 2376, 2532, 405}, {1320, 2436, 1140, 312},
     [](double v) { return (v - 32) * (5.0 / 9.0); },
     [](double h) { return h * (9.0 / 5.0) + 32; },
     "degree Fahrenheit, degree F", {}, "°F, F, degF, deg F"},
    {"Rankine:", {2520, 2976, 2532, 405}, {1548, 3036, 912, 312},
     [](double v) { return (v - 491.67) * (5.0 / 9.0); },
     [](double h) { return h * (9.0 / 5.0) + 491.67; },
     "degree Rankine, degree R", {}, "°R, R, degR, deg R"},
};

constexpr int kVisitOrder[] = {1, 2, 3};

constexpr ConverterPanel kPanels[] = {{"c", 0, kUnits, kVisitOrder, "Temperature"}};

constexpr ConverterWindowTable kTable{
    .name = "Form11",
    .caption = "Quantora - Units of Temperature",
    .frame = {1020, 576, 6468, 4716},
    .title = TitleLabel{"Title", "Units of Temperature", {120, 120, 6252, 612}},
    .panels = kPanels,
    .boxPoints = 12,
    .labelPoints = 12,
    .clearText = " ",
    .clearButton = {2640, 3960, 1212, 492},
    .menuButton = {4080, 3960, 1092, 492},
    .quitButton = {1320, 3960, 1092, 492},
};

}  // namespace

const ConverterWindowTable& TemperatureTable() { return kTable; }

}  // namespace converters
