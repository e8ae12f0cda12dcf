#include "numbers/NumericText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "text/Characters.h"
#include "text/NumberScan.h"

namespace numbers {

namespace {

constexpr std::string_view kOverflowText = "Overflow";
constexpr std::string_view kUndefinedText = "Undefined";

// 15 significant digits are what every text of the program carries.
constexpr int kDigits = 15;

// Enough significant digits to decide the rounding of any decimal text to a double
// (the longest exact halfway case has 767); the rest only counts as "nonzero or not".
constexpr std::size_t kMaxKeptDigits = 800;

// Beyond this decimal exponent every nonzero number is out of the range of a double,
// so larger exponents need not be carried exactly.
constexpr std::int64_t kExponentLimit = 100000;

// No pattern, however long, gets more decimal places than this.
constexpr int kMaxPatternDecimals = 30;

// A finite value taken to 15 significant digits: the value is
// digits[0].digits[1]digits[2]... × 10^exponent. Positions past the stored digits are "0".
struct Decimal {
  bool negative = false;
  bool zero = false;
  char digits[kDigits];
  int exponent = 0;
};

Decimal ToDecimal(double value) {
  Decimal d;
  d.negative = std::signbit(value);
  if (value == 0) {
    d.zero = true;
    std::fill(std::begin(d.digits), std::end(d.digits), '0');
    return d;
  }
  // "[-]d.dddddddddddddde[+-]dd[d]": the rounding to 15 digits, and the exponent after
  // that rounding (9.999999999999999 becomes 1.00000000000000e+01), come from to_chars.
  char text[40];
  const auto result = std::to_chars(text, text + sizeof text, std::fabs(value),
                                    std::chars_format::scientific, kDigits - 1);
  const char* p = text;
  d.digits[0] = *p++;
  ++p;  // the point
  for (int i = 1; i < kDigits; ++i) d.digits[i] = *p++;
  ++p;  // 'e'
  const bool negativeExponent = *p++ == '-';
  int exponent = 0;
  std::from_chars(p, result.ptr, exponent);
  d.exponent = negativeExponent ? -exponent : exponent;
  return d;
}

// Rounds half away from zero to `keep` significant digits (keep may be 0 or negative:
// the rounding place lies above the first digit).
void RoundToDigits(Decimal& d, int keep) {
  if (d.zero || keep >= kDigits) return;
  if (keep < 0 || (keep == 0 && d.digits[0] < '5')) {
    d.zero = true;
    std::fill(std::begin(d.digits), std::end(d.digits), '0');
    return;
  }
  if (keep == 0) {  // first digit 5 or more: one unit of the place above it
    std::fill(std::begin(d.digits), std::end(d.digits), '0');
    d.digits[0] = '1';
    ++d.exponent;
    return;
  }
  const bool up = d.digits[keep] >= '5';
  std::fill(d.digits + keep, std::end(d.digits), '0');
  if (!up) return;
  int i = keep - 1;
  while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
  if (i >= 0) {
    ++d.digits[i];
  } else {  // 9.99 became 10.0: renormalise
    d.digits[0] = '1';
    ++d.exponent;
  }
}

char DigitAt(const Decimal& d, long index) {
  return index >= 0 && index < kDigits ? d.digits[index] : '0';
}

// The texts are built in a buffer on the stack, written through a moving pointer `out`,
// and become a string once: the longest text (the largest double with 30 decimals) fits.
constexpr std::size_t kMaxTextSize = 400;

char* AppendExponent(char* out, int exponent, bool atLeastTwoDigits, bool plusSign) {
  if (exponent < 0) {
    *out++ = '-';
    exponent = -exponent;
  } else if (plusSign) {
    *out++ = '+';
  }
  if (atLeastTwoDigits && exponent < 10) *out++ = '0';
  return std::to_chars(out, out + 12, exponent).ptr;
}

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return std::string(kUndefinedText);
  if (value > 0) return std::string(kOverflowText);
  std::string text("-");
  text += kOverflowText;
  return text;
}

// A display pattern reduced to what the formatter honours.
struct PatternShape {
  bool scientific = false;
  bool plusSign = false;    // "E+": a "+" before a positive exponent too
  char exponentMark = 'E';  // as the pattern writes it, "E" or "e"
  int decimals = 0;         // decimal places, at most kMaxPatternDecimals
  int required = 0;         // decimal places always shown: up to the last "0" mark
};

PatternShape ReadPattern(std::string_view pattern) {
  PatternShape shape;
  if (pattern.size() >= 2) {
    const char mark = pattern[pattern.size() - 2];
    const char sign = pattern.back();
    if ((mark == 'E' || mark == 'e') && (sign == '-' || sign == '+')) {
      shape.scientific = true;
      shape.plusSign = sign == '+';
      shape.exponentMark = mark;
      pattern.remove_suffix(2);
    }
  }
  const auto point = pattern.find('.');
  if (point == std::string_view::npos) return shape;
  for (std::size_t i = point + 1; i < pattern.size() && shape.decimals < kMaxPatternDecimals;
       ++i) {
    if (pattern[i] == '0') {
      shape.required = ++shape.decimals;
    } else if (pattern[i] == '#') {
      ++shape.decimals;
    }
  }
  return shape;
}

// Appends the point and the decimal digits at `firstIndex`, firstIndex + 1, ... of `d`,
// dropping trailing zero digits that stand in "#" places.
char* AppendDecimals(char* out, const Decimal& d, long firstIndex, const PatternShape& shape) {
  int shown = shape.decimals;
  while (shown > shape.required && DigitAt(d, firstIndex + shown - 1) == '0') --shown;
  if (shown == 0) return out;
  *out++ = '.';
  for (int j = 0; j < shown; ++j) *out++ = DigitAt(d, firstIndex + j);
  return out;
}

// Reads the number at the start of text, as ParseNumber does; `end` is where it stops,
// 0 when the text holds no number (nor an out-of-range text, which reads as a value).
double ReadNumber(std::string_view text, std::size_t& end) {
  end = 0;
  std::size_t start = 0;
  while (start < text.size() && text::IsBlank(text[start])) ++start;
  text.remove_prefix(start);

  // The texts GeneralText writes for values out of range read back as those values.
  if (text.starts_with(kUndefinedText)) return std::numeric_limits<double>::quiet_NaN();
  if (text.starts_with(kOverflowText)) return std::numeric_limits<double>::infinity();
  if (text.size() > 1 && (text[0] == '-' || text[0] == '+') &&
      text.substr(1).starts_with(kOverflowText)) {
    return text[0] == '-' ? -std::numeric_limits<double>::infinity()
                          : std::numeric_limits<double>::infinity();
  }

  const text::NumberParts number = text::ScanNumber(text);
  if (number.length == 0) return 0.0;
  end = start + number.length;
  const bool negative = number.negative;

  // The mantissa is collected as an integer of at most kMaxKeptDigits significant digits
  // times 10^exponent; digits past those only adjust the exponent and a sticky digit.
  char buffer[kMaxKeptDigits + 32];
  std::size_t kept = 0;
  std::int64_t exponent = 0;
  bool droppedNonzero = false;
  // Keeps the digits text[from, to) while there is room; of the rest, only whether one is
  // nonzero counts. Returns how many were kept.
  const auto keep = [&](std::size_t from, std::size_t to) {
    const std::size_t taken = std::min(to - from, kMaxKeptDigits - kept);
    text.copy(buffer + kept, taken, from);
    kept += taken;
    if (taken < to - from) {
      const std::string_view dropped = text.substr(from + taken, to - from - taken);
      droppedNonzero = droppedNonzero || dropped.find_first_not_of('0') != std::string_view::npos;
    }
    return taken;
  };
  std::size_t i = number.integerBegin;
  while (i < number.integerEnd && text[i] == '0') ++i;  // leading zeroes say nothing
  // A dropped integer digit still counts as a power of ten.
  exponent += static_cast<std::int64_t>(number.integerEnd - i - keep(i, number.integerEnd));
  i = number.fractionBegin;
  if (kept == 0) {  // zeroes right after the point only shift it
    for (; i < number.fractionEnd && text[i] == '0'; ++i) --exponent;
  }
  exponent -= static_cast<std::int64_t>(keep(i, number.fractionEnd));

  // An exponent counts only with at least one digit; "12E." and "12E-x" read as 12.
  std::int64_t written = 0;
  for (i = number.exponentBegin; i < number.exponentEnd; ++i) {
    // Saturates far beyond any reachable exponent, well inside std::int64_t even with a
    // digit count of the text added; the digits are still consumed.
    if (written < 1'000'000'000'000'000) written = written * 10 + (text[i] - '0');
  }
  exponent += number.negativeExponent ? -written : written;

  const double zero = negative ? -0.0 : 0.0;
  if (kept == 0) return zero;
  if (droppedNonzero) {  // keeps a dropped tail from reading as an exact halfway case
    buffer[kept++] = '1';
    --exponent;
  }
  const double infinity =
      negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  // The value is about 10^magnitude.
  const std::int64_t magnitude = exponent + static_cast<std::int64_t>(kept) - 1;
  if (magnitude > kExponentLimit) return infinity;
  if (magnitude < -kExponentLimit) return zero;

  char* textEnd = buffer + kept;
  *textEnd++ = 'e';
  textEnd = std::to_chars(textEnd, buffer + sizeof buffer, exponent).ptr;
  double value = 0;
  const auto result = std::from_chars(buffer, textEnd, value);
  if (result.ec == std::errc::result_out_of_range) return magnitude > 0 ? infinity : zero;
  return negative ? -value : value;
}

}  // namespace

double ParseNumber(std::string_view text) {
  std::size_t end = 0;
  return ReadNumber(text, end);
}

std::optional<double> ParseWholeNumber(std::string_view text) {
  std::size_t end = 0;
  const double value = ReadNumber(text, end);
  if (end == 0) return std::nullopt;
  while (end < text.size() && text::IsBlank(text[end])) ++end;
  if (end != text.size()) return std::nullopt;
  return value;
}

std::size_t NumberLength(std::string_view text) {
  std::size_t end = 0;
  ReadNumber(text, end);
  return end;
}

// The rules of C's "%.15G": exponent form below 1E-4 and from 1E15 up, trailing zeroes
// and a bare point dropped, at least two exponent digits.
std::string GeneralText(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0) return "0";
  const Decimal d = ToDecimal(value);
  int last = kDigits - 1;  // last digit that is not a trailing zero
  while (last > 0 && d.digits[last] == '0') --last;

  char text[kMaxTextSize];
  char* out = text;
  if (d.negative) *out++ = '-';
  if (d.exponent < -4 || d.exponent >= kDigits) {
    *out++ = d.digits[0];
    if (last > 0) {
      *out++ = '.';
      out = std::copy(d.digits + 1, d.digits + last + 1, out);
    }
    *out++ = 'E';
    if (d.exponent >= 0) *out++ = '+';
    out = AppendExponent(out, d.exponent, true, false);
  } else if (d.exponent >= 0) {
    out = std::copy(d.digits, d.digits + d.exponent + 1, out);
    if (last > d.exponent) {
      *out++ = '.';
      out = std::copy(d.digits + d.exponent + 1, d.digits + last + 1, out);
    }
  } else {
    *out++ = '0';
    *out++ = '.';
    out = std::fill_n(out, -d.exponent - 1, '0');
    out = std::copy(d.digits, d.digits + last + 1, out);
  }
  return std::string(text, out);
}

// How a pattern is read, so that any text at all gives a predictable result:
// - A pattern that ends in "E-" or "E+" ("e" as well) is scientific: one mantissa digit
//   before the point, then "E" (as written) and the exponent without leading zeroes,
//   "-" before a negative one and, for "E+" only, "+" before the others.
// - The decimal places are the "0" and "#" characters after the first "." (the exponent
//   marker excluded); every other character is ignored, and no more than 30 places count.
//   "0" places are always shown; "#" places only up to the last significant digit, never
//   before a "0" place. When no place is shown the point is left out too.
// - The integer part is always whole, at least one digit, whatever stands before the "."
//   (a pattern without "." gives whole numbers, the empty pattern included).
// The value is taken to 15 significant digits first and then rounded half away from zero
// on those decimal digits; a value that rounds to zero shows no "-".
std::string FormatWithPattern(double value, std::string_view pattern) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  const PatternShape shape = ReadPattern(pattern);
  Decimal d = ToDecimal(value);

  char text[kMaxTextSize];
  char* out = text;
  if (shape.scientific) {
    RoundToDigits(d, 1 + shape.decimals);
    if (d.zero) d.exponent = 0;
    if (d.negative && !d.zero) *out++ = '-';
    *out++ = d.digits[0];
    out = AppendDecimals(out, d, 1, shape);
    *out++ = shape.exponentMark;
    out = AppendExponent(out, d.exponent, false, shape.plusSign);
    return std::string(text, out);
  }

  RoundToDigits(d, d.exponent + shape.decimals + 1);
  if (d.negative && !d.zero) *out++ = '-';
  if (d.zero || d.exponent < 0) {
    *out++ = '0';
  } else {
    for (int index = 0; index <= d.exponent; ++index) *out++ = DigitAt(d, index);
  }
  // Decimal place j (from 1) holds the digit of weight 10^-j.
  out = AppendDecimals(out, d, static_cast<long>(d.exponent) + 1, shape);
  return std::string(text, out);
}

}  // namespace numbers
