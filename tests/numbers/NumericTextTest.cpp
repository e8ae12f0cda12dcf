/*
 * Checks the conversions between text and double: reading a number from the start of a text or
 * from a whole text, measuring its length, and writing a double as fifteen-digit general text or
 * through a pattern. Tables of named cases pin down single results, and seeded random loops
 * compare the functions with each other and with a rounding done by the standard library. Doubles
 * are compared by bit pattern through one shared helper, so signed zeroes and NaN count as results
 * too. The length-converter cases send a value out as general text and read it back before
 * formatting, which ties the writer, the parser and the pattern formatter together. The last test
 * runs the same functions under a decimal-comma locale and puts the former process locale back
 * after its checks.
 */
#include "numbers/NumericText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "support/Deadline.h"
#include "support/Files.h"

namespace numbers {
namespace {

using namespace std::string_literals;

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Equal as doubles go, with NaN equal to NaN and 0 different from -0.
::testing::AssertionResult SameDouble(double expected, double actual) {
  // NaN is unequal to everything, itself included, and can carry different bits, so two NaNs are
  // matched here before the bits are compared.
  if (std::isnan(expected) && std::isnan(actual)) return ::testing::AssertionSuccess();
  // Comparing bits keeps 0 and -0 apart, which == would call equal. Without this, a lost sign in a
  // case such as "-1E-400" would go unnoticed.
  if (std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(actual)) {
    return ::testing::AssertionSuccess();
  }
  // Neighbouring doubles can share the same fifteen digits, so the hexadecimal form is printed as
  // well to show the difference. The hexfloat setting stays on the stream and therefore covers the
  // actual value too, until defaultfloat ends it.
  return ::testing::AssertionFailure() << "expected " << GeneralText(expected) << " ("
                                       << std::hexfloat << expected << "), got "
                                       << GeneralText(actual) << " (" << actual << ")"
                                       << std::defaultfloat;
}

// x rounded to 15 significant digits, worked out independently of the code under test.
double RoundedTo15Digits(double x) {
  char text[64];
  // One digit before the point and 14 after it make the fifteen significant digits. The longest
  // result, such as -1.79769313486232e+308, takes 22 characters, so the buffer has ample room and
  // the error code needs no check.
  const auto written = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, 14);
  double value = 0;
  const auto read = std::from_chars(text, written.ptr, value);
  // On a range error from_chars leaves value untouched, so without this branch the result would be
  // 0. The largest double is about 1.7976931348623157E308; rounded to 1.79769313486232E308 it lies
  // beyond the range.
  if (read.ec == std::errc::result_out_of_range) {
    // Only the largest doubles can round out of range.
    return std::signbit(x) ? -kInf : kInf;
  }
  return value;
}

// What a converter box shows: the hub value travels as its general text.
double ThroughHub(double toHubResult) { return ParseNumber(GeneralText(toHubResult)); }

// ---------------------------------------------------------------------------------------
// ParseNumber

TEST(ParseNumberTest, ReadsTheLeadingNumber) {
  struct Case {
    const char* name;
    std::string text;
    double expected;
  };
  // The rows fix where a number ends and what is returned when there is none. An exponent counts
  // if at least one digit follows its marker: "12E+" gives 12, while "12E-5." gives 12 * 10^-5 =
  // 0.00012 and stops at the second point. Text without a leading number gives 0, whereas the
  // words GeneralText writes for infinity and NaN are read back, with exact case. Results too
  // large become infinity and results too small become a zero that keeps the sign.
  const Case cases[] = {
      {"integer", "63360", 63360},
      {"no integer digits", ".5", 0.5},
      {"no fraction digits", "5.", 5},
      {"exponent", "2E12", 2e12},
      {"small e", "1e3", 1000},
      {"exponent marker without digits", "12E.", 12},
      {"exponent sign without digits", "12E+", 12},
      {"exponent marker then letter", "12e-x", 12},
      {"stops at a letter", "12abc", 12},
      {"stops at a second point", "12E-5.", 0.00012},
      {"empty", "", 0},
      {"blank", " ", 0},
      {"letters", "abc", 0},
      {"leading blanks and tab", "  \t-3.25", -3.25},
      {"plus sign", "+7", 7},
      {"leading zeroes", "007", 7},
      {"more than 17 digits", "1.234567890123456789", 1.234567890123456789},
      {"sign alone", "-", 0},
      {"sign and point", "+.", 0},
      {"point alone", ".", 0},
      {"point then exponent", ".E5", 0},
      {"blank inside a number ends it", "1 000", 1},
      {"blank after the sign", "- 5", 0},
      {"line end is not a blank", "\n5", 0},
      {"hexadecimal is not a number form", "0x1p3", 0},
      {"inf is not a number form", "inf", 0},
      {"nan is not a number form", "nan", 0},
      {"comma is not a decimal mark", "1,5", 1},
      {"general text in exponent form", "1.21483385827E+18", 1.21483385827e18},
      {"negative exponent", "1.15740740740741E-05", 1.15740740740741e-05},
      {"smallest subnormal", "4.94065645841247E-324", std::numeric_limits<double>::denorm_min()},
      {"largest double", "1.7976931348623157E308", std::numeric_limits<double>::max()},
      {"overflow", "1E400", kInf},
      {"negative overflow", "-1E400", -kInf},
      {"rounds past the largest double", "1.79769313486232E+308", kInf},
      {"underflow", "1E-400", 0},
      {"negative underflow", "-1E-400", -0.0},
      {"huge exponent", "1E99999999999999999999999999", kInf},
      {"huge negative exponent", "1E-99999999999999999999999999", 0},
      {"zero with huge exponent", "0E99999999999999999999999999", 0},
      {"negative zero", "-0", -0.0},
      {"overflow text", "Overflow", kInf},
      {"negative overflow text", "-Overflow", -kInf},
      {"positive overflow text", "+Overflow", kInf},
      {"overflow text after blanks", "  Overflow", kInf},
      {"overflow text, rest ignored", "Overflowing", kInf},
      {"undefined text", " Undefined", kNaN},
      {"overflow text in other case", "overflow", 0},
      {"negative undefined is no text of ours", "-Undefined", 0},
  };
  for (const Case& c : cases) {
    // The trace adds the row's name to a failure message. EXPECT rather than ASSERT lets the
    // remaining rows run after one has failed.
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(SameDouble(c.expected, ParseNumber(c.text))) << '"' << c.text << '"';
  }
}

TEST(ParseNumberTest, ReadsNumbersOfAMillionDigitsExactly) {
  const std::string millionOnes(1'000'000, '1');
  const std::string millionZeroes(1'000'000, '0');
  struct Case {
    const char* name;
    std::string text;
    double expected;
  };
  // Range must be judged from digits and exponent together. A 1 with a million zeroes is far
  // beyond a double, yet E-1000000 brings it back to exactly 1, so neither a large digit count nor
  // a large exponent may decide alone. In the last row the 1000 zeroes and the final 1 stand
  // before the point, and E-1001 moves them behind it, which gives the same value just above the
  // halfway point as the row before.
  const Case cases[] = {
      {"integer beyond range", millionOnes, kInf},
      {"fraction below range", "0." + millionZeroes + "1", 0},
      {"point far to the right, exponent brings it back", "1" + millionZeroes + "E-1000000", 1},
      {"point far to the left, exponent brings it back",
       "0." + std::string(999'999, '0') + "1E1000000", 1},
      {"many leading zeroes", millionZeroes + "42", 42},
      {"many trailing fraction digits", "0.5" + millionOnes, 0.5111111111111111},
      // 2^53 + 1 lies halfway between two doubles: only a nonzero digit far beyond the
      // first 800 decides that it rounds up.
      {"halfway case", "9007199254740993", 9007199254740992.0},
      {"halfway case decided by a far digit",
       "9007199254740993." + std::string(1000, '0') + "1", 9007199254740994.0},
      {"halfway case decided by a far integer digit",
       "9007199254740993" + std::string(1000, '0') + "1E-1001", 9007199254740994.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(SameDouble(c.expected, ParseNumber(c.text)));
  }
}

// The number ends at the blank; what follows it is never read as part of it (how little
// of the text a read touches, bench/LargeInputBench times).
TEST(ParseNumberTest, ReadsTheNumberAtTheStartOfAMegabyteText) {
  std::string text = "3.5 ";
  text.append(1 << 20, '7');
  double sum = 0;
  EXPECT_TRUE(testing_support::EndsWithinHangDeadline([&] {
    // Each call gets the whole text of more than a megabyte. A parser that scanned or copied it to
    // the end would go through over a billion characters in these thousand rounds.
    for (int i = 0; i < 1000; ++i) sum += ParseNumber(text);
  }));
  // Exact comparison is sound here: 1000 * 3.5 = 3500, and every partial sum is a small multiple
  // of 0.5, which a double holds without rounding.
  EXPECT_EQ(3500, sum);
}

// ---------------------------------------------------------------------------------------
// ParseWholeNumber

TEST(ParseWholeNumberTest, TakesATextThatIsANumberThroughAndThrough) {
  struct Case {
    const char* name;
    const char* text;
    double expected;
  };
  // Blanks and tabs may surround the number on both sides. Being out of range is no reason to
  // refuse: "1E400" is well formed and yields infinity, and "-1E-400" yields -0.
  const Case cases[] = {
      {"digits", "63360", 63360},
      {"blanks around", " \t 2.5 \t", 2.5},
      {"leading zeroes", "007", 7},
      {"point first", ".5", 0.5},
      {"point last", "5.", 5},
      {"plus sign", "+3", 3},
      {"minus sign and point", "-.25", -0.25},
      {"exponent", "1e3", 1000},
      {"signed exponent", "12E-5", 0.00012},
      {"more than fifteen digits, read as ParseNumber reads them", "1.234567890123456789",
       1.234567890123456789},
      {"beyond the range of a double", "1E400", kInf},
      {"below the range of a double", "-1E-400", -0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<double> value = ParseWholeNumber(c.text);
    // ASSERT leaves the test when there is no value, because the lines below dereference the
    // optional.
    ASSERT_TRUE(value.has_value()) << '"' << c.text << '"';
    EXPECT_TRUE(SameDouble(c.expected, *value));
    // Wherever the strict reader accepts a text it must agree with ParseNumber to the last bit, so
    // a change to the rounding of one has to reach the other.
    EXPECT_TRUE(SameDouble(ParseNumber(c.text), *value));
  }
}

TEST(ParseWholeNumberTest, RefusesATextWithAnythingBesidesTheNumber) {
  struct Case {
    const char* name;
    const char* text;
  };
  // Several of these texts do give a value in ParseNumber, which ignores what follows the number:
  // "12abc" reads as 12 there and "1,5" as 1. Here leftover characters mean no value at all. The
  // words for overflow and undefined are refused as well, although ParseNumber reads them as
  // infinity and NaN.
  const Case cases[] = {
      {"empty", ""},
      {"blanks only", "  "},
      {"letters", "abc"},
      {"decimal comma", "1,5"},
      {"letters after the number", "12abc"},
      {"a second number", "1 2"},
      {"a bare exponent marker", "12E"},
      {"an exponent marker and a point", "12E."},
      {"an exponent sign without digits", "12E-"},
      {"a point after the exponent", "12E-5."},
      {"a point alone", "."},
      {"a sign alone", "-"},
      {"two signs", "+-1"},
      {"the overflow text", "Overflow"},
      {"the undefined text", "Undefined"},
      {"a line break after the number", "5\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ParseWholeNumber(c.text).has_value()) << '"' << c.text << '"';
  }
  // This case stands outside the table because a const char* text would end at the NUL and arrive
  // as a plain "5". The std::string keeps both characters.
  EXPECT_FALSE(ParseWholeNumber("5"s + '\0').has_value()) << "a NUL after the number";
}

TEST(ParseWholeNumberTest, ReadsAMegabyteNumberAndRefusesAMegabyteTail) {
  const std::string digits(1 << 20, '1');
  // A refused text turns into 0 through value_or, which differs from both infinity and 0.5, so a
  // wrong refusal fails this check and the next one.
  EXPECT_TRUE(SameDouble(kInf, ParseWholeNumber(digits).value_or(0)));
  EXPECT_TRUE(SameDouble(0.5, ParseWholeNumber("0.5" + std::string(1 << 20, '0')).value_or(0)));
  // The x comes after a megabyte of blanks that would be acceptable at the end of a number, so the
  // reader has to look past all of them before it may accept.
  EXPECT_FALSE(ParseWholeNumber("1" + std::string(1 << 20, ' ') + "x").has_value());
}

// ---------------------------------------------------------------------------------------
// GeneralText

TEST(NumberLengthTest, MeasuresTheLeadingNumberByParseNumbersRules) {
  struct Case {
    const char* text;
    std::size_t length;
  };
  // The length counts leading blanks, so "  7 ft" gives 3: two blanks and the digit. An e belongs
  // to the number when exponent digits follow, as in "1.5e3m" with 5, while "5em" stops after the
  // 5. "Overflow" has length 0 even though ParseNumber gives it a value, since it holds no digits.
  const Case cases[] = {
      {"12.5kg", 4},  {"1.5e3m", 5},   {"5em", 1},    {"5E", 1},     {"2E+", 1},
      {"-40°C", 3},   {"  7 ft", 3},   {".5m", 2},    {"5.", 2},     {"1e-3s", 4},
      {"", 0},        {"abc", 0},      {"-", 0},      {".", 0},      {"Overflow", 0},
      {"12", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(c.length, numbers::NumberLength(c.text)) << c.text;
}

TEST(GeneralTextTest, WritesFifteenSignificantDigitsTheGeneralWay) {
  struct Case {
    const char* name;
    double value;
    const char* expected;
  };
  // The value is rounded to fifteen digits first, and the rounded value picks the form.
  // 999999999999999.5 becomes 10^15 and is written "1E+15"; sixteen nines after 0.0000 round up to
  // "0.0001", while fifteen nines stay below the border as "9.99999999999999E-05". Exponents have
  // a sign and at least two digits. Negative zero loses its sign, so that one value does not come
  // back unchanged.
  const Case cases[] = {
      {"integer", 63360, "63360"},
      {"fraction", 0.5, "0.5"},
      {"negative", -2, "-2"},
      {"zero", 0, "0"},
      {"negative zero", -0.0, "0"},
      {"exponent form from 1E15", (1 * 1.21483385827) * std::pow(10, 18), "1.21483385827E+18"},
      {"exponent form below 1E-4", 1.0 / 86400, "1.15740740740741E-05"},
      {"km to inches", 1.60934 * 39370.078740156, "63359.8425196827"},
      {"just below 1E15", 999999999999999, "999999999999999"},
      {"rounds up into exponent form", 999999999999999.5, "1E+15"},
      {"1E15", 1e15, "1E+15"},
      {"1E-4 is plain", 0.0001, "0.0001"},
      {"1E-5 is exponent form", 0.00001, "1E-05"},
      {"rounds up to 1E-4", 0.00009999999999999999, "0.0001"},
      {"fifteen nines stay", 0.0000999999999999999, "9.99999999999999E-05"},
      {"more digits than shown", 1.234567890123456789, "1.23456789012346"},
      {"binary noise hidden", 0.1 + 0.2, "0.3"},
      {"one-digit exponent padded", 1e-9, "1E-09"},
      {"two-digit exponent as it is", 1e-10, "1E-10"},
      {"positive two-digit exponent", 2.5e19, "2.5E+19"},
      {"three-digit exponent", 1e100, "1E+100"},
      {"negative in exponent form", -1.5e-7, "-1.5E-07"},
      {"smallest subnormal", std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
      {"largest double", std::numeric_limits<double>::max(), "1.79769313486232E+308"},
      {"ten", 10, "10"},
      {"plain with point", 123456.789, "123456.789"},
      {"fourteen places", 0.00012345678901234, "0.00012345678901234"},
      {"overflow", kInf, "Overflow"},
      {"negative overflow", -kInf, "-Overflow"},
      {"undefined", kNaN, "Undefined"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, GeneralText(c.value));
  }
}

TEST(GeneralTextTest, ParseNumberReadsBackTheValueRoundedToFifteenDigits) {
  // The fixed seed makes the engine deliver the same numbers in each run, so a failure can be
  // repeated.
  std::mt19937_64 random(20240601);
  // The range reaches past both ends of a double on purpose. 10^-330 underflows to 0, and a
  // mantissa near 10 times 10^308 overflows to infinity, so both outcomes can turn up in the loop.
  std::uniform_int_distribution<int> decade(-330, 308);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  for (int i = 0; i < 200000; ++i) {
    double x = 0;
    switch (i % 4) {
      case 0: {  // any finite bit pattern, subnormals included
        // Bit patterns of infinity and NaN are drawn again. All others are kept, which makes tiny
        // and huge magnitudes as likely as ordinary ones.
        do {
          x = std::bit_cast<double>(random());
        } while (!std::isfinite(x));
        break;
      }
      case 1:  // spread evenly over the decades
        x = mantissa(random) * std::pow(10.0, decade(random));
        break;
      case 2:  // whole numbers around the exponent-form border
        // The remainder has up to sixteen digits, so values fall on both sides of 10^15, and those
        // above it may need their last digit rounded away.
        x = static_cast<double>(random() % 10'000'000'000'000'000ULL);
        break;
      default:  // short decimal fractions
        // Gives 0 to 9999.999 in steps of 0.001, for example 1234500 / 1000 = 1234.5, where
        // trailing zeroes have to be dropped.
        x = static_cast<double>(random() % 10'000'000) / 1000.0;
        break;
    }
    if (random() & 1) x = -x;
    const std::string text = GeneralText(x);
    const double expected = RoundedTo15Digits(x);
    // The comparison with 0 holds for -0 as well. Such values are settled here because the text
    // "0" reads back as +0, which SameDouble would tell apart from -0.
    if (expected == 0) {  // negative zero is written "0"
      ASSERT_EQ("0", text);
      continue;
    }
    ASSERT_TRUE(SameDouble(expected, ParseNumber(text))) << text << " from " << std::hexfloat << x;
    if (std::isfinite(expected)) {
      // The form is judged on the rounded value rather than on x, since rounding can carry a
      // number across 1e-4 or 1e15.
      const bool exponentForm = std::fabs(expected) < 1e-4 || std::fabs(expected) >= 1e15;
      ASSERT_EQ(exponentForm, text.find('E') != std::string::npos) << text;
      // Without an E, find returns npos and substr keeps the whole text, so plain and exponent
      // forms go through the same check.
      const std::string mantissaText = text.substr(0, text.find('E'));
      // A trailing zero is wrong only after a point: "1.50" should have been "1.5", but the zeroes
      // of "1200" are part of the value.
      if (mantissaText.find('.') != std::string::npos) {
        ASSERT_NE('0', mantissaText.back()) << text;
        ASSERT_NE('.', mantissaText.back()) << text;
      }
    }
  }
}

// ---------------------------------------------------------------------------------------
// FormatWithPattern

struct PatternCase {
  const char* name;
  double value;
  // Kept as std::string rather than const char*, so a pattern may contain a NUL byte and be built
  // at run time with a megabyte of characters.
  std::string pattern;
  std::string expected;
};

// Takes a pair of pointers so that tables of different lengths can share the loop. The range is
// half open: end itself is not read.
void ExpectRenderings(const PatternCase* begin, const PatternCase* end) {
  for (const PatternCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->name);
    EXPECT_EQ(c->expected, FormatWithPattern(c->value, c->pattern)) << "pattern " << c->pattern;
  }
}

TEST(FormatWithPatternTest, RendersEveryPatternTheSettingsBuild) {
  // Rounding starts from the fifteen decimal digits, not from the binary value. 1.005 is stored
  // slightly below 1.005, yet its fifteen digits read 1.005, and the half goes away from zero to
  // "1.01". Places past the fifteenth digit are filled with zeroes, as in "123456789.1234570000".
  // A result that rounds to zero loses its minus sign. With an exponent, a mantissa that rounds up
  // to 10 is shifted: 9.6 under "0E-" becomes "1E1".
  const PatternCase cases[] = {
      {"0: rounds half away from zero", 2.5, "0", "3"},
      {"0: negative half", -1.5, "0", "-2"},
      {"0: rounds to zero, no sign", -0.4, "0", "0"},
      {"0: large", 1234567.89, "0", "1234568"},
      {"0E-: rounds the mantissa", 1500, "0E-", "2E3"},
      {"0E-: zero", 0, "0E-", "0E0"},
      {"0E-: renormalises", 9.6, "0E-", "1E1"},
      {"0E-: negative exponent", 0.00012, "0E-", "1E-4"},
      {"0.0: rounds", 1.25, "0.0", "1.3"},
      {"0.0: negative rounds to zero", -0.04, "0.0", "0.0"},
      {"0.0: half rounds up", 0.05, "0.0", "0.1"},
      {"0.0E-: small", 0.00012, "0.0E-", "1.2E-4"},
      {"0.0E-: large", 123456, "0.0E-", "1.2E5"},
      {"0.00: decimal rounding, not binary", 1.005, "0.00", "1.01"},
      {"0.00: negative", -2.345, "0.00", "-2.35"},
      {"0.0#: both places", 1.25, "0.0#", "1.25"},
      {"0.0#: drops a trailing zero", 1.5, "0.0#", "1.5"},
      {"0.0#: first place kept", 2, "0.0#", "2.0"},
      {"0.0#: rounds", 1.255, "0.0#", "1.26"},
      {"0.00000: whole", 5280, "0.00000", "5280.00000"},
      {"0.00000: third", 1.0 / 3, "0.00000", "0.33333"},
      {"0.00000: negative rounds to zero", -0.000001, "0.00000", "0.00000"},
      {"0.00000: negative rounds away", -0.000005, "0.00000", "-0.00001"},
      {"0.00000: carry into the integer", 9.999995, "0.00000", "10.00000"},
      {"0.00000: past the fifteenth digit", 1e20, "0.00000", "100000000000000000000.00000"},
      {"0.0####: short", 1.5, "0.0####", "1.5"},
      {"0.0####: whole", 2, "0.0####", "2.0"},
      {"0.0####: full", 1.0 / 3, "0.0####", "0.33333"},
      {"0.0####: rounds to zero", 0.000004, "0.0####", "0.0"},
      {"0.0####: rounds up to the last place", 0.000005, "0.0####", "0.00001"},
      {"0.00000E-: mantissa", 1500, "0.00000E-", "1.50000E3"},
      {"0.00000E-: zero", 0, "0.00000E-", "0.00000E0"},
      {"0.00000E-: negative small", -0.000123456789, "0.00000E-", "-1.23457E-4"},
      {"0.00000E-: renormalises", 9.999995, "0.00000E-", "1.00000E1"},
      {"0.00000E-: three-digit exponent", 1.5e-300, "0.00000E-", "1.50000E-300"},
      {"0.0####E-: short", 1500, "0.0####E-", "1.5E3"},
      {"0.0####E-: one", 1, "0.0####E-", "1.0E0"},
      {"0.0####E-: full", 123456, "0.0####E-", "1.23456E5"},
      {"0.0000000000: third", 1.0 / 3, "0.0000000000", "0.3333333333"},
      {"0.0000000000: two thirds", 2.0 / 3, "0.0000000000", "0.6666666667"},
      {"0.0000000000: below half the last place", 4e-11, "0.0000000000", "0.0000000000"},
      {"0.0000000000: half the last place", 5e-11, "0.0000000000", "0.0000000001"},
      {"0.0000000000: zeroes past the fifteenth digit", 123456789.123456789, "0.0000000000",
       "123456789.1234570000"},
      {"0.0#########: short", 0.1, "0.0#########", "0.1"},
      {"0.0#########: three places", 0.125, "0.0#########", "0.125"},
      {"0.00E-: brief example", 1500, "0.00E-", "1.50E3"},
      {"0.00E-: zero", 0, "0.00E-", "0.00E0"},
      {"0.00E-: negative zero", -0.0, "0.00E-", "0.00E0"},
      {"overflow", kInf, "0.00000", "Overflow"},
      {"negative overflow", -kInf, "0.00000E-", "-Overflow"},
      {"undefined", kNaN, "0.0##", "Undefined"},
  };
  ExpectRenderings(std::begin(cases), std::end(cases));

  const std::string largest = FormatWithPattern(std::numeric_limits<double>::max(), "0");
  // The largest double has 309 digits before the point: the fifteen significant ones and 294
  // zeroes.
  EXPECT_EQ("179769313486232" + std::string(294, '0'), largest);
}

TEST(FormatWithPatternTest, ReproducesTheLengthConverterResults) {
  // The hub unit is the inch. Each hub value is cut to fifteen digits by its trip through text
  // before it is divided by a unit's length in inches, and the expected digits below depend on
  // that.
  const double h1 = ThroughHub(1 * 63360.0);  // 1 mile
  const double h2 = ThroughHub(ParseNumber("1.60934") * 39370.078740156);  // 1.60934 km
  const double h3 = ParseNumber("12");                                     // 12 in, the hub
  const double h4 = ThroughHub((1 * 1.21483385827) * std::pow(10, 18));  // 1 parsec
  EXPECT_EQ("63359.8425196827", GeneralText(ParseNumber("1.60934") * 39370.078740156));
  EXPECT_EQ("1.21483385827E+18", GeneralText((1 * 1.21483385827) * std::pow(10, 18)));

  // Each quotient is rounded to fifteen digits again when it is formatted. One mile in feet is
  // 63360 / 12 = 5280. In fermi the inexact factor 39.370078740156 shows up inside the fifteen
  // digits, which gives 1609344000000060000 instead of a round number. For 1.60934 km the quotient
  // 63359.8425196827 / 63360 is about 0.9999975, so five places show "1.00000".
  const PatternCase cases[] = {
      {"mile: inches", h1, "0.00000", "63360.00000"},
      {"mile: feet", h1 / 12, "0.00000", "5280.00000"},
      {"mile: yards", h1 / 36, "0.00000", "1760.00000"},
      {"mile: rods", h1 / (16.5 * 12), "0.00000", "320.00000"},
      {"mile: nautical miles", h1 / 72962.4, "0.00000", "0.86839"},
      {"mile: light years", h1 / (3.72462598425 * std::pow(10, 17)), "0.00000", "0.00000"},
      {"mile: parsecs", h1 / (1.21483385827 * std::pow(10, 18)), "0.00000", "0.00000"},
      {"mile: fermi", h1 / (std::pow(10, -15) * 39.370078740156), "0.00000",
       "1609344000000060000.00000"},
      {"mile: angstroms", h1 / (3.9370078740156 * std::pow(10, -9)), "0.00000",
       "16093440000000.60000"},
      {"mile: micrometers", h1 / 0.000039370078740156, "0.00000", "1609344000.00006"},
      {"mile: millimeters", h1 / 0.039370078740156, "0.00000", "1609344.00000"},
      {"mile: centimeters", h1 / 0.39370078740156, "0.00000", "160934.40000"},
      {"mile: meters", h1 / 39.370078740156, "0.00000", "1609.34400"},
      {"mile: kilometers", h1 / 39370.078740156, "0.00000", "1.60934"},
      {"mile: AU", h1 / ((1.496 * std::pow(10, 11)) * 39.370078740156), "0.00000", "0.00000"},
      {"mile: points", h1 * 72, "0.00000", "4561920.00000"},
      {"mile: picas", h1 * 6, "0.00000", "380160.00000"},
      {"km: inches", h2, "0.00000", "63359.84252"},
      {"km: miles", h2 / 63360, "0.00000", "1.00000"},
      {"km: meters", h2 / 39.370078740156, "0.00000", "1609.34000"},
      {"km: kilometers", h2 / 39370.078740156, "0.00000", "1.60934"},
      {"km: fermi", h2 / (std::pow(10, -15) * 39.370078740156), "0.00000",
       "1609340000000000000.00000"},
      {"km: points", h2 * 72, "0.00000", "4561908.66142"},
      {"inches: feet", h3 / 12, "0.00000", "1.00000"},
      {"inches: yards", h3 / 36, "0.00000", "0.33333"},
      {"inches: rods", h3 / (16.5 * 12), "0.00000", "0.06061"},
      {"inches: miles", h3 / 63360, "0.00000", "0.00019"},
      {"inches: nautical miles", h3 / 72962.4, "0.00000", "0.00016"},
      {"inches: fermi", h3 / (std::pow(10, -15) * 39.370078740156), "0.00000",
       "304800000000011.00000"},
      {"inches: angstroms", h3 / (3.9370078740156 * std::pow(10, -9)), "0.00000",
       "3048000000.00011"},
      {"inches: millimeters", h3 / 0.039370078740156, "0.00000", "304.80000"},
      {"inches: points", h3 * 72, "0.00000", "864.00000"},
      {"parsec: inches", h4, "0.00000", "1214833858270000000.00000"},
      {"parsec: light years", h4 / (3.72462598425 * std::pow(10, 17)), "0.00000", "3.26163"},
      {"parsec: kilometers", h4 / 39370.078740156, "0.00000", "30856780000059.20000"},
      {"parsec: AU", h4 / ((1.496 * std::pow(10, 11)) * 39.370078740156), "0.00000",
       "206261.89840"},
  };
  ExpectRenderings(std::begin(cases), std::end(cases));
}

TEST(FormatWithPatternTest, ShowsTheDigitsGeneralTextShows) {
  // With 14 mantissa decimals the scientific rendering carries exactly the fifteen digits
  // of the general text, and with five places a value of five decimals comes out exact.
  std::mt19937_64 random(77);
  for (int i = 0; i < 50000; ++i) {
    double x = 0;
    do {
      x = std::bit_cast<double>(random());
    } while (!std::isfinite(x));
    const std::string scientific = FormatWithPattern(x, "0.00000000000000E-");
    ASSERT_TRUE(SameDouble(ParseNumber(GeneralText(x)), ParseNumber(scientific))) << scientific;

    // The remainder is made signed before the subtraction, so the result can go below zero instead
    // of wrapping. It runs from -5 * 10^13 to just under 5 * 10^13, and a hundred-thousandth of
    // that has at most nine digits before the point and five after it, which fits within fifteen.
    const std::int64_t units = static_cast<std::int64_t>(random() % 100'000'000'000'000ULL) -
                               50'000'000'000'000LL;
    const double y = static_cast<double>(units) / 100000;
    std::string expected = GeneralText(y);
    const auto point = expected.find('.');
    // The general text drops trailing zeroes, and these steps put them back to reach five places.
    // 150000 units are 1.5, with one decimal, so four zeroes follow and give "1.50000"; 200000
    // units are "2", which first gets its point and then five zeroes. The subtraction below is
    // unsigned and relies on there being no more than five decimals.
    const std::size_t decimals = point == std::string::npos ? 0 : expected.size() - point - 1;
    if (point == std::string::npos) expected += '.';
    expected.append(5 - decimals, '0');
    ASSERT_EQ(expected, FormatWithPattern(y, "0.00000")) << units;
  }
}

TEST(FormatWithPatternTest, AnyOtherPatternGivesAPredictableResult) {
  std::string megabyteOfZeroes = "0.";
  megabyteOfZeroes.append(1 << 20, '0');
  std::string megabyteThenScientific(1 << 20, 'x');
  megabyteThenScientific += "E-";
  // Any pattern yields a result. Characters after the first point other than 0 and # are skipped,
  // so "$0.0x#!" acts like "0.0#". A 0 makes the # places before it mandatory: "0.0#0" shows 1.5
  // as "1.500". The exponent marker counts at the very end alone, so "0.00E-5" gives plain "1.50".
  // Thirty places is the limit, and for a third they hold fifteen threes followed by fifteen
  // zeroes.
  const PatternCase cases[] = {
      {"empty pattern gives whole numbers", 2.5, "", "3"},
      {"no point gives whole numbers", 2.5, "abc", "3"},
      {"hash places only", 0.5, "#.##", "0.5"},
      {"no place shown drops the point", 2, "#.##", "2"},
      {"other characters ignored", 1.25, "$0.0x#!", "1.25"},
      {"first point counts", 1.125, ".0.0", "1.13"},
      {"hash before zero is kept", 1.5, "0.0#0", "1.500"},
      {"NUL byte ignored", 1.5, "0.0\0##"s, "1.5"},
      {"exponent marker alone", 1500, "E-", "2E3"},
      {"E+ shows a plus", 1500, "0.0E+", "1.5E+3"},
      {"E+ with negative exponent", 0.00012, "0.0E+", "1.2E-4"},
      {"small e kept", 1500, "0.0e-", "1.5e3"},
      {"marker not at the end is ignored", 1.5, "0.00E-5", "1.50"},
      {"dash alone", 1.5, "-", "2"},
      {"places capped at 30", 1.0 / 3, megabyteOfZeroes,
       "0.333333333333333" + std::string(15, '0')},
      {"long junk then marker", 1500, megabyteThenScientific, "2E3"},
      {"30 places of the largest double", std::numeric_limits<double>::max(),
       "0." + std::string(40, '0'), "179769313486232" + std::string(294, '0') + "." +
                                        std::string(30, '0')},
      {"30 mantissa places", 1.0 / 3, "0." + std::string(40, '#') + "E-",
       "3.33333333333333E-1"},
  };
  ExpectRenderings(std::begin(cases), std::end(cases));
}

// ---------------------------------------------------------------------------------------
// Locale independence

TEST(NumericTextTest, IgnoresADecimalCommaLocale) {
  // Copied into a string because a later setlocale call may overwrite the buffer the returned
  // pointer refers to.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"};
  bool changed = false;
  for (const char* name : names) {
    // setlocale returns null and leaves the locale as it was when a name is not installed, so the
    // spellings can be tried in turn until one works.
    if (std::setlocale(LC_ALL, name) != nullptr) {
      changed = true;
      break;
    }
  }
  // None installed: compile one from the system's locale sources into a private folder.
  const testing_support::TemporaryDirectory locales("quantora-locale");
  const std::filesystem::path& folder = locales.Path();
  if (!changed) {
    const std::string command = "localedef -i de_DE -f UTF-8 -c '" +
                                (folder / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) == 0) {
      // LOCPATH tells the C library where to look for compiled locales, so it has to be set before
      // setlocale is asked for the new one.
      setenv("LOCPATH", folder.c_str(), 1);
      changed = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    // Without such a locale the checks below would prove nothing about decimal commas, so the test
    // is reported as skipped instead of passed.
    if (!changed) GTEST_SKIP() << "no decimal-comma locale installed or buildable";
  }
  // Noted while the locale is active, because the former one is back in place by the time the
  // value is checked.
  const bool commaLocale = std::localeconv()->decimal_point[0] == ',';

  EXPECT_TRUE(SameDouble(1.5, ParseNumber("1.5")));
  // A reader that followed the locale would take the comma as the decimal mark and return 1.5.
  EXPECT_TRUE(SameDouble(1, ParseNumber("1,5")));
  EXPECT_TRUE(SameDouble(1.21483385827e18, ParseNumber("1.21483385827E+18")));
  EXPECT_EQ("1.5", GeneralText(1.5));
  EXPECT_EQ("1.15740740740741E-05", GeneralText(1.0 / 86400));
  // Seven digits before the point would also reveal grouping marks taken from the locale.
  EXPECT_EQ("1234567.5", GeneralText(1234567.5));
  EXPECT_EQ("5280.00000", FormatWithPattern(5280, "0.00000"));
  EXPECT_EQ("1.5E3", FormatWithPattern(1500, "0.0##E-"));

  // The locale belongs to the whole process, so it is restored for later tests. The checks above
  // are EXPECTs, which carry on after a failure, so this line is still reached.
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_TRUE(commaLocale) << "the locale set uses no decimal comma";
}

}  // namespace
}  // namespace numbers
