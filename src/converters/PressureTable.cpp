// Pressure, Form15: ten units around the standard atmosphere. The pascal is
// 9.86923266716E-6 atmospheres and the dyne per square centimeter a tenth of that (both
// formed from a power of ten as the rule runs); the torr is the rounded 0.00131579
// atmospheres, not 1/760, so 760 torr is 1.0000004 atmospheres.

#include <cmath>

#include "converters/ConverterTables.h"

namespace converters {
namespace {

// Atmospheres in one pascal and in one dyne per square centimeter.
double P6() { return 9.86923266716 * std::pow(10.0, -6); }
double P7() { return 9.86923266716 * std::pow(10.0, -7); }

constexpr UnitRule kUnits[] = {
    // caption, box place, label place, to atmospheres, from atmospheres;
    // names, screen-reader description, symbols, SI prefixes
    {"Torr:", {960, 960, 2412, 384}, {444, 1032, 456, 264},
     [](double v) { return v * 0.00131579; },
     [](double h) { return h / 0.00131579; },
     "millimeter of mercury, millimetre of mercury", {}, "mmHg, mm Hg"},
    {"Atm:", {948, 1560, 2412, 384}, {420, 1632, 468, 264},  // the hub
     Identity, Identity, "atmosphere, standard atmosphere", "atmospheres"},
    {"in. Hg:", {960, 2160, 2412, 384}, {276, 2232, 624, 264},
     [](double v) { return v * 0.033420972; },
     [](double h) { return h / 0.033420972; },
     "inHg, inch of mercury", "inches of mercury"},
    {"Bars:", {960, 2760, 2412, 384}, {420, 2832, 480, 264},
     [](double v) { return v * 0.986923267; },
     [](double h) { return h / 0.986923267; },
     {}, {}, {}, {"bar", "bar"}},
    {"cmHg:", {960, 3360, 2412, 384}, {288, 3432, 612, 264},
     [](double v) { return v * 0.013157858; },
     [](double h) { return h / 0.013157858; },
     "centimeter of mercury, centimetre of mercury", "centimeters of mercury", "cm Hg"},
    {"Pascals:", {4680, 960, 2412, 384}, {3900, 1032, 720, 264},
     [](double v) { return v * P6(); },
     [](double h) { return h / P6(); },
     {}, {}, "Pa", {"Pa", "pascal"}},
    {"Kilopascals:", {4680, 1560, 2412, 384}, {3540, 1632, 1080, 264},
     [](double v) { return (v * P6()) * 1000; },
     [](double h) { return h / (P6() * 1000); },
     {}, {}, "kPa"},
    {"Dyne/ square cm:", {4680, 2160, 2412, 384}, {3660, 2112, 960, 492},
     [](double v) { return v * P7(); },
     [](double h) { return h / P7(); },
     "barye, dyne per square centimeter", "dynes per square centimeter", "dyn/cm2, dyne/cm2"},
    {"Kilopond/ square cm:", {4680, 2760, 2412, 384}, {3660, 2712, 960, 492},
     [](double v) { return v * 0.9678; },
     [](double h) { return h / 0.9678; },
     {}, "kiloponds per square centimeter", "kp/cm2, kgf/cm2"},
    {"Pound/ square inch:", {4680, 3360, 2412, 384}, {3564, 3312, 1056, 492},
     [](double v) { return v * 0.068045961; },
     [](double h) { return h / 0.068045961; },
     "psi, lbf/in2, lb/in2, pound per square inch"},
};

constexpr int kVisitOrder[] = {0, 2, 3, 4, 5, 6, 7, 8, 9};

constexpr ConverterPanel kPanels[] = {{"c", 1, kUnits, kVisitOrder, "Pressure"}};

constexpr UnitNote kNotes[] = {
    {"Note1", "(mmHg)", {360, 1320, 612, 252}, 7.8, false},
};

constexpr ConverterWindowTable kTable{
    .name = "Form15",
    .caption = "Quantora - Units of Pressure",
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
