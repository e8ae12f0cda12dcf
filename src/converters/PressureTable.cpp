// Pressure, Form15: ten units around the hub c(1), standard atmospheres. Enter writes
// the other boxes in index order. Kilopascals has the one to-hub rule of three factors,
// v × (atmospheres in a pascal) × 1000, formed left to right.

#include <cmath>

#include "converters/ConverterTables.h"
#include "converters/FactorRules.h"
#include "quantora/ProgramFacts.h"

namespace converters {
namespace {

constexpr double kAtmospheresInTorr = 0.00131579;  // rounded: 760 torr are 1.0000004 atm
constexpr double kAtmospheresInInchOfMercury = 0.033420972;
constexpr double kAtmospheresInBar = 0.986923267;
constexpr double kAtmospheresInCmOfMercury = 0.013157858;
constexpr double kPascalsInKilopascal = 1000;
constexpr double kAtmospheresInKilopond = 0.9678;  // a kilopond per square centimeter
constexpr double kAtmospheresInPsi = 0.068045961;
// Atmospheres in a pascal, times 10^6: 1 / 101325 to twelve digits.
constexpr double kPascalMantissa = 9.86923266716;

// Atmospheres in a pascal, and in a dyne per square centimeter, a tenth of a pascal.
double AtmospheresInPascal() { return kPascalMantissa * std::pow(10.0, -6); }
double AtmospheresInBarye() { return kPascalMantissa * std::pow(10.0, -7); }

constexpr UnitRule kUnits[] = {
    // caption, box place, label place, rules to and from atmospheres;
    // names, screen-reader description, symbols, SI prefixes
    {"Torr:", {960, 960, 2412, 384}, {444, 1032, 456, 264}, Times<kAtmospheresInTorr>,
     "millimeter of mercury, millimetre of mercury", {}, "mmHg, mm Hg"},
    {"Atm:", {948, 1560, 2412, 384}, {420, 1632, 468, 264}, kSameUnit,  // the hub
     "atmosphere, standard atmosphere", "atmospheres"},
    {"in. Hg:", {960, 2160, 2412, 384}, {276, 2232, 624, 264},
     Times<kAtmospheresInInchOfMercury>, "inHg, inch of mercury", "inches of mercury"},
    {"Bars:", {960, 2760, 2412, 384}, {420, 2832, 480, 264}, Times<kAtmospheresInBar>, {},
     {}, {}, {"bar", "bar"}},
    {"cmHg:", {960, 3360, 2412, 384}, {288, 3432, 612, 264},
     Times<kAtmospheresInCmOfMercury>, "centimeter of mercury, centimetre of mercury",
     "centimeters of mercury", "cm Hg"},
    {"Pascals:", {4680, 960, 2412, 384}, {3900, 1032, 720, 264}, Times<AtmospheresInPascal>,
     {}, {}, "Pa", {"Pa", "pascal"}},
    {"Kilopascals:", {4680, 1560, 2412, 384}, {3540, 1632, 1080, 264},
     TimesProduct<AtmospheresInPascal, kPascalsInKilopascal>, {}, {}, "kPa"},
    {"Dyne/ square cm:", {4680, 2160, 2412, 384}, {3660, 2112, 960, 492},
     Times<AtmospheresInBarye>, "barye, dyne per square centimeter",
     "dynes per square centimeter", "dyn/cm2, dyne/cm2"},
    {"Kilopond/ square cm:", {4680, 2760, 2412, 384}, {3660, 2712, 960, 492},
     Times<kAtmospheresInKilopond>, {}, "kiloponds per square centimeter", "kp/cm2, kgf/cm2"},
    {"Pound/ square inch:", {4680, 3360, 2412, 384}, {3564, 3312, 1056, 492},
     Times<kAtmospheresInPsi>, "psi, lbf/in2, lb/in2, pound per square inch"},
};

constexpr int kVisitOrder[] = {0, 2, 3, 4, 5, 6, 7, 8, 9};

constexpr ConverterPanel kPanels[] = {{"c", 1, kUnits, kVisitOrder, "Pressure"}};

constexpr UnitNote kNotes[] = {
    {"Note1", "(mmHg)", {360, 1320, 612, 252}, 7.8, false},
};

constexpr ConverterWindowTable kTable{
    .name = "Form15",
    .caption = quantora::kCaption<"Units of Pressure">,
    .frame = {216, 420, 7416, 4896},
    .title = TitleLabel{"Title", "Units of Pressure", {228, 120, 5040, 612}},
    .notes = kNotes,
    .panels = kPanels,
    .clearText = "",
    .clearButton = {3120, 4080, 1212, 492},
    .menuButton = {4560, 4080, 1092, 492},
    .quitButton = {1800, 4080, 1092, 492},
};

}  // namespace

const ConverterWindowTable& PressureTable() { return kTable; }

}  // namespace converters
