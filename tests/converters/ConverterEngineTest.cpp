// The converter engine over the nine rule tables: every worked conversion of each window,
// entry by entry with all texts of the panel compared afterwards, the engine's own rules
// for odd entries, values out of range, and the layout that the tables hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "converters/ConverterEngine.h"
#include "converters/ConverterTables.h"
#include "numbers/NumericText.h"
#include "support/Deadline.h"

namespace converters {
namespace {

// Conversions run here on plain vectors of box texts, with no window open. An entry typed outside
// the hub is converted to the panel's hub unit and read there to 15 significant digits; the other
// boxes are computed from that reading and written with the display pattern, while the source box
// shows its own number in general form. RunEntries replays lists of entries and compares whole
// panels. Later tests call ConvertOnEnter and ConvertForBoxes directly for range, odd arguments,
// reported numbers and huge texts. The last ones read the tables alone, checking visit orders and
// the placing of controls.
constexpr const char* kFive = "0.00000";       // the default pattern
constexpr const char* kTen = "0.0000000000";  // ten decimal places

// What the panel holds before the entry is typed.
enum class Before {
  Empty,     // a window just opened
  Cleared,   // every box holds the window's Clear text
  // Such an entry depends on the one listed just above it, so the two have to stay together and in
  // that order.
  Previous,  // whatever the entry before left
};

// One press of Enter and what it must leave behind. The source box appears in the expected texts
// as a plain number and the others in the pattern: for 1 mile, box 4 holds "1" while box 0 holds
// "63360.00000".
struct Entry {
  const char* name;
  Before before;
  int box;                  // the box typed into, where Enter is pressed
  const char* typed;        // its text before Enter; nullptr: as the entry before left it
  // Compared as text with up to 15 significant digits, such as "63359.8425196827", because the
  // other boxes are computed from that reading and not from the full double.
  const char* hubReceives;  // general text of the to-hub value; nullptr when box is the hub
  std::vector<std::string> after;  // every text of the panel after Enter, in index order
  const char* pattern = kFive;
};

// Plays the entries in order on one vector of texts, as in one window that stays open. For each
// entry the boxes are brought to the state asked for, the typed text replaces the source box, the
// way to the hub is checked by itself, and then Enter is run and the whole panel compared.
void RunEntries(const ConverterWindowTable& table, std::size_t panelIndex,
                const std::vector<Entry>& entries) {
  ASSERT_LT(panelIndex, table.panels.size());
  const ConverterPanel& panel = table.panels[panelIndex];
  std::vector<std::string> texts(panel.Size());
  for (const Entry& entry : entries) {
    SCOPED_TRACE(entry.name);
    // A list of the wrong length ends the run here, since the comparison at the end indexes it by
    // the panel's boxes.
    ASSERT_EQ(entry.after.size(), panel.Size());
    if (entry.before == Before::Empty) texts.assign(panel.Size(), "");
    if (entry.before == Before::Cleared) texts.assign(panel.Size(), std::string(table.clearText));
    // Comes after the filling above, which would wipe the typed text. With a null the box keeps
    // its present text, so Enter reads back what an earlier conversion displayed, rounding
    // included.
    if (entry.typed != nullptr) texts[entry.box] = entry.typed;
    // Has to run before ConvertOnEnter, which rewrites the source box: "1.234567890123456789"
    // would by then read "1.23456789012346". Calling the unit's own toHub here shows a wrong
    // factor apart from an error in the engine's later steps.
    if (entry.hubReceives != nullptr) {
      const UnitRule& rule = panel.units[entry.box];
      EXPECT_EQ(numbers::GeneralText(rule.rules.toHub(numbers::ParseNumber(texts[entry.box]))),
                entry.hubReceives);
    }
    // The source box is an output as well as the input: it comes back as its number, so "007"
    // becomes "7" and a lone blank becomes "0".
    ConvertOnEnter(panel, texts, entry.box, entry.pattern);
    for (std::size_t j = 0; j < panel.Size(); ++j)
      EXPECT_EQ(texts[j], entry.after[j]) << panel.arrayName << "(" << j << ") "
                                          << panel.units[j].caption;
  }
}

// The second entry depends on the first. One mile is 63360 inches, or 1.609344 km, which the
// Kilometers box shows as 1.60934. Enter there converts the shown text, so the hub gets
// 63359.8425196827 and box 1 drops from 5280.00000 to 5279.98688, while box 4 still rounds to
// 1.00000. A converter that remembered the unrounded number would fail here.
TEST(ConverterExamples, Length) {
  RunEntries(LengthTable(), 0, {
      {"1 mile", Before::Empty, 4, "1", "63360",
       {"63360.00000", "5280.00000", "1760.00000", "320.00000", "1", "0.86839", "0.00000",
        "0.00000", "1609344000000060000.00000", "16093440000000.60000", "1609344000.00006",
        "1609344.00000", "160934.40000", "1609.34400", "1.60934", "0.00000", "4561920.00000",
        "380160.00000"}},
      {"Enter in Kilometers as it shows 1.60934", Before::Previous, 14, nullptr, "63359.8425196827",
       {"63359.84252", "5279.98688", "1759.99563", "319.99920", "1.00000", "0.86839", "0.00000",
        "0.00000", "1609340000000000000.00000", "16093400000000.00000", "1609340000.00000",
        "1609340.00000", "160934.00000", "1609.34000", "1.60934", "0.00000", "4561908.66142",
        "380159.05512"}},
      {"12 inches, typed into the hub", Before::Empty, 0, "12", nullptr,
       {"12", "1.00000", "0.33333", "0.06061", "0.00019", "0.00016", "0.00000", "0.00000",
        "304800000000011.00000", "3048000000.00011", "304800.00000", "304.80000", "30.48000",
        "0.30480", "0.00030", "0.00000", "864.00000", "72.00000"}},
      {"1 parsec: the hub takes the exponent form", Before::Empty, 7, "1", "1.21483385827E+18",
       {"1214833858270000000.00000", "101236154855833000.00000", "33745384951944400.00000",
        "6135524536717170.00000", "19173514177241.20000", "16650135662615.30000", "3.26163", "1",
        "30856780000059200000000000000000.00000", "308567800000592000000000000.00000",
        "30856780000059200000000.00000", "30856780000059200000.00000",
        "3085678000005920000.00000", "30856780000059200.00000", "30856780000059.20000",
        "206261.89840", "87468037795440000000.00000", "7289003149620000000.00000"}},
  });
}

// Two cubic yards give figures that are easy to check by hand: 2 x 27 = 54 in box 12 and 54 x 1728
// = 93312 in box 11. The liter entry starts in the hub, box 6, so there is no way to the hub to
// check and its hubReceives is null.
TEST(ConverterExamples, Volume) {
  RunEntries(VolumeTable(), 0, {
      {"1 fluid ounce", Before::Empty, 0, "1", "0.0295735295625",
       {"1", "0.03125", "0.06250", "0.05371", "0.02686", "0.00781", "0.02957", "29.57353",
        "29.57353", "0.02957", "0.00003", "1.80469", "0.00104", "0.00004"}},
      {"1 liter, typed into the hub", Before::Empty, 6, "1", nullptr,
       {"33.81402", "1.05669", "2.11338", "1.81617", "0.90808", "0.26417", "1", "1000.00000",
        "1000.00000", "1.00000", "0.00100", "61.02374", "0.03531", "0.00131"}},
      {"2 cubic yards", Before::Empty, 13, "2", "1529.10971598916",
       {"51705.35065", "1615.79221", "3231.58442", "2777.11714", "1388.55857", "403.94805",
        "1529.10972", "1529109.71599", "1529109.71599", "1529.10972", "1.52911", "93312.00000",
        "54.00000", "2"}},
  });
}

// One pound is 453.592368 grams at the hub, and divided by the ounce's 28.349523 that gives the
// 16.00000 of box 0. In the last entry a box holding just the clear text reads as 0: the source
// then shows "0" and the other boxes "0.00000", so the two ways of rendering can be told apart
// even for zero.
TEST(ConverterExamples, Mass) {
  RunEntries(MassTable(), 0, {
      {"1 pound", Before::Empty, 1, "1", "453.592368",
       {"16.00000", "1", "0.00050", "0.00045", "0.00045", "453592.36800", "453.59237", "0.45359",
        "7000.00000", "256.00000"}},
      {"1000 grams, typed into the hub", Before::Empty, 6, "1000", nullptr,
       {"35.27396", "2.20462", "0.00110", "0.00098", "0.00100", "1000000.00000", "1000",
        "1.00000", "15432.35842", "564.38339"}},
      {"1 ounce", Before::Empty, 0, "1", "28.349523",
       {"1", "0.06250", "0.00003", "0.00003", "0.00003", "28349.52300", "28.34952", "0.02835",
        "437.50000", "16.00000"}},
      {"Enter in Long tons still holding the clear text", Before::Cleared, 3, " ", "0",
       {"0.00000", "0.00000", "0.00000", "0", "0.00000", "0.00000", "0.00000", "0.00000",
        "0.00000", "0.00000"}},
  });
}

// A square meter and a centare are the same area, so their entries expect the same numbers
// throughout. What differs is which box shows the bare "1": box 8, the hub, in one and box 9 in
// the other. This catches an engine that renders the hub as the source whichever box was typed
// into.
TEST(ConverterExamples, Area) {
  RunEntries(AreaTable(), 0, {
      {"1 square foot", Before::Empty, 1, "1", "0.09290304",
       {"144.00000", "1", "0.11111", "0.00367", "0.00000", "0.00002", "92903.04000", "929.03040",
        "0.09290", "0.09290", "0.00001", "0.00000"}},
      {"1 square meter, typed into the hub", Before::Empty, 8, "1", nullptr,
       {"1550.00310", "10.76391", "1.19599", "0.03954", "0.00000", "0.00025", "1000000.00000",
        "10000.00000", "1", "1.00000", "0.00010", "0.00000"}},
      {"1 centare", Before::Empty, 9, "1", "1",
       {"1550.00310", "10.76391", "1.19599", "0.03954", "0.00000", "0.00025", "1000000.00000",
        "10000.00000", "1.00000", "1", "0.00010", "0.00000"}},
      {"1 acre", Before::Empty, 5, "1", "4046.8564224",
       {"6272640.00000", "43560.00000", "4840.00000", "159.99907", "0.00156", "1",
        "4046856422.40000", "40468564.22400", "4046.85642", "4046.85642", "0.40469", "0.00405"}},
  });
}

// The hub is the day, so shorter units reach it as fractions: 90 minutes are 90 / 1440 = 0.0625,
// and one second is 1 / 86400, which general text writes as 1.15740740740741E-05. The hub box
// shows that second as 0.00001 in the pattern, yet box 6 still shows 1000.00000, because it is
// computed from the hub's 15 digits and not from the displayed text.
TEST(ConverterExamples, Time) {
  RunEntries(TimeTable(), 0, {
      {"1 day, typed into the hub", Before::Empty, 3, "1", nullptr,
       {"86400.00000", "1440.00000", "24.00000", "1", "0.14286", "0.03288", "86400000.00000",
        "86400000000000.00000", "86400000000000000000.00000", "0.00274", "0.00003", "0.00000"}},
      {"90 minutes", Before::Empty, 1, "90", "0.0625",
       {"5400.00000", "90", "1.50000", "0.06250", "0.00893", "0.00205", "5400000.00000",
        "5400000000000.00000", "5400000000000000000.00000", "0.00017", "0.00000", "0.00000"}},
      {"1 year", Before::Empty, 9, "1", "365.256365741",
       {"31558150.00002", "525969.16667", "8766.15278", "365.25637", "52.17948", "12.00843",
        "31558150000.02240", "31558150000022400.00000", "31558150000022400000000.00000", "1",
        "0.01000", "0.00100"}},
      {"12 months", Before::Empty, 5, "12", "365.000000004",
       {"31536000.00035", "525600.00001", "8760.00000", "365.00000", "52.14286", "12",
        "31536000000.34560", "31536000000345600.00000", "31536000000345600000000.00000",
        "0.99930", "0.00999", "0.00100"}},
      {"1 second", Before::Empty, 0, "1", "1.15740740740741E-05",
       {"1", "0.01667", "0.00028", "0.00001", "0.00000", "0.00000", "1000.00000",
        "1000000000.00000", "1000000000000000.00000", "0.00000", "0.00000", "0.00000"}},
  });
}

// The factor 5 / 9 is a double: 212 °F is exactly 100 °C and -459.67 °F exactly 0 K, where
// a single-precision factor would show Rankine 671.67001 and Kelvin -0.00001.
TEST(ConverterExamples, Temperature) {
  // These units differ by an offset as well as a factor, so an entry of 0 does not give zeros. A
  // blank Fahrenheit box reads as 0, the hub receives (0 - 32) x 5 / 9 = -17.7777777777778, and
  // Kelvin follows as -17.77778 + 273.15 = 255.37222. The ten-place entries repeat earlier ones
  // with more digits, where a small error in a factor or offset would show; the source box ignores
  // the pattern and stays "100" or "212".
  RunEntries(TemperatureTable(), 0, {
      {"100 C, typed into the hub", Before::Empty, 0, "100", nullptr,
       {"100", "373.15000", "212.00000", "671.67000"}},
      {"100 C with ten decimals", Before::Empty, 0, "100", nullptr,
       {"100", "373.1500000000", "212.0000000000", "671.6700000000"}, kTen},
      {"212 F", Before::Empty, 2, "212", "100",
       {"100.00000", "373.15000", "212", "671.67000"}},
      {"212 F with ten decimals", Before::Empty, 2, "212", "100",
       {"100.0000000000", "373.1500000000", "212", "671.6700000000"}, kTen},
      {"0 K", Before::Empty, 1, "0", "-273.15",
       {"-273.15000", "0", "-459.67000", "0.00000"}},
      {"-459.67 F is absolute zero", Before::Empty, 2, "-459.67", "-273.15",
       {"-273.15000", "0.00000", "-459.67", "0.00000"}},
      {"-459.67 F with ten decimals", Before::Empty, 2, "-459.67", "-273.15",
       {"-273.1500000000", "0.0000000000", "-459.67", "0.0000000000"}, kTen},
      {"491.67 R", Before::Empty, 3, "491.67", "0",
       {"0.00000", "273.15000", "32.00000", "491.67"}},
      {"1000000 C", Before::Empty, 0, "1000000", nullptr,
       {"1000000", "1000273.15000", "1800032.00000", "1800491.67000"}},
      {"25 typed beside the clear text in Centigrade", Before::Cleared, 0, " 25", nullptr,
       {"25", "298.15000", "77.00000", "536.67000"}},
      {"Enter in Fahrenheit holding only the clear text", Before::Cleared, 2, " ",
       "-17.7777777777778",
       {"-17.77778", "255.37222", "0", "459.67000"}},
      {"the same with ten decimals", Before::Cleared, 2, " ", "-17.7777777777778",
       {"-17.7777777778", "255.3722222222", "0", "459.6700000000"}, kTen},
  });
}

// The hub is box 1, not box 0, so box 0 is computed like any other. For 60 mph the hub receives
// 26.8224, from which box 4 shows 88.00000 and box 5 twelve times that, 1056.00000. An endless
// fraction reaches the hub cut to 15 digits, as with 100 km/h: 27.7777777777778.
TEST(ConverterExamples, Velocity) {
  RunEntries(VelocityTable(), 0, {
      {"1 m/s, typed into the hub", Before::Empty, 1, "1", nullptr,
       {"100.00000", "1", "3.60000", "1.94386", "3.28084", "39.37008", "2.23694", "0.00291"}},
      {"100 km/h", Before::Empty, 2, "100", "27.7777777777778",
       {"2777.77778", "27.77778", "100", "53.99600", "91.13444", "1093.61330", "62.13712",
        "0.08071"}},
      {"1 knot", Before::Empty, 3, "1", "0.51444144",
       {"51.44414", "0.51444", "1.85199", "1", "1.68780", "20.25360", "1.15077", "0.00149"}},
      {"Mach 1", Before::Empty, 7, "1", "344.1611405",
       {"34416.11405", "344.16114", "1238.98011", "668.99964", "1129.13760", "13549.65120",
        "769.86655", "1"}},
      {"60 mph", Before::Empty, 6, "60", "26.8224",
       {"2682.24000", "26.82240", "96.56064", "52.13888", "88.00000", "1056.00000", "60",
        "0.07794"}},
  });
}

// Each panel of the energy and power window converts by itself, with its own hub.
TEST(ConverterExamples, EnergyPanel) {
  // Large results carry 15 significant digits and are then filled with zeros up to the decimal
  // point. Box 4 for one kilowatt-hour is 224692452206043 followed by eleven zeros, and the
  // pattern still adds its five places. The expected texts rely on this, so digits from a
  // full-precision formatter would not match.
  RunEntries(EnergyPowerTable(), 0, {
      {"1 kilowatt-hour", Before::Empty, 5, "1", "3600000",
       {"3600000.00000", "860420.65010", "36000000000000.00000", "3414.42509",
        "22469245220604300000000000.00000", "1", "2655224.25924", "860.42065"}},
      {"1000 joules, typed into the hub", Before::Empty, 0, "1000", nullptr,
       {"1000", "239.00574", "10000000000.00000", "0.94845", "6241457005723420000000.00000",
        "0.00028", "737.56229", "0.23901"}},
  });
}

TEST(ConverterExamples, PowerPanel) {
  // Panel index 1 of the same window, with a hub of its own in box 0. One horsepower reaches it as
  // 745.699871637, so box 1 shows 0.74570, a thousandth; the way back from 1000 gives 1000 /
  // 745.699871637 = 1.34102 in box 5.
  RunEntries(EnergyPowerTable(), 1, {
      {"1 horsepower", Before::Empty, 5, "1", "745.699871637",
       {"745.69987", "0.74570", "7456998716.37000", "178.22655", "2542.48000", "1"}},
      {"1000 watts, typed into the hub", Before::Empty, 0, "1000", nullptr,
       {"1000", "1.00000", "10000000000.00000", "239.00574", "3409.52184", "1.34102"}},
  });
}

TEST(ConverterExamples, Pressure) {
  // The table's factors do not make 760 torr exactly one atmosphere: the hub receives 1.0000004.
  // Box 1 rounds that to 1.00000, but box 5 shows the difference, 101325 x 1.0000004 =
  // 101325.04053, where one atmosphere typed into the hub gives 101325.00000. The expected texts
  // hold these figures as the table yields them.
  RunEntries(PressureTable(), 0, {
      {"1 atmosphere, typed into the hub", Before::Empty, 1, "1", nullptr,
       {"759.99970", "1", "29.92133", "1.01325", "76.00021", "101325.00000", "101.32500",
        "1013250.00000", "1.03327", "14.69595"}},
      {"100 kilopascals", Before::Empty, 6, "100", "0.986923266716",
       {"750.06138", "0.98692", "29.53006", "1.00000", "75.00638", "100000.00000", "100",
        "1000000.00000", "1.01976", "14.50377"}},
      {"760 torr", Before::Empty, 0, "760", "1.0000004",
       {"760", "1.00000", "29.92134", "1.01325", "76.00024", "101325.04053", "101.32504",
        "1013250.40530", "1.03327", "14.69596"}},
  });
}

TEST(ConverterEngine, OddEntriesInTheLengthPanel) {
  // An entry is read by its leading number: "12abc" is 12, and "abc" or an empty box is 0. The
  // source is then rewritten, so "2.50" becomes "2.5" and "1e3" becomes "1000". The last two
  // entries belong together: Feet still shows "5280.00000" from the mile above, reads as 5280 and
  // gives 63360 at the hub again, after which the new pattern writes box 4 as "1.00" and Feet, now
  // the source, as "5280".
  RunEntries(LengthTable(), 0, {
      {"Enter in an empty box", Before::Empty, 4, "", "0",
       {"0.00000", "0.00000", "0.00000", "0.00000", "0", "0.00000", "0.00000", "0.00000",
        "0.00000", "0.00000", "0.00000", "0.00000", "0.00000", "0.00000", "0.00000", "0.00000",
        "0.00000", "0.00000"}},
      {"a text that is no number converts as 0", Before::Empty, 4, "abc", "0",
       {"0.00000", "0.00000", "0.00000", "0.00000", "0", "0.00000", "0.00000", "0.00000",
        "0.00000", "0.00000", "0.00000", "0.00000", "0.00000", "0.00000", "0.00000", "0.00000",
        "0.00000", "0.00000"}},
      {"2.50 in the hub shows as typed, as a number", Before::Empty, 0, "2.50", nullptr,
       {"2.5", "0.20833", "0.06944", "0.01263", "0.00004", "0.00003", "0.00000", "0.00000",
        "63500000000002.40000", "635000000.00002", "63500.00000", "63.50000", "6.35000",
        "0.06350", "0.00006", "0.00000", "180.00000", "15.00000"}},
      {"more than 15 significant digits", Before::Empty, 4, "1.234567890123456789",
       "78222.2215182222",
       {"78222.22152", "6518.51846", "2172.83949", "395.06172", "1.23456789012346", "1.07209",
        "0.00000", "0.00000", "1986844426562920000.00000", "19868444265629.20000",
        "1986844426.56292", "1986844.42656", "198684.44266", "1986.84443", "1.98684", "0.00000",
        "5631999.94931", "469333.32911"}},
      {"2 AU: the other boxes see the hub's 15 digits, not the full double", Before::Empty, 15,
       "2", "11779527559054.7",
       {"11779527559054.70000", "981627296587.89200", "327209098862.63100", "59492563429.56920",
        "185914260.71740", "161446547.24974", "0.00003", "0.00001",
        "299200000000001000000000000.00000", "2992000000000010000000.00000",
        "299200000000001000.00000", "299200000000001.00000", "29920000000000.10000",
        "299200000000.00100", "299200000.00000", "2", "848125984251938.00000",
        "70677165354328.20000"}},
      {"1e3 shows as 1000", Before::Empty, 1, "1e3", "12000",
       {"12000.00000", "1000", "333.33333", "60.60606", "0.18939", "0.16447", "0.00000",
        "0.00000", "304800000000011000.00000", "3048000000000.11000", "304800000.00001",
        "304800.00000", "30480.00000", "304.80000", "0.30480", "0.00000", "864000.00000",
        "72000.00000"}},
      {"007 shows as 7", Before::Empty, 1, "007", "84",
       {"84.00000", "7", "2.33333", "0.42424", "0.00133", "0.00115", "0.00000", "0.00000",
        "2133600000000080.00000", "21336000000.00080", "2133600.00000", "2133.60000",
        "213.36000", "2.13360", "0.00213", "0.00000", "6048.00000", "504.00000"}},
      {"12abc shows as 12", Before::Empty, 1, "12abc", "144",
       {"144.00000", "12", "4.00000", "0.72727", "0.00227", "0.00197", "0.00000", "0.00000",
        "3657600000000140.00000", "36576000000.00140", "3657600.00000", "3657.60000",
        "365.76000", "3.65760", "0.00366", "0.00000", "10368.00000", "864.00000"}},
      {"1 mile before the settings change", Before::Empty, 4, "1", "63360",
       {"63360.00000", "5280.00000", "1760.00000", "320.00000", "1", "0.86839", "0.00000",
        "0.00000", "1609344000000060000.00000", "16093440000000.60000", "1609344000.00006",
        "1609344.00000", "160934.40000", "1609.34400", "1.60934", "0.00000", "4561920.00000",
        "380160.00000"}},
      {"Enter in Feet after the pattern became 0.00", Before::Previous, 1, nullptr, "63360",
       {"63360.00", "5280", "1760.00", "320.00", "1.00", "0.87", "0.00", "0.00",
        "1609344000000060000.00", "16093440000000.60", "1609344000.00", "1609344.00",
        "160934.40", "1609.34", "1.61", "0.00", "4561920.00", "380160.00"}, "0.00"},
  });
}

// After Clear each box holds one blank; a number typed beside it reads as if it were absent.
TEST(ConverterEngine, NumberTypedBesideTheClearText) {
  // Both entries expect the same hub value and the same texts as a plain "1" in Pounds, so a blank
  // on either side of the number may not change the result or stay in the box.
  RunEntries(MassTable(), 0, {
      {"1 typed after the blank in Pounds", Before::Cleared, 1, " 1", "453.592368",
       {"16.00000", "1", "0.00050", "0.00045", "0.00045", "453592.36800", "453.59237",
        "0.45359", "7000.00000", "256.00000"}},
      {"1 typed before the blank in Pounds", Before::Cleared, 1, "1 ", "453.592368",
       {"16.00000", "1", "0.00050", "0.00045", "0.00045", "453592.36800", "453.59237",
        "0.45359", "7000.00000", "256.00000"}},
  });
}

// Values beyond the range of a double never stop a conversion: every box they reach shows
// the text the numeric services give them, and boxes they do not reach convert as usual.
TEST(ConverterEngine, ValuesOutOfRange) {
  struct Case {
    const char* name;
    const ConverterWindowTable& table;
    int box;
    const char* typed;
    const char* sourceShows;
    // May hold the source's own index, as the length cases do; the loop below passes over the
    // source before it looks here.
    std::set<int> overflowing;  // boxes besides the source that show outOfRange
    const char* outOfRange;
  };
  // All 18 boxes of the length panel, for entries whose hub value is already out of range:
  // whatever is computed from it is out of range too.
  std::set<int> everyLengthBox;
  for (int i = 0; i < 18; ++i) everyLengthBox.insert(i);
  // The cases differ in where the range is left. 1E400 is too large as typed, so the source box
  // shows Overflow as well. 1E300 parsecs is a valid double, but at about 1.2E+18 inches each the
  // hub would need 1.2E+318, so the source keeps "1E+300" and the rest overflow. 1E300 joules fits
  // the hub and only box 4, at about 6.2E+18 for each joule, goes beyond the limit near 1.8E+308;
  // box 2, at 1E+7 for each, still fits.
  const Case cases[] = {
      {"1E400 in Miles", LengthTable(), 4, "1E400", "Overflow", everyLengthBox, "Overflow"},
      {"-1E400 in Miles", LengthTable(), 4, "-1E400", "-Overflow", everyLengthBox,
       "-Overflow"},
      {"1E400 in the hub", LengthTable(), 0, "1E400", "Overflow", everyLengthBox, "Overflow"},
      {"1E300 parsecs overflow on the way to the hub", LengthTable(), 7, "1E300", "1E+300",
       everyLengthBox, "Overflow"},
      {"1E300 joules overflow in Electron Volts only", EnergyPowerTable(), 0, "1E300", "1E+300",
       {4}, "Overflow"},
      {"-1E300 kelvin stay in range", TemperatureTable(), 1, "-1E300", "-1E+300", {},
       "-Overflow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ConverterPanel& panel = c.table.panels[0];
    std::vector<std::string> texts(panel.Size());
    texts[c.box] = c.typed;
    ConvertOnEnter(panel, texts, c.box, kFive);
    EXPECT_EQ(texts[c.box], c.sourceShows);
    for (int j = 0; j < static_cast<int>(panel.Size()); ++j) {
      if (j == c.box) continue;
      if (c.overflowing.count(j)) {
        EXPECT_EQ(texts[j], c.outOfRange) << "box " << j;
      } else {
        // Boxes in range are checked for form and not for digits: a sign, digits and a point, so
        // neither an overflow text nor an exponent passes. Written out, 1E300 has about 300
        // digits, hence the cut to 40 in the message.
        EXPECT_EQ(texts[j].find_first_not_of("-0123456789."), std::string::npos)
            << "box " << j << ": " << texts[j].substr(0, 40);
      }
    }
  }
}

// ConvertOnEnter has to check its arguments before it writes anything. The panel has 18 boxes, so
// 18 is the first index past its end. In the second half the source is valid but there is one text
// too few, and even the boxes that do exist must keep their "7".
TEST(ConverterEngine, SourceOrTextsThatDoNotMatchThePanelChangeNothing) {
  const ConverterPanel& panel = LengthTable().panels[0];
  std::vector<std::string> texts(panel.Size(), "7");
  const std::vector<std::string> before = texts;
  for (const int source : {-1, 18, 1000}) {
    ConvertOnEnter(panel, texts, source, kFive);
    EXPECT_EQ(texts, before) << "source " << source;
  }
  std::vector<std::string> tooFew(panel.Size() - 1, "7");
  ConvertOnEnter(panel, tooFew, 1, kFive);
  EXPECT_EQ(tooFew, std::vector<std::string>(panel.Size() - 1, "7"));
}

// The optional last argument receives, box by box, the double behind each text. All comparisons
// are exact, since a caller may format these numbers again and should get the same text.
TEST(ConverterEngine, ReportsTheNumberEachTextWasRenderedFrom) {
  const ConverterPanel& panel = LengthTable().panels[0];
  std::vector<std::string> texts(panel.Size());
  // Starts at -1, a number that neither conversion below yields, so a slot left unwritten would be
  // noticed.
  std::vector<double> values(panel.Size(), -1);
  texts[14] = "1.60934";  // Kilometers
  ConvertOnEnter(panel, texts, 14, kFive, values);
  // The hub's 15-digit reading, not the full to-hub double; every other box from it.
  const double hub = numbers::ParseNumber("63359.8425196827");
  EXPECT_EQ(hub, values[0]);
  // Proves that this entry can tell the two apart: the full double from toHub differs from its
  // 15-digit reading, so the check above would fail if the engine reported or used the unrounded
  // one.
  EXPECT_NE(panel.units[14].rules.toHub(1.60934), values[0]);
  EXPECT_EQ(1.60934, values[14]);
  for (std::size_t j = 1; j < panel.Size(); ++j) {
    // The source keeps the number typed, 1.60934, and is not computed back from the hub.
    if (j == 14) continue;
    EXPECT_EQ(panel.units[j].rules.fromHub(hub), values[j]) << panel.units[j].caption;
    EXPECT_EQ(texts[j], numbers::FormatWithPattern(values[j], kFive)) << panel.units[j].caption;
  }

  // With the hub as source there is no conversion towards it: 12 is reported as typed, and 12
  // inches make exactly 1 in box 1.
  texts.assign(panel.Size(), "");
  texts[0] = "12";  // the hub itself
  ConvertOnEnter(panel, texts, 0, kFive, values);
  EXPECT_EQ(12, values[0]);
  EXPECT_EQ(1, values[1]);

  // Seventeen slots for eighteen boxes: the numbers are then not reported at all, not even for the
  // boxes that would fit.
  std::vector<double> tooShort(panel.Size() - 1, -1);
  ConvertOnEnter(panel, texts, 0, kFive, tooShort);
  EXPECT_EQ(std::vector<double>(panel.Size() - 1, -1), tooShort) << "a count that does not fit";
}

// The boxes asked for alone hold what Enter leaves in them, in every panel, from every box,
// for entries of every kind: the command line computes them so.
TEST(ConverterEngine, ConvertForBoxesGivesWhatEnterLeavesInThoseBoxes) {
  // Chosen to take different paths: plain and signed numbers, exponents, text without a number, an
  // empty box, a leading blank, trailing letters, values near both ends of the range, more than 15
  // digits, and the word a box shows after an overflow, typed back in.
  const char* const entries[] = {"1",      "-40",   "1e3",  "0.1",    "abc",   "",
                                 " 25",    "12abc", "1E308", "-1E308", "1e-300",
                                 "123456789.123456789", "Overflow"};
  const char* const patterns[] = {kFive, "0.0##E-", "0", kTen};
  // Counts the comparisons so that the test cannot pass by looping over nothing. A panel of 18
  // boxes alone gives 18 sources x 19 valid requests x 13 entries x 4 patterns = 17784, well above
  // the floor of 10000.
  std::size_t compared = 0;
  for (const ConverterWindowTable* table : AllConverterTables()) {
    for (const ConverterPanel& panel : table->panels) {
      std::vector<int> every;
      for (std::size_t j = 0; j < panel.Size(); ++j) every.push_back(static_cast<int>(j));
      // The request list is deliberately untidy: indexes on both sides of the panel and box 0
      // twice. Results answer requests by position, so a bad index must not shift those after it,
      // and the repeated box must be filled both times.
      every.push_back(static_cast<int>(panel.Size()));  // one past the panel
      every.push_back(-1);
      every.push_back(0);  // a box asked for twice
      for (std::size_t source = 0; source < panel.Size(); ++source) {
        for (const char* entry : entries) {
          for (const char* pattern : patterns) {
            SCOPED_TRACE(std::string(panel.quantity) + " box " + std::to_string(source) +
                         " entry \"" + entry + "\" pattern " + pattern);
            std::vector<std::string> texts(panel.Size());
            std::vector<double> values(panel.Size());
            texts[source] = entry;
            // The full conversion serves as the reference; ConvertForBoxes must agree with it in
            // text and in number.
            ConvertOnEnter(panel, texts, static_cast<int>(source), pattern, values);
            // Filled with a recognizable text and number, so that a result which is skipped
            // instead of written shows up as "stale".
            std::vector<BoxResult> results(every.size(), BoxResult{"stale", -1});
            ConvertForBoxes(panel, entry, static_cast<int>(source), every, pattern, results);
            for (std::size_t n = 0; n < every.size(); ++n) {
              const int j = every[n];
              // A request outside the panel must be reset to an empty text and 0, not left as it
              // was. The continue also keeps the index away from texts and values below.
              if (j < 0 || static_cast<std::size_t>(j) >= panel.Size()) {
                EXPECT_EQ("", results[n].text) << "box " << j;
                EXPECT_EQ(0, results[n].value) << "box " << j;
                continue;
              }
              EXPECT_EQ(texts[j], results[n].text) << "box " << j;
              // NaN nowhere: the same double, bit for bit where it is finite.
              EXPECT_TRUE(values[j] == results[n].value ||
                          (std::isnan(values[j]) && std::isnan(results[n].value)))
                  << "box " << j << ": " << values[j] << " and " << results[n].value;
              ++compared;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(compared, 10000u);

  // Here the requested boxes exist but the source does not: its index is the panel's size, one
  // past the last box. Both texts must be cleared, as nothing can be converted.
  const ConverterPanel& length = LengthTable().panels[0];
  const int targets[] = {0, 1};
  std::vector<BoxResult> results(2, BoxResult{"stale", -1});
  ConvertForBoxes(length, "1", static_cast<int>(length.Size()), targets, kFive, results);
  EXPECT_EQ("", results[0].text) << "a source outside the panel";
  EXPECT_EQ("", results[1].text);
}

// A pasted megabyte converts as its leading number, without a hang (bench/LargeInputBench
// times it).
TEST(ConverterEngine, MegabyteTexts) {
  struct Case {
    const char* name;
    std::string text;
    const char* source;  // what the box shows after Enter
    const char* feet;
  };
  // Each text is about a million characters, 1 << 20. The first two hold the number 12 before or
  // after the bulk, and 12 inches are 1.00000 feet. The third is one number with 1048576 digits,
  // far beyond a double, so both the source and Feet show Overflow.
  const Case cases[] = {
      {"a number followed by a megabyte of letters", "12" + std::string(1 << 20, 'x'), "12",
       "1.00000"},
      {"a megabyte of blanks before the number", std::string(1 << 20, ' ') + "12", "12",
       "1.00000"},
      {"a megabyte of digits", std::string(1 << 20, '9'), "Overflow", "Overflow"},
  };
  const ConverterPanel& panel = LengthTable().panels[0];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> texts(panel.Size());
    texts[0] = c.text;
    // The conversion runs inside the deadline check, so a scan whose time grows with the square of
    // the length is reported as a failure. The texts it leaves are compared afterwards.
    EXPECT_TRUE(
        testing_support::EndsWithinHangDeadline([&] { ConvertOnEnter(panel, texts, 0, kFive); }));
    EXPECT_EQ(texts[0], c.source);
    EXPECT_EQ(texts[1], c.feet);
  }
}

// The tables themselves.

TEST(ConverterTables, EveryPanelWritesEachBoxButItsHubOnce) {
  for (const ConverterWindowTable* table : AllConverterTables()) {
    for (const ConverterPanel& panel : table->panels) {
      SCOPED_TRACE(std::string(table->name) + " " + std::string(panel.arrayName));
      // The hub is checked first, because the expected list is made by leaving that index out; an
      // index outside the panel would leave nothing out.
      ASSERT_GE(panel.hub, 0);
      ASSERT_LT(static_cast<std::size_t>(panel.hub), panel.Size());
      // Multisets ignore the order of the visits but keep repeats. With four boxes and hub 0, an
      // order of 1, 2, 2, 3 differs from the expected 1, 2, 3, where plain sets would compare
      // equal.
      std::multiset<int> visited(panel.visitOrder.begin(), panel.visitOrder.end());
      std::multiset<int> expected;
      for (int i = 0; i < static_cast<int>(panel.Size()); ++i)
        if (i != panel.hub) expected.insert(i);
      EXPECT_EQ(visited, expected);
    }
  }
}

// One control of a window reduced to a name and a rectangle, so that the layout tests can treat
// all kinds alike. At most one flag is set; titles, frames and buttons carry none.
struct Placed {
  std::string name;
  geometry::TwipsRect place;
  bool isLabel = false;
  bool isBox = false;
  bool isNote = false;
};

// Flattens a window's table into one list. The names made here, such as "c(17)" and "c(17) label",
// are also the keys of the exception lists below once the table's name is put in front, so a
// change in their form has to be made there too.
std::vector<Placed> Controls(const ConverterWindowTable& table) {
  std::vector<Placed> out;
  // The title is optional, and a window without one simply adds no entry.
  if (table.title) out.push_back({std::string(table.title->name), table.title->place});
  for (const PanelFrame& frame : table.frames)
    out.push_back({std::string(frame.name), frame.place});
  for (const UnitNote& note : table.notes)
    out.push_back({std::string(note.name), note.place, false, false, true});
  for (const ConverterPanel& panel : table.panels) {
    for (std::size_t i = 0; i < panel.Size(); ++i) {
      const std::string box = std::string(panel.arrayName) + "(" + std::to_string(i) + ")";
      out.push_back({box, panel.units[i].box, false, true});
      out.push_back({box + " label", panel.units[i].label, true});
    }
  }
  out.push_back({"Command1", table.clearButton});
  out.push_back({"Command2", table.menuButton});
  out.push_back({"Command3", table.quitButton});
  return out;
}

// Two rectangles overlap when they cross both horizontally and vertically. The comparisons are
// strict, so touching edges do not count: a label from 0 with width 100 and a box starting at 100
// give 100 < 100, which is false.
bool Overlap(const geometry::TwipsRect& a, const geometry::TwipsRect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// The window's own layout puts these controls where the frame's client area, taken as the
// frame less 120 twips across and 420 down, does not reach; they stay where the layout
// puts them, and the toolkit grows the client area to hold them.
const std::set<std::string> kLayoutBeyondClientArea = {
    "Form2 c(17)", "Form2 c(17) label", "Form2 Command1", "Form2 Command2", "Form2 Command3",
    "Form5 c(5)", "Form5 c(6)", "Form5 c(7)", "Form5 c(8)", "Form5 c(9)", "Form5 Command1",
    "Form5 Command2", "Form5 Command3",
    "Form10 c(6)", "Form10 c(7)", "Form10 c(8)", "Form10 c(9)", "Form10 c(10)", "Form10 c(11)",
    "Form10 Command1", "Form10 Command2", "Form10 Command3",
    "Form4 c(7)", "Form4 c(8)", "Form4 c(9)", "Form4 c(10)", "Form4 c(11)", "Form4 c(12)",
    "Form4 c(13)", "Form4 Command1", "Form4 Command2", "Form4 Command3",
    "Form6 c(6)", "Form6 c(7)", "Form6 c(8)", "Form6 c(9)", "Form6 c(10)", "Form6 c(11)",
    "Form6 Command1", "Form6 Command2", "Form6 Command3",
    "Form11 Title", "Form11 Command1", "Form11 Command2", "Form11 Command3",
    "Form12 c(4)", "Form12 c(5)", "Form12 c(6)", "Form12 c(7)", "Form12 Command1",
    "Form12 Command2", "Form12 Command3",
    "Form14 Frame1", "Form14 Frame2", "Form14 Note2", "Form14 d(0)", "Form14 Command3",
    "Form15 Command1", "Form15 Command2", "Form15 Command3",
};

TEST(ConverterTables, EveryControlLiesInTheClientArea) {
  for (const ConverterWindowTable* table : AllConverterTables()) {
    const int width = table->frame.width - 120;
    const int height = table->frame.height - 420;
    for (const Placed& control : Controls(*table)) {
      const std::string name = std::string(table->name) + " " + control.name;
      // Exceptions name the window as well as the control, so c(5) may reach out in Form5 while
      // c(5) in Form2 is still checked.
      if (kLayoutBeyondClientArea.count(name)) continue;
      const geometry::TwipsRect& r = control.place;
      // A control may end exactly on the edge of the area. Zero or negative sizes are refused as
      // well, since such a control would pass the edge checks without being visible.
      EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.width > 0 && r.height > 0 &&
                  r.left + r.width <= width && r.top + r.height <= height)
          << name << " at " << r.left << ", " << r.top << ", " << r.width << " x " << r.height;
    }
  }
}

// A label under a box would have its text hidden; a note over a label hides the label.
TEST(ConverterTables, LabelsStayClearOfBoxesAndNotes) {
  // Labels laid out wider than the room beside their box reach under a box at their right
  // edge, where their text does not.
  const std::set<std::string> allowed = {
      "Form2 c(5) label / c(5)",  "Form2 c(6) label / c(6)",
      "Form12 c(1) label / c(1)", "Form12 c(1) label / c(2)",
  };
  // Each label is held against all boxes and notes of its window, not just its own box, because a
  // wide label can reach under a neighbor: Form12's c(1) label is listed for both c(1) and c(2).
  for (const ConverterWindowTable* table : AllConverterTables()) {
    const std::vector<Placed> controls = Controls(*table);
    for (const Placed& label : controls) {
      if (!label.isLabel) continue;
      for (const Placed& other : controls) {
        // Frames, titles, buttons and other labels are passed over; a label may well lie inside a
        // frame's rectangle.
        if (!other.isBox && !other.isNote) continue;
        // An exception covers one label with one control, written label first. A label allowed to
        // reach under its own box is still reported if it runs into another one.
        const std::string pair = std::string(table->name) + " " + label.name + " / " + other.name;
        if (allowed.count(pair)) continue;
        EXPECT_FALSE(Overlap(label.place, other.place)) << pair;
      }
    }
  }
}

}  // namespace
}  // namespace converters
