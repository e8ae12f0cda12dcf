#pragma once
// src/text: plain C++ helpers below every layer, which any library may link. Characters.h
// says which characters are blanks and digits, this file where a number lies in a text,
// Captions.h how a caption is named when read aloud or typed, Json.h how a text is
// written as a JSON string, TerminalText.h how a text is echoed on a terminal.
//
// Where the number written at the start of a text lies: the one grammar of a number that
// ParseNumber reads and a text box's double-click selects. Plain C++ over texts of char
// and of UTF-16 alike, so that the logic and the adapter share it.

#include <cstddef>
#include <string_view>

#include "text/Characters.h"

namespace text {

// The parts of a number, as offsets into the text scanned.
struct NumberParts {
  bool negative = false;          // a "-" before the digits
  std::size_t integerBegin = 0;   // the digits before the point: [integerBegin, integerEnd)
  std::size_t integerEnd = 0;
  std::size_t fractionBegin = 0;  // the digits after it: [fractionBegin, fractionEnd)
  std::size_t fractionEnd = 0;
  bool negativeExponent = false;
  std::size_t exponentBegin = 0;  // the exponent's digits; none: no exponent
  std::size_t exponentEnd = 0;
  std::size_t length = 0;         // the whole number's; 0 when the text begins with none
};

// The number at the very start of `text` (blanks are not skipped): an optional sign,
// digits with an optional "." (digits may be missing on one side of it, not on both),
// then an exponent, "E" or "e" and an optional sign, which counts only when digits
// follow. "12.5kg" has 4 characters of number, "1.5e3m" 5, "5em" 1 and "-.5" 3; ".", "-"
// and "e5" have none.
template <class Char>
constexpr NumberParts ScanNumber(std::basic_string_view<Char> text) {
  const auto isSign = [](Char c) { return c == Char('-') || c == Char('+'); };
  const std::size_t n = text.size();
  NumberParts parts;
  std::size_t i = 0;
  if (i < n && isSign(text[i])) parts.negative = text[i++] == Char('-');
  parts.integerBegin = i;
  while (i < n && IsDigit(text[i])) ++i;
  parts.integerEnd = parts.fractionBegin = parts.fractionEnd = i;
  if (i < n && text[i] == Char('.')) {
    parts.fractionBegin = ++i;
    while (i < n && IsDigit(text[i])) ++i;
    parts.fractionEnd = i;
  }
  if (parts.integerBegin == parts.integerEnd && parts.fractionBegin == parts.fractionEnd)
    return {};
  parts.exponentBegin = parts.exponentEnd = i;
  if (i < n && (text[i] == Char('E') || text[i] == Char('e'))) {
    std::size_t j = i + 1;
    const bool negativeExponent = j < n && text[j] == Char('-');
    if (j < n && isSign(text[j])) ++j;
    if (j < n && IsDigit(text[j])) {
      parts.negativeExponent = negativeExponent;
      parts.exponentBegin = j;
      while (j < n && IsDigit(text[j])) ++j;
      parts.exponentEnd = i = j;
    }
  }
  parts.length = i;
  return parts;
}

}  // namespace text
