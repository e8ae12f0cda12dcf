#pragma once
// Which units the desktop search shows for a value: for each unit of the windows, its
// counterpart on the other side of the metric and customary divide (or the next unit up
// or down where there is no divide, as for time), and whether it is an everyday unit,
// one worth showing unasked. Units the table does not name have no counterpart and are
// shown only when asked for with "to".

#include <optional>
#include <span>
#include <string_view>

namespace search {

struct UnitRank {
  std::string_view quantity;     // the panel's quantity: "Length"
  std::string_view unit;         // the box's name, as the window names it: "Miles"
  std::string_view counterpart;  // a box of the same panel, or empty
  bool everyday;
};

std::span<const UnitRank> UnitRanks();

// The row of a unit, if the table has one.
const UnitRank* RankOf(std::string_view quantity, std::string_view unit);

}  // namespace search
