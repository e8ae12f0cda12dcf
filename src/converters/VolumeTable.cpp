// Volume, Form4: fourteen units around the liter. The US liquid measures rest on the fluid
// ounce of 0.0295735295625 liters (32 to the quart, 16 to the pint, 128 to the gallon),
// the dry measures on the dry quart of 1.1012209 liters (two pints), and the cubic
// measures on 35.314666721 cubic feet to the cubic meter (1728 cubic inches to the foot,
// 27 cubic feet to the yard). Cubic Decimeters is the liter under another name.

#include <cmath>

#include "converters/ConverterTables.h"

namespace converters {
namespace {

using std::pow;

constexpr UnitRule kUnits[] = {
    // caption, box place, label place, to liters, from liters;
    // names, screen-reader description, symbols, SI prefixes
    {"Fluid Ounces:", {1260, 960, 2412, 372}, {60, 1020, 1188, 264},
     [](double v) { return v * 0.0295735295625; },
     [](double h) { return h / 0.0295735295625; },
     "fl oz, floz, US fluid ounce"},
    {"Fluid Quarts:", {1260, 1440, 2412, 360}, {72, 1500, 1152, 264},
     [](double v) { return v * 0.0295735295625 * 32; },
     [](double h) { return h / 0.0295735295625 / 32; },
     "quart, qt, liquid quart, fl qt, US quart"},
    {"Fluid Pints:", {1260, 1920, 2412, 372}, {180, 1980, 1020, 264},
     [](double v) { return v * 0.0295735295625 * 16; },
     [](double h) { return h / 0.0295735295625 / 16; },
     "pint, pt, liquid pint, fl pt, US pint"},
    {"Dry Pints:", {1260, 2400, 2412, 360}, {300, 2460, 900, 264},
     [](double v) { return v * 1.1012209 / 2; },
     [](double h) { return h / 1.1012209 * 2; },
     "dry pt"},
    {"Dry Quarts:", {1260, 2880, 2412, 360}, {156, 2940, 1044, 264},
     [](double v) { return v * 1.1012209; },
     [](double h) { return h / 1.1012209; },
     "dry qt"},
    {"Gallons:", {1260, 3360, 2412, 372}, {444, 3420, 756, 264},
     [](double v) { return v * 0.0295735295625 * 128; },
     [](double h) { return h / 0.0295735295625 / 128; },
     "gal, US gallon, US gal, gal (US), gallon (US)"},
    {"Liters:", {1260, 3840, 2412, 360}, {612, 3900, 588, 264},  // the hub
     Identity, Identity, "litre", {}, "l, L", {"l, L", "liter, litre"}},
    {"Milliliters:", {4980, 960, 2412, 372}, {3984, 1020, 936, 264},
     [](double v) { return v / 1000; },
     [](double h) { return h * 1000; },
     "millilitre", {}, "ml, mL"},
    {"Cubic Centimeters:", {4980, 1440, 2412, 372}, {3678, 1380, 1296, 492},
     [](double v) { return v / 1000; },
     [](double h) { return h * 1000; },
     "cc, cubic centimetre", {}, "cm3"},
    {"Cubic Decimeters:", {4980, 1920, 2412, 372}, {3678, 1860, 1296, 492},
     [](double v) { return v; },
     [](double h) { return h; },
     "cubic decimetre", {}, "dm3"},
    {"Cubic Meters:", {4980, 2400, 2412, 384}, {3708, 2472, 1236, 264},
     [](double v) { return v * 1000; },
     [](double h) { return h * pow(10.0, -3); },
     "cubic metre", {}, "m3"},
    {"Cubic Inches:", {4980, 2880, 2412, 372}, {3744, 2940, 1200, 264},
     [](double v) { return v * 1000 / 35.314666721 / 1728; },
     [](double h) { return h * pow(10.0, -3) * 35.314666721 * 1728; },
     "in3, cu in, cubic inch"},
    {"Cubic Feet:", {4980, 3360, 2412, 372}, {3900, 3420, 1020, 264},
     [](double v) { return v * 1000 / 35.314666721; },
     [](double h) { return h * pow(10.0, -3) * 35.314666721; },
     "ft3, cu ft, cubic foot"},
    {"Cubic Yards:", {4980, 3840, 2412, 372}, {3792, 3900, 1128, 264},
     [](double v) { return v * 1000 / 35.314666721 * 27; },
     [](double h) { return h * pow(10.0, -3) * 35.314666721 / 27; },
     "yd3, cu yd"},
};

constexpr int kVisitOrder[] = {0, 1, 2, 4, 3, 5, 7, 8, 9, 10, 11, 13, 12};

constexpr ConverterPanel kPanels[] = {{"c", 6, kUnits, kVisitOrder, "Volume"}};

constexpr ConverterWindowTable kTable{
    .name = "Form4",
    .caption = "Quantora - Units of Volume",
    .frame = {36, 336, 7440, 4992},
    .title = TitleLabel{"Title", "Units of Volume", {72, 132, 5652, 612}},
    .panels = kPanels,
    .clearText = "",
    .clearButton = {3240, 4440, 1212, 492},
    .menuButton = {4680, 4440, 1092, 492},
    .quitButton = {1920, 4440, 1092, 492},
};

}  // namespace

const ConverterWindowTable& VolumeTable() { return kTable; }

}  // namespace converters
