// Velocity, Form12: eight units around the hub c(1), meters per second. Enter writes the
// other boxes in index order, and Clear leaves a blank in each. The labels are narrower
// than their captions and break after the slash.

#include "converters/ConverterTables.h"
#include "converters/FactorRules.h"
#include "quantora/ProgramFacts.h"

namespace converters {
namespace {

constexpr double kMetersInCentimeter = 0.01;
constexpr double kCentimetersInMeter = 100;
constexpr double kMetersInKilometer = 1000;
constexpr double kSecondsInHour = 3600;
constexpr double kMetersPerSecondInKnot = 0.51444144;  // not 1852 / 3600: a knot shows 1.85199 km/h
constexpr double kMetersInFoot = 0.3048;
constexpr double kInchesInFoot = 12;
constexpr double kMetersPerSecondInMph = 0.44704;  // 1609.344 m in 3600 s
constexpr double kMetersPerSecondInMach = 344.1611405;  // sound in air at about 22 °C

constexpr UnitRule kUnits[] = {
    // caption, box place, label place, rules to and from meters per second;
    // names, screen-reader description, symbols, SI prefixes
    {"Centimeters/ Second:", {1440, 1080, 2412, 405}, {48, 1008, 1332, 852},
     TimesBothWays<kMetersInCentimeter, kCentimetersInMeter>, "centimetre per second", {},
     "cm/s, cm/sec"},
    {"Meters/ Second:", {1440, 1680, 2412, 405}, {0, 1608, 1452, 732}, kSameUnit,  // the hub
     "metre per second", {}, "m/s, m/sec"},
    {"Kilometers/ Hour:", {1440, 2280, 2412, 405}, {168, 2208, 1212, 732},
     Chain<Times<kMetersInKilometer>, Over<kSecondsInHour>>,
     "kph, kmph, kilometre per hour", {}, "km/h, km/hr, kmh, km per hour"},
    {"Knots:", {1440, 2880, 2412, 405}, {696, 2940, 684, 312},
     Times<kMetersPerSecondInKnot>, "kn, kt, kts"},
    {"Feet/ Second:", {4920, 1080, 2412, 405}, {4008, 1008, 852, 612}, Times<kMetersInFoot>,
     "ft/s, ft/sec, fps, foot per second"},
    {"Inches/ Second:", {4920, 1680, 2412, 405}, {4008, 1608, 852, 612},
     Chain<Over<kInchesInFoot>, Times<kMetersInFoot>>, "in/s, in/sec, ips, inch per second"},
    {"Miles/ Hour:", {4920, 2280, 2412, 405}, {3888, 2208, 972, 612},
     Times<kMetersPerSecondInMph>, "mph, mi/h, mi/hr"},
    {"Mach:", {4920, 2880, 2412, 405}, {4200, 2940, 660, 312}, Times<kMetersPerSecondInMach>},
};

constexpr int kVisitOrder[] = {0, 2, 3, 4, 5, 6, 7};

constexpr ConverterPanel kPanels[] = {{"c", 1, kUnits, kVisitOrder, "Velocity"}};

constexpr ConverterWindowTable kTable{
    .name = "Form12",
    .caption = quantora::kCaption<"Units of Velocity">,
    .frame = {132, 696, 7440, 4620},
    .title = TitleLabel{"Title", "Units of Velocity", {240, 120, 5292, 612}},
    .panels = kPanels,
    .boxPoints = 12,
    .labelPoints = 12,
    .clearText = " ",
    .clearButton = {3000, 3840, 1212, 492},
    .menuButton = {4440, 3840, 1092, 492},
    .quitButton = {1680, 3840, 1092, 492},
};

}  // namespace

const ConverterWindowTable& VelocityTable() { return kTable; }

}  // namespace converters
