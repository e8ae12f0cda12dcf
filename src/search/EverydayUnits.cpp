/*
 * Ranks the units of each quantity in one constant table: which unit to show beside a given one,
 * and whether a unit is common enough to be shown unasked. DesktopSearch looks up the source unit
 * for its counterpart, then the panel's other units for the everyday flag. For 5 Miles the Miles
 * row leads to Kilometers, and so to the 8.04672 result. The names are joined to the panel's boxes
 * by their text, so a row whose spelling differs from the box's name is never found. The pairing
 * need not run both ways: Yards leads to Meters, but Meters leads to Feet.
 */
#include "search/EverydayUnits.h"

namespace search {
namespace {

// Makes a unit a candidate only; the search still drops values that read badly. Of 5 miles,
// 8046.72 meters passes the limit of 100000, while 804672 centimeters does not, though both units
// are everyday.
constexpr bool kEveryday = true;
// Keeps a unit from being offered on its own account, but not from appearing: a unit asked for, or
// named as a counterpart, is added without a look at this flag. Light years is rare, yet a value
// in Parsecs brings it up.
constexpr bool kRare = false;

// quantity, unit, counterpart, everyday. The counterpart of a customary unit is the
// metric unit of its size people reach for, and back.
constexpr UnitRank kRanks[] = {
    {"Length", "Inches", "Centimeters", kEveryday},
    {"Length", "Feet", "Meters", kEveryday},
    {"Length", "Yards", "Meters", kEveryday},
    {"Length", "Rods", "Meters", kRare},
    {"Length", "Miles", "Kilometers", kEveryday},
    {"Length", "Nautical Miles", "Kilometers", kRare},
    {"Length", "Light years", "Kilometers", kRare},
    {"Length", "Parsecs", "Light years", kRare},
    {"Length", "AU", "Kilometers", kRare},
    {"Length", "Micrometers", "Inches", kRare},
    {"Length", "Millimeters", "Inches", kEveryday},
    {"Length", "Centimeters", "Inches", kEveryday},
    {"Length", "Meters", "Feet", kEveryday},
    {"Length", "Kilometers", "Miles", kEveryday},
    {"Length", "Points", "Millimeters", kRare},
    {"Length", "Picas", "Millimeters", kRare},

    {"Mass", "Ounces", "Grams", kEveryday},
    {"Mass", "Pounds", "Kilograms", kEveryday},
    {"Mass", "Short tons", "Metric tons", kRare},
    {"Mass", "Long tons", "Metric tons", kRare},
    {"Mass", "Metric tons", "Short tons", kEveryday},
    {"Mass", "Milligrams", "Grains", kEveryday},
    {"Mass", "Grams", "Ounces", kEveryday},
    {"Mass", "Kilograms", "Pounds", kEveryday},
    {"Mass", "Grains", "Milligrams", kRare},
    {"Mass", "Drams", "Grams", kRare},

    {"Time", "Seconds", "Minutes", kEveryday},
    {"Time", "Minutes", "Seconds", kEveryday},
    {"Time", "Hours", "Minutes", kEveryday},
    {"Time", "Days", "Hours", kEveryday},
    {"Time", "Weeks", "Days", kEveryday},
    {"Time", "Months", "Days", kRare},
    {"Time", "Milliseconds", "Seconds", kRare},
    {"Time", "Nanoseconds", "Seconds", kRare},
    {"Time", "Femtoseconds", "Seconds", kRare},
    {"Time", "Years", "Days", kEveryday},
    {"Time", "Centuries", "Years", kRare},
    {"Time", "Millenia", "Years", kRare},

    {"Volume", "Fluid Ounces", "Milliliters", kEveryday},
    {"Volume", "Fluid Quarts", "Liters", kEveryday},
    {"Volume", "Fluid Pints", "Milliliters", kEveryday},
    {"Volume", "Dry Pints", "Liters", kRare},
    {"Volume", "Dry Quarts", "Liters", kRare},
    {"Volume", "Gallons", "Liters", kEveryday},
    {"Volume", "Liters", "Gallons", kEveryday},
    {"Volume", "Milliliters", "Fluid Ounces", kEveryday},
    {"Volume", "Cubic Centimeters", "Cubic Inches", kRare},
    {"Volume", "Cubic Decimeters", "Gallons", kRare},
    {"Volume", "Cubic Meters", "Cubic Feet", kEveryday},
    {"Volume", "Cubic Inches", "Cubic Centimeters", kRare},
    {"Volume", "Cubic Feet", "Cubic Meters", kEveryday},
    {"Volume", "Cubic Yards", "Cubic Meters", kRare},

    {"Area", "Square inches", "Square centimeters", kEveryday},
    {"Area", "Square feet", "Square meters", kEveryday},
    {"Area", "Square yards", "Square meters", kRare},
    {"Area", "Square rods", "Square meters", kRare},
    {"Area", "Square miles", "Square kilometers", kEveryday},
    {"Area", "Acres", "Hectares", kEveryday},
    {"Area", "Square millimeters", "Square inches", kRare},
    {"Area", "Square centimeters", "Square inches", kEveryday},
    {"Area", "Square meters", "Square feet", kEveryday},
    {"Area", "Centares", "Square feet", kRare},
    {"Area", "Hectares", "Acres", kEveryday},
    {"Area", "Square kilometers", "Square miles", kEveryday},

    {"Temperature", "Centigrade", "Fahrenheit", kEveryday},
    {"Temperature", "Kelvin", "Centigrade", kEveryday},
    {"Temperature", "Fahrenheit", "Centigrade", kEveryday},
    {"Temperature", "Rankine", "Fahrenheit", kRare},

    {"Velocity", "Centimeters/Second", "Inches/Second", kRare},
    {"Velocity", "Meters/Second", "Kilometers/Hour", kEveryday},
    {"Velocity", "Kilometers/Hour", "Miles/Hour", kEveryday},
    {"Velocity", "Knots", "Kilometers/Hour", kEveryday},
    {"Velocity", "Feet/Second", "Meters/Second", kEveryday},
    {"Velocity", "Inches/Second", "Centimeters/Second", kRare},
    {"Velocity", "Miles/Hour", "Kilometers/Hour", kEveryday},
    {"Velocity", "Mach", "Kilometers/Hour", kRare},

    {"Energy", "Joules", "Calories", kEveryday},
    {"Energy", "Calories", "Joules", kEveryday},
    {"Energy", "Ergs", "Joules", kRare},
    {"Energy", "BTUs", "Joules", kEveryday},
    {"Energy", "Electron Volts", "Joules", kRare},
    {"Energy", "Kilowatt-hours", "BTUs", kEveryday},
    {"Energy", "Foot-pound-force", "Joules", kRare},
    {"Energy", "Kilocalories", "Joules", kEveryday},

    {"Power", "Watts", "Horse Power", kEveryday},
    {"Power", "Kilowatts", "Horse Power", kEveryday},
    {"Power", "Erg/sec", "Watts", kRare},
    {"Power", "Calorie/sec", "Watts", kRare},
    {"Power", "BTU/hr", "Watts", kEveryday},
    {"Power", "Horse Power", "Kilowatts", kEveryday},

    {"Pressure", "Torr", "Kilopascals", kRare},
    {"Pressure", "Atm", "Kilopascals", kEveryday},
    {"Pressure", "in. Hg", "Kilopascals", kRare},
    {"Pressure", "Bars", "Pound/square inch", kEveryday},
    {"Pressure", "cmHg", "Kilopascals", kRare},
    {"Pressure", "Pascals", "Pound/square inch", kEveryday},
    {"Pressure", "Kilopascals", "Pound/square inch", kEveryday},
    {"Pressure", "Dyne/square cm", "Pascals", kRare},
    {"Pressure", "Kilopond/square cm", "Bars", kRare},
    {"Pressure", "Pound/square inch", "Bars", kEveryday},
};

}  // namespace

// A view of the table itself, in table order and without a copy; the array is constant and static,
// so the view stays valid as long as the program runs.
std::span<const UnitRank> UnitRanks() { return kRanks; }

// Finds the row by quantity and unit together, both compared exactly, case included: Length with
// Miles gives a row, Length with miles or with Pounds none. The pointer leads into the static
// table, so the caller may keep it but must not free it.
const UnitRank* RankOf(std::string_view quantity, std::string_view unit) {
  // A plain scan that stops at the first match, so a second row for the same quantity and unit
  // would have no effect. Row order matters for nothing else here; the order of results comes from
  // the panel.
  for (const UnitRank& rank : kRanks)
    if (rank.quantity == quantity && rank.unit == unit) return &rank;
  // An unlisted unit is an ordinary outcome, and callers must test for null: the search then takes
  // no counterpart from the table and does not offer the unit as an everyday one.
  return nullptr;
}

}  // namespace search
