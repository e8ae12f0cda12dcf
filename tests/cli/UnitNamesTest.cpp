// Units found by the names people type: captions in any case and spacing, singulars,
// symbols; a name two quantities share; names that match nothing.

#include "cli/UnitNames.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "converters/ConverterTables.h"

namespace cli {
namespace {

// Checks how UnitDirectory finds units by name and how captions print. Describe flattens what Find
// returns into one string, so a single comparison covers the quantity, the caption, the number of
// matches and their order. Hand-written rows pin particular spellings, a walk over
// AllConverterTables then tries the names each unit's own rule carries, and the remaining tests
// cover a shared name, the suggestions from Closest and very long input. Tests that look names up
// build their own UnitDirectory, so none depends on another having run.
std::string Describe(const std::vector<UnitRef>& units) {
  std::string text;
  for (const UnitRef& unit : units) {
    if (!text.empty()) text += " | ";
    text += std::string(unit.Quantity()) + ": " + UnitCaption(unit.Rule().caption);
  }
  // Each unit adds at least ": ", so the text is empty only when no unit was found.
  return text.empty() ? "nothing" : text;
}

// A blank after a hyphen or slash goes, so "Kilowatt- hours:" prints as "Kilowatt-hours", but the
// blank after a point stays, as in "in. Hg". Other runs of blanks shrink to one.
TEST(UnitNamesTest, CaptionsPrintOnOneLineWithoutColon) {
  struct Case {
    const char* caption;
    const char* printed;
  };
  const Case cases[] = {
      {"Inches:", "Inches"},
      {"Nautical Miles:", "Nautical Miles"},
      {"Kilowatt- hours:", "Kilowatt-hours"},
      {"Foot-pound- force:", "Foot-pound-force"},
      {"Centimeters/ Second:", "Centimeters/Second"},
      {"Dyne/ square cm:", "Dyne/square cm"},
      {"in. Hg:", "in. Hg"},
      {"  Light   years :", "Light years"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.printed, UnitCaption(c.caption)) << c.caption;
}

// The expected text is the whole result, so an extra match fails a row as surely as a missing one:
// "mile" must not also bring Nautical Miles, and "m" must not bring Miles or Minutes.
TEST(UnitNamesTest, FindsAUnitByTheNamesPeopleType) {
  struct Case {
    const char* kind;
    const char* name;
    const char* found;  // "Quantity: Caption"
  };
  // Signs that look alike have different code points, and each must reach the same unit: U+00B5
  // and U+03BC both give Micrometers.
  const Case cases[] = {
      {"caption", "Nautical Miles", "Length: Nautical Miles"},
      {"caption with its colon", "Miles:", "Length: Miles"},
      {"caption in another case", "nAUTICAL mILES", "Length: Nautical Miles"},
      {"caption in capitals", "LIGHT YEARS", "Length: Light years"},
      {"blanks folded", "  nautical \t  miles ", "Length: Nautical Miles"},
      {"the window's wrapping blank", "Kilowatt- hours", "Energy: Kilowatt-hours"},
      {"hyphens as blanks", "foot pound force", "Energy: Foot-pound-force"},
      {"singular from the plural", "mile", "Length: Miles"},
      {"singular of two words", "nautical mile", "Length: Nautical Miles"},
      {"irregular singular", "foot", "Length: Feet"},
      {"singular listed", "century", "Time: Centuries"},
      {"the caption's spelling", "millenia", "Time: Millenia"},
      {"the usual spelling", "millennium", "Time: Millenia"},
      {"British spelling, plural", "kilometres", "Length: Kilometers"},
      {"per for the slash", "miles per hour", "Velocity: Miles/Hour"},
      {"slash with blanks", "km / h", "Velocity: Kilometers/Hour"},
      {"point dropped", "in Hg", "Pressure: in. Hg"},
      {"m is meters", "m", "Length: Meters"},
      {"min is minutes", "min", "Time: Minutes"},
      {"mi is miles", "mi", "Length: Miles"},
      {"ms is milliseconds", "ms", "Time: Milliseconds"},
      {"m/s is meters per second", "m/s", "Velocity: Meters/Second"},
      {"symbol in other case", "KM", "Length: Kilometers"},
      {"C", "C", "Temperature: Centigrade"},
      {"°C", "°C", "Temperature: Centigrade"},
      {"degree sign and a blank", "° C", "Temperature: Centigrade"},
      {"degC", "degC", "Temperature: Centigrade"},
      {"the Celsius sign", "\u2103", "Temperature: Centigrade"},
      {"masculine ordinal for the degree sign", "\u00BAF", "Temperature: Fahrenheit"},
      {"F", "f", "Temperature: Fahrenheit"},
      {"K", "K", "Temperature: Kelvin"},
      {"R", "R", "Temperature: Rankine"},
      {"Celsius", "degrees Celsius", "Temperature: Centigrade"},
      {"superscript two", "m\u00B2", "Area: Square meters"},
      {"superscript three", "cm\u00B3", "Volume: Cubic Centimeters"},
      {"micro sign", "\u00B5m", "Length: Micrometers"},
      {"Greek mu", "\u03BCm", "Length: Micrometers"},
      {"angstrom sign", "\u212B", "Length: Angstroms"},
      {"capital A with ring", "\u00C5NGSTR\u00D6MS", "Length: Angstroms"},
      {"middle dot", "kW\u00B7h", "Energy: Kilowatt-hours"},
      {"kWh", "kwh", "Energy: Kilowatt-hours"},
      {"psi", "psi", "Pressure: Pound/square inch"},
      {"atm", "atm", "Pressure: Atm"},
      {"bar", "bar", "Pressure: Bars"},
      {"Pa", "Pa", "Pressure: Pascals"},
      {"J", "J", "Energy: Joules"},
      {"eV", "eV", "Energy: Electron Volts"},
      {"cal", "cal", "Energy: Calories"},
      {"kcal", "kcal", "Energy: Kilocalories"},
      {"BTU", "BTU", "Energy: BTUs"},
      {"W", "W", "Power: Watts"},
      {"kW", "kW", "Power: Kilowatts"},
      {"hp", "hp", "Power: Horse Power"},
      {"BTU per hour", "Btu/hr", "Power: BTU/hr"},
      {"mph", "mph", "Velocity: Miles/Hour"},
      {"km/h", "km/h", "Velocity: Kilometers/Hour"},
      {"knot", "knot", "Velocity: Knots"},
      {"pint within Volume", "pint", "Volume: Fluid Pints"},
      {"short word keeps its s", "lbs", "Mass: Pounds"},
  };
  const UnitDirectory directory;
  for (const Case& c : cases) {
    // The quotes make blanks at either end of the name visible in a failure message.
    SCOPED_TRACE(std::string(c.kind) + ": \"" + c.name + "\"");
    EXPECT_EQ(c.found, Describe(directory.Find(c.name)));
  }
}

// A check over the tables themselves: whatever names are added, each unit answers to its
// caption as the window shows it and as the program prints it, and to every name listed
// beside its rules; no name points at two units of one quantity.
TEST(UnitNamesTest, EveryUnitAnswersToItsCaptionAndItsListedNames) {
  const UnitDirectory directory;
  // Counts units across all tables and panels, to be compared with the directory's own number at
  // the end.
  std::size_t units = 0;
  for (const converters::ConverterWindowTable* table : converters::AllConverterTables()) {
    for (std::size_t p = 0; p < table->panels.size(); ++p) {
      const converters::ConverterPanel& panel = table->panels[p];
      EXPECT_FALSE(panel.quantity.empty()) << table->name;
      for (std::size_t u = 0; u < panel.Size(); ++u, ++units) {
        // A unit is identified by its table, panel index and index within the panel, which is what
        // the search below compares.
        const UnitRef unit{table, p, u};
        std::vector<std::string> names = {std::string(unit.Rule().caption),
                                          UnitCaption(unit.Rule().caption)};
        // A string_view converts to std::string only explicitly, so emplace_back works here where
        // push_back would not compile.
        for (const std::string_view name : ListedNames(unit.Rule())) names.emplace_back(name);
        for (const std::string& name : names) {
          SCOPED_TRACE(std::string(table->name) + " " + UnitCaption(unit.Rule().caption) +
                       ": \"" + name + "\"");
          const std::vector<UnitRef> found = directory.Find(name);
          // Stops the whole test at the first name that finds nothing, so later units and the
          // final count go unchecked in that run.
          ASSERT_FALSE(found.empty());
          // The unit need only be among the matches, since a name may belong to two quantities.
          EXPECT_NE(std::find(found.begin(), found.end(), unit), found.end()) << Describe(found);
          // Compares each pair of matches once. For "pt" the one pair is Points and Fluid Pints,
          // which lie in different panels and pass; a single match gives no pair.
          for (std::size_t a = 0; a < found.size(); ++a)
            for (std::size_t b = a + 1; b < found.size(); ++b)
              EXPECT_FALSE(found[a].SamePanel(found[b])) << Describe(found);
        }
      }
    }
  }
  // Catches a unit the directory left out, or one it holds beyond those in the tables.
  EXPECT_EQ(units, directory.Units().size());
}

// The order is fixed too, Length before Volume. Dry Pints, also a volume, must not answer to "pt".
TEST(UnitNamesTest, ANameOfTwoQuantitiesFindsBoth) {
  const UnitDirectory directory;
  EXPECT_EQ("Length: Points | Volume: Fluid Pints", Describe(directory.Find("pt")));
}

TEST(UnitNamesTest, ANameThatMatchesNothingSuggestsTheClosest) {
  struct Case {
    const char* kind;
    const char* name;
    // Suggestions may come from a symbol or another name, while the caption is what is compared:
    // "psii" is close to "psi" and so expects "Pound/square inch".
    const char* first;  // the first suggestion's unit, "" for none
  };
  const Case cases[] = {
      {"a letter missing", "kilometrs", "Kilometers"},
      {"letters swapped", "farhenheit", "Fahrenheit"},
      {"a misspelling", "celcius", "Centigrade"},
      {"a letter too many", "psii", "Pound/square inch"},
      {"the start of a longer name", "nautical", "Nautical Miles"},
      {"nothing like it", "xyzzy", ""},
      {"blanks only", "   ", ""},
  };
  const UnitDirectory directory;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + ": \"" + c.name + "\"");
    // These names must miss in Find first; listing one of them as a unit's name would fail its row
    // here.
    EXPECT_TRUE(directory.Find(c.name).empty());
    const std::vector<NameSuggestion> close = directory.Closest(c.name, 4);
    EXPECT_LE(close.size(), 4u);
    // The front is read only when there is a suggestion. An empty list becomes "", which is what
    // the last two rows expect.
    EXPECT_EQ(c.first, close.empty() ? "" : UnitCaption(close.front().unit.Rule().caption));
  }
}

TEST(UnitNamesTest, AMegabyteNameMatchesNothingQuickly) {
  const UnitDirectory directory;
  const std::string name(1 << 20, 'm');
  // Started after the directory is built, so only the lookups below, and the making of the second
  // long string, count against the limit.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(directory.Find(name).empty());
  EXPECT_TRUE(directory.Closest(name, 4).empty());
  // Whether this name earns a suggestion is left open; only the limit of four and the time are
  // held.
  EXPECT_TRUE(directory.Closest("kilometer" + std::string(1 << 20, ' ') + "s", 4).size() <= 4);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

}  // namespace
}  // namespace cli
