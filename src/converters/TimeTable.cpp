// Time, Form10: twelve units around the day. A month is 30.416666667 days (365 / 12 to
// nine decimals) and a year 365.256365741 days; a century and a millennium are 100 and
// 1000 such years, so twelve months are not quite a year.

#include <cmath>

#include "converters/ConverterTables.h"

namespace converters {
namespace {

using std::pow;

constexpr UnitRule kUnits[] = {
    // caption, box place, label place, to days, from days;
    // names, screen-reader description, symbols, SI prefixes
    {"Seconds:", {960, 840, 2412, 384}, {96, 912, 804, 264},
     [](double v) { return v / 3600 / 24; },
     [](double h) { return h * 24 * 3600; },
     "sec", {}, "s", {"s", "second"}},
    {"Minutes:", {960, 1440, 2412, 384}, {108, 1512, 792, 264},
     [](double v) { return v / 60 / 24; },
     [](double h) { return h * 24 * 60; },
     {}, {}, "min"},
    {"Hours:", {960, 2040, 2412, 384}, {288, 2112, 612, 264},
     [](double v) { return v / 24; },
     [](double h) { return h * 24; },
     "hr, hrs", {}, "h"},
    {"Days:", {960, 2652, 2412, 384}, {372, 2724, 528, 264},  // the hub
     Identity, Identity, {}, {}, "d"},
    {"Weeks:", {960, 3252, 2412, 384}, {252, 3324, 648, 264},
     [](double v) { return 7 * v; },
     [](double h) { return h / 7; },
     "wk, wks"},
    {"Months:", {960, 3840, 2412, 384}, {156, 3912, 744, 264},
     [](double v) { return v * 30.416666667; },
     [](double h) { return h / 30.416666667; },
     "mo"},
    {"Milliseconds:", {4932, 828, 2412, 384}, {3684, 900, 1188, 264},
     [](double v) { return v / 3600000 / 24; },
     [](double h) { return h * 24 * 3600 * pow(10.0, 3); },
     {}, {}, "ms, msec"},
    {"Nanoseconds:", {4920, 1440, 2412, 384}, {3636, 1512, 1224, 264},
     [](double v) { return v / pow(10.0, 9) / 3600 / 24; },
     [](double h) { return h * 24 * 3600 * pow(10.0, 9); },
     {}, {}, "ns"},
    {"Femtoseconds:", {4920, 2040, 2412, 384}, {3564, 2112, 1296, 264},
     [](double v) { return v / pow(10.0, 15) / 3600 / 24; },
     [](double h) { return h * 24 * 3600 * pow(10.0, 15); },
     {}, {}, "fs"},
    {"Years:", {4920, 2640, 2412, 384}, {4296, 2712, 564, 264},
     [](double v) { return v * 365.256365741; },
     [](double h) { return h / 365.256365741; },
     "y, yr, yrs"},
    {"Centuries:", {4920, 3240, 2412, 384}, {3960, 3312, 900, 264},
     [](double v) { return v * 36525.6365741; },
     [](double h) { return h / 36525.6365741; },
     "century"},
    {"Millenia:", {4920, 3840, 2412, 384}, {4044, 3912, 816, 264},
     [](double v) { return v * 365256.365741; },
     [](double h) { return h / 365256.365741; },
     "millennium, millennia"},
};

constexpr int kVisitOrder[] = {2, 1, 0, 4, 5, 8, 7, 6, 9, 10, 11};

constexpr ConverterPanel kPanels[] = {{"c", 3, kUnits, kVisitOrder, "Time"}};

constexpr ConverterWindowTable kTable{
    .name = "Form10",
    .caption = "Quantora - Units of Time",
    .frame = {48, 360, 7428, 5052},
    .title = TitleLabel{"Title", "Units of Time", {120, 120, 3732, 612}},
    .panels = kPanels,
    .clearText = "",
    .clearButton = {3360, 4476, 1212, 492},
    .menuButton = {4788, 4476, 1092, 492},
    .quitButton = {2028, 4476, 1092, 492},
};

}  // namespace

const ConverterWindowTable& TimeTable() { return kTable; }

}  // namespace converters
