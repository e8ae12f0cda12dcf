#pragma once
// The Enter conversion shared by every converter window, over the texts of one panel.

#include <span>
#include <string>
#include <string_view>

#include "converters/ConverterPanel.h"

namespace converters {

// Enter in box `source` of `panel`, whose box texts are `texts` (one per box, in index
// order). The entry is carried to the hub as text, every other box is computed from its
// own fresh reading of the hub's text and rendered through `pattern`, the source box ends
// as the general text of the number read from it, and the hub, unless it was the source,
// is rendered through the pattern last. Texts that do not begin with a number count as 0.
// A source index or a text count that does not match the panel changes nothing.
// `values`, when it has one slot per box, receives the number each box's text was
// rendered from: the entry for the source box, the hub's 15-digit reading for the hub.
void ConvertOnEnter(const ConverterPanel& panel, std::span<std::string> texts, int source,
                    std::string_view pattern, std::span<double> values = {});

// One box after Enter: its text and the number the text was rendered from.
struct BoxResult {
  std::string text;
  double value = 0;
};

// What Enter in box `source`, holding `entry`, leaves in each box of `targets` (indices,
// in any order, repeats allowed), computed for those boxes alone: the texts and values
// ConvertOnEnter gives them, whatever the other boxes held. `results` has one slot per
// target; an index outside the panel, or a source outside it, gives an empty text and 0.
void ConvertForBoxes(const ConverterPanel& panel, std::string_view entry, int source,
                     std::span<const int> targets, std::string_view pattern,
                     std::span<BoxResult> results);

}  // namespace converters
