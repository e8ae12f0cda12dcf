#pragma once
// Finding a converter's unit by a name a person types. Every unit answers to its caption
// and to the names listed beside its rules in its table (UnitRule::names). Names are
// compared by a key that ignores letter case, extra blanks, points, the blank after a
// wrapping "-" or "/", a plural "s" and the usual typographic symbols, so "nautical
// miles", "Nautical  Miles" and "nautical mile" are one name, and so are "°C" and "C".

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "converters/ConverterPanel.h"

namespace cli {

// One unit box of one panel of one converter window.
struct UnitRef {
  const converters::ConverterWindowTable* table = nullptr;
  std::size_t panel = 0;
  std::size_t unit = 0;

  const converters::ConverterPanel& Panel() const { return table->panels[panel]; }
  const converters::UnitRule& Rule() const { return Panel().units[unit]; }
  std::string_view Quantity() const { return Panel().quantity; }
  bool SamePanel(const UnitRef& other) const {
    return table == other.table && panel == other.panel;
  }
  bool operator==(const UnitRef&) const = default;
};

// A unit's caption on one line, without its colon: "Kilowatt- hours:" gives
// "Kilowatt-hours". A blank after "-" or "/" only marks where the window's label wraps.
std::string UnitCaption(std::string_view caption);

// The names a table lists beside a unit's rules, as written there.
std::vector<std::string_view> ListedNames(const converters::UnitRule& rule);

// The form in which two names are compared.
std::string NameKey(std::string_view name);

// A name of a unit close to one that matched none, for "did you mean".
struct NameSuggestion {
  UnitRef unit;
  std::string name;  // as the table spells it
};

class UnitDirectory {
 public:
  // Every unit of every converter window, in the main menu's order.
  UnitDirectory();
  explicit UnitDirectory(std::span<const converters::ConverterWindowTable* const> tables);

  std::span<const UnitRef> Units() const { return m_units; }

  // The units that answer to `name`, in directory order; more than one only for a name
  // that units of different quantities share.
  std::vector<UnitRef> Find(std::string_view name) const;

  // Up to `limit` units with a name close to `name` (a slip of a letter or two, or the
  // start of a longer name), the closest first, one name for each unit.
  std::vector<NameSuggestion> Closest(std::string_view name, std::size_t limit) const;

 private:
  // Every name a unit answers to, by its key, in directory order.
  struct Name {
    std::string key;
    std::size_t unit;         // index into m_units
    std::string_view listed;  // as the table lists it; empty for the unit's caption
  };
  std::vector<UnitRef> m_units;
  std::vector<Name> m_names;
};

}  // namespace cli
