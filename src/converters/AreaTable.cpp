// Area, Form6: twelve units around the square meter. The customary units rest on the
// square inch of 0.00064516 square meters (144 to the square foot, 9 square feet to the
// square yard), the rounded square rod of 25.293 square meters, the square mile of
// 2589988.110336 and the acre of 4046.8564224 square meters. Centares is the square
// meter under another name.

#include <cmath>

#include "converters/ConverterTables.h"

namespace converters {
namespace {

using std::pow;

constexpr UnitRule kUnits[] = {
    // caption, box place, label place, to square meters, from square meters;
    // names, screen-reader description, symbols, SI prefixes
    {"Square inches:", {972, 720, 2412, 372}, {276, 660, 636, 492},
     [](double v) { return v * 0.00064516; },
     [](double h) { return h / 0.00064516; },
     "in2, sq in, square inch"},
    {"Square feet:", {960, 1320, 2412, 372}, {276, 1260, 624, 492},
     [](double v) { return v * 0.00064516 * 144; },
     [](double h) { return h / 0.00064516 / 144; },
     "ft2, sq ft, sqft, square foot"},
    {"Square yards:", {960, 1920, 2412, 372}, {276, 1860, 624, 492},
     [](double v) { return v * 0.00064516 * 144 * 9; },
     [](double h) { return h / 0.00064516 / 144 / 9; },
     "yd2, sq yd"},
    {"Square rods:", {960, 2520, 2412, 360}, {276, 2460, 624, 492},
     [](double v) { return v * 25.293; },
     [](double h) { return h / 25.293; },
     "rd2, sq rd"},
    {"Square miles:", {960, 3120, 2412, 372}, {276, 3060, 624, 492},
     [](double v) { return v * 2589988.110336; },
     [](double h) { return h / 2589988.110336; },
     "mi2, sq mi"},
    {"Acres:", {960, 3720, 2412, 372}, {312, 3780, 588, 264},
     [](double v) { return v * 4046.8564224; },
     [](double h) { return h / 4046.8564224; },
     "ac"},
    {"Square millimeters:", {4800, 720, 2412, 372}, {3684, 660, 1056, 492},
     [](double v) { return v / pow(10.0, 6); },
     [](double h) { return h * pow(10.0, 6); },
     "sq mm, square millimetre", {}, "mm2"},
    {"Square centimeters:", {4800, 1320, 2412, 372}, {3672, 1260, 1068, 492},
     [](double v) { return v / pow(10.0, 4); },
     [](double h) { return h * pow(10.0, 4); },
     "sq cm, square centimetre", {}, "cm2"},
    {"Square meters:", {4800, 1920, 2412, 372}, {3444, 1980, 1296, 264},  // the hub
     Identity, Identity, "sq m, sqm, square metre", {}, "m2"},
    {"Centares:", {4800, 2520, 2412, 372}, {3912, 2580, 828, 264},
     [](double v) { return v; },
     [](double h) { return h; },
     "centiare", {}, "ca"},
    {"Hectares:", {4800, 3120, 2412, 372}, {3912, 3180, 828, 264},
     [](double v) { return v * 10000; },
     [](double h) { return h / 10000; },
     {}, {}, "ha"},
    {"Square kilometers:", {4800, 3720, 2412, 360}, {3756, 3660, 984, 492},
     [](double v) { return v * pow(10.0, 6); },
     [](double h) { return h / pow(10.0, 6); },
     "sq km, square kilometre", {}, "km2"},
};

constexpr int kVisitOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 11, 9, 10};

constexpr ConverterPanel kPanels[] = {{"c", 8, kUnits, kVisitOrder, "Area"}};

constexpr ConverterWindowTable kTable{
    .name = "Form6",
    .caption = "Quantora - Units of Area",
    .frame = {48, 336, 7320, 4956},
    .title = TitleLabel{"Title", "Units of Area", {108, 48, 3864, 612}},
    .panels = kPanels,
    .clearText = "",
    .clearButton = {3600, 4320, 1212, 492},
    .menuButton = {5040, 4320, 1092, 492},
    .quitButton = {2280, 4320, 1092, 492},
};

}  // namespace

const ConverterWindowTable& AreaTable() { return kTable; }

}  // namespace converters
