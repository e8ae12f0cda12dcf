// The command line read into a request: options anywhere, the operands one phrase, a
// --to of several words; and the command lines refused.

#include "cli/Arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cli {
namespace {

// Both tests send their argument lists through here, and a list holds only what follows the
// program's name: {"1", "mile"} is the whole command line of the first case. The variant holds
// either a Request or a UsageError, so each test asks for the alternative it expects and treats
// the other as a failure.
std::variant<Request, UsageError> Parse(const std::vector<std::string_view>& args) {
  return ParseArguments(args);
}

// Table of accepted command lines. A row's check looks only at the fields that row is about, so a
// passing row says nothing about the rest of its Request; the first row is the one that checks the
// defaults.
TEST(ArgumentsTest, ReadsValueUnitAndOptions) {
  struct Case {
    const char* name;
    std::vector<std::string_view> args;
    // A plain function pointer takes only lambdas without captures, so a check cannot see its
    // row's args and has to spell out the expected values itself.
    void (*check)(const Request&);
  };
  const Case cases[] = {
      {"value and unit", {"1", "mile"},
       [](const Request& r) {
         EXPECT_EQ(Action::Convert, r.action);
         EXPECT_EQ("1 mile", r.phrase);
         // With no options given, everything optional must be unset. For decimals, scientific and
         // trailingZeroes this tests presence, not value: an explicit 0 or false would count as
         // set and fail here.
         EXPECT_FALSE(!r.to.empty() || r.json || r.decimals || r.scientific ||
                      r.trailingZeroes || r.pattern || r.configDir || r.userConfig ||
                      r.unbuffered || r.Batch());
       }},
      {"the operands, one phrase", {"10", "lbs", "to", "kg"},
       [](const Request& r) { EXPECT_EQ("10 lbs to kg", r.phrase); }},
      {"operands of several words each", {"5 ft", "3 in"},
       [](const Request& r) { EXPECT_EQ("5 ft 3 in", r.phrase); }},
      {"a negative value is no option", {"-40", "F"},
       [](const Request& r) { EXPECT_EQ("-40 F", r.phrase); }},
      {"a negative fraction", {"-.5", "m"}, [](const Request& r) { EXPECT_EQ("-.5 m", r.phrase); }},
      {"a value glued to its unit, as typed", {"-40°C"},
       [](const Request& r) { EXPECT_EQ("-40°C", r.phrase); }},
      {"options after the operands", {"72", "F", "--to", "C", "--json"},
       [](const Request& r) {
         // The phrase stops before --to, and "C" goes to the option alone because --json ends its
         // words.
         EXPECT_EQ("72 F", r.phrase);
         EXPECT_EQ(std::vector<std::string>{"C"}, r.to);
         EXPECT_TRUE(r.json);
       }},
      {"option values after =", {"--to=km", "--decimals=3", "--config-dir=/etc", "1", "mi"},
       [](const Request& r) {
         EXPECT_EQ(std::vector<std::string>{"km"}, r.to);
         // The fallback -1 lies outside the accepted 0 to 10, so an option that was dropped cannot
         // pass for one that was read.
         EXPECT_EQ(3, r.decimals.value_or(-1));
         EXPECT_EQ("/etc", r.configDir.value_or(""));
         EXPECT_EQ("1 mi", r.phrase);
       }},
      {"--to takes the words of a name after it", {"1", "square", "feet", "--to", "square", "meters"},
       [](const Request& r) {
         // The two words after --to become one entry joined by a space, not two targets.
         EXPECT_EQ(std::vector<std::string>{"square meters"}, r.to);
         EXPECT_EQ("1 square feet", r.phrase);
       }},
      {"--to's words end at a value", {"--to", "nautical", "miles", "5", "km"},
       [](const Request& r) {
         // "5" starts a value, so it ends the unit's name: "nautical" and "miles" go to --to,
         // while "5" and "km" are left for the phrase.
         EXPECT_EQ(std::vector<std::string>{"nautical miles"}, r.to);
         EXPECT_EQ("5 km", r.phrase);
       }},
      {"--to's words end at an option and at -", {"--to", "km", "--json", "--to", "ft", "-"},
       [](const Request& r) {
         // The first --to ends at --json and the second at "-", which is then read as the request
         // for batch input. The extra parentheses keep the comma inside the braces from splitting
         // the macro's arguments.
         EXPECT_EQ((std::vector<std::string>{"km", "ft"}), r.to);
         EXPECT_TRUE(r.Batch());
       }},
      {"--to= takes its value alone", {"--to=km", "per", "1", "m"},
       [](const Request& r) {
         // In the = form the value is complete, so "per" is not drawn into the unit and starts the
         // phrase instead.
         EXPECT_EQ(std::vector<std::string>{"km"}, r.to);
         EXPECT_EQ("per 1 m", r.phrase);
       }},
      {"display options", {"--decimals", "0", "--scientific", "--no-trailing-zeroes", "1", "m"},
       [](const Request& r) {
         // Zero is a real setting here, distinct from an unset one, which would give -1.
         EXPECT_EQ(0, r.decimals.value_or(-1));
         // The fallback in each of these checks is the opposite of the expected value, so an unset
         // option fails too.
         EXPECT_EQ(true, r.scientific.value_or(false));
         EXPECT_EQ(false, r.trailingZeroes.value_or(true));
       }},
      {"the last of two opposite options wins",
       {"--scientific", "--no-scientific", "--no-trailing-zeroes", "--trailing-zeroes", "1", "m"},
       [](const Request& r) {
         EXPECT_EQ(false, r.scientific.value_or(true));
         EXPECT_EQ(true, r.trailingZeroes.value_or(false));
       }},
      {"ten decimals", {"--decimals", "10", "1", "m"},
       [](const Request& r) { EXPECT_EQ(10, r.decimals.value_or(-1)); }},
      {"a pattern as the file holds it", {"--pattern", "0.0##E-", "1", "m"},
       [](const Request& r) { EXPECT_EQ("0.0##E-", r.pattern.value_or("")); }},
      {"a pattern of one digit", {"--pattern=#", "1", "m"},
       [](const Request& r) { EXPECT_EQ("#", r.pattern.value_or("")); }},
      {"after --, an option-like operand", {"--", "-x", "--json"},
       [](const Request& r) {
         // The "--" itself is dropped, and "--json" after it is kept as text without switching the
         // option on.
         EXPECT_EQ("-x --json", r.phrase);
         EXPECT_FALSE(r.json);
       }},
      {"--to more than once, in order", {"1", "mi", "--to", "km", "--to=ft", "--to", "km"},
       [](const Request& r) { EXPECT_EQ((std::vector<std::string>{"km", "ft", "km"}), r.to); }},
      {"values from standard input", {"-", "miles", "--to", "km", "--unbuffered"},
       [](const Request& r) {
         EXPECT_TRUE(r.Batch());
         // The "-" selects batch input and does not appear in the phrase, which holds only the
         // unit.
         EXPECT_EQ("miles", r.phrase);
         EXPECT_TRUE(r.unbuffered);
       }},
      {"values and units from standard input", {"-"},
       [](const Request& r) {
         EXPECT_TRUE(r.Batch());
         // An empty phrase is accepted with "-", while a command line with nothing at all is
         // refused in the next test.
         EXPECT_EQ("", r.phrase);
       }},
      {"the user's configuration directory", {"--user-config", "--user-config", "1", "m"},
       [](const Request& r) {
         // Repeating the flag is harmless. It leaves configDir unset; giving both options is an
         // error.
         EXPECT_TRUE(r.userConfig);
         EXPECT_FALSE(r.configDir);
       }},
      {"list", {"--list"}, [](const Request& r) { EXPECT_EQ(Action::List, r.action); }},
      {"the names of one quantity", {"--list-names", "nautical", "miles"},
       [](const Request& r) {
         EXPECT_EQ(Action::ListNames, r.action);
         // --list-names accepts operands as the quantity's name, whereas --list refuses them.
         EXPECT_EQ("nautical miles", r.phrase);
       }},
      {"list as JSON", {"--list", "--json"},
       [](const Request& r) {
         EXPECT_EQ(Action::List, r.action);
         EXPECT_TRUE(r.json);
       }},
      {"list names", {"--list-names"},
       [](const Request& r) { EXPECT_EQ(Action::ListNames, r.action); }},
      {"help wins over what follows", {"--help", "--bogus"},
       [](const Request& r) { EXPECT_EQ(Action::Help, r.action); }},
      {"short help", {"-h"}, [](const Request& r) { EXPECT_EQ(Action::Help, r.action); }},
      {"version", {"1", "m", "--version"},
       [](const Request& r) { EXPECT_EQ(Action::Version, r.action); }},
      {"short version", {"-V"}, [](const Request& r) { EXPECT_EQ(Action::Version, r.action); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Kept in a named variable because get_if returns a pointer into it.
    const auto parsed = Parse(c.args);
    const Request* request = std::get_if<Request>(&parsed);
    // The message is read only when the assertion fails, which is when the variant holds the
    // UsageError. A failure here ends the test, so later rows do not run.
    ASSERT_NE(request, nullptr) << std::get<UsageError>(parsed).message;
    c.check(*request);
  }
}

// Table of refused command lines. Each message is compared in full, so a change of wording in the
// parser has to be made here as well.
TEST(ArgumentsTest, RefusesWhatCannotRunAndSaysWhy) {
  // Shared by the five rows that combine --pattern with another display option. The negative forms
  // conflict too, and the order of the two options makes no difference.
  const char* const kAlone =
      "--pattern gives the whole display pattern; it cannot be combined with --decimals, "
      "--scientific or --no-trailing-zeroes";
  struct Case {
    const char* name;
    std::vector<std::string_view> args;
    const char* message;
  };
  // Several rows sit just past an accepted limit: 10 decimals pass in the test above and 11 are
  // refused here, and a --to holding only a space is refused like an empty one, even after a good
  // --to.
  const Case cases[] = {
      {"nothing", {}, "missing VALUE and UNIT; usage: quantora-convert [OPTION]... VALUE UNIT"},
      {"unknown option", {"--colour", "1", "m"},
       "unknown option \"--colour\"; quantora-convert --help lists them"},
      {"unknown short option", {"-x", "1", "m"},
       "unknown option \"-x\"; quantora-convert --help lists them"},
      {"an option's value missing", {"1", "m", "--to"}, "option --to needs a value"},
      {"a value for a flag", {"--json=yes", "1", "m"}, "option --json takes no value"},
      {"too many decimals", {"--decimals", "11", "1", "m"},
       "--decimals takes a whole number from 0 to 10, not \"11\""},
      {"negative decimals", {"--decimals=-1", "1", "m"},
       "--decimals takes a whole number from 0 to 10, not \"-1\""},
      {"fractional decimals", {"--decimals", "2.5", "1", "m"},
       "--decimals takes a whole number from 0 to 10, not \"2.5\""},
      {"signed decimals", {"--decimals", "+2", "1", "m"},
       "--decimals takes a whole number from 0 to 10, not \"+2\""},
      {"pattern and decimals", {"--pattern", "0.0", "--decimals", "2", "1", "m"}, kAlone},
      {"pattern and scientific", {"--scientific", "--pattern=0.0", "1", "m"}, kAlone},
      {"pattern and plain numbers", {"--no-scientific", "--pattern=0.0", "1", "m"}, kAlone},
      {"pattern and no trailing zeroes", {"--pattern=0.0", "--no-trailing-zeroes", "1", "m"}, kAlone},
      {"pattern and trailing zeroes", {"--pattern=0.0", "--trailing-zeroes", "1", "m"}, kAlone},
      {"a pattern that shows no digit", {"--pattern", "abc", "1", "m"},
       "--pattern \"abc\" shows no digit; give one of 0 and # for the digits, as in 0.0##E-"},
      {"an empty pattern", {"--pattern=", "1", "m"},
       "--pattern \"\" shows no digit; give one of 0 and # for the digits, as in 0.0##E-"},
      {"a pattern of marks alone", {"--pattern=.E-", "1", "m"},
       "--pattern \".E-\" shows no digit; give one of 0 and # for the digits, as in 0.0##E-"},
      {"an empty --to", {"--to", " ", "1", "m"}, "--to needs a unit"},
      {"an empty --config-dir", {"--config-dir=", "1", "m"}, "--config-dir needs a directory"},
      {"an empty second --to", {"--to", "km", "--to=", "1", "m"}, "--to needs a unit"},
      {"two places for the settings", {"--config-dir", "/tmp", "--user-config", "1", "m"},
       "--config-dir and --user-config name two places for the settings; give one"},
      {"list with operands", {"--list", "1", "m"}, "--list takes no value or unit"},
      {"names with --to", {"--list-names", "--to", "km"},
       "--list and --list-names take no --to"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto parsed = Parse(c.args);
    const UsageError* error = std::get_if<UsageError>(&parsed);
    // Stops before the dereference below if the command line was accepted after all.
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(c.message, error->message);
  }
}

}  // namespace
}  // namespace cli
