// GeneralText and FormatWithPattern on any double, and FormatWithPattern on any pattern
// text. The first eight bytes are the double's bits (zero-padded), the rest is the pattern.
//
// GeneralText: ParseNumber reads its text back as the value rounded to 15 significant
// digits, and the text has the documented shape. FormatWithPattern: the text is a number
// ParseNumber reads whole, within half a unit of its last shown place of the value (plus
// the 15-digit cut), with no digit past the fifteenth significant one, and rendering the
// number read from it again gives the same text (for normal numbers), which is what lets a
// converter box that shows a result be converted again without drifting.

#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "FuzzCheck.h"
#include "numbers/NumericText.h"
#include "text/Characters.h"

namespace {

using fuzzing::Fail;
using fuzzing::Quoted;
using fuzzing::Repr;
using fuzzing::SameNumber;
using text::IsDigit;

// `value` rounded to 15 significant digits, by the standard library.
double Rounded15(double value) {
  if (!std::isfinite(value)) return value;
  char text[64];
  const auto end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14).ptr;
  double rounded = 0;
  // Within 5E-15 of the largest double the 15 digits lie beyond the range.
  if (std::from_chars(text, end, rounded).ec == std::errc::result_out_of_range)
    return std::copysign(std::numeric_limits<double>::infinity(), value);
  return rounded;
}

// A number as the two services write it: "-"? digits ("." digits)? (E|e sign? digits)?
struct NumberShape {
  bool ok = false;
  bool negative = false;
  std::string_view integer;
  std::string_view fraction;  // without the point; empty when there is no point
  bool point = false;
  bool hasExponent = false;
  char exponentSign = 0;  // '+', '-' or 0
  std::string_view exponentDigits;
  int exponent = 0;
};

NumberShape ReadShape(std::string_view text) {
  NumberShape shape;
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return text.substr(start, i - start);
  };
  if (i < text.size() && text[i] == '-') {
    shape.negative = true;
    ++i;
  }
  shape.integer = digits();
  if (shape.integer.empty()) return shape;
  if (i < text.size() && text[i] == '.') {
    shape.point = true;
    ++i;
    shape.fraction = digits();
    if (shape.fraction.empty()) return shape;
  }
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    shape.hasExponent = true;
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) shape.exponentSign = text[i++];
    shape.exponentDigits = digits();
    if (shape.exponentDigits.empty() || shape.exponentDigits.size() > 4) return shape;
    std::from_chars(shape.exponentDigits.data(),
                    shape.exponentDigits.data() + shape.exponentDigits.size(), shape.exponent);
    if (shape.exponentSign == '-') shape.exponent = -shape.exponent;
  }
  shape.ok = i == text.size();
  return shape;
}

bool NonFiniteText(std::string_view text, double value) {
  if (std::isnan(value)) return text == "Undefined";
  return text == (value > 0 ? "Overflow" : "-Overflow");
}

// Digits of integer and fraction after the first nonzero one; those past 15 must be "0".
bool ZeroPastFifteenDigits(const NumberShape& shape) {
  int significant = 0;
  for (const std::string_view part : {shape.integer, shape.fraction}) {
    for (const char c : part) {
      if (significant == 0 && c == '0') continue;
      if (++significant > 15 && c != '0') return false;
    }
  }
  return true;
}

void CheckGeneralText(double value) {
  const std::string text = numbers::GeneralText(value);
  const double back = numbers::ParseNumber(text);
  const double expected = Rounded15(value);
  // -0 is written "0": only its sign may be lost on the way.
  if (!(SameNumber(back, expected) || (back == 0 && expected == 0))) {
    Fail("ParseNumber(GeneralText(x)) is x rounded to 15 significant digits",
         "x " + Repr(value) + "\ntext " + Quoted(text) + "\nread " + Repr(back) +
             "\nexpected " + Repr(expected));
  }
  if (!std::isfinite(value)) {
    if (!NonFiniteText(text, value)) Fail("non-finite values have their words", Quoted(text));
    return;
  }
  const NumberShape shape = ReadShape(text);
  const auto broken = [&](std::string_view what) {
    Fail(what, "x " + Repr(value) + "\ntext " + Quoted(text));
  };
  if (!shape.ok) broken("GeneralText writes a number");
  if (value == 0 && text != "0") broken("zero is \"0\"");
  if (shape.negative != (value < 0)) broken("\"-\" before a negative value only");
  if (!shape.fraction.empty() && shape.fraction.back() == '0') broken("no trailing zeroes");
  if (shape.point && shape.fraction.empty()) broken("no point when nothing follows it");
  if (!ZeroPastFifteenDigits(shape) ||
      shape.integer.size() + shape.fraction.size() > (shape.hasExponent ? 15u : 400u)) {
    broken("at most 15 significant digits");
  }
  if (shape.hasExponent) {
    if (shape.integer.size() != 1 || shape.integer[0] == '0') broken("one mantissa digit");
    if (shape.exponentDigits.size() < 2 || shape.exponentSign == 0 || text.find('e') != text.npos)
      broken("\"E\", a sign and at least two exponent digits");
  }
  if (std::fabs(expected) >= 1e15 && !(shape.hasExponent && shape.exponentSign == '+')) {
    broken("the exponent form from 1E15 up");
  }
}

void CheckFormat(double value, std::string_view pattern) {
  const std::string text = numbers::FormatWithPattern(value, pattern);
  const auto broken = [&](std::string_view what) {
    Fail(what, "x " + Repr(value) + "\npattern " + Quoted(pattern) + "\ntext " + Quoted(text));
  };
  if (!std::isfinite(value)) {
    if (!NonFiniteText(text, value)) broken("non-finite values have their words");
    return;
  }
  const NumberShape shape = ReadShape(text);
  if (!shape.ok) broken("FormatWithPattern writes a number");
  if (shape.hasExponent && shape.integer.size() != 1) broken("one mantissa digit before the point");
  if (!ZeroPastFifteenDigits(shape)) broken("digits past the fifteenth significant one show 0");
  if (shape.fraction.size() > 30) broken("at most 30 decimal places");

  const double shown = numbers::ParseNumber(text);
  if (!std::isfinite(shown)) {
    // Rounding at the top of the range may pass the largest double ("2E308" for 1.7E308
    // with no decimals); nothing else may read back as out of range.
    if (std::fabs(value) < 1e308 || std::signbit(shown) != std::signbit(value))
      broken("only a value at the top of the range renders beyond it");
    return;
  }
  if (shape.negative && shown == 0) broken("a value that rounds to zero shows no \"-\"");
  if (shown != 0 && std::signbit(shown) != std::signbit(value)) broken("the sign is kept");

  // |shown - value| <= half a unit of the last shown place + the 15-digit cut + the error
  // of reading the text back.
  const long double unit =
      std::pow(10.0L, static_cast<long double>(shape.exponent) -
                          static_cast<long double>(shape.fraction.size()));
  const long double scale = std::fmax(std::fabs(value), std::fabs(shown));
  const long double allowed =
      0.5L * unit * (1 + 1e-12L) + 5e-15L * std::fabs(static_cast<long double>(value)) +
      4 * static_cast<long double>(std::nextafter(static_cast<double>(scale),
                                                  std::numeric_limits<double>::infinity()) -
                                   static_cast<double>(scale));
  const long double error =
      std::fabs(static_cast<long double>(shown) - static_cast<long double>(value));
  if (!(error <= allowed)) broken("the text shows the value to its last place");

  // A subnormal number has too few bits to hold every short decimal ("1.0E-322" reads
  // back as 9.88E-323), so only normal numbers and zero must come back as they were.
  if (shown != 0 && std::fabs(shown) < std::numeric_limits<double>::min()) return;
  const std::string again = numbers::FormatWithPattern(shown, pattern);
  if (again != text) {
    Fail("rendering the number read from a rendering gives the same text",
         "x " + Repr(value) + "\npattern " + Quoted(pattern) + "\ntext  " + Quoted(text) +
             "\nagain " + Quoted(again));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  unsigned char bytes[8] = {};
  std::memcpy(bytes, data, size < 8 ? size : 8);
  const double value = std::bit_cast<double>(bytes);
  const std::string_view pattern =
      size > 8 ? std::string_view(reinterpret_cast<const char*>(data) + 8, size - 8)
               : std::string_view();

  CheckGeneralText(value);
  CheckFormat(value, pattern);
  // The value as a box would hold it after a conversion: 15 digits, read from text.
  CheckFormat(numbers::ParseNumber(numbers::GeneralText(value)), pattern);
  return 0;
}
