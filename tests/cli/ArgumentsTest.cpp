// The command line read into a request, and the command lines refused.

#include "cli/Arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cli {
namespace {

// Checks how a command line becomes either a request or a usage error. Both tests are tables whose
// rows go through the same wrapper, which turns the parser's result into a variant. The first test
// takes the request out of it and hands it to the row's own check, while the second takes the
// error and compares its text. A row that lands on the wrong side of the variant ends its test
// there, so the rows after it are not run.
std::variant<Request, UsageError> Parse(const std::vector<std::string_view>& args) {
  return ParseArguments(args);
}

TEST(ArgumentsTest, ReadsValueUnitAndOptions) {
  struct Case {
    const char* name;
    // The views point at string literals, which live as long as the program, so the table can hold
    // them without owning any text.
    std::vector<std::string_view> args;
    // A plain function pointer, so the lambdas in the table cannot capture. What a row expects has
    // to be written inside its own lambda.
    void (*check)(const Request&);
  };
  // A few rows depend on position: "--help" is accepted although "--bogus" follows it, and
  // "--version" takes effect even after the operands "1 m".
  const Case cases[] = {
      {"value and unit", {"1", "mile"},
       [](const Request& r) {
         EXPECT_EQ(Action::Convert, r.action);
         EXPECT_EQ("1", r.value);
         EXPECT_EQ("mile", r.unit);
         // The optionals are tested for being set, not for their value, so a default of 0 decimals
         // stored by the parser would fail here too.
         EXPECT_FALSE(!r.to.empty() || r.json || r.decimals || r.scientific ||
                      r.trailingZeroes || r.pattern || r.configDir || r.userConfig ||
                      r.unbuffered || r.Batch());
       }},
      {"a unit of several words", {"1", "nautical", "miles"},
       [](const Request& r) { EXPECT_EQ("nautical miles", r.unit); }},
      {"a negative value is no option", {"-40", "F"},
       [](const Request& r) { EXPECT_EQ("-40", r.value); }},
      {"a negative fraction", {"-.5", "m"}, [](const Request& r) { EXPECT_EQ("-.5", r.value); }},
      {"options after the operands", {"72", "F", "--to", "C", "--json"},
       [](const Request& r) {
         EXPECT_EQ("F", r.unit);
         EXPECT_EQ(std::vector<std::string>{"C"}, r.to);
         EXPECT_TRUE(r.json);
       }},
      {"option values after =", {"--to=km", "--decimals=3", "--config-dir=/etc", "1", "mi"},
       [](const Request& r) {
         EXPECT_EQ(std::vector<std::string>{"km"}, r.to);
         // The fallback -1 lies outside the accepted 0 to 10, so an option that was left unset
         // cannot pass for a number.
         EXPECT_EQ(3, r.decimals.value_or(-1));
         EXPECT_EQ("/etc", r.configDir.value_or(""));
       }},
      {"display options", {"--decimals", "0", "--scientific", "--no-trailing-zeroes", "1", "m"},
       [](const Request& r) {
         EXPECT_EQ(0, r.decimals.value_or(-1));
         // The fallback is the opposite of the expected value. An unset option would give false
         // here and fail, which a plain comparison with the same default would hide.
         EXPECT_EQ(true, r.scientific.value_or(false));
         EXPECT_EQ(false, r.trailingZeroes.value_or(true));
       }},
      {"the last of two opposite options wins",
       {"--scientific", "--no-scientific", "--no-trailing-zeroes", "--trailing-zeroes", "1", "m"},
       [](const Request& r) {
         // The two pairs run in opposite directions, on then off and off then on, so a parser that
         // favoured one polarity would fail one of them.
         EXPECT_EQ(false, r.scientific.value_or(true));
         EXPECT_EQ(true, r.trailingZeroes.value_or(false));
       }},
      {"ten decimals", {"--decimals", "10", "1", "m"},
       [](const Request& r) { EXPECT_EQ(10, r.decimals.value_or(-1)); }},
      {"a pattern of any text", {"--pattern", "0.0##E-", "1", "m"},
       [](const Request& r) { EXPECT_EQ("0.0##E-", r.pattern.value_or("")); }},
      {"an empty pattern", {"--pattern=", "1", "m"},
       [](const Request& r) { EXPECT_EQ("", r.pattern.value_or("unset")); }},
      {"after --, an option-like operand", {"--", "-x", "--json"},
       [](const Request& r) {
         EXPECT_EQ("-x", r.value);
         EXPECT_EQ("--json", r.unit);
         // "--json" was taken as the unit, so it must not also have switched the flag on.
         EXPECT_FALSE(r.json);
       }},
      {"--to more than once, in order", {"1", "mi", "--to", "km", "--to=ft", "--to", "km"},
       [](const Request& r) { EXPECT_EQ((std::vector<std::string>{"km", "ft", "km"}), r.to); }},
      {"a value glued to its unit", {"5ft", "--to", "m"},
       [](const Request& r) {
         EXPECT_EQ("5", r.value);
         EXPECT_EQ("ft", r.unit);
       }},
      {"a negative value glued to a symbol beyond ASCII", {"-40°C"},
       [](const Request& r) {
         // In UTF-8 the degree sign takes two bytes, and both must stay with the unit when the
         // operand is split.
         EXPECT_EQ("-40", r.value);
         EXPECT_EQ("°C", r.unit);
       }},
      {"an exponent glued to its unit", {"1.5e3m"},
       [](const Request& r) {
         // The "e" belongs to the number because a digit follows it, so the split comes after
         // "1.5e3". In "5em" no digit follows, and the split comes before the "e".
         EXPECT_EQ("1.5e3", r.value);
         EXPECT_EQ("m", r.unit);
       }},
      {"an exponent marker without digits is the unit's", {"5em"},
       [](const Request& r) {
         EXPECT_EQ("5", r.value);
         EXPECT_EQ("em", r.unit);
       }},
      {"a glued value with a unit after it stays whole", {"5ft", "lb"},
       [](const Request& r) {
         // Splitting is for a lone operand. With a second one present the first is kept as the
         // value unchanged, even though "5ft" is not a number.
         EXPECT_EQ("5ft", r.value);
         EXPECT_EQ("lb", r.unit);
       }},
      {"values from standard input", {"-", "miles", "--to", "km", "--unbuffered"},
       [](const Request& r) {
         EXPECT_TRUE(r.Batch());
         EXPECT_EQ("miles", r.unit);
         EXPECT_TRUE(r.unbuffered);
       }},
      {"values and units from standard input", {"-"},
       [](const Request& r) {
         EXPECT_TRUE(r.Batch());
         // An empty unit is accepted with "-", whereas "12" without a unit is refused.
         EXPECT_EQ("", r.unit);
       }},
      {"the user's configuration directory", {"--user-config", "--user-config", "1", "m"},
       [](const Request& r) {
         EXPECT_TRUE(r.userConfig);
         // Repeating the flag is harmless, but the directory must stay unset, since naming both
         // places is an error.
         EXPECT_FALSE(r.configDir);
       }},
      {"list", {"--list"}, [](const Request& r) { EXPECT_EQ(Action::List, r.action); }},
      {"the names of one quantity", {"--list-names", "nautical", "miles"},
       [](const Request& r) {
         EXPECT_EQ(Action::ListNames, r.action);
         // Here the operands are joined into the unit and no value is needed. Plain "--list"
         // refuses operands.
         EXPECT_EQ("nautical miles", r.unit);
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
    const auto parsed = Parse(c.args);
    const Request* request = std::get_if<Request>(&parsed);
    // The message is streamed when the assertion fails, and then the variant does hold the error.
    // Evaluated on success, std::get would throw.
    ASSERT_NE(request, nullptr) << std::get<UsageError>(parsed).message;
    c.check(*request);
  }
}

TEST(ArgumentsTest, RefusesWhatCannotRunAndSaysWhy) {
  struct Case {
    const char* name;
    std::vector<std::string_view> args;
    const char* message;
  };
  // The rows sit just past what the other test accepts: 10 decimals pass there and 11 fail here.
  // "+2" is refused although it denotes a whole number, a blank "--to" counts as empty, and a good
  // first "--to" does not excuse an empty second one.
  const Case cases[] = {
      {"nothing", {}, "missing VALUE and UNIT; usage: quantora-convert [OPTION]... VALUE UNIT"},
      {"no unit", {"12"}, "missing UNIT after the value \"12\""},
      {"no unit after a decimal comma", {"1,5"}, "missing UNIT after the value \"1,5\""},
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
      {"pattern and decimals", {"--pattern", "0.0", "--decimals", "2", "1", "m"},
       "--pattern gives the whole display pattern; it cannot be combined with --decimals, "
       "--scientific or --no-trailing-zeroes"},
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
    // The pointer refers into the local variant, so that result must be kept in a named variable
    // while the error is read.
    const UsageError* error = std::get_if<UsageError>(&parsed);
    ASSERT_NE(error, nullptr);
    // The whole text is compared, so rewording a message in the parser means changing its row
    // here.
    EXPECT_EQ(c.message, error->message);
  }
}

}  // namespace
}  // namespace cli
