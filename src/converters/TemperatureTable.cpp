// Temperature, Form11: four scales around the hub c(0), degrees Centigrade, each rule an
// offset and a factor: the way in takes the offset off and then scales, the way out
// scales and then adds the offset. Enter writes the other boxes in index order, and Clear
// leaves a blank in each. Both factors are divided out in double precision: one held in
// single precision would put every Fahrenheit and Rankine entry a few parts in 10^8 off
// its scale.

#include "converters/ConverterTables.h"
#include "quantora/ProgramFacts.h"

namespace converters {
namespace {

// Each scale's reading at 0 °C.
constexpr double kKelvinAtZero = 273.15;
constexpr double kFahrenheitAtZero = 32;
constexpr double kRankineAtZero = 491.67;
// Centigrade degrees in a Fahrenheit or Rankine degree, and the other way round.
constexpr double kCentigradePerFahrenheit = 5.0 / 9.0;
constexpr double kFahrenheitPerCentigrade = 9.0 / 5.0;

constexpr UnitRule kUnits[] = {
    // caption, box place, label place, rules to and from Centigrade;
    // names, screen-reader description, symbols, SI prefixes
    {"Centigrade:", {2520, 1176, 2532, 405}, {1296, 1236, 1164, 312}, kSameUnit,  // the hub
     "Celsius, degree Celsius, degree C", {}, "°C, C, degC, deg C"},
    {"Kelvin:", {2520, 1776, 2532, 405}, {1704, 1836, 756, 312},
     {[](double v) { return v - kKelvinAtZero; },
      [](double h) { return h + kKelvinAtZero; }},
     {}, {}, "K"},
    {"Fahrenheit:", {2520, 2376, 2532, 405}, {1320, 2436, 1140, 312},
     {[](double v) { return (v - kFahrenheitAtZero) * kCentigradePerFahrenheit; },
      [](double h) { return h * kFahrenheitPerCentigrade + kFahrenheitAtZero; }},
     "degree Fahrenheit, degree F", {}, "°F, F, degF, deg F"},
    {"Rankine:", {2520, 2976, 2532, 405}, {1548, 3036, 912, 312},
     {[](double v) { return (v - kRankineAtZero) * kCentigradePerFahrenheit; },
      [](double h) { return h * kFahrenheitPerCentigrade + kRankineAtZero; }},
     "degree Rankine, degree R", {}, "°R, R, degR, deg R"},
};

constexpr int kVisitOrder[] = {1, 2, 3};

constexpr ConverterPanel kPanels[] = {{"c", 0, kUnits, kVisitOrder, "Temperature"}};

constexpr ConverterWindowTable kTable{
    .name = "Form11",
    .caption = quantora::kCaption<"Units of Temperature">,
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
