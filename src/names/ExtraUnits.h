#pragma once
// Units and names beyond the windows' tables, for the command line and the desktop's
// search: the windows never show them. Each unit is defined once, by its legal
// definition in terms of a unit the tables hold (or of another unit here that is), and
// converts through that unit's box: one of it is `times` / `per` of the unit it is
// defined by, taken one operation at a time, (v × times) ÷ per, and back (v × per) ÷
// times. ExtraUnits.cpp holds the table.

#include <span>
#include <string_view>

namespace names {

struct ExtraUnit {
  std::string_view name;     // how output names it, as a window's caption would: "Stones"
  std::string_view names;    // matched in any letter case, ", "-separated: "stone, st"
  std::string_view symbols;  // matched only as written: "PS"
  std::string_view of;       // a name that finds the unit it is defined by: "lb"
  double times = 1;
  double per = 1;
  // The unit a search shows it in first, by a name that finds it: "kg" for stones.
  std::string_view counterpart;
};

// More names for a unit the directory knows (a box's own, or a prefixed one), matched as
// a table row's are.
struct ExtraName {
  std::string_view names;    // in any letter case
  std::string_view symbols;  // only as written
  std::string_view of;       // a name that finds the unit: "nmi"
};

std::span<const ExtraUnit> ExtraUnits();
std::span<const ExtraName> ExtraNames();

}  // namespace names
