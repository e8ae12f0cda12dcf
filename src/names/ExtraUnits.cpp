// The units people type that the windows' tables do not hold, each by its legal
// definition, and more names for units they do.

#include "names/ExtraUnits.h"

namespace names {
namespace {

// The US therm, 100,000 BTU (59 °F), is defined as exactly 105,480,400 J; gas is still
// sold by it in the US, while Europe has moved to the kilowatt-hour.
constexpr double kJoulesInUsTherm = 105480400;
constexpr double kLitersInImperialGallon = 4.54609;  // the UK's Weights and Measures Act

constexpr ExtraUnit kUnits[] = {
    // name, names, symbols, defined by: times / per of it, counterpart
    {"Stones", "stone, st", {}, "lb", 14, 1, "kg"},
    {"Metric carats", "carat, metric carat, ct", {}, "mg", 200, 1, "g"},
    {"US teaspoons", "teaspoon, US teaspoon, tsp", {}, "fl oz", 1, 6, "mL"},
    {"US tablespoons", "tablespoon, US tablespoon, tbsp, tbs", {}, "fl oz", 1, 2, "mL"},
    {"US cups", "cup, US cup", {}, "fl oz", 8, 1, "mL"},
    {"Imperial gallons", "imperial gallon, UK gallon, imp gal, UK gal, gal (UK), gallon (UK)",
     {}, "L", kLitersInImperialGallon, 1, "L"},
    {"Imperial quarts", "imperial quart, UK quart, imp qt, UK qt", {}, "imperial gallon", 1, 4,
     "L"},
    {"Imperial pints", "imperial pint, UK pint, imp pt, UK pt", {}, "imperial gallon", 1, 8,
     "mL"},
    {"Imperial fluid ounces", "imperial fluid ounce, UK fluid ounce, imp fl oz, UK fl oz", {},
     "imperial gallon", 1, 160, "mL"},
    {"Oil barrels", "barrel, oil barrel, bbl", {}, "gal", 42, 1, "L"},
    {"Metric horsepower", "metric horsepower, metric hp", "PS", "W", 735.49875, 1, "kW"},
    {"US therms", "therm, US therm, thm", {}, "J", kJoulesInUsTherm, 1, "kWh"},
};

constexpr ExtraName kNames[] = {
    // names, symbols, of
    {{}, "mcg", "\u00B5g"},
    {{}, "mb", "mbar"},
    {{}, "kg/cm2", "kp/cm2"},
    {{}, "NM", "nmi"},
    {"newton per square meter, newton per square metre", "N/m2", "Pa"},
    {"joule per second", "J/s", "W"},
    {{}, "'", "ft"},
    {{}, "\"", "in"},
};

}  // namespace

std::span<const ExtraUnit> ExtraUnits() { return kUnits; }
std::span<const ExtraName> ExtraNames() { return kNames; }

}  // namespace names
