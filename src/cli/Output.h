#pragma once
// How quantora-convert prints one conversion: the table of a panel, the texts of the
// units wanted one a line, or one JSON object.

#include <span>
#include <string>

#include "names/Conversion.h"

namespace cli {

// What was converted, as the output names it: "1 Miles", "5 Feet 3 Inches".
std::string ConvertedFrom(const names::Conversion& conversion);

// A line naming what was converted, "Length, from 1 Miles:", then each result's unit and
// text, the texts lined up on the point.
void AppendTable(std::string& out, const names::Conversion& conversion,
                 std::span<const names::Result> results);

// Each result's text on a line of its own.
void AppendTexts(std::string& out, std::span<const names::Result> results);

// The quantity, the unit, the input (and for a compound value what it was made of) and
// the results, as one JSON object, spread over lines or on one line.
void AppendJson(std::string& out, const names::Conversion& conversion,
                std::span<const names::Result> results, bool oneLine);

}  // namespace cli
