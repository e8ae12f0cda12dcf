// Command lines run in this process, in a directory of their own: what is printed, the
// display options and the settings file, and input that must be refused.

#include "cli/ConvertCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "numbers/NumericText.h"
#include "support/FakeEnvironment.h"
#include "support/Files.h"

namespace cli {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::WriteFile;

// Each test runs in a directory of its own, with a configuration directory of its own
// ($XDG_CONFIG_HOME/quantora, empty until a test writes settings there).
class ConvertCommandTest : public ::testing::Test {
 protected:
  // Runs the command in this process, so a test sees the Outcome itself: the error has no program
  // name before it. The views point into `args`, which outlives the call. "9.9" stands in for the
  // version, and the environment is the fixture's map, not the real one.
  Outcome RunArgs(const std::vector<std::string>& args) const {
    const std::vector<std::string_view> views(args.begin(), args.end());
    return cli::Run(views, "9.9", testing_support::FakeEnvironment(m_environment));
  }

  // The texts --to prints, or the error when there is one.
  std::string To(const std::vector<std::string>& args) const {
    const Outcome outcome = RunArgs(args);
    // Whatever was printed is dropped here, even for a result out of range, which prints and fails
    // as well. Tests that need both the output and the error use RunArgs.
    if (outcome.status != kSuccess)
      return "error " + std::to_string(outcome.status) + ": " + outcome.error;
    return outcome.out;
  }

  // Also the current directory while a test runs, so "." on a command line means this path.
  const fs::path& Here() const { return m_here.Path(); }
  // Only the path: neither directory exists until a test creates it, and until then the program
  // finds no settings and uses the defaults.
  fs::path ConfigDirectory() const { return Here() / "config-home" / "quantora"; }

 private:
  // Must stay above m_environment, whose initial value calls Here(); members are initialised in
  // the order they are declared.
  testing_support::TemporaryCurrentDirectory m_here{"quantora-cli"};
  // HOME names a directory that does not exist, so a fallback to ~/.config finds nothing and
  // cannot bring in the settings of whoever runs the tests.
  std::map<std::string, std::string> m_environment = {
      {"XDG_CONFIG_HOME", (Here() / "config-home").string()}, {"HOME", "/nonexistent"}};
};

// The source's box keeps the entry as it stands, "0" with no decimals, while results take the
// display pattern. The column still lines up on the point: the 0 of Kelvin stands under the 3 of
// -273.15000.
TEST_F(ConvertCommandTest, PrintsEveryBoxOfTheUnitsPanelLinedUpOnThePoint) {
  const Outcome outcome = RunArgs({"0", "K"});
  EXPECT_EQ(kSuccess, outcome.status);
  EXPECT_EQ("", outcome.error);
  EXPECT_EQ(
      "Temperature, from 0 Kelvin:\n"
      "  Centigrade  -273.15000\n"
      "  Kelvin         0\n"
      "  Fahrenheit  -459.67000\n"
      "  Rankine        0.00000\n",
      outcome.out);

  // The source line holds what the box holds after Enter, not what was typed.
  EXPECT_EQ("Length, from 1000 Miles:\n", RunArgs({"1e3", "mi"}).out.substr(0, 25));

  // Energy and Power share a window, not a panel.
  EXPECT_EQ(
      "Power, from 1 Horse Power:\n"
      "  Watts               745.69987\n"
      "  Kilowatts             0.74570\n"
      "  Erg/sec      7456998716.37000\n"
      "  Calorie/sec         178.22655\n"
      "  BTU/hr             2542.48000\n"
      "  Horse Power           1\n",
      RunArgs({"1", "horsepower"}).out);
}

// With a single --to the output is the bare text and a line end, with no heading or unit name, so
// a script can use it as it is.
TEST_F(ConvertCommandTest, ToPrintsOneUnitsText) {
  EXPECT_EQ("22.22222\n", To({"72", "F", "--to", "C"}));
  EXPECT_EQ("72\n", To({"72", "F", "--to", "fahrenheit"})) << "the source's own text";
  EXPECT_EQ("63360.00000\n", To({"1", "mile", "--to", "inches"})) << "the hub, formatted last";
  // A name two quantities share is the one of the other unit's quantity.
  EXPECT_EQ("8.00000\n", To({"1", "gal", "--to", "pt"}));
  // The same "pt" as above, now read as Points because the other unit is a length: 72 points are
  // one inch. Above, beside gallons, it meant Fluid Pints.
  EXPECT_EQ("1.00000\n", To({"72", "pt", "--to", "in"}));
  // Kilowatt-hours and Kilowatts share a window but not a quantity, and it is the quantity that
  // decides.
  EXPECT_EQ(
      "error 2: cannot convert Kilowatt-hours (Energy) to Kilowatts (Power): not the same "
      "quantity",
      To({"1", "kWh", "--to", "kW"}));
  // With "pt" on both sides neither name can settle the other, so the command is refused rather
  // than one meaning picked.
  EXPECT_EQ(
      "error 2: \"pt\" names units of more than one quantity: Points (Length) and Fluid Pints "
      "(Volume); give the unit's full name",
      To({"1", "pt", "--to", "pt"}));
}

// Results follow the order of the options, and a unit asked for twice is printed twice. The
// source's own unit, "mi" here, gives the entry "1" and not 1.00000.
TEST_F(ConvertCommandTest, ToMoreThanOncePrintsEachInTheOrderGiven) {
  EXPECT_EQ("1.60934\n5280.00000\n1\n1.60934\n",
            To({"1", "mile", "--to", "km", "--to", "ft", "--to", "mi", "--to", "km"}));
  // Each --to must fit the unit; the name two quantities share is read as all of them fit.
  EXPECT_EQ("72.00000\n1\n", To({"1", "in", "--to", "pt", "--to", "in"}));
  EXPECT_EQ("8.00000\n4.00000\n", To({"1", "gal", "--to", "pt", "--to", "qt"}));
  // One --to that does not fit fails the whole command, though the km before it would have worked.
  EXPECT_EQ(
      "error 2: cannot convert Miles (Length) to Kilograms (Mass): not the same quantity",
      To({"1", "mile", "--to", "km", "--to", "kg"}));
  EXPECT_EQ("error 2: unknown unit \"xyzzy\"; quantora-convert --list shows every unit and its "
            "names",
            To({"1", "mile", "--to", "km", "--to", "xyzzy"}));

  // Kelvin comes before Centigrade because it was asked for first; the panel has them the other
  // way round. "value" carries the digits of the double, so it ends in ...215 where "text" is
  // rounded to five places.
  const Outcome json = RunArgs({"--json", "72", "F", "--to", "K", "--to", "C"});
  EXPECT_EQ(
      "{\"quantity\": \"Temperature\", \"unit\": \"Fahrenheit\", \"input\": \"72\", "
      "\"results\": [\n"
      "  {\"unit\": \"Kelvin\", \"text\": \"295.37222\", \"value\": 295.37222222222215},\n"
      "  {\"unit\": \"Centigrade\", \"text\": \"22.22222\", \"value\": 22.2222222222222}\n"
      "]}\n",
      json.out);
}

// A prefixed unit is typed into the box of its SI unit as the value it is there, so the
// panel printed is that quantity's; the output names the unit as SI writes it.
TEST_F(ConvertCommandTest, APrefixedUnitConvertsFromItsSIUnitsBox) {
  // 5 hPa is 500 pascals, so this panel should match the one for "500 Pa" but for the heading and
  // the pascals' own row. The steps below compare the two on that footing.
  const Outcome hPa = RunArgs({"5", "hPa"});
  EXPECT_EQ(kSuccess, hPa.status) << hPa.error;
  EXPECT_EQ(0u, hPa.out.find("Pressure, from 5 hPa:\n")) << hPa.out;
  // The pascals' box is a result, and takes the display pattern.
  constexpr std::string_view kTyped = "\n  Pascals              500\n";
  // The same 500 in two forms: kTyped is the row when pascals are the source and show the entry,
  // kResult the row when they are worked out from hPa.
  constexpr std::string_view kResult = "\n  Pascals              500.00000\n";
  EXPECT_NE(std::string::npos, hPa.out.find(kResult)) << hPa.out;
  std::string pascals = RunArgs({"500", "Pa"}).out;
  // Stops the test if the row is absent, since the replace below needs a position that was found.
  ASSERT_NE(std::string::npos, pascals.find(kTyped)) << pascals;
  pascals.replace(pascals.find(kTyped), kTyped.size(), kResult);
  // From the first line end on, which leaves out the headings: one says 5 hPa and the other 500
  // Pascals. After the replacement above, the remaining rows must agree to the byte.
  EXPECT_EQ(pascals.substr(pascals.find('\n')), hPa.out.substr(hPa.out.find('\n')))
      << "every other box as for 500 pascals";

  struct Case {
    std::vector<std::string> args;
    const char* printed;
  };
  // Letter case decides the prefix: 1 Mg is 1000 kg while 1 mg is 0.001 g, and 1 Cal is 1000 cal.
  // Only a --to that is the source unit itself prints the entry, as hPa to hPa gives "1"; kJ to J
  // gives 1000.00000, because joules are a result there. 1 Ms is 1000000 s, and divided by 86400
  // that makes 11.574 days.
  const Case cases[] = {
      {{"1", "kJ", "--to", "J"}, "1000.00000\n"},  // the source's box, a result
      {{"1", "MW", "--to", "hp"}, "1341.02209\n"},
      {{"1", "Mm", "--to", "km"}, "1000.00000\n"},
      {{"1", "Mg", "--to", "kg"}, "1000.00000\n"},
      {{"1", "mg", "--to", "g"}, "0.00100\n"},
      {{"250", "ml", "--to", "cl"}, "25.00000\n"},
      // The box typed into is a result, as in the table.
      {{"1", "Wh", "--to", "kWh"}, "0.00100\n"},
      {{"5", "hPa", "--to", "Pa"}, "500.00000\n"},
      {{"--decimals", "2", "1", "kJ", "--to", "J"}, "1000.00\n"},
      {{"--scientific", "1", "\u00B5s", "--to", "s"}, "1.00000E-6\n"},
      {{"1", "kWh", "--to", "Wh"}, "1000.00000\n"},
      {{"1", "MeV", "--to", "keV"}, "1000.00000\n"},
      {{"1", "atm", "--to", "hPa", "--to", "mbar"}, "1013.25000\n1013.25000\n"},
      {{"1", "hPa", "--to", "hPa"}, "1\n"},  // the source's own text, as typed
      {{"2.5", "us", "--to", "ns"}, "2500.00000\n"},
      {{"1", "Cal", "--to", "cal"}, "1000.00000\n"},
      {{"3", "nm", "--to", "angstroms"}, "30.00000\n"},
      {{"--decimals", "3", "1", "Ms", "--to", "days"}, "11.574\n"},
  };
  // The arguments are joined into one line only to name the case in a failure, as the table has no
  // names.
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& arg : c.args) line += arg + " ";
    SCOPED_TRACE(line);
    EXPECT_EQ(c.printed, To(c.args));
  }

  // 2 MWh are 2000 kWh, and at 3600 kJ each that makes 7200000 kJ. The units appear under the
  // names the program gives them: the symbol for the prefixed ones, "Kilowatt-hours" for kWh.
  EXPECT_EQ(
      "{\"quantity\": \"Energy\", \"unit\": \"MWh\", \"input\": \"2\", \"results\": [\n"
      "  {\"unit\": \"kJ\", \"text\": \"7200000.00000\", \"value\": 7200000},\n"
      "  {\"unit\": \"Kilowatt-hours\", \"text\": \"2000.00000\", \"value\": 2000}\n"
      "]}\n",
      RunArgs({"--json", "2", "MWh", "--to", "kJ", "--to", "kWh"}).out);

  // A value in range whose prefixed unit takes it beyond.
  const Outcome beyond = RunArgs({"1E300", "Tm", "--to", "km"});
  // 1E300 can be read, but 1 Tm is 1E12 m, and 1E312 is more than a double holds (about 1.8E308).
  // The command prints its text and fails with status 1, unlike a usage error, which prints
  // nothing.
  EXPECT_EQ(kFailure, beyond.status);
  EXPECT_EQ("Overflow\n", beyond.out);
  EXPECT_EQ("beyond the range of numbers, shown as Overflow: Kilometers", beyond.error);
}

TEST_F(ConvertCommandTest, JsonGivesEveryTextAndTheNumberItWasRenderedFrom) {
  // Rankine shows why "value" is there beside "text": the arithmetic leaves 5.684341886080802e-14,
  // which the pattern shows as 0.00000.
  const Outcome outcome = RunArgs({"--json", "0", "K"});
  EXPECT_EQ(kSuccess, outcome.status);
  EXPECT_EQ(
      "{\"quantity\": \"Temperature\", \"unit\": \"Kelvin\", \"input\": \"0\", \"results\": [\n"
      "  {\"unit\": \"Centigrade\", \"text\": \"-273.15000\", \"value\": -273.15},\n"
      "  {\"unit\": \"Kelvin\", \"text\": \"0\", \"value\": 0},\n"
      "  {\"unit\": \"Fahrenheit\", \"text\": \"-459.67000\", \"value\": -459.66999999999996},\n"
      "  {\"unit\": \"Rankine\", \"text\": \"0.00000\", \"value\": 5.684341886080802e-14}\n"
      "]}\n",
      outcome.out);

  // Every value reads back as the double it was and renders as its text; the hub's is its
  // 15-digit reading, the source's the entry.
  const std::string length = RunArgs({"--json", "--decimals", "3", "1", "Kilowatt- hours"}).out;
  // Counts the results the loop sees. Without the check on it afterwards, a change in the JSON
  // that kept the loop from finding anything would pass unnoticed.
  int results = 0;
  constexpr std::string_view kUnit = "{\"unit\": \"";
  constexpr std::string_view kText = "\", \"text\": \"";
  constexpr std::string_view kValue = "\", \"value\": ";
  // Steps from one result object to the next. The heading has a "unit" too, but follows it after a
  // comma and not an opening brace, so kUnit does not match it.
  for (std::size_t at = length.find(kUnit, 1); at != std::string::npos;
       at = length.find(kUnit, at + 1), ++results) {
    const std::size_t text = length.find(kText, at);
    const std::size_t value = length.find(kValue, text);
    // Covers both searches: had kText not been found, the search for kValue would start at npos
    // and fail as well.
    ASSERT_NE(std::string::npos, value);
    // Each text runs from the end of one marker to the start of the next: for {"unit": "Joules",
    // the name starts 10 characters after `at` and ends where kText begins.
    const std::string unit = length.substr(at + kUnit.size(), text - at - kUnit.size());
    const std::string shown = length.substr(text + kText.size(), value - text - kText.size());
    // The argument runs on to the end of the document; only the number at its start is wanted, and
    // the brace after it ends the number.
    const double number = numbers::ParseNumber(length.substr(value + kValue.size()));
    // The source's box is the exception to the pattern: it shows "1" as typed, where "0.000" would
    // make it 1.000.
    if (unit == "Kilowatt-hours") {
      EXPECT_EQ("1", shown);
      EXPECT_EQ(1, number);
    } else {
      // The pattern here has to match the --decimals 3 of the command. Formatting the parsed value
      // again must give the printed text, which shows that the two belong to the same number.
      EXPECT_EQ(shown, numbers::FormatWithPattern(number, "0.000")) << unit;
    }
    if (unit == "Joules") {
      EXPECT_EQ(3600000, number);
    }
  }
  EXPECT_EQ(8, results) << length;
  // The name was typed as "Kilowatt- hours", with a blank inside, and comes back in the unit's own
  // spelling.
  EXPECT_NE(std::string::npos,
            length.find("\"quantity\": \"Energy\", \"unit\": \"Kilowatt-hours\""));

  // --json stands last here, after the value and the units: options are accepted behind the phrase
  // too.
  EXPECT_EQ(
      "{\"quantity\": \"Temperature\", \"unit\": \"Fahrenheit\", \"input\": \"72\", "
      "\"results\": [\n"
      "  {\"unit\": \"Centigrade\", \"text\": \"22.22222\", \"value\": 22.2222222222222}\n"
      "]}\n",
      RunArgs({"72", "F", "--to", "C", "--json"}).out)
      << "--to keeps one result";
}

// The arguments are read as one phrase, in the forms people type, with the units beyond
// the windows' tables; what cannot be read says why in one line.
TEST_F(ConvertCommandTest, UnderstandsWhatPeopleType) {
  struct Case {
    std::vector<std::string> args;
    const char* printed;  // the texts, or "error N: ..."
  };
  // Compound values add up before they are converted: 5 ft 3 in is 63 inches, or 1.6002 m, and 1 h
  // 30 min is 90 min. "in" is the inch after a number and the word before the wanted unit in
  // "square feet in square meters". The whole phrase may also come as a single argument, and a
  // "to" in the phrase joins with --to, in the order given.
  const Case cases[] = {
      {{"10", "lbs", "to", "kg"}, "4.53592\n"},
      {{"3 lb to kg"}, "1.36078\n"},
      {{"1", "square", "feet", "--to", "square", "meters"}, "0.09290\n"},
      {{"1", "square", "feet", "in", "square", "meters"}, "0.09290\n"},
      {{"5", "ft", "3", "in", "--to", "m"}, "1.60020\n"},
      {{"5'3\"", "in", "cm"}, "160.02000\n"},
      {{"1", "h", "30", "min", "--to", "min"}, "90.00000\n"},
      {{"2", "lb", "3", "oz", "--to", "oz"}, "35.00000\n"},
      {{"11", "st", "--to", "kg"}, "69.85322\n"},
      {{"1", "tsp", "--to", "mL"}, "4.92892\n"},
      {{"1", "UK", "gallon", "--to", "US", "gallon"}, "1.20095\n"},
      {{"1", "kg", "--to", "stone"}, "0.15747\n"},
      {{"1", "NM", "--to", "m"}, "1853.24496\n"},
      {{"1", "PS", "--to", "hp"}, "0.98632\n"},
      {{"1", "mile", "--to", "k"},
       "error 2: unknown unit \"k\"; did you mean \"km\" (Kilometers, Length) or \"m\" (Meters, "
       "Length)?"},
      {{"km", "--to", "m"}, "error 2: missing VALUE before the unit \"km\""},
      {{"12"}, "error 2: missing UNIT after the value \"12\""},
      {{"1,5"}, "error 2: \"1,5\" is not a number (the decimal mark is \".\")"},
      {{"5", "ft", "3", "kg"},
       "error 2: cannot add Kilograms (Mass) to Feet (Length): not the same quantity"},
      {{"1", "m", "to", "km", "--to", "ft"}, "0.00100\n3.28084\n"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& arg : c.args) line += arg + " ";
    SCOPED_TRACE(line);
    EXPECT_EQ(c.printed, To(c.args));
  }

  // An extra unit shows its quantity's panel, its box a result; a compound value is named
  // by its parts.
  const Outcome stones = RunArgs({"11", "stone"});
  // Stones have no row of their own, so the heading names them and the rows are those of Mass,
  // Pounds included as a result: 11 times 14 is 154.
  EXPECT_EQ(0u, stones.out.find("Mass, from 11 Stones:\n  Ounces ")) << stones.out;
  EXPECT_NE(std::string::npos, stones.out.find("\n  Pounds            154.00000\n")) << stones.out;
  const Outcome compound = RunArgs({"5", "ft", "3", "in"});
  EXPECT_EQ(0u, compound.out.find("Length, from 5 Feet 3 Inches:\n  Inches   ")) << compound.out;
  // The heading repeats the parts, but the conversion starts from their sum in inches. That sum is
  // a result and takes the pattern: 63.00000, not 63.
  EXPECT_NE(std::string::npos, compound.out.find("\n  Inches                        63.00000\n"));
  // In JSON the sum is the "input", in the unit "Inches", and "from" is added to hold the parts as
  // they were given.
  EXPECT_EQ(
      "{\"quantity\": \"Length\", \"unit\": \"Inches\", \"input\": \"63\", \"from\": \"5 Feet 3 "
      "Inches\", \"results\": [\n"
      "  {\"unit\": \"Meters\", \"text\": \"1.60020\", \"value\": 1.60020000000006}\n"
      "]}\n",
      RunArgs({"--json", "5'3\"", "--to", "m"}).out);
  // A prefix divides by its power of ten: 7 nm is 7e-09 m, to the last bit.
  EXPECT_NE(std::string::npos,
            RunArgs({"--json", "7", "nm", "--to", "m"}).out.find("\"value\": 7e-09}"));
}

TEST_F(ConvertCommandTest, DisplayOptionsBuildThePatternAsTheSettingsWindowDoes) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
    const char* to;
    const char* expected;
  };
  // The cases convert one mile, 1.609344 km or 5280 ft. With trailing zeroes off, ten decimals
  // shrink to 1.609344, but 5280.0 keeps one place. In scientific form the places count after the
  // first digit, so 5280 by "0.0##E-" is 5.28E3. Both "--decimals 2" and "--decimals=1" are
  // accepted.
  const Case cases[] = {
      {"defaults", {}, "km", "1.60934\n"},
      {"two decimals", {"--decimals", "2"}, "km", "1.61\n"},
      {"no decimals", {"--decimals", "0"}, "km", "2\n"},
      {"one decimal", {"--decimals=1"}, "ft", "5280.0\n"},
      {"ten decimals", {"--decimals", "10"}, "km", "1.6093440000\n"},
      {"no trailing zeroes, one decimal kept", {"--no-trailing-zeroes"}, "ft", "5280.0\n"},
      {"no trailing zeroes, ten decimals", {"--decimals", "10", "--no-trailing-zeroes"}, "km",
       "1.609344\n"},
      {"scientific", {"--scientific"}, "km", "1.60934E0\n"},
      {"scientific, small", {"--scientific", "--decimals", "2"}, "AU", "1.08E-8\n"},
      {"a pattern as the file holds it", {"--pattern", "0.0##E-"}, "ft", "5.28E3\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = c.options;
    // The options go before the phrase, which is the same mile in each case; only the wanted unit
    // and the options differ.
    args.insert(args.end(), {"1", "mile", "--to", c.to});
    EXPECT_EQ(c.expected, To(args));
  }
}

TEST_F(ConvertCommandTest, ReadsTheSettingsTheDesktopProgramSavesOrTheConfigDirectory) {
  // Takes the options by value, because the phrase is appended to them. A failure comes back as
  // "error N: ...", so an expected number below also says that the command succeeded.
  const auto km = [this](std::vector<std::string> options = {}) {
    options.insert(options.end(), {"1", "mile", "--to", "km"});
    return To(options);
  };
  EXPECT_EQ("1.60934\n", km()) << "no file: the defaults";

  // One in the current directory counts only when asked for.
  WriteFile(Here() / "settings.qu", "\"0.00E-\",2,1,1\r\n");
  EXPECT_EQ("1.60934\n", km()) << "the current directory's file is not read";
  // A settings line holds the pattern, the number of decimals, then 1 or 0 for scientific form and
  // for trailing zeroes. This one asks for two decimals in scientific form, hence 1.61E0.
  EXPECT_EQ("1.61E0\n", km({"--config-dir", "."}));

  // Neither this directory nor the one above it exists yet, hence create_directories. From here on
  // the user's own settings are in force unless an option names another place.
  fs::create_directories(ConfigDirectory());
  WriteFile(ConfigDirectory() / "settings.qu", "\"0.0##\",3,0,0\r\n");
  EXPECT_EQ("1.609\n", km()) << "$XDG_CONFIG_HOME/quantora/settings.qu";
  EXPECT_EQ("1.609\n", km({"--user-config"}));
  EXPECT_EQ("5280.0\n", To({"1", "mile", "--to", "ft"}));

  // The pattern is used as the file gives it, even where it disagrees with the numbers;
  // display options rebuild it from the file's numbers as the Settings window would.
  WriteFile(ConfigDirectory() / "settings.qu", "\"0.00\",5,1,0\r\n");
  // The file's numbers ask for five decimals in scientific form, yet its pattern "0.00" is what
  // counts while no display option is given.
  EXPECT_EQ("1.61\n", km());
  // Now the pattern is rebuilt from the numbers: four decimals from the option, scientific form
  // from the file. The line after it overrides the file's numbers one by one.
  EXPECT_EQ("1.6093E0\n", km({"--decimals", "4"})) << "scientific and no trailing zeroes kept";
  EXPECT_EQ("1.609344000\n", km({"--decimals", "9", "--no-scientific", "--trailing-zeroes"}));
  // A pattern on the command line replaces the file's pattern and leaves its numbers out of it.
  EXPECT_EQ("1.60934E0\n", km({"--pattern", "0.00000E-"}));

  const fs::path config = Here() / "config";
  fs::create_directory(config);
  // The user's file still says "0.00" at this point, which would give 1.61. Getting 1.60934 shows
  // that a named directory without a file means the defaults and not the user's settings.
  EXPECT_EQ("1.60934\n", km({"--config-dir", config.string()})) << "a directory without a file";
  WriteFile(config / "settings.qu", "\"0.0\",1,0,1\r\n");
  EXPECT_EQ("1.6\n", km({"--config-dir", config.string()}));
  EXPECT_EQ("1.6\n", km({"--config-dir=" + config.string()}));

  // A field missing, an empty file, 33 decimals, a letter for a number, and bytes that are no
  // settings line. None of them may fail the command or be used in part: the answer is the one
  // given with no file at all.
  for (const char* broken : {"\"0.000\",3\r\n", "", "\"0.0##\",33,0,0\r\n", "\"0.0\",x,0,1\r\n",
                             "\x7f\x45\x4c\x46\x02\x01\x01"}) {
    SCOPED_TRACE(std::string("broken file: ") + broken);
    WriteFile(ConfigDirectory() / "settings.qu", broken);
    EXPECT_EQ("1.60934\n", km()) << "the defaults";
  }
  // The file has to go first, as a directory cannot be created under a name that is taken. Opening
  // and reading such a path fails in other ways than a missing file does, with the same defaults
  // as the outcome.
  fs::remove(ConfigDirectory() / "settings.qu");
  fs::create_directory(ConfigDirectory() / "settings.qu");
  EXPECT_EQ("1.60934\n", km()) << "a directory by the file's name";
  fs::remove(ConfigDirectory() / "settings.qu");
  WriteFile(ConfigDirectory() / "settings.qu", "\"0.0\",1,0,1\r\n");
  fs::permissions(ConfigDirectory() / "settings.qu", fs::perms::none);
  // Probes whether the permissions took effect for this user, and leaves the check out when the
  // file can still be read.
  if (ReadFile(ConfigDirectory() / "settings.qu").empty()) {  // root reads it all the same
    EXPECT_EQ("1.60934\n", km()) << "an unreadable file";
  }

  // A directory named on the command line is held to more than the default place: if it is missing
  // the command fails with status 1 instead of falling back to the defaults.
  EXPECT_EQ("error 1: --config-dir \"" + (Here() / "missing").string() +
                "\": No such file or directory",
            km({"--config-dir", (Here() / "missing").string()}));
  // A path to the settings file itself is refused too; the option wants the directory that holds
  // it.
  EXPECT_EQ("error 1: --config-dir \"" + (config / "settings.qu").string() +
                "\": not a directory",
            km({"--config-dir", (config / "settings.qu").string()}));
}

TEST_F(ConvertCommandTest, RefusesAValueThatIsNotWhollyANumber) {
  struct Case {
    const char* value;
    const char* error;
  };
  // A number followed by letters that make no unit is quoted whole, "12abc", not read as 12. 1E400
  // is well formed but more than a double holds, so it gets a message of its own. Empty and blank
  // values count as missing.
  const Case cases[] = {
      {"abc", "\"abc\" is not a number"},
      {"1,5", "\"1,5\" is not a number (the decimal mark is \".\")"},
      {"", "missing VALUE before the unit \"m\""},
      {"  ", "missing VALUE before the unit \"m\""},
      {"12abc", "\"12abc\" is not a number"},
      {"1e", "\"1e\" is not a number"},
      {"Overflow", "\"Overflow\" is not a number"},
      {"1\x1b[2J", "\"1?[2J\" is not a number"},
      {"1E400", "\"1E400\" is beyond the range of numbers"},
      {"-1E400", "\"-1E400\" is beyond the range of numbers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // The "--" keeps a value such as -1E400 from being looked at as an option.
    const Outcome outcome = RunArgs({"--", c.value, "m"});
    EXPECT_EQ(kUsage, outcome.status);
    // On a usage error the output stays empty, so a pipeline is not handed half an answer.
    EXPECT_EQ("", outcome.out);
    EXPECT_EQ(c.error, outcome.error);
  }
  EXPECT_EQ("1.60934\n", To({" 1 ", "mile", "--to", "km"})) << "blanks around are allowed";
}

TEST_F(ConvertCommandTest, NamesTheUnitsItCannotFind) {
  // "MM" fits two symbols once case is ignored, a thousandth and a million of the metre, so the
  // message offers both instead of choosing.
  EXPECT_EQ(
      "error 2: unknown unit \"MM\": symbols keep their letter case; did you mean \"mm\" "
      "(Millimeters, Length) or \"Mm\" (megameter, Length)?",
      To({"1", "MM"}));
  EXPECT_EQ(
      "error 2: unknown unit \"KG\": symbols keep their letter case; did you mean \"kg\" "
      "(Kilograms, Mass)?",
      To({"1", "lb", "--to", "KG"}));
  // A misspelt word gets the nearest names. Where the suggested name is not the unit's main one,
  // the main one is given beside it, as in Kilometers/Hour.
  EXPECT_EQ(
      "error 2: unknown unit \"kilometrs\"; did you mean \"Kilometers\" (Length) or "
      "\"kilometre per hour\" (Kilometers/Hour, Velocity)?",
      To({"1", "kilometrs"}));
  const char* unknown =
      "error 2: unknown unit \"xyzzy\"; quantora-convert --list shows every unit and its names";
  // Nothing is near "xyzzy", so the message points to --list. The wording is the same for UNIT and
  // for --to.
  EXPECT_EQ(unknown, To({"1", "xyzzy"}));
  EXPECT_EQ(unknown, To({"1", "km", "--to", "xyzzy"}));
  // With no second unit to settle it, a name that two quantities share is refused, and both
  // meanings are given.
  EXPECT_EQ(
      "error 2: \"pt\" names units of more than one quantity: Points (Length) and Fluid Pints "
      "(Volume); give the unit's full name",
      To({"1", "pt"}));
}

// What a user typed comes back in messages between quotes, printable and short.
TEST_F(ConvertCommandTest, MessagesQuoteWhatWasTypedPrintablyAndCutAtFortyCharacters) {
  struct Case {
    const char* kind;
    std::string unit;
    std::string quoted;
  };
  const std::string forty(40, 'x');
  // The limit counts characters, not bytes: an accented letter and 39 others take 41 bytes in
  // UTF-8 and still come back whole. Each control character, or byte that is not UTF-8, becomes
  // one "?"; the two bytes of U+0085 give a single one. Of an escape sequence only the first byte
  // is replaced, and the printable rest stays.
  const Case cases[] = {
      {"forty characters, whole", forty, "\"" + forty + "\""},
      {"forty-one, cut", forty + "y", "\"" + forty + "...\""},
      {"forty letters beyond ASCII, whole", "\u00E9" + std::string(39, 'x'),
       "\"\u00E9" + std::string(39, 'x') + "\""},
      {"a DEL byte", "k\x7fm", "\"k?m\""},
      {"an escape sequence", "\x1b[2Jkm", "\"?[2Jkm\""},
      {"a C1 control", "k\u0085m", "\"k?m\""},
      {"a byte that is not UTF-8", "k\xffm", "\"k?m\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const Outcome outcome = RunArgs({"1", c.unit});
    EXPECT_EQ(kUsage, outcome.status);
    // Only the start is compared, since suggestions or the hint at --list may follow the quoted
    // name.
    EXPECT_EQ(0u, outcome.error.find("unknown unit " + c.quoted)) << outcome.error;
  }
}

TEST_F(ConvertCommandTest, AResultBeyondTheRangeOfNumbersShowsAndFails) {
  // A light year is about 9.46E12 km, so 1E308 of them is far beyond a double in kilometres. The
  // message names the first unit concerned and counts the others, while the table is still
  // printed.
  const Outcome outcome = RunArgs({"1E308", "light", "years"});
  EXPECT_EQ(kFailure, outcome.status);
  EXPECT_EQ("beyond the range of numbers, shown as Overflow: Inches and 16 more", outcome.error);
  EXPECT_NE(std::string::npos, outcome.out.find("  Light years            1E+308\n"));
  EXPECT_NE(std::string::npos, outcome.out.find("  Kilometers      Overflow\n"));

  // Asked for in its own unit, the source converts nothing and prints its entry, so the command
  // succeeds.
  EXPECT_EQ("1E+308\n", To({"1E308", "ly", "--to", "ly"})) << "the source itself is in range";
  const Outcome json = RunArgs({"--json", "1E308", "ly", "--to", "km"});
  EXPECT_EQ(kFailure, json.status);
  // JSON has no way to write an infinite number, so "value" is null and "text" says what happened.
  EXPECT_NE(std::string::npos,
            json.out.find("{\"unit\": \"Kilometers\", \"text\": \"Overflow\", \"value\": null}"));
  EXPECT_EQ("beyond the range of numbers, shown as Overflow: Kilometers", json.error);
  // Just past the limit: -1E308 times 1.8 is -1.8E308, and a double ends near -1.798E308. The sign
  // is kept in the text. It also shows that a negative value needs no "--" before it.
  EXPECT_EQ("-Overflow\n", RunArgs({"-1E308", "C", "--to", "F"}).out);
}

TEST_F(ConvertCommandTest, AMegabyteArgumentGivesAShortClearAnswer) {
  const std::string megabyte(1 << 20, '9');
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* start;  // of the error, or of the output
  };
  // An argument this long need not be a mistake: the tiny fraction is a valid number that rounds
  // to 0.00000, and the long pattern gives a short number. The others are refused, and what they
  // quote is cut.
  const Case cases[] = {
      {"a megabyte of digits", {megabyte, "m"}, kUsage, "\"99999999"},
      {"a megabyte of fraction", {"0." + std::string(1 << 20, '0') + "1", "m", "--to", "km"},
       kSuccess, "0.00000\n"},
      {"a megabyte of unit", {"1", std::string(1 << 20, 'x')}, kUsage, "unknown unit \"xxxx"},
      {"a megabyte of number after a value", {"1", megabyte}, kUsage,
       "missing UNIT after the value \"1\""},
      {"a megabyte of --to", {"1", "m", "--to", megabyte}, kUsage, "unknown unit \"9999"},
      {"a megabyte of pattern", {"--pattern", "0." + std::string(1 << 20, '0'), "1", "mile",
                                 "--to", "km"},
       kSuccess, "1.609344000000060000000000000000\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = RunArgs(c.args);
    EXPECT_EQ(c.status, outcome.status);
    // A successful case is judged by its output and a refused one by its error; the same two
    // checks, on its start and on its length, then apply to either.
    const std::string& answer = c.status == kSuccess ? outcome.out : outcome.error;
    EXPECT_EQ(0u, answer.find(c.start)) << answer.substr(0, 100);
    EXPECT_LT(answer.size(), 400u);
    // The error must stay on one line, whatever was in the argument.
    EXPECT_EQ(std::string::npos, outcome.error.find('\n'));
  }
}

TEST_F(ConvertCommandTest, ListsEveryUnitAndNameThatFindsIt) {
  const Outcome list = RunArgs({"--list"});
  EXPECT_EQ(kSuccess, list.status);
  EXPECT_EQ(0u, list.out.find("Length\n  Inches                 inch, in, \"\n"));
  // Most of these fragments carry their line breaks, which ties them to a whole row or to the
  // order of rows: Stones must come right after Drams, as an extra unit after its quantity's own.
  for (const char* line :
       {"\nPower\n  Watts                  W, joule per second, J/s\n", "  Centigrade             Celsius, degree Celsius, ",
        "  Picas\n", "  Pound/square inch      psi, ", "  Kilocalories           food calorie, large calorie, kcal, Cal\n",
        "Names match in any letter case; symbols (km, Mg, Pa, "
        "kWh, Cal) only as written.", " m, g, s, l, L, J, eV, Wh, W, bar and Pa ",
        " Y yotta, Z zetta,", " T tera, G giga,", " µ or u micro, ", " a atto, z zepto, y yocto.",
        // The units beyond the windows' tables, each after its quantity's, by its definition.
        "\n  Grains                 gr\n  Drams                  dr, drachm\n"
        "  Stones                 stone, st (14 Pounds, not in the windows)\n",
        "  Imperial quarts        imperial quart, UK quart, imp qt, UK qt (1/4 Imperial gallons, not in the windows)\n",
        "  Metric horsepower      metric horsepower, metric hp, PS (735.49875 Watts, not in the windows)\n",
        " Also mcg for µg and mb for mbar.\n"})
    EXPECT_NE(std::string::npos, list.out.find(line)) << line;

  const Outcome json = RunArgs({"--list", "--json"});
  EXPECT_NE(std::string::npos,
            json.out.find("{\"unit\": \"Nautical Miles\", \"names\": [\"nmi\", \"NM\"], "
                          "\"symbols\": [\"NM\"]}"));
  // The definition that the text list writes as "14 Pounds" is split here into "times", "per" and
  // the unit it refers to.
  EXPECT_NE(std::string::npos,
            json.out.find("{\"unit\": \"Stones\", \"names\": [\"stone\", \"st\"], \"symbols\": [], "
                          "\"inWindows\": false, \"definition\": {\"times\": 14, \"per\": 1, "
                          "\"of\": \"Pounds\"}}"));
  EXPECT_NE(std::string::npos,
            json.out.find("\"otherNames\": [\n  {\"name\": \"mcg\", \"unit\": \"µg\"},"));
  // Prefixes go on Wh, while the box holds kWh; "power": 3 is the distance between the two. 1 MWh
  // is then ten to the power 6 - 3, or 1000 kWh.
  EXPECT_NE(std::string::npos,
            json.out.find("{\"unit\": \"Kilowatt-hours\", \"names\": [\"kWh\", \"kW·h\"], "
                          "\"symbols\": [\"kWh\", \"kW·h\"], \"prefixable\": {\"symbols\": "
                          "[\"Wh\"], \"names\": [\"watt-hour\"], \"power\": 3}}"));
  EXPECT_NE(std::string::npos,
            json.out.find("\"prefixes\": [\n  {\"prefix\": \"yotta\", \"symbol\": \"Y\", "
                          "\"power\": 24},"));

  // Every name the completion offers finds a unit, or units of different quantities.
  const Outcome names = RunArgs({"--list-names"});
  // Looks the names up directly, to check the printed list against the directory that has to find
  // them.
  const names::UnitDirectory directory;
  std::size_t count = 0;
  std::size_t at = 0;
  for (std::size_t end; (end = names.out.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string name = names.out.substr(at, end - at);
    // A name that two quantities share finds more than one unit, so the check asks for at least
    // one and not for exactly one.
    EXPECT_FALSE(directory.Find(name).units.empty()) << name;
    ++count;
  }
  // Keeps the loop from passing on an empty or cut list: there must be at least one name for each
  // unit.
  EXPECT_GE(count, directory.Units().size());
  // `at` stands just past the last line end, so being equal to the size means that no unfinished
  // line follows.
  EXPECT_EQ(names.out.size(), at);

  // Those of one quantity only; of two where the unit's name is shared.
  const Outcome lengths = RunArgs({"--list-names", "nautical", "mile"});
  EXPECT_EQ(kSuccess, lengths.status);
  // The two words were joined into one unit name, and the list begins with the first length and
  // its other names, one to a line.
  EXPECT_EQ(0u, lengths.out.find("Inches\ninch\nin\nFeet\n")) << lengths.out.substr(0, 80);
  EXPECT_EQ(std::string::npos, lengths.out.find("\nGrams\n"));
  EXPECT_NE(std::string::npos, lengths.out.find("\nkm\n"));
  EXPECT_NE(std::string::npos, lengths.out.find("\nMm\n"));
  const Outcome pints = RunArgs({"--list-names", "pt"});
  // "pt" is a length and a volume, so the names of both quantities are listed: Picas for one and
  // Gallons for the other, but no Grams.
  EXPECT_NE(std::string::npos, pints.out.find("\nPicas\n"));
  EXPECT_NE(std::string::npos, pints.out.find("\nGallons\n"));
  EXPECT_EQ(std::string::npos, pints.out.find("\nGrams\n"));
  EXPECT_EQ(kUsage, RunArgs({"--list-names", "xyzzy"}).status);
}

TEST_F(ConvertCommandTest, HelpAndVersionReadNoFile) {
  fs::create_directory(Here() / "settings.qu");  // would make no difference anyway
  const Outcome help = RunArgs({"--help"});
  EXPECT_EQ(kSuccess, help.status);
  EXPECT_EQ(0u, help.out.find("Usage: quantora-convert [OPTION]... VALUE UNIT\n"));
  // Places and options that users look for in the help; a reworded help text has to go on naming
  // them.
  for (const char* said :
       {"--list --json", "--user-config", "$XDG_CONFIG_HOME/quantora/settings.qu",
        "~/.config/quantora/settings.qu", "--config-dir .", "--unbuffered", "\"line N: ...\""})
    EXPECT_NE(std::string::npos, help.out.find(said)) << said;
  // The number is the one RunArgs passes in, which shows that the version comes from the caller
  // and is not fixed in the command.
  EXPECT_EQ(0u, RunArgs({"--version"}).out.find("quantora-convert 9.9\nLicense GPL-3.0-or-later"));
}

}  // namespace
}  // namespace cli
