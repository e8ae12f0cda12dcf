#pragma once
// Finding a converter's unit by a name a person types. Every unit answers to its caption
// and to the names and symbols listed beside its rules in its table (UnitRule::names,
// UnitRule::symbols), and the SI units among them to SI prefixes (UnitRule::prefixable):
// "hPa" and "hectopascal" are a hundred pascals.
//
// Names are words and are compared in any letter case; symbols keep theirs, so "Mm" (a
// megameter) is not "mm" (a millimeter), and a name that is a symbol only but for its
// case ("MM", "KG") finds nothing and is told which it may mean. Both ignore extra
// blanks, points, the blank after a wrapping "-" or "/", a plural "s" on a word of four
// letters or more and the usual typographic symbols, so "nautical miles",
// "Nautical  Miles" and "nautical mile" are one name, and so are "°C", "℃" and "C".

#include <cstddef>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <utility>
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

// A unit a name stands for: a box's own unit, or a power of ten of it that an SI prefix
// names ("hPa" is 10^2 of the Pascals box, "Wh" 10^-3 of the Kilowatt-hours box).
struct NamedUnit {
  UnitRef unit;
  int power = 0;       // a value in this unit times 10^power is one in the box's unit
  std::string symbol;  // of a prefixed unit: "hPa", "µs"; empty for a box's own unit
  std::string word;    // of a prefixed unit: "hectopascal"

  bool Prefixed() const { return !symbol.empty(); }
  bool operator==(const NamedUnit& other) const {
    return unit == other.unit && power == other.power;
  }
};

// How output names a unit: a prefixed unit by its symbol, a box's unit by its caption as
// the window names its box (text::NameFromCaption).
std::string UnitName(const NamedUnit& unit);

// The entries of a ", "-separated list, as written there ("inch, in").
std::vector<std::string_view> SplitList(std::string_view list);

// The names and symbols a table lists beside a unit's rules, names first, as written.
std::vector<std::string_view> ListedNames(const converters::UnitRule& rule);

// The form in which two names are compared: letter case folded, or kept for symbols.
std::string NameKey(std::string_view name, bool keepCase = false);

// A name of a unit close to one that matched none, for "did you mean".
struct NameSuggestion {
  NamedUnit unit;
  std::string name;  // as the table spells it, or as a prefix makes it
};

// What a name finds.
struct Lookup {
  // The units it names, in directory order; more than one only for a name that units of
  // different quantities share ("pt": points and pints).
  std::vector<NamedUnit> units;
  // When it names none: the symbols it would be in another letter case ("MM": "mm",
  // "Mm"), each once, as they are spelled.
  std::vector<NameSuggestion> otherCase;
};

class UnitDirectory {
 public:
  // Every unit of every converter window, in the main menu's order, and the SI prefixes.
  UnitDirectory();
  explicit UnitDirectory(std::span<const converters::ConverterWindowTable* const> tables);
  UnitDirectory(const UnitDirectory&) = delete;
  UnitDirectory& operator=(const UnitDirectory&) = delete;

  // Every box of every panel, in order.
  std::span<const UnitRef> Units() const { return m_units; }

  // The unit of each SI prefix with each prefixable unit that the tables do not hold as
  // a box of their own, in table order.
  std::vector<NamedUnit> PrefixedUnits() const;

  Lookup Find(std::string_view name) const;

  // Up to `limit` units with a name close to `name` (a slip of a letter or two, or the
  // start of a longer name), the closest first, one name for each unit.
  std::vector<NameSuggestion> Closest(std::string_view name, std::size_t limit) const;

  // Every name that finds a unit, each once, as spelled: captions on one line, the
  // tables' names and symbols, the prefixed ones after them. With `only` set, the names
  // of the units of those units' panels alone.
  std::vector<std::string> AllNames(std::span<const NamedUnit> only = {}) const;

 private:
  // A name a unit answers to.
  struct Name {
    std::string key;     // folded for a name, case kept for a symbol
    std::string folded;  // for a symbol, its key with letter case folded
    bool exactCase;      // a symbol
    std::size_t unit;    // the box, an index into m_units
    // The box's own unit (kBox), or the prefixable unit of box `unit` with no prefix
    // (kNoPrefix) or with converters::kSIPrefixes[prefix].
    int prefix;
    std::string listed;  // as spelled; empty for the unit's caption
  };
  static constexpr int kBox = -2;
  static constexpr int kNoPrefix = -1;

  static const std::string& Folded(const Name& name) {
    return name.exactCase ? name.folded : name.key;
  }
  NamedUnit Named(const Name& name) const;
  // The tables' names with this key, in table order, through an index made when first
  // needed.
  std::vector<std::size_t> TableNames(std::string_view key) const;
  // Whether a name of the tables holds a key: as a symbol `kept`, as a name `folded`.
  bool Taken(std::string_view kept, std::string_view folded) const;
  // The names of box `unit`'s prefixable unit with prefix `prefix` (or kNoPrefix) that
  // no name of the tables holds, appended to `names`.
  void AddPrefixedNames(std::size_t unit, int prefix, std::vector<Name>& names) const;
  // Every prefixed name, made the first time it is needed (for suggestions and lists).
  const std::vector<Name>& PrefixedNames() const;

  std::vector<UnitRef> m_units;
  std::vector<Name> m_names;  // the tables' own, in table order
  // (key, index into m_names), sorted
  mutable std::once_flag m_indexMade;
  mutable std::vector<std::pair<std::string_view, std::size_t>> m_index;
  std::vector<std::size_t> m_prefixable;  // the boxes with a prefixable unit
  mutable std::once_flag m_prefixesMade;
  mutable std::vector<Name> m_prefixedNames;
};

}  // namespace cli
