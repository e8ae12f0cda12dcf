// Area, Form6: twelve units around the hub c(8), square meters. Enter writes the other
// boxes in index order except that Square kilometers comes before Centares and Hectares.
// Centares is the square meter under another name. The square foot and yard go through
// the square inch.

#include "converters/ConverterTables.h"
#include "converters/FactorRules.h"
#include "quantora/ProgramFacts.h"

namespace converters {
namespace {

constexpr double kSquareMetersInSquareInch = 0.00064516;  // from the inch of 2.54 cm
constexpr double kSquareInchesInSquareFoot = 144;
constexpr double kSquareFeetInSquareYard = 9;
constexpr double kSquareMetersInSquareRod = 25.293;  // rounded: an acre is 159.99907 rods
constexpr double kSquareMetersInSquareMile = 2589988.110336;  // 1609.344 m squared
constexpr double kSquareMetersInAcre = 4046.8564224;  // 1/640 of the square mile
constexpr double kSquareMetersInHectare = 10000;

constexpr HubRules kSquareInches = Times<kSquareMetersInSquareInch>;
constexpr HubRules kSquareFeet =
    ChainUndoneInOrder<kSquareInches, Times<kSquareInchesInSquareFoot>>;

constexpr UnitRule kUnits[] = {
    // caption, box place, label place, rules to and from square meters;
    // names, screen-reader description, symbols, SI prefixes
    {"Square inches:", {972, 720, 2412, 372}, {276, 660, 636, 492}, kSquareInches,
     "in2, sq in, square inch"},
    {"Square feet:", {960, 1320, 2412, 372}, {276, 1260, 624, 492}, kSquareFeet,
     "ft2, sq ft, sqft, square foot"},
    {"Square yards:", {960, 1920, 2412, 372}, {276, 1860, 624, 492},
     ChainUndoneInOrder<kSquareFeet, Times<kSquareFeetInSquareYard>>, "yd2, sq yd"},
    {"Square rods:", {960, 2520, 2412, 360}, {276, 2460, 624, 492},
     Times<kSquareMetersInSquareRod>, "rd2, sq rd"},
    {"Square miles:", {960, 3120, 2412, 372}, {276, 3060, 624, 492},
     Times<kSquareMetersInSquareMile>, "mi2, sq mi"},
    {"Acres:", {960, 3720, 2412, 372}, {312, 3780, 588, 264}, Times<kSquareMetersInAcre>,
     "ac"},
    {"Square millimeters:", {4800, 720, 2412, 372}, {3684, 660, 1056, 492},
     Over<PowerOfTen<6>>, "sq mm, square millimetre", {}, "mm2"},
    {"Square centimeters:", {4800, 1320, 2412, 372}, {3672, 1260, 1068, 492},
     Over<PowerOfTen<4>>, "sq cm, square centimetre", {}, "cm2"},
    {"Square meters:", {4800, 1920, 2412, 372}, {3444, 1980, 1296, 264}, kSameUnit,  // the hub
     "sq m, sqm, square metre", {}, "m2"},
    {"Centares:", {4800, 2520, 2412, 372}, {3912, 2580, 828, 264}, kSameUnit, "centiare",
     {}, "ca"},
    {"Hectares:", {4800, 3120, 2412, 372}, {3912, 3180, 828, 264},
     Times<kSquareMetersInHectare>, {}, {}, "ha"},
    {"Square kilometers:", {4800, 3720, 2412, 360}, {3756, 3660, 984, 492},
     Times<PowerOfTen<6>>, "sq km, square kilometre", {}, "km2"},
};

constexpr int kVisitOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 11, 9, 10};

constexpr ConverterPanel kPanels[] = {{"c", 8, kUnits, kVisitOrder, "Area"}};

constexpr ConverterWindowTable kTable{
    .name = "Form6",
    .caption = quantora::kCaption<"Units of Area">,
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
