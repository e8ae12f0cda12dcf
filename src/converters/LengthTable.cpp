// Length, Form2: eighteen units from fermi to parsecs around the hub c(0), inches. Enter
// writes the other boxes in index order. Parsecs, c(7), stand above light years, c(6), in
// the left column; "Nautical Miles:" and "Light years:" wrap in their narrow labels.

#include <cmath>

#include "converters/ConverterTables.h"
#include "converters/FactorRules.h"
#include "quantora/ProgramFacts.h"

namespace converters {
namespace {

constexpr double kInchesInFoot = 12;
constexpr double kInchesInYard = 36;
constexpr double kFeetInRod = 16.5;                // the surveyor's rod, pole or perch
constexpr double kInchesInMile = 63360;            // the statute mile of 5280 feet
constexpr double kInchesInNauticalMile = 72962.4;  // 6080.2 feet, not the international 1852 m
constexpr double kParsecMantissa = 1.21483385827;  // a parsec is this × 10^18 inches
constexpr double kAngstromMantissa = 3.9370078740156;  // an angstrom is this × 10^-9 inches
// Inches in the metric units: 1 / 0.0254 to 14 significant digits, the last a unit low.
constexpr double kInchesInMicrometer = 0.000039370078740156;
constexpr double kInchesInMillimeter = 0.039370078740156;
constexpr double kInchesInCentimeter = 0.39370078740156;
constexpr double kInchesInMeter = 39.370078740156;
constexpr double kInchesInKilometer = 39370.078740156;
constexpr double kPointsInInch = 72;  // the desktop-publishing point
constexpr double kPicasInInch = 6;    // twelve points

// Inches in a light year.
double InchesInLightYear() { return 3.72462598425 * std::pow(10.0, 17); }
// Meters in an astronomical unit, to four digits.
double MetersInAu() { return 1.496 * std::pow(10.0, 11); }

constexpr UnitRule kUnits[] = {
    // caption, box place, label place, rules to and from inches;
    // names, screen-reader description, symbols, SI prefixes
    {"Inches:", {984, 540, 2400, 360}, {264, 612, 684, 264}, kSameUnit,  // the hub
     "inch, in"},
    {"Feet:", {984, 972, 2412, 360}, {456, 1032, 492, 264}, Times<kInchesInFoot>,
     "foot, ft"},
    {"Yards:", {984, 1404, 2412, 360}, {312, 1464, 636, 264}, Times<kInchesInYard>,
     "yd"},
    {"Rods:", {984, 1848, 2412, 360}, {384, 1908, 564, 264},
     TimesProduct<kFeetInRod, kInchesInFoot>, "rd, pole, perch"},
    {"Miles:", {984, 2280, 2412, 360}, {360, 2328, 588, 264}, Times<kInchesInMile>,
     "mi, statute mile"},
    {"Nautical Miles:", {984, 2736, 2412, 360}, {228, 2664, 852, 492},
     Times<kInchesInNauticalMile>, "nmi"},
    {"Light years:", {984, 3636, 2412, 360}, {360, 3552, 732, 492},
     Times<InchesInLightYear>, "ly, lightyear, light-year"},
    {"Parsecs:", {984, 3180, 2412, 360}, {156, 3216, 792, 264},
     TimesProduct<kParsecMantissa, PowerOfTen<18>>, "pc"},
    {"Fermi:", {4812, 540, 2412, 360}, {4176, 624, 600, 264},
     TimesProduct<PowerOfTen<-15>, kInchesInMeter>, "femtometer, femtometre", {}, "fm"},
    {"Angstroms:", {4824, 972, 2412, 360}, {3756, 1044, 1032, 264},
     TimesProduct<kAngstromMantissa, PowerOfTen<-9>>, "Å, ångström"},
    {"Micrometers:", {4824, 1404, 2412, 360}, {3600, 1464, 1188, 264},
     Times<kInchesInMicrometer>, "micron, micrometre", {}, "µm, um"},
    {"Millimeters:", {4824, 1848, 2412, 360}, {3720, 1908, 1068, 264},
     Times<kInchesInMillimeter>, "millimetre", {}, "mm"},
    {"Centimeters:", {4824, 2280, 2412, 360}, {3660, 2340, 1128, 264},
     Times<kInchesInCentimeter>, "centimetre", {}, "cm"},
    {"Meters:", {4824, 2736, 2412, 360}, {4068, 2808, 720, 264}, Times<kInchesInMeter>,
     "metre", {}, "m", {"m", "meter, metre"}},
    {"Kilometers:", {4824, 3180, 2412, 360}, {3744, 3216, 1044, 264},
     Times<kInchesInKilometer>, "kilometre", {}, "km"},
    {"AU:", {4836, 3636, 2412, 360}, {4392, 3684, 408, 264},
     TimesProduct<MetersInAu, kInchesInMeter>, "astronomical unit, ua", "astronomical units"},
    {"Points:", {984, 4104, 2412, 360}, {288, 4164, 660, 264}, Over<kPointsInInch>, "pt"},
    {"Picas:", {984, 4548, 2412, 360}, {360, 4596, 588, 264}, Over<kPicasInInch>},
};

constexpr int kVisitOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};

constexpr ConverterPanel kPanels[] = {{"c", 0, kUnits, kVisitOrder, "Length"}};

constexpr ConverterWindowTable kTable{
    .name = "Form2",
    .caption = quantora::kCaption<"Units of Length">,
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
