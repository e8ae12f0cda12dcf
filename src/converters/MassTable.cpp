// Mass, Form5: ten units around the gram. The avoirdupois units rest on the ounce of
// 28.349523 grams (16 ounces to the pound, 2000 pounds to the short ton, 2240 to the long
// ton, 7000 grains to the pound), the dram on 1.7718452 grams.

#include "converters/ConverterTables.h"

namespace converters {
namespace {

constexpr UnitRule kUnits[] = {
    // caption, box place, label place, to grams, from grams;
    // names, screen-reader description, symbols, SI prefixes
    {"Ounces:", {1200, 1092, 2412, 384}, {120, 1164, 1056, 264},
     [](double v) { return v * 28.349523; },
     [](double h) { return h / 28.349523; },
     "oz"},
    {"Pounds:", {1200, 1680, 2412, 384}, {120, 1752, 1056, 264},
     [](double v) { return v * 16 * 28.349523; },
     [](double h) { return h / 28.349523 / 16; },
     "lb, lbs, lbm"},
    {"Short tons:", {1212, 2280, 2412, 384}, {120, 2352, 1068, 264},
     [](double v) { return v * 2000 * 16 * 28.349523; },
     [](double h) { return h / 28.349523 / 16 / 2000; },
     "ton, US ton"},
    {"Long tons:", {1200, 2880, 2412, 384}, {120, 2952, 1056, 264},
     [](double v) { return v * 2240 * 16 * 28.349523; },
     [](double h) { return h / 28.349523 / 16 / 2240; },
     "imperial ton, UK ton"},
    {"Metric tons:", {1200, 3480, 2412, 384}, {120, 3552, 1056, 264},
     [](double v) { return v * 1000000; },
     [](double h) { return h / 1000000; },
     "tonne, metric tonne", {}, "t"},
    {"Milligrams:", {4908, 1080, 2412, 384}, {3828, 1152, 1056, 264},
     [](double v) { return v / 1000; },
     [](double h) { return h * 1000; },
     "milligramme", {}, "mg"},
    {"Grams:", {4908, 1680, 2412, 384}, {3828, 1752, 1056, 264},  // the hub
     Identity, Identity, "gramme", {}, "g", {"g", "gram, gramme"}},
    {"Kilograms:", {4908, 2280, 2412, 384}, {3828, 2352, 1056, 264},
     [](double v) { return v * 1000; },
     [](double h) { return h / 1000; },
     "kilo, kilogramme", {}, "kg, kgs"},
    {"Grains:", {4908, 2892, 2412, 384}, {3828, 2964, 1056, 264},
     [](double v) { return v * 16 * 28.349523 / 7000; },
     [](double h) { return h / 16 / 28.349523 * 7000; },
     "gr"},
    {"Drams:", {4908, 3480, 2412, 384}, {3828, 3552, 1056, 264},
     [](double v) { return v * 1.7718452; },
     [](double h) { return h / 1.7718452; },
     "dr, drachm"},
};

constexpr int kVisitOrder[] = {5, 7, 8, 9, 0, 1, 4, 2, 3};

constexpr ConverterPanel kPanels[] = {{"c", 6, kUnits, kVisitOrder, "Mass"}};

constexpr ConverterWindowTable kTable{
    .name = "Form5",
    .caption = "Quantora - Units of Mass",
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
