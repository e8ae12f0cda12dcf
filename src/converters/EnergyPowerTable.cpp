// Energy and power, Form14: two panels that never touch each other, each in its own
// frame. Energy has eight units around the hub c(0), joules; power six around d(0),
// watts. Enter writes each panel's other boxes in index order. Ergs from joules multiply
// by 10^7 while erg/sec from watts divide by 10^-7: two operations that need not agree in
// the last digit.

#include "converters/ConverterTables.h"
#include "converters/FactorRules.h"
#include "quantora/ProgramFacts.h"

namespace converters {
namespace {

constexpr double kJoulesInCalorie = 4.184;  // the thermochemical calorie
constexpr double kJoulesInKilocalorie = 4184;  // the food calorie
constexpr double kJoulesInBtu = 1054.350264488;  // the thermochemical BTU
constexpr double kJoulesInElectronVolt = 1.60219E-19;
constexpr double kJoulesInKilowattHour = 3600000;
constexpr double kJoulesInFootPound = 1.35581768186933;
constexpr double kWattsInKilowatt = 1000;
constexpr double kWattsInBtuPerHour = 0.29329625862819;
constexpr double kWattsInHorsepower = 745.699871637;  // the mechanical horsepower

constexpr UnitRule kEnergyUnits[] = {
    // caption, box place, label place, rules to and from joules;
    // names, screen-reader description, symbols, SI prefixes
    {"Joules:", {1320, 600, 2400, 360}, {636, 660, 624, 264}, kSameUnit, {}, {},  // the hub
     "J", {"J", "joule"}},
    {"Calories:", {1320, 1080, 2400, 360}, {456, 1080, 804, 264}, Times<kJoulesInCalorie>,
     "thermochemical calorie", {}, "cal"},
    {"Ergs:", {1320, 1560, 2400, 360}, {780, 1656, 480, 264},
     TimesBothWays<PowerOfTen<-7>, PowerOfTen<7>>},
    {"BTUs:", {1320, 2040, 2400, 360}, {660, 2100, 600, 264}, Times<kJoulesInBtu>,
     "Btu, British thermal unit", "British thermal units"},
    {"Electron Volts:", {1320, 2520, 2400, 360}, {504, 2460, 756, 492},
     Times<kJoulesInElectronVolt>, "electronvolt", {}, "eV", {"eV", "electronvolt"}},
    {"Kilowatt- hours:", {1320, 3000, 2400, 360}, {420, 2940, 840, 492},
     Times<kJoulesInKilowattHour>, {}, {}, "kWh, kW·h", {"Wh", "watt-hour", 3}},
    {"Foot-pound- force:", {1320, 3480, 2400, 360}, {168, 3420, 1092, 492},
     Times<kJoulesInFootPound>, "ft·lbf, ft-lbf, ft lbf, ft-lb, ft lb, ft·lb, foot-pound"},
    {"Kilocalories:", {1320, 3960, 2400, 360}, {156, 3996, 1128, 264},
     Times<kJoulesInKilocalorie>, "food calorie, large calorie", {}, "kcal, Cal"},
};

constexpr int kEnergyVisitOrder[] = {1, 2, 3, 4, 5, 6, 7};

constexpr UnitRule kPowerUnits[] = {
    // caption, box place, label place, rules to and from watts;
    // names, screen-reader description, symbols, SI prefixes
    {"Watts:", {4932, 600, 2400, 360}, {4296, 660, 576, 264}, kSameUnit, {}, {},  // the hub
     "W", {"W", "watt"}},
    {"Kilowatts:", {4920, 1080, 2400, 360}, {3972, 1140, 912, 264}, Times<kWattsInKilowatt>,
     {}, {}, "kW"},
    {"Erg/sec:", {4920, 1560, 2400, 360}, {4140, 1620, 720, 264}, Times<PowerOfTen<-7>>,
     "erg/s, erg per second", "ergs per second"},
    {"Calorie/ sec:", {4920, 2040, 2400, 360}, {4140, 1980, 720, 492},
     Times<kJoulesInCalorie>, "calorie per second", "calories per second", "cal/s, cal/sec"},
    {"BTU/hr:", {4920, 2520, 2400, 360}, {4104, 2580, 756, 264}, Times<kWattsInBtuPerHour>,
     "Btu/h, Btu per hour", "British thermal units per hour"},
    {"Horse Power:", {4920, 3000, 2400, 360}, {4224, 2940, 636, 492},
     Times<kWattsInHorsepower>, "hp, bhp, horsepower"},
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
    .caption = quantora::kCaption<"Units of Power">,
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
