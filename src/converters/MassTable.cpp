// Mass, Form5: ten units around the hub c(6), grams. Enter writes the other boxes in the
// order Milligrams, Kilograms, Grains, Drams, Ounces, Pounds, Metric tons, Short tons,
// Long tons, and Clear leaves a blank in each. The avoirdupois units go through the
// ounce; Grains' way back divides by 16 before the ounce, the others' by the ounce first.

#include "converters/ConverterTables.h"
#include "converters/FactorRules.h"
#include "quantora/ProgramFacts.h"

namespace converters {
namespace {

constexpr double kGramsInOunce = 28.349523;  // the avoirdupois ounce
constexpr double kOuncesInPound = 16;
constexpr double kPoundsInShortTon = 2000;
constexpr double kPoundsInLongTon = 2240;
constexpr double kGrainsInPound = 7000;
constexpr double kGramsInMetricTon = 1000000;
constexpr double kMilligramsInGram = 1000;
constexpr double kGramsInKilogram = 1000;
constexpr double kGramsInDram = 1.7718452;  // the avoirdupois dram, a sixteenth ounce

constexpr HubRules kOunces = Times<kGramsInOunce>;
constexpr HubRules kPounds = Chain<Times<kOuncesInPound>, kOunces>;

constexpr UnitRule kUnits[] = {
    // caption, box place, label place, rules to and from grams;
    // names, screen-reader description, symbols, SI prefixes
    {"Ounces:", {1200, 1092, 2412, 384}, {120, 1164, 1056, 264}, kOunces, "oz"},
    {"Pounds:", {1200, 1680, 2412, 384}, {120, 1752, 1056, 264}, kPounds, "lb, lbs, lbm"},
    {"Short tons:", {1212, 2280, 2412, 384}, {120, 2352, 1068, 264},
     Chain<Times<kPoundsInShortTon>, kPounds>, "ton, US ton"},
    {"Long tons:", {1200, 2880, 2412, 384}, {120, 2952, 1056, 264},
     Chain<Times<kPoundsInLongTon>, kPounds>, "imperial ton, UK ton"},
    {"Metric tons:", {1200, 3480, 2412, 384}, {120, 3552, 1056, 264},
     Times<kGramsInMetricTon>, "tonne, metric tonne", {}, "t"},
    {"Milligrams:", {4908, 1080, 2412, 384}, {3828, 1152, 1056, 264},
     Over<kMilligramsInGram>, "milligramme", {}, "mg"},
    {"Grams:", {4908, 1680, 2412, 384}, {3828, 1752, 1056, 264}, kSameUnit,  // the hub
     "gramme", {}, "g", {"g", "gram, gramme"}},
    {"Kilograms:", {4908, 2280, 2412, 384}, {3828, 2352, 1056, 264},
     Times<kGramsInKilogram>, "kilo, kilogramme", {}, "kg, kgs"},
    {"Grains:", {4908, 2892, 2412, 384}, {3828, 2964, 1056, 264},
     ChainUndoneInOrder<Times<kOuncesInPound>, kOunces, Over<kGrainsInPound>>, "gr"},
    {"Drams:", {4908, 3480, 2412, 384}, {3828, 3552, 1056, 264}, Times<kGramsInDram>,
     "dr, drachm"},
};

constexpr int kVisitOrder[] = {5, 7, 8, 9, 0, 1, 4, 2, 3};

constexpr ConverterPanel kPanels[] = {{"c", 6, kUnits, kVisitOrder, "Mass"}};

constexpr ConverterWindowTable kTable{
    .name = "Form5",
    .caption = quantora::kCaption<"Units of Mass">,
    .frame = {72, 348, 7416, 4896},
    .title = TitleLabel{"Title", "Units of Mass", {120, 120, 5652, 612}},
    .panels = kPanels,
    .clearText = " ",
    .clearButton = {3360, 4200, 1212, 492},
    .menuButton = {4800, 4200, 1092, 492},
    .quitButton = {2040, 4200, 1092, 492},
};

}  // namespace

const ConverterWindowTable& MassTable() { return kTable; }

}  // namespace converters
