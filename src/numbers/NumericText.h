#pragma once
// src/numbers: numbers and their texts, the only way between them; this file is the whole
// of it (its number grammar is text::ScanNumber's, in text/NumberScan.h).
//
// Numbers and their texts. Every box and label of the program holds numbers as text;
// these three services are the only way between the two. "." is the decimal mark
// whatever the locale, and digits are never grouped.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace numbers {

// The number at the start of `text`; the rest is ignored. Leading blanks are skipped,
// then an optional sign, digits with an optional ".", and an optional exponent
// ("E" or "e", optional sign, digits). A text with no leading number gives 0. A number
// beyond the range of a double gives an infinity, one too small for it 0; "Overflow",
// "-Overflow" and "Undefined" read back as the values GeneralText writes them for.
double ParseNumber(std::string_view text);

// The number that `text` holds in its entirety, blanks around it allowed, read by the
// same rules and to the same value as ParseNumber; nothing when anything else is there
// ("abc", "1,5", "12abc", "12E", "", "Overflow"). A number beyond the range of a double
// is still a number: it gives an infinity.
std::optional<double> ParseWholeNumber(std::string_view text);

// How much of `text` the number at its start takes, blanks before it included, by the
// rules of ParseNumber: 4 for "12.5kg", 5 for "1.5e3m" and 1 for "5em" (an exponent
// counts only with digits); 0 when the text does not begin with a number.
std::size_t NumberLength(std::string_view text);

// `value` rounded to at most 15 significant digits, without trailing zeroes: "63360",
// "0.5", "-2", "0", "1.21483385827E+18", "1.15740740740741E-05". Infinities are
// "Overflow" and "-Overflow", NaN is "Undefined". ParseNumber reads every text it writes.
std::string GeneralText(double value);

// `value` rendered through a display pattern of "0", "#", "." and a final "E-":
// "0.00000" gives "5280.00000", "0.0##" gives "1.5", "0.00E-" gives "1.50E3". Any other
// pattern text gives a result too, by the rules stated at the definition.
std::string FormatWithPattern(double value, std::string_view pattern);

}  // namespace numbers
