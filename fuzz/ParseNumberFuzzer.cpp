// ParseNumber on any bytes. Besides not crashing, the result must agree with an
// independent reading of the same number prefix by the standard library, so a fault in
// the digit collection (the cut after 800 digits, the sticky digit, huge exponents,
// zeroes after the point) shows up as a wrong value, not only as a crash.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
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

struct Expected {
  double value = 0;
  bool outOfRange = false;  // the library only says "out of range": ±infinity or ±0
  bool negative = false;
};

// The number at the start of `text` as the rules of ParseNumber describe it, read by
// std::from_chars, which rounds correctly however long the digits run.
Expected Reference(std::string_view text) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string_view rest = text.substr(i);
  if (rest.starts_with("Undefined")) return {std::numeric_limits<double>::quiet_NaN()};
  if (rest.starts_with("Overflow")) return {kInfinity};
  if (rest.starts_with("-Overflow")) return {-kInfinity};
  if (rest.starts_with("+Overflow")) return {kInfinity};

  bool negative = false;
  if (!rest.empty() && (rest[0] == '-' || rest[0] == '+')) {
    negative = rest[0] == '-';
    rest.remove_prefix(1);
  }
  // from_chars would also take a second sign, "inf" or "nan"; ParseNumber takes none.
  if (rest.empty() || !(IsDigit(rest[0]) || rest[0] == '.')) return {0.0};
  double value = 0;
  const auto result =
      std::from_chars(rest.data(), rest.data() + rest.size(), value, std::chars_format::general);
  if (result.ec == std::errc::invalid_argument) return {0.0};  // "." with no digit
  if (result.ec == std::errc::result_out_of_range) return {0.0, true, negative};
  return {negative ? -value : value};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double value = numbers::ParseNumber(text);

  const Expected expected = Reference(text);
  if (expected.outOfRange) {
    const bool fits = (std::isinf(value) || value == 0) && std::signbit(value) == expected.negative;
    if (!fits) {
      Fail("a number out of range reads as infinity or zero, with its sign",
           "text " + Quoted(text) + "\ngot " + Repr(value));
    }
  } else if (!SameNumber(value, expected.value)) {
    Fail("ParseNumber reads the leading number as the standard library does",
         "text " + Quoted(text) + "\ngot      " + Repr(value) + "\nexpected " +
             Repr(expected.value));
  }

  // Reading stops at the first character that cannot continue the number.
  std::string longer(text);
  longer += 'x';
  const double extended = numbers::ParseNumber(longer);
  if (!SameNumber(extended, value)) {
    Fail("a character that cannot continue the number changes nothing",
         "text " + Quoted(text) + "\nalone    " + Repr(value) + "\nwith 'x' " + Repr(extended));
  }
  return 0;
}
