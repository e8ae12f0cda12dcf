// Length, Form2: eighteen units from fermi to parsecs around the inch. The metric units
// rest on 39.370078740156 inches to the meter, the light year on 3.72462598425E+17
// inches, the parsec on 1.21483385827E+18 inches and the astronomical unit on
// 1.496E+11 meters; the rod is 16.5 feet. Powers of ten are computed as the rule runs.

#include <cmath>

#include "converters/ConverterTables.h"

namespace converters {
namespace {

using std::pow;

constexpr UnitRule kUnits[] = {
    // caption, box place, label place, to inches, from inches;
    // names, screen-reader description, symbols, SI prefixes
    {"Inches:", {984, 540, 2400, 360}, {264, 612, 684, 264},  // the hub
     Identity, Identity, "inch, in"},
    {"Feet:", {984, 972, 2412, 360}, {456, 1032, 492, 264},
     [](double v) { return v * 12; },
     [](double h) { return h / 12; },
     "foot, ft"},
    {"Yards:", {984, 1404, 2412, 360}, {312, 1464, 636, 264},
     [](double v) { return v * 36; },
     [](double h) { return h / 36; },
     "yd"},
    {"Rods:", {984, 1848, 2412, 360}, {384, 1908, 564, 264},
     [](double v) { return (v * 16.5) * 12; },
     [](double h) { return h / (16.5 * 12); },
     "rd, pole, perch"},
    {"Miles:", {984, 2280, 2412, 360}, {360, 2328, 588, 264},
     [](double v) { return v * 63360; },
     [](double h) { return h / 63360; },
     "mi, statute mile"},
    {"Nautical Miles:", {984, 2736, 2412, 360}, {228, 2664, 852, 492},
     [](double v) { return v * 72962.4; },
     [](double h) { return h / 72962.4; },
     "nmi"},
    {"Light years:", {984, 3636, 2412, 360}, {360, 3552, 732, 492},
     [](double v) { return v * (3.72462598425 * pow(10.0, 17)); },
     [](double h) { return h / (3.72462598425 * pow(10.0, 17)); },
     "ly, lightyear, light-year"},
    {"Parsecs:", {984, 3180, 2412, 360}, {156, 3216, 792, 264},
     [](double v) { return (v * 1.21483385827) * pow(10.0, 18); },
     [](double h) { return h / (1.21483385827 * pow(10.0, 18)); },
     "pc"},
    {"Fermi:", {4812, 540, 2412, 360}, {4176, 624, 600, 264},
     [](double v) { return (v * pow(10.0, -15)) * 39.370078740156; },
     [](double h) { return h / (pow(10.0, -15) * 39.370078740156); },
     "femtometer, femtometre", {}, "fm"},
    {"Angstroms:", {4824, 972, 2412, 360}, {3756, 1044, 1032, 264},
     [](double v) { return (v * 3.9370078740156) * pow(10.0, -9); },
     [](double h) { return h / (3.9370078740156 * pow(10.0, -9)); },
     "Å, ångström"},
    {"Micrometers:", {4824, 1404, 2412, 360}, {3600, 1464, 1188, 264},
     [](double v) { return v * 0.000039370078740156; },
     [](double h) { return h / 0.000039370078740156; },
     "micron, micrometre", {}, "µm, um"},
    {"Millimeters:", {4824, 1848, 2412, 360}, {3720, 1908, 1068, 264},
     [](double v) { return v * 0.039370078740156; },
     [](double h) { return h / 0.039370078740156; },
     "millimetre", {}, "mm"},
    {"Centimeters:", {4824, 2280, 2412, 360}, {3660, 2340, 1128, 264},
     [](double v) { return v * 0.39370078740156; },
     [](double h) { return h / 0.39370078740156; },
     "centimetre", {}, "cm"},
    {"Meters:", {4824, 2736, 2412, 360}, {4068, 2808, 720, 264},
     [](double v) { return v * 39.370078740156; },
     [](double h) { return h / 39.370078740156; },
     "metre", {}, "m", {"m", "meter, metre"}},
    {"Kilometers:", {4824, 3180, 2412, 360}, {3744, 3216, 1044, 264},
     [](double v) { return v * 39370.078740156; },
     [](double h) { return h / 39370.078740156; },
     "kilometre", {}, "km"},
    {"AU:", {4836, 3636, 2412, 360}, {4392, 3684, 408, 264},
     [](double v) { return (v * (1.496 * pow(10.0, 11))) * 39.370078740156; },
     [](double h) { return h / ((1.496 * pow(10.0, 11)) * 39.370078740156); },
     "astronomical unit, ua", "astronomical units"},
    {"Points:", {984, 4104, 2412, 360}, {288, 4164, 660, 264},
     [](double v) { return v / 72; },
     [](double h) { return h * 72; },
     "pt"},
    {"Picas:", {984, 4548, 2412, 360}, {360, 4596, 588, 264},
     [](double v) { return v / 6; },
     [](double h) { return h * 6; }},
};

constexpr int kVisitOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};

constexpr ConverterPanel kPanels[] = {{"c", 0, kUnits, kVisitOrder, "Length"}};

constexpr ConverterWindowTable kTable{
    .name = "Form2",
    .caption = "Quantora - Units of Length",
    .frame = {96, 336, 7428, 5016},
    .title = TitleLabel{"Label13", "Units of Length", {120, 0, 4452, 612}},
    .panels = kPanels,
    .clearText = "",
    .clearButton = {6108, 4320, 852, 372},
    .menuButton = {4188, 4320, 852, 372},
    .quitButton = {5148, 4320, 852, 372},
};

}  // namespace

const ConverterWindowTable& LengthTable() { return kTable; }

}  // namespace converters
