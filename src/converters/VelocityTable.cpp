// Velocity, Form12: eight units around meters per second. The foot is 0.3048 meters, the
// mile per hour 0.44704 meters per second, the knot the rounded 0.51444144 meters per
// second (one knot shows as 1.85199 km/h) and Mach 1 is 344.1611405 meters per second.

#include "converters/ConverterTables.h"

namespace converters {
namespace {

constexpr UnitRule kUnits[] = {
    // caption, box place, label place, to meters per second, from meters per second;
    // names, screen-reader description, symbols, SI prefixes
    {"Centimeters/ Second:", {1440, 1080, 2412, 405}, {48, 1008, 1332, 852},
     [](double v) { return v * 0.01; },
     [](double h) { return h * 100; },
     "centimetre per second", {}, "cm/s, cm/sec"},
    {"Meters/ Second:", {1440, 1680, 2412, 405}, {0, 1608, 1452, 732},  // the hub
     Identity, Identity, "metre per second", {}, "m/s, m/sec"},
    {"Kilometers/ Hour:", {1440, 2280, 2412, 405}, {168, 2208, 1212, 732},
     [](double v) { return v * 1000 / 3600; },
     [](double h) { return h * 3600 / 1000; },
     "kph, kmph, kilometre per hour", {}, "km/h, km/hr, kmh, km per hour"},
    {"Knots:", {1440, 2880, 2412, 405}, {696, 2940, 684, 312},
     [](double v) { return v * 0.51444144; },
     [](double h) { return h / 0.51444144; },
     "kn, kt, kts"},
    {"Feet/ Second:", {4920, 1080, 2412, 405}, {4008, 1008, 852, 612},
     [](double v) { return v * 0.3048; },
     [](double h) { return h / 0.3048; },
     "ft/s, ft/sec, fps, foot per second"},
    {"Inches/ Second:", {4920, 1680, 2412, 405}, {4008, 1608, 852, 612},
     [](double v) { return v / 12 * 0.3048; },
     [](double h) { return h / 0.3048 * 12; },
     "in/s, in/sec, ips, inch per second"},
    {"Miles/ Hour:", {4920, 2280, 2412, 405}, {3888, 2208, 972, 612},
     [](double v) { return v * 0.44704; },
     [](double h) { return h / 0.44704; },
     "mph, mi/h, mi/hr"},
    {"Mach:", {4920, 2880, 2412, 405}, {4200, 2940, 660, 312},
     [](double v) { return v * 344.1611405; },
     [](double h) { return h / 344.1611405; }},
};

constexpr int kVisitOrder[] = {0, 2, 3, 4, 5, 6, 7};

constexpr ConverterPanel kPanels[] = {{"c", 1, kUnits, kVisitOrder, "Velocity"}};

constexpr ConverterWindowTable kTable{
    .name = "Form12",
    .caption = "Quantora - Units of Velocity",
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
