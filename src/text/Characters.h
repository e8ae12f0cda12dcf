#pragma once
// The characters the program's texts are read by: ASCII blanks and digits, whatever the
// locale, for texts of char and of UTF-16 alike.

namespace text {

// A space or a tab: what may stand around a number, a settings field or a unit's name.
template <class Char>
constexpr bool IsBlank(Char c) {
  return c == Char(' ') || c == Char('\t');
}

template <class Char>
constexpr bool IsDigit(Char c) {
  return c >= Char('0') && c <= Char('9');
}

}  // namespace text
