#pragma once
// Captions as one names them: the accessible name of a window's unit box, button or
// check box, and the unit names quantora-convert prints, which must be the same.

#include <string>
#include <string_view>

namespace text {

// A caption as one line: each run of blanks and line breaks made one blank, none at
// either end, and none after a "-" or "/" that ends a word ("Kilowatt- hours", "Pound/
// square inch"), where the blank only lets the caption wrap; a "-" that stands alone
// keeps its blanks ("Quantora - Help", "- x"). With `ampersands`, "&&" is made "&" as a
// button's caption shows it.
std::string OneLine(std::string_view caption, bool ampersands);

// "Nautical Miles:" → "Nautical Miles", "Kilowatt- hours:" → "Kilowatt-hours",
// "Energy && Power" → "Energy & Power": the caption on one line, "&&" made "&", and the
// final colon dropped.
std::string NameFromCaption(std::string_view caption);

}  // namespace text
