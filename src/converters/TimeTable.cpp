// Time, Form10: twelve units around the hub c(3), days. Enter writes Hours, Minutes and
// Seconds, then Weeks and Months, Femtoseconds, Nanoseconds and Milliseconds, then the
// years. The small units go through the hour; Milliseconds comes in by the milliseconds
// in an hour but goes out through seconds and 10^3.

#include "converters/ConverterTables.h"
#include "converters/FactorRules.h"
#include "quantora/ProgramFacts.h"

namespace converters {
namespace {

constexpr double kHoursInDay = 24;
constexpr double kMinutesInHour = 60;
constexpr double kSecondsInHour = 3600;
constexpr double kMillisecondsInHour = 3600000;
constexpr double kDaysInWeek = 7;
constexpr double kDaysInMonth = 30.416666667;  // 365 / 12 to nine decimals
// Days in a year, close to the sidereal one, and in a century and a millennium of such
// years; twelve months are not quite a year.
constexpr double kDaysInYear = 365.256365741;
constexpr double kDaysInCentury = 36525.6365741;
constexpr double kDaysInMillennium = 365256.365741;

constexpr HubRules kHours = Over<kHoursInDay>;
constexpr HubRules kSeconds = Chain<Over<kSecondsInHour>, kHours>;

constexpr UnitRule kUnits[] = {
    // caption, box place, label place, rules to and from days;
    // names, screen-reader description, symbols, SI prefixes
    {"Seconds:", {960, 840, 2412, 384}, {96, 912, 804, 264}, kSeconds, "sec", {}, "s",
     {"s", "second"}},
    {"Minutes:", {960, 1440, 2412, 384}, {108, 1512, 792, 264},
     Chain<Over<kMinutesInHour>, kHours>, {}, {}, "min"},
    {"Hours:", {960, 2040, 2412, 384}, {288, 2112, 612, 264}, kHours, "hr, hrs", {}, "h"},
    {"Days:", {960, 2652, 2412, 384}, {372, 2724, 528, 264}, kSameUnit, {}, {},  // the hub
     "d"},
    {"Weeks:", {960, 3252, 2412, 384}, {252, 3324, 648, 264}, Times<kDaysInWeek>,
     "wk, wks"},
    {"Months:", {960, 3840, 2412, 384}, {156, 3912, 744, 264}, Times<kDaysInMonth>, "mo"},
    {"Milliseconds:", {4932, 828, 2412, 384}, {3684, 900, 1188, 264},
     {Chain<Over<kMillisecondsInHour>, kHours>.toHub,
      Chain<Over<PowerOfTen<3>>, kSeconds>.fromHub},
     {}, {}, "ms, msec"},
    {"Nanoseconds:", {4920, 1440, 2412, 384}, {3636, 1512, 1224, 264},
     Chain<Over<PowerOfTen<9>>, kSeconds>, {}, {}, "ns"},
    {"Femtoseconds:", {4920, 2040, 2412, 384}, {3564, 2112, 1296, 264},
     Chain<Over<PowerOfTen<15>>, kSeconds>, {}, {}, "fs"},
    {"Years:", {4920, 2640, 2412, 384}, {4296, 2712, 564, 264}, Times<kDaysInYear>,
     "y, yr, yrs"},
    {"Centuries:", {4920, 3240, 2412, 384}, {3960, 3312, 900, 264}, Times<kDaysInCentury>,
     "century"},
    {"Millenia:", {4920, 3840, 2412, 384}, {4044, 3912, 816, 264},
     Times<kDaysInMillennium>, "millennium, millennia"},
};

constexpr int kVisitOrder[] = {2, 1, 0, 4, 5, 8, 7, 6, 9, 10, 11};

constexpr ConverterPanel kPanels[] = {{"c", 3, kUnits, kVisitOrder, "Time"}};

constexpr ConverterWindowTable kTable{
    .name = "Form10",
    .caption = quantora::kCaption<"Units of Time">,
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
