// quantora-convert with "-" for VALUE, spawned with a stream on its standard input as a
// pipeline would give it: each line's output in order and aligned with the input, errors
// as "line N: ...", the worst status, JSON Lines, and the same numbers one-value runs
// print.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/RunProgram.h"
#include "support/Files.h"

namespace {

using cli_testing::ProgramResult;
using cli_testing::RunConvert;
using testing_support::TemporaryDirectory;
using testing_support::WriteFile;

// Runs the built program with `input` as its whole standard input, by way of a regular file, so
// the stream ends right after the last byte of `input`. The result keeps output, errors and status
// apart. A test with a very long input passes its own `timeout` in place of the 30 seconds.
ProgramResult RunWithInput(const std::vector<std::string>& args, const std::string& input,
                           std::chrono::seconds timeout = std::chrono::seconds(30)) {
  // Declared before the options and the file, so it is destroyed only after RunProgram has
  // returned and the result is built; the program needs the input file and its working directory
  // until then.
  TemporaryDirectory here("quantora-batch");
  const std::filesystem::path file = here.Path() / "input";
  WriteFile(file, input);
  testing_support::RunOptions options;
  options.directory = here.Path();
  // An empty configuration home keeps the settings of whoever runs the tests out of it: the
  // expected texts, such as 1.60934, rest on the default pattern of five decimals.
  options.environment = cli_testing::EnvironmentWithConfigHome(cli_testing::EmptyConfigHome());
  options.standardInput = file;
  options.timeout = timeout;
  return cli_testing::RunProgram(cli_testing::ConvertProgram(), args, options);
}

// Splits at line ends, so that output can be compared by line number. "a\n\nb\n" gives "a", "" and
// "b": blank lines keep their place, and the final line end adds no empty line. Empty text gives
// no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  // `end` is set in the condition and `at` steps just past it. After a final line end `at` equals
  // the size, where find gives npos and the loop stops.
  for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(text.substr(at, end - at));
  // Text left after the last line end is kept but marked, so output that lacks its final line end
  // cannot pass for a complete line.
  if (at < text.size()) lines.push_back(text.substr(at) + "<no line end>");
  return lines;
}

// A table of whole runs. The status is the worst of the lines': 1 when a result is out of range, 2
// when a line cannot be run, whichever comes first. A bad line still prints its empty line, one
// for each --to, which keeps output and input aligned. Mistakes in the command line itself are
// reported once, without a line number, and nothing is printed.
TEST(BatchTest, EachLineGivesItsOutputInOrderAndBadLinesKeepTheirPlace) {
  // `out` and `error` are compared whole, so the program's name before a message and the line end
  // after it belong in the expected text.
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string out;
    std::string error;
  };
  // Shared by the cases that end in this message. It is a plain pointer, hence the std::string
  // around it where it is joined to literals below.
  const char* unknown =
      "unknown unit \"xyzzy\"; quantora-convert --list shows every unit and its names";
  // The long lines sit on either side of the limit: "1 " and 65534 letters make 65536 bytes, which
  // are read and fail as an unknown unit, while one letter more is refused for its length. The
  // carriage return of a CR LF end is not counted. The byte order mark is a literal of its own
  // before the digit, because a hex escape would otherwise take the digit in as part of its
  // number.
  const Case cases[] = {
      {"values only, the UNIT of the command line", {"-", "miles", "--to", "km"},
       "1\n2.5\n-3\n1e3\n", 0, "1.60934\n4.02336\n-4.82803\n1609.34400\n", ""},
      {"VALUE UNIT lines", {"-", "--to", "km"}, "1 mile\n5280 ft\n  1\tnmi  \n", 0,
       "1.60934\n1.60934\n1.85324\n", ""},
      {"a line's unit before the command line's", {"-", "miles", "--to", "km"}, "1\n1000 m\n", 0,
       "1.60934\n1.00000\n", ""},
      {"values glued to units", {"-", "--to", "m"}, "5ft\n1.5e3m\n2 km\n", 0,
       "1.52400\n1500\n2000.00000\n", ""},
      {"a prefixed unit", {"-", "hPa", "--to", "atm"}, "1013.25\n", 0, "1.00000\n", ""},
      {"blank lines", {"-", "mi", "--to", "km"}, "1\n\n  \n2\n", 0,
       "1.60934\n\n\n3.21869\n", ""},
      {"bad lines in the middle", {"-", "mi", "--to", "km"}, "1\nabc\n2 xyzzy\n3\n", 2,
       "1.60934\n\n\n4.82803\n",
       "quantora-convert: line 2: \"abc\" is not a number\n"
       "quantora-convert: line 3: " + std::string(unknown) + "\n"},
      {"a line without a unit", {"-", "--to", "km"}, "5\n", 2, "\n",
       "quantora-convert: line 1: missing UNIT after the value \"5\"\n"},
      {"a unit of another quantity", {"-", "--to", "km"}, "1 kg\n", 2, "\n",
       "quantora-convert: line 1: cannot convert Kilograms (Mass) to Kilometers (Length): not "
       "the same quantity\n"},
      {"a result out of range, then the worst status", {"-", "ly", "--to", "in"},
       "1E308\n1\nx\n", 2, "Overflow\n372462598425000000.00000\n\n",
       "quantora-convert: line 1: beyond the range of numbers, shown as Overflow: Inches\n"
       "quantora-convert: line 3: \"x\" is not a number\n"},
      {"a line that cannot run, then one out of range: the worst status", {"-", "ly", "--to", "in"},
       "x\n1E308\n", 2, "\nOverflow\n",
       "quantora-convert: line 1: \"x\" is not a number\n"
       "quantora-convert: line 2: beyond the range of numbers, shown as Overflow: Inches\n"},
      {"only out of range", {"-", "ly", "--to", "in"}, "1E308\n", 1, "Overflow\n",
       "quantora-convert: line 1: beyond the range of numbers, shown as Overflow: Inches\n"},
      {"a last line without a line break", {"-", "mi", "--to", "km"}, "1\n2", 0,
       "1.60934\n3.21869\n", ""},
      {"CR LF line ends", {"-", "mi", "--to", "km"}, "1\r\n2 km\r\n\r\n3", 0,
       "1.60934\n2\n\n4.82803\n", ""},
      {"a byte order mark before the first line", {"-", "mi", "--to", "km"}, "\xEF\xBB\xBF" "1\n",
       0, "1.60934\n", ""},
      {"a byte order mark later is no line's start", {"-", "mi", "--to", "km"},
       "\xEF\xBB\xBF" "1\n\xEF\xBB\xBF" "2\n", 2, "1.60934\n\n",
       "quantora-convert: line 2: \"\xEF\xBB\xBF" "2\" is not a number\n"},
      {"--to twice: two lines a value, two empty ones for a bad line",
       {"-", "mi", "--to", "km", "--to", "ft"}, "1\nabc\n\n2\n", 2,
       "1.60934\n5280.00000\n\n\n\n\n3.21869\n10560.00000\n",
       "quantora-convert: line 2: \"abc\" is not a number\n"},
      {"a table for each line", {"-", "K"}, "0\n", 0,
       "Temperature, from 0 Kelvin:\n  Centigrade  -273.15000\n  Kelvin         0\n"
       "  Fahrenheit  -459.67000\n  Rankine        0.00000\n", ""},
      {"tables a blank line apart, a blank or bad line's place kept", {"-", "K"}, "0\n\nx\n1 R\n", 2,
       "Temperature, from 0 Kelvin:\n  Centigrade  -273.15000\n  Kelvin         0\n"
       "  Fahrenheit  -459.67000\n  Rankine        0.00000\n"
       "\n\n\n"
       "Temperature, from 1 Rankine:\n  Centigrade  -272.59444\n  Kelvin         0.55556\n"
       "  Fahrenheit  -458.67000\n  Rankine        1\n",
       "quantora-convert: line 3: \"x\" is not a number\n"},
      {"the forms of the command line", {"-", "--to", "cm"}, "5 ft 3 in\n5'3\"\n1 square feet\n", 2,
       "160.02000\n160.02000\n\n",
       "quantora-convert: line 3: cannot convert Square feet (Area) to Centimeters (Length): not "
       "the same quantity\n"},
      {"a line naming the unit it wants, with no --to", {"-"}, "10 lbs to kg\n11 st in kg\n", 0,
       "4.53592\n\n69.85322\n", ""},
      {"the unit wanted after the UNIT", {"-", "lb", "to", "kg"}, "10\n11 st\n", 0,
       "4.53592\n69.85322\n", ""},
      {"a line's own unit wanted beside --to", {"-", "--to", "kg"}, "1 lb to g\n2 lb\n", 2,
       "\n0.90718\n",
       "quantora-convert: line 1: the command line names the units wanted of every line; a line "
       "cannot add its own\n"},
      {"an empty stream", {"-", "mi", "--to", "km"}, "", 0, "", ""},
      {"a UNIT that names no unit, said once", {"-", "xyzzy", "--to", "km"}, "1\n2\n", 2, "",
       "quantora-convert: " + std::string(unknown) + "\n"},
      {"a --to that names no unit, said once", {"-", "--to", "MM"}, "1 m\n", 2, "",
       "quantora-convert: unknown unit \"MM\": symbols keep their letter case; did you mean "
       "\"mm\" (Millimeters, Length) or \"Mm\" (megameter, Length)?\n"},
      {"a UNIT and a --to of two quantities, said once", {"-", "kg", "--to", "km"}, "1\n", 2, "",
       "quantora-convert: cannot convert Kilograms (Mass) to Kilometers (Length): not the same "
       "quantity\n"},
      {"a line longer than any unit", {"-", "mi", "--to", "km"},
       "1 " + std::string(70000, 'x') + "\n2\n", 2, "\n3.21869\n",
       "quantora-convert: line 1: longer than 65536 bytes\n"},
      {"a line of 65536 bytes and its carriage return", {"-", "--to", "km"},
       "1 " + std::string(65534, 'x') + "\r\n2 " + std::string(65535, 'x') + "\r\n3 mi\r\n", 2,
       "\n\n4.82803\n",
       "quantora-convert: line 1: unknown unit \"" + std::string(40, 'x') +
           "...\"; quantora-convert --list shows every unit and its names\n"
           "quantora-convert: line 2: longer than 65536 bytes\n"},
      {"lines of 65536 bytes and one more", {"-", "--to", "km"},
       "1 " + std::string(65534, 'x') + "\n2 " + std::string(65535, 'x') + "\n3 mi", 2,
       "\n\n4.82803\n",
       "quantora-convert: line 1: unknown unit \"" + std::string(40, 'x') +
           "...\"; quantora-convert --list shows every unit and its names\n"
           "quantora-convert: line 2: longer than 65536 bytes\n"},
      {"a long line that ends the input", {"-", "mi", "--to", "km"},
       "1\n" + std::string(200000, '7'), 2, "1.60934\n\n",
       "quantora-convert: line 2: longer than 65536 bytes\n"},
      {"a control character in a line", {"-", "--to", "km"}, "1 m\x1b[2J\n", 2, "\n",
       "quantora-convert: line 1: unknown unit \"m?[2J\"; quantora-convert --list shows every "
       "unit and its names\n"},
  };
  // One spawned program per case. The checks are EXPECTs, so a failing case is reported under its
  // name and the later ones still run.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramResult run = RunWithInput(c.args, c.input);
    EXPECT_EQ(c.status, run.status) << run.error;
    EXPECT_EQ(c.out, run.out);
    EXPECT_EQ(c.error, run.error);
  }
}

// One object a line; a blank line an empty object, a bad one an object with its error.
TEST(BatchTest, JsonLinesHoldTheObjectOfEachOneValueRun) {
  // Four lines for four kinds of object: a plain value, a blank line, a value that is no number,
  // and a line with its own unit. The third makes the status 2.
  const ProgramResult run =
      RunWithInput({"--json", "-", "mi", "--to", "km", "--to", "ft"}, "1\n\nabc\n2 km\n");
  EXPECT_EQ(2, run.status);
  const std::vector<std::string> lines = Lines(run.out);
  // Must stop the test on a mismatch, as the lines are indexed from 0 to 3 below.
  ASSERT_EQ(4u, lines.size()) << run.out;

  // The one-value run's object, on one line.
  std::string one = RunConvert({"--json", "1", "mi", "--to", "km", "--to", "ft"}).out;
  // A one-value run puts its results on lines of their own, indented by two spaces. Each turn
  // swaps one such break for a single blank, so the text has one fewer and the loop ends.
  for (std::size_t at; (at = one.find("\n  ")) != std::string::npos;) one.replace(at, 3, " ");
  // The break before the closing brackets goes without a blank. Were it absent, find would give
  // npos and replace would throw, which also fails the test.
  one.replace(one.find("\n]}"), 3, "]}");
  // `one` still has its final line end, which Lines took off lines[0].
  EXPECT_EQ(one, lines[0] + "\n");
  EXPECT_EQ("{}", lines[1]);
  EXPECT_EQ("{\"line\": 3, \"error\": \"\\\"abc\\\" is not a number\"}", lines[2]);
  // Only the start is compared, up to the name of the second result. Kilometers is both the line's
  // unit and a wanted one, so its text is "2" as typed, not 2.00000.
  EXPECT_EQ(0u, lines[3].find("{\"quantity\": \"Length\", \"unit\": \"Kilometers\", \"input\": "
                              "\"2\", \"results\": [ {\"unit\": \"Kilometers\", \"text\": \"2\", "
                              "\"value\": 2}, {\"unit\": \"Feet\", "))
      << lines[3];
  // This also catches a missing final line end, since the mark Lines adds ends in ">" and not in a
  // brace.
  for (const std::string& line : lines) {
    EXPECT_EQ('{', line.front());
    EXPECT_EQ('}', line.back());
  }
}

// A million lines: as many outputs, each the text a one-value run prints for its line.
TEST(BatchTest, AMillionLinesGiveAMillionOutputsAsOneValueRunsWould) {
  constexpr int kLines = 1000000;
  std::string input;
  // Enough room to build the text without growing: one line in seven has an exponent and takes at
  // most 13 bytes, as "-999.999e-15" with its line end does; the others take at most 9.
  input.reserve(kLines * 12);
  std::vector<std::string> values;
  for (int i = 0; i < kLines; ++i) {
    // Values of every size and sign, some with exponents; every 1000th kept to compare.
    char text[32];
    // Both formats get the same three numbers, and the one without an exponent ignores the last.
    // For i = 1001, a multiple of 7, the text is "-1.001e-6": odd, so negative, and 1001 % 31 - 15
    // is -6. Below i = 1000 the whole part is 0 and the sign is lost.
    const int length = std::snprintf(text, sizeof text, i % 7 == 0 ? "%d.%03de%d" : "%d.%03d",
                                     (i % 2 == 0 ? 1 : -1) * (i / 1000), i % 1000, i % 31 - 15);
    input.append(text, static_cast<std::size_t>(length));
    input += '\n';
    if (i % 50000 == 0) values.emplace_back(text, static_cast<std::size_t>(length));
  }
  const std::vector<std::string> args = {"-", "nmi", "--to", "km"};
  const ProgramResult run = RunWithInput(args, input, std::chrono::seconds(55));
  // Checked first, so that a run cut off by the time limit is reported as that and not as missing
  // lines.
  ASSERT_FALSE(run.timedOut);
  // A million bad lines would give a million messages; the first 200 characters are enough to show
  // what went wrong, and to prove that there was no error at all.
  EXPECT_EQ(0, run.status) << run.error.substr(0, 200);
  EXPECT_EQ("", run.error.substr(0, 200));
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(static_cast<std::size_t>(kLines), lines.size());
  for (std::size_t n = 0; n < values.size(); ++n) {
    SCOPED_TRACE(values[n]);
    EXPECT_EQ(RunConvert({"--to", "km", "--", values[n], "nmi"}).out, lines[n * 50000] + "\n");
  }
}

}  // namespace
