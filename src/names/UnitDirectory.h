#pragma once
// src/names: what people type for units and conversions, read one way for every program
// that reads it (quantora-convert, the desktop's search), with no Qt. This file is the
// directory: every unit a name can find, built once per process and then only read, so
// one directory is shared by every thread and query. PhraseReader.h reads a whole typed
// phrase ("5 mi", "3 lb to kg", "5'3\"", "1 h 30 min") into a Conversion, or a Refusal
// that says in one line why it is none; Conversion.h converts one through the windows'
// engine and gives each unit's name, text and number. ExtraUnits.h is the data table of
// the units beyond the windows' tables; NameKeys.h how two names are compared.
//
// Every unit of the windows answers to its caption and to the names and symbols listed
// beside its rules in its table (converters::UnitRule), the SI units among them to SI
// prefixes ("hPa" and "hectopascal" are a hundred pascals), and the extra units to the
// names of their table. Names are words compared in any letter case; symbols keep
// theirs, so "Mm" (a megameter) is not "mm" (a millimeter), and a name that is a symbol
// only but for its case ("MM", "KG") finds nothing and is told which it may mean. Both
// ignore extra blanks, points, the blank after a wrapping "-" or "/", a plural "s" on a
// word of four letters or more and the usual typographic symbols (NameKeys.h).

#include <cstddef>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "converters/ConverterPanel.h"
#include "names/ExtraUnits.h"

namespace names {

// The entries of a ", "-separated list of the tables, as written there ("inch, in").
std::vector<std::string_view> SplitList(std::string_view list);

// One box of one panel of one converter window.
struct TableBox {
  const converters::ConverterWindowTable* table = nullptr;
  std::size_t panel = 0;
  std::size_t index = 0;

  const converters::ConverterPanel& Panel() const { return table->panels[panel]; }
  const converters::UnitRule& Rule() const { return Panel().units[index]; }
  bool SamePanel(const TableBox& other) const {
    return table == other.table && panel == other.panel;
  }
  bool operator==(const TableBox&) const = default;
};

// What the directory knows of a unit. A value in the unit is converted as the value it
// is in its box's unit (ToBox), and a box's value back (FromBox).
struct UnitData {
  enum class Kind {
    Box,       // a box's own unit
    Prefixed,  // a power of ten of a box's unit, by an SI prefix: "hPa", "Wh"
    Extra,     // a unit of ExtraUnits(), through the unit it is defined by
  };
  Kind kind = Kind::Box;
  TableBox box;
  std::string name;      // as output names it: "Nautical Miles", "hPa", "Stones"
  std::string fullName;  // spelled out, for messages: "Nautical Miles", "hectopascal"
  int power = 0;         // Prefixed: the value in the box's unit is value × 10^power
  const ExtraUnit* extra = nullptr;          // Extra: its row
  const UnitData* definedBy = nullptr;       // Extra: the unit `times` / `per` are of
  const UnitData* counterpart = nullptr;     // Extra: the unit a search shows it in first
  std::size_t order = 0;                     // the directory's order
};

// A unit a name finds: a handle that is cheap to copy and compare, valid as long as the
// directory that gave it.
class Unit {
 public:
  using Kind = UnitData::Kind;

  Unit() = default;
  explicit Unit(const UnitData* data) : m_data(data) {}

  explicit operator bool() const { return m_data != nullptr; }
  const UnitData& Data() const { return *m_data; }
  Kind GetKind() const { return m_data->kind; }
  // A box's own unit, as the windows show it.
  bool InWindows() const { return m_data->kind == Kind::Box; }
  const TableBox& Box() const { return m_data->box; }
  const converters::ConverterPanel& Panel() const { return m_data->box.Panel(); }
  std::string_view Quantity() const { return Panel().quantity; }
  std::string_view Name() const { return m_data->name; }
  std::string_view FullName() const { return m_data->fullName; }
  bool SamePanel(const Unit& other) const { return Box().SamePanel(other.Box()); }
  // An extra unit's counterpart; none for the others.
  Unit Counterpart() const { return Unit(m_data->counterpart); }

  // A value in this unit as the value its box's unit holds, and back.
  double ToBox(double value) const;
  double FromBox(double value) const;

  bool operator==(const Unit& other) const { return m_data == other.m_data; }

 private:
  const UnitData* m_data = nullptr;
};

// A unit's name offered for a name that found nothing.
struct Suggestion {
  Unit unit;
  std::string name;  // as the table spells it, or as a prefix makes it
};

// What a name finds.
struct Lookup {
  // The units it names, in directory order; more than one only for a name that units of
  // different quantities share ("pt": points and pints).
  std::vector<Unit> units;
  // When it names none: the symbols it would be in another letter case ("MM": "mm",
  // "Mm"), each once, as they are spelled.
  std::vector<Suggestion> otherCase;
};

// A name a unit answers to.
struct NameEntry {
  std::string key;      // folded for a word, case kept for a symbol
  std::string folded;   // the key with letter case folded
  std::string spelled;  // as written
  const UnitData* unit = nullptr;
  bool symbol = false;    // matched in its letter case
  bool prefixed = false;  // made by an SI prefix
  bool shown = false;     // the name output shows: a caption, an extra unit's name
};

// Where suggestions come from: the units of `quantity`'s panel first, or with `only`
// those alone; every unit alike when `quantity` is none.
struct SuggestFrom {
  Unit quantity;
  bool only = false;
};

class UnitDirectory {
 public:
  // Every unit of every converter window, in the main menu's order, the extra units and
  // the SI prefixes.
  UnitDirectory();
  explicit UnitDirectory(std::span<const converters::ConverterWindowTable* const> tables);
  UnitDirectory(const UnitDirectory&) = delete;
  UnitDirectory& operator=(const UnitDirectory&) = delete;

  // The boxes' units of every panel in order, then the extra units in table order.
  std::span<const UnitData> Units() const { return {m_units.data(), m_listed}; }
  // The units of the boxes of `box`'s panel, in index order.
  std::span<const UnitData> PanelUnits(const TableBox& box) const;

  Lookup Find(std::string_view name) const;
  // The units of a name already made into its keys (NameKeys.h), appended to `units` in
  // directory order: the lookup a reader of many names makes without allocating.
  void FindKeys(std::string_view keptKey, std::string_view foldedKey,
                std::vector<Unit>& units) const;
  // The symbols a folded key is in another letter case, appended to `names`.
  void OtherCase(std::string_view foldedKey, std::vector<Suggestion>& names) const;

  // Up to `limit` units with a name close to `name`, one name for each: a slip of a
  // letter or two, or the start of a longer name. The units of `from`'s quantity come
  // first, then a table's or an extra unit's name before a prefixed one, then the
  // closest; a prefixed name is offered only a slip from what was typed.
  std::vector<Suggestion> Suggest(std::string_view name, std::size_t limit,
                                  SuggestFrom from = {}) const;

  // Every name that finds a unit, each once, as spelled: the tables' captions on one
  // line, names and symbols, the extra units', the prefixed ones. With `only` set, the
  // names of the units of those units' panels alone.
  std::vector<std::string> AllNames(std::span<const Unit> only = {}) const;

  // Every name, in directory order: each box's caption, names and symbols in table
  // order, the extra units', the prefixed units', then the extra names of ExtraNames().
  const std::deque<NameEntry>& Names() const { return m_names; }

  // The most words a name of the directory is typed in, "/" counted as one: how far a
  // reader need look for the longest name at one place.
  std::size_t MostWords() const { return m_mostWords; }

 private:
  using Name = NameEntry;
  using Index = std::vector<std::pair<std::string_view, const Name*>>;

  void AddBoxes(std::span<const converters::ConverterWindowTable* const> tables);
  void AddExtraUnits();
  void AddPrefixedUnits();
  void AddPrefixedNames(std::size_t box, int prefix);
  void AddExtraNames();
  void AddName(std::string_view name, bool symbol, const UnitData* unit, bool prefixed,
               bool shown = false);
  bool Taken(std::string_view kept, std::string_view folded) const;
  // The one unit a name of the directory, as built so far, finds.
  const UnitData* Resolve(std::string_view name) const;
  void MakeIndexes();

  std::vector<UnitData> m_units;  // boxes, extra units, prefixed units; never reallocated
  std::size_t m_listed = 0;       // the boxes' and the extra units'
  std::vector<std::size_t> m_prefixable;  // the boxes with a prefixable unit
  std::deque<Name> m_names;       // in directory order; never moved, as the indexes point in
  Index m_symbols;                // by key, symbols only
  Index m_words;                  // by key, words only
  Index m_foldedSymbols;          // by folded key, symbols only
  std::size_t m_mostWords = 1;
};

}  // namespace names
