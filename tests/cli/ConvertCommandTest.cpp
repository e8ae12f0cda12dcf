// Command lines run in this process, in a directory of their own: what is printed, the
// display options and the settings file, and input that must be refused.

#include "cli/ConvertCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "numbers/NumericText.h"
#include "support/Files.h"

namespace cli {
namespace {

namespace fs = std::filesystem;
using testing_support::WriteFile;

class ConvertCommandTest : public ::testing::Test {
 protected:
  static Outcome RunArgs(const std::vector<std::string>& args) {
    const std::vector<std::string_view> views(args.begin(), args.end());
    return cli::Run(views, "9.9");
  }

  // The one text --to prints, or the error when there is one.
  static std::string To(const std::vector<std::string>& args) {
    const Outcome outcome = RunArgs(args);
    if (outcome.status != kSuccess)
      return "error " + std::to_string(outcome.status) + ": " + outcome.error;
    return outcome.out;
  }

  const fs::path& Here() const { return m_here.Path(); }

 private:
  testing_support::TemporaryCurrentDirectory m_here{"quantora-cli"};
};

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

TEST_F(ConvertCommandTest, ToPrintsOneUnitsText) {
  EXPECT_EQ("22.22222\n", To({"72", "F", "--to", "C"}));
  EXPECT_EQ("72\n", To({"72", "F", "--to", "fahrenheit"})) << "the source's own text";
  EXPECT_EQ("63360.00000\n", To({"1", "mile", "--to", "inches"})) << "the hub, formatted last";
  // A name two quantities share is the one of the other unit's quantity.
  EXPECT_EQ("8.00000\n", To({"1", "gal", "--to", "pt"}));
  EXPECT_EQ("1.00000\n", To({"72", "pt", "--to", "in"}));
  EXPECT_EQ(
      "error 2: cannot convert Kilowatt-hours (Energy) to Kilowatts (Power): not the same "
      "quantity",
      To({"1", "kWh", "--to", "kW"}));
  EXPECT_EQ(
      "error 2: \"pt\" names units of more than one quantity: Points (Length) and Fluid Pints "
      "(Volume); give the unit's full name",
      To({"1", "pt", "--to", "pt"}));
}

TEST_F(ConvertCommandTest, JsonGivesEveryTextAndTheNumberItWasRenderedFrom) {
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
  int results = 0;
  constexpr std::string_view kUnit = "{\"unit\": \"";
  constexpr std::string_view kText = "\", \"text\": \"";
  constexpr std::string_view kValue = "\", \"value\": ";
  for (std::size_t at = length.find(kUnit, 1); at != std::string::npos;
       at = length.find(kUnit, at + 1), ++results) {
    const std::size_t text = length.find(kText, at);
    const std::size_t value = length.find(kValue, text);
    ASSERT_NE(std::string::npos, value);
    const std::string unit = length.substr(at + kUnit.size(), text - at - kUnit.size());
    const std::string shown = length.substr(text + kText.size(), value - text - kText.size());
    const double number = numbers::ParseNumber(length.substr(value + kValue.size()));
    if (unit == "Kilowatt-hours") {
      EXPECT_EQ("1", shown);
      EXPECT_EQ(1, number);
    } else {
      EXPECT_EQ(shown, numbers::FormatWithPattern(number, "0.000")) << unit;
    }
    if (unit == "Joules") {
      EXPECT_EQ(3600000, number);
    }
  }
  EXPECT_EQ(8, results) << length;
  EXPECT_NE(std::string::npos,
            length.find("\"quantity\": \"Energy\", \"unit\": \"Kilowatt-hours\""));

  EXPECT_EQ(
      "{\"quantity\": \"Temperature\", \"unit\": \"Fahrenheit\", \"input\": \"72\", "
      "\"results\": [\n"
      "  {\"unit\": \"Centigrade\", \"text\": \"22.22222\", \"value\": 22.2222222222222}\n"
      "]}\n",
      RunArgs({"72", "F", "--to", "C", "--json"}).out)
      << "--to keeps one result";
}

TEST_F(ConvertCommandTest, DisplayOptionsBuildThePatternAsTheSettingsWindowDoes) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
    const char* to;
    const char* expected;
  };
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
      {"an empty pattern", {"--pattern="}, "km", "2\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = c.options;
    args.insert(args.end(), {"1", "mile", "--to", c.to});
    EXPECT_EQ(c.expected, To(args));
  }
}

TEST_F(ConvertCommandTest, ReadsTheSettingsFileHereOrInTheConfigDirectory) {
  const auto km = [](std::vector<std::string> options = {}) {
    options.insert(options.end(), {"1", "mile", "--to", "km"});
    return To(options);
  };
  EXPECT_EQ("1.60934\n", km()) << "no file: the defaults";

  WriteFile(Here() / "settings.qu", "\"0.0##\",3,0,0\r\n");
  EXPECT_EQ("1.609\n", km()) << "the file of the current directory";
  EXPECT_EQ("5280.0\n", To({"1", "mile", "--to", "ft"}));

  // The pattern is used as the file gives it, even where it disagrees with the numbers;
  // display options rebuild it from the file's numbers as the Settings window would.
  WriteFile(Here() / "settings.qu", "\"0.00\",5,1,0\r\n");
  EXPECT_EQ("1.61\n", km());
  EXPECT_EQ("1.6093E0\n", km({"--decimals", "4"})) << "scientific and no trailing zeroes kept";
  EXPECT_EQ("1.609344000\n", km({"--decimals", "9", "--no-scientific", "--trailing-zeroes"}));
  EXPECT_EQ("1.60934E0\n", km({"--pattern", "0.00000E-"}));

  const fs::path config = Here() / "config";
  fs::create_directory(config);
  EXPECT_EQ("1.60934\n", km({"--config-dir", config.string()})) << "a directory without a file";
  WriteFile(config / "settings.qu", "\"0.0\",1,0,1\r\n");
  EXPECT_EQ("1.6\n", km({"--config-dir", config.string()}));
  EXPECT_EQ("1.6\n", km({"--config-dir=" + config.string()}));

  for (const char* broken : {"\"0.000\",3\r\n", "", "\"0.0##\",33,0,0\r\n", "\"0.0\",x,0,1\r\n",
                             "\x7f\x45\x4c\x46\x02\x01\x01"}) {
    SCOPED_TRACE(std::string("broken file: ") + broken);
    WriteFile(Here() / "settings.qu", broken);
    EXPECT_EQ("1.60934\n", km()) << "the defaults";
  }
  fs::remove(Here() / "settings.qu");
  fs::create_directory(Here() / "settings.qu");
  EXPECT_EQ("1.60934\n", km()) << "a directory by the file's name";

  EXPECT_EQ("error 1: --config-dir \"" + (Here() / "missing").string() +
                "\": No such file or directory",
            km({"--config-dir", (Here() / "missing").string()}));
  EXPECT_EQ("error 1: --config-dir \"" + (config / "settings.qu").string() +
                "\": not a directory",
            km({"--config-dir", (config / "settings.qu").string()}));
}

TEST_F(ConvertCommandTest, RefusesAValueThatIsNotWhollyANumber) {
  struct Case {
    const char* value;
    const char* error;
  };
  const Case cases[] = {
      {"abc", "\"abc\" is not a number"},
      {"1,5", "\"1,5\" is not a number (the decimal mark is \".\")"},
      {"", "\"\" is not a number"},
      {"  ", "\"  \" is not a number"},
      {"12abc", "\"12abc\" is not a number"},
      {"1e", "\"1e\" is not a number"},
      {"Overflow", "\"Overflow\" is not a number"},
      {"1\x1b[2J", "\"1?[2J\" is not a number"},
      {"1E400", "\"1E400\" is beyond the range of numbers"},
      {"-1E400", "\"-1E400\" is beyond the range of numbers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const Outcome outcome = RunArgs({"--", c.value, "m"});
    EXPECT_EQ(kUsage, outcome.status);
    EXPECT_EQ("", outcome.out);
    EXPECT_EQ(c.error, outcome.error);
  }
  EXPECT_EQ("1.60934\n", To({" 1 ", "mile", "--to", "km"})) << "blanks around are allowed";
}

TEST_F(ConvertCommandTest, NamesTheUnitsItCannotFind) {
  EXPECT_EQ(
      "error 2: unknown unit \"kilometrs\"; did you mean \"Kilometers\" (Length) or "
      "\"kilometre per hour\" (Kilometers/Hour, Velocity)?",
      To({"1", "kilometrs"}));
  const char* unknown =
      "error 2: unknown unit \"xyzzy\"; quantora-convert --list shows every unit and its names";
  EXPECT_EQ(unknown, To({"1", "xyzzy"}));
  EXPECT_EQ(unknown, To({"1", "km", "--to", "xyzzy"}));
  EXPECT_EQ(
      "error 2: \"pt\" names units of more than one quantity: Points (Length) and Fluid Pints "
      "(Volume); give the unit's full name",
      To({"1", "pt"}));
}

TEST_F(ConvertCommandTest, AResultBeyondTheRangeOfNumbersShowsAndFails) {
  const Outcome outcome = RunArgs({"1E308", "light", "years"});
  EXPECT_EQ(kFailure, outcome.status);
  EXPECT_EQ("beyond the range of numbers, shown as Overflow: Inches and 16 more", outcome.error);
  EXPECT_NE(std::string::npos, outcome.out.find("  Light years            1E+308\n"));
  EXPECT_NE(std::string::npos, outcome.out.find("  Kilometers      Overflow\n"));

  EXPECT_EQ("1E+308\n", To({"1E308", "ly", "--to", "ly"})) << "the source itself is in range";
  const Outcome json = RunArgs({"--json", "1E308", "ly", "--to", "km"});
  EXPECT_EQ(kFailure, json.status);
  EXPECT_NE(std::string::npos,
            json.out.find("{\"unit\": \"Kilometers\", \"text\": \"Overflow\", \"value\": null}"));
  EXPECT_EQ("beyond the range of numbers, shown as Overflow: Kilometers", json.error);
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
  const Case cases[] = {
      {"a megabyte of digits", {megabyte, "m"}, kUsage, "\"99999999"},
      {"a megabyte of fraction", {"0." + std::string(1 << 20, '0') + "1", "m", "--to", "km"},
       kSuccess, "0.00000\n"},
      {"a megabyte of unit", {"1", megabyte}, kUsage, "unknown unit \"9999"},
      {"a megabyte of --to", {"1", "m", "--to", megabyte}, kUsage, "unknown unit \"9999"},
      {"a megabyte of pattern", {"--pattern", "0." + std::string(1 << 20, '0'), "1", "mile",
                                 "--to", "km"},
       kSuccess, "1.609344000000060000000000000000\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = RunArgs(c.args);
    EXPECT_EQ(c.status, outcome.status);
    const std::string& answer = c.status == kSuccess ? outcome.out : outcome.error;
    EXPECT_EQ(0u, answer.find(c.start)) << answer.substr(0, 100);
    EXPECT_LT(answer.size(), 400u);
    EXPECT_EQ(std::string::npos, outcome.error.find('\n'));
  }
}

TEST_F(ConvertCommandTest, ListsEveryUnitAndNameThatFindsIt) {
  const Outcome list = RunArgs({"--list"});
  EXPECT_EQ(kSuccess, list.status);
  EXPECT_EQ(0u, list.out.find("Length\n  Inches              inch, in\n"));
  for (const char* line : {"\nPower\n  Watts               W\n", "  Centigrade          °C, C,",
                           "  Picas\n", "  Pound/square inch   psi, "})
    EXPECT_NE(std::string::npos, list.out.find(line)) << line;

  const Outcome json = RunArgs({"--list", "--json"});
  EXPECT_NE(std::string::npos,
            json.out.find("{\"unit\": \"Nautical Miles\", \"names\": [\"nmi\"]}"));

  // Every name the completion offers finds a unit, or units of different quantities.
  const Outcome names = RunArgs({"--list-names"});
  const UnitDirectory directory;
  std::size_t count = 0;
  std::size_t at = 0;
  for (std::size_t end; (end = names.out.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string name = names.out.substr(at, end - at);
    EXPECT_FALSE(directory.Find(name).empty()) << name;
    ++count;
  }
  EXPECT_GE(count, directory.Units().size());
  EXPECT_EQ(names.out.size(), at);
}

TEST_F(ConvertCommandTest, HelpAndVersionReadNoFile) {
  fs::create_directory(Here() / "settings.qu");  // would make no difference anyway
  const Outcome help = RunArgs({"--help"});
  EXPECT_EQ(kSuccess, help.status);
  EXPECT_EQ(0u, help.out.find("Usage: quantora-convert [OPTION]... VALUE UNIT\n"));
  EXPECT_EQ(0u, RunArgs({"--version"}).out.find("quantora-convert 9.9\nLicense GPL-3.0-or-later"));
}

}  // namespace
}  // namespace cli
