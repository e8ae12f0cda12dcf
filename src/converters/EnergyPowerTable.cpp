// Energy and power, Form14: two panels that never touch each other. Energy has eight
// units around the joule: the thermochemical calorie of 4.184 joules and the food
// calorie of 4184, the erg of 10^-7 joules, the BTU of 1054.350264488, the electron volt
// of 1.60219E-19, the kilowatt-hour of 3600000 and the foot-pound-force of
// 1.35581768186933 joules. Power has six units around the watt: the erg per second of
// 10^-7 watts, the calorie per second of 4.184, the BTU per hour of 0.29329625862819 and
// the horsepower of 745.699871637 watts. Ergs from joules multiply by 10^7, erg/sec from
// watts divide by 10^-7: two operations that need not agree in the last digit.

#include <cmath>

#include "converters/ConverterTables.h"

namespace converters {
namespace {

using std::pow;

constexpr UnitRule kEnergyUnits[] = {
    // caption, box place, label place, to joules, from joules;
    // names, screen-reader description, symbols, SI prefixes
    {"Joules:", {1320, 600, 2400, 360}, {636, 660, 624, 264},  // the hub
     Identity, Identity, {}, {}, "J", {"J", "joule"}},
    {"Calories:", {1320, 1080, 2400, 360}, {456, 1080, 804, 264},
     [](double v) { return v * 4.184; },
     [](double h) { return h / 4.184; },
     "thermochemical calorie", {}, "cal"},
    {"Ergs:", {1320, 1560, 2400, 360}, {780, 1656, 480, 264},
     [](double v) { return v * pow(10.0, -7); },
     [](double h) { return h * pow(10.0, 7); }},
    {"BTUs:", {1320, 2040, 2400, 360}, {660, 2100, 600, 264},
     [](double v) { return v * 1054.350264488; },
     [](double h) { return h / 1054.350264488; },
     "Btu, British thermal unit", "British thermal units"},
    {"Electron Volts:", {1320, 2520, 2400, 360}, {504, 2460, 756, 492},
     [](double v) { return v * 1.60219E-19; },
     [](double h) { return h / 1.60219E-19; },
     "electronvolt", {}, "eV", {"eV", "electronvolt"}},
    {"Kilowatt- hours:", {1320, 3000, 2400, 360}, {420, 2940, 840, 492},
     [](double v) { return v * 3600000; },
     [](double h) { return h / 3600000; },
     {}, {}, "kWh, kW·h", {"Wh", "watt-hour", 3}},
    {"Foot-pound- force:", {1320, 3480, 2400, 360}, {168, 3420, 1092, 492},
     [](double v) { return v * 1.35581768186933; },
     [](double h) { return h / 1.35581768186933; },
     "ft·lbf, ft-lbf, ft lbf, ft-lb, ft lb, ft·lb, foot-pound"},
    {"Kilocalories:", {1320, 3960, 2400, 360}, {156, 3996, 1128, 264},
     [](double v) { return v * 4184; },
     [](double h) { return h / 4184; },
     "food calorie, large calorie", {}, "kcal, Cal"},
};

constexpr int kEnergyVisitOrder[] = {1, 2, 3, 4, 5, 6, 7};

constexpr UnitRule kPowerUnits[] = {
    // caption, box place, label place, to watts, from watts;
    // names, screen-reader description, symbols, SI prefixes
    {"Watts:", {4932, 600, 2400, 360}, {4296, 660, 576, 264},  // the hub
     Identity, Identity, {}, {}, "W", {"W", "watt"}},
    {"Kilowatts:", {4920, 1080, 2400, 360}, {3972, 1140, 912, 264},
     [](double v) { return v * 1000; },
     [](double h) { return h / 1000; },
     {}, {}, "kW"},
    {"Erg/sec:", {4920, 1560, 2400, 360}, {4140, 1620, 720, 264},
     [](double v) { return v * pow(10.0, -7); },
     [](double h) { return h / pow(10.0, -7); },
     "erg/s, erg per second", "ergs per second"},
    {"Calorie/ sec:", {4920, 2040, 2400, 360}, {4140, 1980, 720, 492},
     [](double v) { return v * 4.184; },
     [](double h) { return h / 4.184; },
     "calorie per second", "calories per second", "cal/s, cal/sec"},
    {"BTU/hr:", {4920, 2520, 2400, 360}, {4104, 2580, 756, 264},
     [](double v) { return v * 0.29329625862819; },
     [](double h) { return h / 0.29329625862819; },
     "Btu/h, Btu per hour", "British thermal units per hour"},
    {"Horse Power:", {4920, 3000, 2400, 360}, {4224, 2940, 636, 492},
     [](double v) { return v * 745.699871637; },
     [](double h) { return h / 745.699871637; },
     "hp, bhp, horsepower"},
};

constexpr int kPowerVisitOrder[] = {1, 2, 3, 4, 5};

constexpr ConverterPanel kPanels[] = {
    {"c", 0, kEnergyUnits, kEnergyVisitOrder, "Energy"},
    {"d", 0, kPowerUnits, kPowerVisitOrder, "Power"},
};

constexpr PanelFrame kFrames[] = {
    {"Frame1", "Units of Energy", {120, 120, 3720, 4596}},
    {"Frame2", "Units of Power", {3900, 120, 3456, 3372}},
};

constexpr UnitNote kNotes[] = {
    {"Note1", "(thermonuclear)", {216, 1344, 1212, 312}, 7.8, true},
    {"Note2", "(food calories)", {252, 4260, 1056, 252}, 7.8, true},
};

constexpr ConverterWindowTable kTable{
    .name = "Form14",
    .caption = "Quantora - Units of Power",
    .frame = {192, 420, 7440, 4896},
    .title = std::nullopt,
    .frames = kFrames,
    .notes = kNotes,
    .panels = kPanels,
    .clearText = "",
    .clearButton = {4308, 3624, 1212, 492},
    .menuButton = {5868, 3624, 1092, 492},
    .quitButton = {5160, 4260, 1092, 492},
};

}  // namespace

const ConverterWindowTable& EnergyPowerTable() { return kTable; }

}  // namespace converters
