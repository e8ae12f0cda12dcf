#pragma once
// A conversion read from a phrase, made by the converter windows' engine: what a freshly
// opened window shows when the value is typed into the source unit's box and Enter is
// pressed. A prefixed or an extra unit is typed into its box as the value it is there
// ("5 hPa" as 500 pascals, "11 st" as 154 pounds), and a unit wanted that is no box's
// own is worked out from its box's result. The box typed into shows the number as it was
// read, as in the window, when the source is that box's own unit; otherwise (a prefixed
// or an extra unit, a compound value) that box's text is a result like the others and
// goes through the display pattern.

#include <string>
#include <string_view>
#include <vector>

#include "names/PhraseReader.h"

namespace names {

// One unit's result: its text as the window would show it, and the number that text was
// rendered from.
struct Result {
  Unit unit;
  std::string text;
  double value = 0;
};

// Every box of the source's panel, in index order, rendered through `pattern`, into
// `results` (resized to one a box).
void ConvertPanel(const UnitDirectory& directory, const Conversion& conversion,
                  std::string_view pattern, std::vector<Result>& results);

// The conversion's targets, in order, into `results` (resized to one a target).
void ConvertTargets(const Conversion& conversion, std::string_view pattern,
                    std::vector<Result>& results);

// The text the source's box holds as the value typed: its general text (what the box
// shows after Enter, what a table names as converted).
std::string InputText(const Conversion& conversion);

}  // namespace names
