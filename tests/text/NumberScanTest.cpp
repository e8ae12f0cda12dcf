// The number at the start of a text, for texts of char and of UTF-16 alike: where its
// sign, digits, point and exponent lie, and where it ends.

#include "text/NumberScan.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace text {
namespace {

struct Span {
  std::size_t begin;
  std::size_t end;
};

struct Case {
  const char* text;
  std::size_t length;  // 0: no number
  bool negative;
  Span integer;
  Span fraction;
  bool negativeExponent;
  Span exponent;  // empty: no exponent
};

constexpr Case kCases[] = {
    {"12.5kg", 4, false, {0, 2}, {3, 4}, false, {4, 4}},
    {"-.5", 3, true, {1, 1}, {2, 3}, false, {3, 3}},
    {"+5.", 3, false, {1, 2}, {3, 3}, false, {3, 3}},
    {"007", 3, false, {0, 3}, {3, 3}, false, {3, 3}},
    {"1.5e3m", 5, false, {0, 1}, {2, 3}, false, {4, 5}},
    {"2E12", 4, false, {0, 1}, {1, 1}, false, {2, 4}},
    {"12E-5.", 5, false, {0, 2}, {2, 2}, true, {4, 5}},
    {"-1e+07x", 6, true, {1, 2}, {2, 2}, false, {4, 6}},
    {"5em", 1, false, {0, 1}, {1, 1}, false, {1, 1}},
    {"12E.", 2, false, {0, 2}, {2, 2}, false, {2, 2}},
    {"1e-", 1, false, {0, 1}, {1, 1}, false, {1, 1}},
    {"1e+x", 1, false, {0, 1}, {1, 1}, false, {1, 1}},
    {"3-4", 1, false, {0, 1}, {1, 1}, false, {1, 1}},
    {"1.2.3", 3, false, {0, 1}, {2, 3}, false, {3, 3}},
    {"", 0, false, {0, 0}, {0, 0}, false, {0, 0}},
    {".", 0, false, {0, 0}, {0, 0}, false, {0, 0}},
    {"-", 0, false, {0, 0}, {0, 0}, false, {0, 0}},
    {"+-1", 0, false, {0, 0}, {0, 0}, false, {0, 0}},
    {"-.e5", 0, false, {0, 0}, {0, 0}, false, {0, 0}},
    {"e5", 0, false, {0, 0}, {0, 0}, false, {0, 0}},
    {" 5", 0, false, {0, 0}, {0, 0}, false, {0, 0}},  // blanks are the reader's to skip
    {"abc", 0, false, {0, 0}, {0, 0}, false, {0, 0}},
};

template <class Char>
void ExpectParts(const Case& c, std::basic_string_view<Char> text) {
  const NumberParts parts = ScanNumber(text);
  EXPECT_EQ(c.length, parts.length);
  EXPECT_EQ(c.negative, parts.negative);
  EXPECT_EQ(c.integer.begin, parts.integerBegin);
  EXPECT_EQ(c.integer.end, parts.integerEnd);
  EXPECT_EQ(c.fraction.begin, parts.fractionBegin);
  EXPECT_EQ(c.fraction.end, parts.fractionEnd);
  EXPECT_EQ(c.negativeExponent, parts.negativeExponent);
  EXPECT_EQ(c.exponent.begin, parts.exponentBegin);
  EXPECT_EQ(c.exponent.end, parts.exponentEnd);
}

TEST(ScanNumberTest, FindsTheSignDigitsPointAndExponentOfTheNumberAtTheStart) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    const std::string narrow = c.text;
    ExpectParts<char>(c, narrow);
    const std::u16string wide(narrow.begin(), narrow.end());
    ExpectParts<char16_t>(c, wide);
  }
}

TEST(ScanNumberTest, OnlyAsciiDigitsAndMarksCount) {
  // Fullwidth digits, a fullwidth point and a superscript minus are no number's.
  EXPECT_EQ(0u, ScanNumber(std::u16string_view(u"\uFF11\uFF12")).length);
  EXPECT_EQ(1u, ScanNumber(std::u16string_view(u"1\uFF0E5")).length);
  EXPECT_EQ(1u, ScanNumber(std::u16string_view(u"1e\u207B5")).length);
  // A UTF-16 unit whose low byte is an ASCII digit is no digit.
  EXPECT_EQ(0u, ScanNumber(std::u16string_view(u"\u0131")).length);  // 0x0131, low byte '1'
  EXPECT_EQ(2u, ScanNumber(std::u16string_view(u"12\u0130")).length);
}

}  // namespace
}  // namespace text
