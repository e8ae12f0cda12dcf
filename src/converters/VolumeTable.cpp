// Volume, Form4: fourteen units around the hub c(6), liters. Enter writes the other boxes
// in index order except that Dry Quarts comes before Dry Pints and Cubic Yards before
// Cubic Feet. Cubic Decimeters is the liter under another name and Milliliters the cubic
// centimeter. The US measures are reached through the fluid ounce or the dry quart, the
// cubic ones through the cubic meter, whose way back multiplies by 10^-3.

#include "converters/ConverterTables.h"
#include "converters/FactorRules.h"
#include "quantora/ProgramFacts.h"

namespace converters {
namespace {

constexpr double kLitersInFluidOunce = 0.0295735295625;  // the US fluid ounce
constexpr double kFluidOuncesInQuart = 32;
constexpr double kFluidOuncesInPint = 16;
constexpr double kFluidOuncesInGallon = 128;
constexpr double kLitersInDryQuart = 1.1012209;  // the US dry quart
constexpr double kDryPintsInDryQuart = 2;
constexpr double kMillilitersInLiter = 1000;  // cubic centimeters too
constexpr double kLitersInCubicMeter = 1000;
constexpr double kCubicFeetInCubicMeter = 35.314666721;  // from the foot of 0.3048 m
constexpr double kCubicInchesInCubicFoot = 1728;
constexpr double kCubicFeetInCubicYard = 27;

constexpr HubRules kFluidOunces = Times<kLitersInFluidOunce>;
constexpr HubRules kCubicMeters = TimesBothWays<kLitersInCubicMeter, PowerOfTen<-3>>;
constexpr HubRules kCubicFeet = ChainUndoneInOrder<kCubicMeters, Over<kCubicFeetInCubicMeter>>;

constexpr UnitRule kUnits[] = {
    // caption, box place, label place, rules to and from liters;
    // names, screen-reader description, symbols, SI prefixes
    {"Fluid Ounces:", {1260, 960, 2412, 372}, {60, 1020, 1188, 264}, kFluidOunces,
     "fl oz, floz, US fluid ounce"},
    {"Fluid Quarts:", {1260, 1440, 2412, 360}, {72, 1500, 1152, 264},
     ChainUndoneInOrder<kFluidOunces, Times<kFluidOuncesInQuart>>,
     "quart, qt, liquid quart, fl qt, US quart"},
    {"Fluid Pints:", {1260, 1920, 2412, 372}, {180, 1980, 1020, 264},
     ChainUndoneInOrder<kFluidOunces, Times<kFluidOuncesInPint>>,
     "pint, pt, liquid pint, fl pt, US pint"},
    {"Dry Pints:", {1260, 2400, 2412, 360}, {300, 2460, 900, 264},
     ChainUndoneInOrder<Times<kLitersInDryQuart>, Over<kDryPintsInDryQuart>>, "dry pt"},
    {"Dry Quarts:", {1260, 2880, 2412, 360}, {156, 2940, 1044, 264},
     Times<kLitersInDryQuart>, "dry qt"},
    {"Gallons:", {1260, 3360, 2412, 372}, {444, 3420, 756, 264},
     ChainUndoneInOrder<kFluidOunces, Times<kFluidOuncesInGallon>>,
     "gal, US gallon, US gal, gal (US), gallon (US)"},
    {"Liters:", {1260, 3840, 2412, 360}, {612, 3900, 588, 264}, kSameUnit,  // the hub
     "litre", {}, "l, L", {"l, L", "liter, litre"}},
    {"Milliliters:", {4980, 960, 2412, 372}, {3984, 1020, 936, 264},
     Over<kMillilitersInLiter>, "millilitre", {}, "ml, mL"},
    {"Cubic Centimeters:", {4980, 1440, 2412, 372}, {3678, 1380, 1296, 492},
     Over<kMillilitersInLiter>, "cc, cubic centimetre", {}, "cm3"},
    {"Cubic Decimeters:", {4980, 1920, 2412, 372}, {3678, 1860, 1296, 492}, kSameUnit,
     "cubic decimetre", {}, "dm3"},
    {"Cubic Meters:", {4980, 2400, 2412, 384}, {3708, 2472, 1236, 264}, kCubicMeters,
     "cubic metre", {}, "m3"},
    {"Cubic Inches:", {4980, 2880, 2412, 372}, {3744, 2940, 1200, 264},
     ChainUndoneInOrder<kCubicFeet, Over<kCubicInchesInCubicFoot>>,
     "in3, cu in, cubic inch"},
    {"Cubic Feet:", {4980, 3360, 2412, 372}, {3900, 3420, 1020, 264}, kCubicFeet,
     "ft3, cu ft, cubic foot"},
    {"Cubic Yards:", {4980, 3840, 2412, 372}, {3792, 3900, 1128, 264},
     ChainUndoneInOrder<kCubicFeet, Times<kCubicFeetInCubicYard>>, "yd3, cu yd"},
};

constexpr int kVisitOrder[] = {0, 1, 2, 4, 3, 5, 7, 8, 9, 10, 11, 13, 12};

constexpr ConverterPanel kPanels[] = {{"c", 6, kUnits, kVisitOrder, "Volume"}};

constexpr ConverterWindowTable kTable{
    .name = "Form4",
    .caption = quantora::kCaption<"Units of Volume">,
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
