/*
 * Turns the unit directory into a readable list, a JSON document or bare names one a line. Both
 * list forms run two nested loops over the directory's units: the outer one stops at the first box
 * of each panel, the inner one collects the units of that panel and fetches their names from a
 * table built beforehand and indexed by unit order. After the panels come the SI prefixes and the
 * extra names of prefixed units. The bare names need a lookup first when a phrase is given, and
 * that lookup can end in a refusal instead of a list.
 */
#include "cli/Lists.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "cli/Converter.h"
#include "converters/SIPrefixes.h"
#include "names/PhraseReader.h"
#include "numbers/NumericText.h"
#include "text/Json.h"

namespace cli {
namespace {

using names::NameEntry;
using names::UnitData;
using text::JsonString;

// The names listed for each unit of Units(), in directory order: all but the one output
// names it by, and but the prefixes' own.
std::vector<std::vector<const NameEntry*>> ListedNames(const names::UnitDirectory& directory) {
  const std::span<const UnitData> units = directory.Units();
  // One slot for each unit, left empty when a unit has no further names. The slots hold pointers,
  // not copies, so they are good only while the directory's entries stay in place.
  std::vector<std::vector<const NameEntry*>> listed(units.size());
  for (const NameEntry& name : directory.Names()) {
    const std::size_t at = name.unit->order;
    // The bound keeps names of units whose order lies past Units() from indexing outside the
    // table.
    if (!name.shown && !name.prefixed && at < units.size()) listed[at].push_back(&name);
  }
  return listed;
}

// The names given to prefixed units beyond the prefixes' own ("mcg" for "µg").
std::vector<const NameEntry*> PrefixedUnitsOtherNames(const names::UnitDirectory& directory) {
  std::vector<const NameEntry*> names;
  // The two marks differ: the kind belongs to the unit, `prefixed` to the name. A name passes when
  // its unit is a prefixed one but the name itself was not made from a prefix.
  for (const NameEntry& name : directory.Names())
    if (name.unit->kind == UnitData::Kind::Prefixed && !name.prefixed) names.push_back(&name);
  return names;
}

// "14 Pounds", "1/4 Imperial gallons": what one of an extra unit is.
std::string Definition(const UnitData& unit) {
  // Only for units of kind Extra: `extra` and `definedBy` are followed without a test, so callers
  // check the kind first.
  const names::ExtraUnit& extra = *unit.extra;
  std::string amount = numbers::GeneralText(extra.times);
  // times 14 and per 1 give "14"; times 1 and per 4 give "1/4", with the numerator written here as
  // a bare "1".
  if (extra.per != 1)
    amount = (extra.times == 1 ? std::string("1") : amount) + "/" + numbers::GeneralText(extra.per);
  return amount + " " + unit.definedBy->name;
}

// Words filled into lines of at most `width` characters.
std::string Fill(const std::vector<std::string>& words, std::size_t width) {
  std::string out;
  std::size_t column = 0;
  for (const std::string& word : words) {
    // The 1 is the blank before the word: with width 88 and column 80, a word of 7 still fits and
    // one of 8 starts a new line. A word longer than the width gets a line to itself, since an
    // empty line is never broken.
    if (column > 0 && column + 1 + word.size() > width) {
      out += '\n';
      column = 0;
    } else if (column > 0) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
  }
  return out + "\n";
}

// Appends the blank-separated words of `text` to `words`. Runs of blanks leave no empty words, so
// callers can pass whole phrases and Fill alone decides the spacing.
void Say(std::vector<std::string>& words, std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    // Without a further blank, find returns npos; min brings it down to the end of the text, and
    // the step past it ends the loop.
    const std::size_t end = std::min(text.find(' ', at), text.size());
    if (end > at) words.emplace_back(text.substr(at, end - at));
    at = end + 1;
  }
}

// A list's entries joined by ", ", the last by `last`.
std::string Joined(const std::vector<std::string>& entries, std::string_view last) {
  std::string text;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Three entries with " and " as `last` give "a, b and c"; two give "a and b", and a single one
    // no separator.
    if (i > 0) text += i + 1 == entries.size() ? last : ", ";
    text += entries[i];
  }
  return text;
}

// The paragraph under the list: how names match, and the SI prefixes.
std::string PrefixNotes(const names::UnitDirectory& directory) {
  std::vector<std::string> symbols;  // the prefixable units', each once, in table order
  for (const UnitData& unit : directory.Units())
    if (unit.kind == UnitData::Kind::Box)
      for (const std::string_view symbol : names::SplitList(unit.box.Rule().prefixable.symbols))
        if (std::find(symbols.begin(), symbols.end(), symbol) == symbols.end())
          symbols.emplace_back(symbol);
  std::vector<std::string> words;
  Say(words, "Names match in any letter case; symbols (km, Mg, Pa, kWh, Cal) only as written. "
             "SI prefixes combine with " + Joined(symbols, " and ") +
             " and with their names (hPa, hectopascal; MWh, megawatt-hour):");
  for (std::size_t i = 0; i < std::size(converters::kSIPrefixes); ++i) {
    const converters::SIPrefix& prefix = converters::kSIPrefixes[i];
    std::string entry(prefix.symbol);
    if (prefix.power == -6) entry += " or u";  // the micro sign's stand-in
    entry += " " + std::string(prefix.name);
    entry += i + 1 < std::size(converters::kSIPrefixes) ? "," : ".";
    // Each entry is split into words again, so a line may break between a prefix's symbol and its
    // name.
    Say(words, entry);
  }
  std::vector<std::string> others;
  for (const NameEntry* name : PrefixedUnitsOtherNames(directory))
    others.push_back(name->spelled + " for " + name->unit->name);
  if (!others.empty()) Say(words, "Also " + Joined(others, " and ") + ".");
  return Fill(words, 88);
}

}  // namespace

std::string RenderList(const names::UnitDirectory& directory) {
  const std::span<const UnitData> units = directory.Units();
  const auto listed = ListedNames(directory);
  std::size_t width = 0;
  for (const UnitData& unit : units) width = std::max(width, unit.name.size());
  std::string out;
  // Panel by panel: the boxes, then the extra units of the panel.
  for (const UnitData& first : units) {
    // The box with index 0 stands for its whole panel, so each panel is printed once, and one
    // without such a box would not appear.
    if (first.kind != UnitData::Kind::Box || first.box.index != 0) continue;
    if (!out.empty()) out += '\n';
    out += first.box.Panel().quantity;
    out += '\n';
    for (const UnitData& unit : units) {
      if (!unit.box.SamePanel(first.box)) continue;
      std::string line = "  " + unit.name;
      std::vector<std::string> spelled;
      for (const NameEntry* name : listed[unit.order]) spelled.push_back(name->spelled);
      std::string names = Joined(spelled, ", ");
      if (unit.kind == UnitData::Kind::Extra)
        names += " (" + Definition(unit) + ", not in the windows)";
      // Pads to the longest unit name plus two blanks: with width 14, a name of 5 gets 11. A unit
      // with nothing to show after its name gets no trailing blanks.
      if (!names.empty()) line.append(width - unit.name.size() + 2, ' ') += names;
      out += line + "\n";
    }
  }
  return out + "\n" + PrefixNotes(directory);
}

namespace {

std::string JsonList(const std::vector<std::string_view>& entries) {
  std::string out = "[";
  for (const std::string_view entry : entries) {
    // More than the opening bracket means that an entry is already there; even an empty string
    // adds its two quotes.
    if (out.size() > 1) out += ", ";
    out += JsonString(entry);
  }
  return out + "]";
}

// One unit's object: its names, its symbols, what SI prefixes make of it, and for an
// extra unit its definition.
std::string UnitJson(const UnitData& unit, const std::vector<const NameEntry*>& listed) {
  std::vector<std::string_view> spelled;
  std::vector<std::string_view> symbols;
  for (const NameEntry* name : listed) {
    spelled.push_back(name->spelled);
    // A symbol goes into both arrays, so "symbols" is a subset of "names".
    if (name->symbol) symbols.push_back(name->spelled);
  }
  std::string out = "{\"unit\": " + JsonString(unit.name) + ", \"names\": " + JsonList(spelled) +
                    ", \"symbols\": " + JsonList(symbols);
  const converters::PrefixableUnit& prefixable = unit.box.Rule().prefixable;
  if (unit.kind == UnitData::Kind::Box && !prefixable.symbols.empty()) {
    out += ", \"prefixable\": {\"symbols\": " + JsonList(names::SplitList(prefixable.symbols)) +
           ", \"names\": " + JsonList(names::SplitList(prefixable.names)) +
           ", \"power\": " + std::to_string(prefixable.power) + "}";
  }
  if (unit.kind == UnitData::Kind::Extra) {
    // The two factors are written without quotes, so GeneralText has to give text that is a valid
    // JSON number.
    out += ", \"inWindows\": false, \"definition\": {\"times\": " +
           numbers::GeneralText(unit.extra->times) +
           ", \"per\": " + numbers::GeneralText(unit.extra->per) +
           ", \"of\": " + JsonString(unit.definedBy->name) + "}";
  }
  return out + "}";
}

}  // namespace

std::string RenderListJson(const names::UnitDirectory& directory) {
  const std::span<const UnitData> units = directory.Units();
  const auto listed = ListedNames(directory);
  std::string out = "{\"quantities\": [";
  bool firstQuantity = true;
  for (const UnitData& first : units) {
    if (first.kind != UnitData::Kind::Box || first.box.index != 0) continue;
    // Closes the quantity before this one; the last is closed after the loop, which counts on at
    // least one having been opened.
    out += firstQuantity ? "" : "\n  ]},";
    firstQuantity = false;
    out += "\n  {\"quantity\": " + JsonString(first.box.Panel().quantity) + ", \"units\": [";
    bool firstUnit = true;
    for (const UnitData& unit : units) {
      if (!unit.box.SamePanel(first.box)) continue;
      // The comma goes before every unit but the first, as JSON allows none after the last.
      out += firstUnit ? "\n    " : ",\n    ";
      firstUnit = false;
      out += UnitJson(unit, listed[unit.order]);
    }
  }
  out += "\n  ]}\n], \"prefixes\": [";
  for (std::size_t i = 0; i < std::size(converters::kSIPrefixes); ++i) {
    const converters::SIPrefix& prefix = converters::kSIPrefixes[i];
    out += i == 0 ? "\n  " : ",\n  ";
    out += "{\"prefix\": " + JsonString(prefix.name) + ", \"symbol\": " +
           JsonString(prefix.symbol) + ", \"power\": " + std::to_string(prefix.power) + "}";
  }
  out += "\n], \"otherNames\": [";
  const std::vector<const NameEntry*> others = PrefixedUnitsOtherNames(directory);
  for (std::size_t i = 0; i < others.size(); ++i) {
    out += i == 0 ? "\n  " : ",\n  ";
    out += "{\"name\": " + JsonString(others[i]->spelled) + ", \"unit\": " +
           JsonString(others[i]->unit->name) + "}";
  }
  return out + "\n]}\n";
}

Outcome ListNames(const Request& request, const names::UnitDirectory& directory) {
  std::vector<names::Unit> only;
  // Without a phrase `only` stays empty, which AllNames takes as no restriction. A phrase that
  // finds nothing must therefore return below, or an unknown unit would list every name.
  if (!request.phrase.empty()) {
    names::Lookup lookup = directory.Find(request.phrase);
    if (lookup.units.empty()) {
      names::Refusal refusal;
      // Tests otherCase before it is moved into the refusal further down.
      refusal.kind = lookup.otherCase.empty() ? names::Refusal::Kind::UnknownUnit
                                              : names::Refusal::Kind::OtherCase;
      refusal.subject = request.phrase;
      refusal.otherCase = std::move(lookup.otherCase);
      return {kUsage, {}, names::Explain(directory, refusal, kListHint)};
    }
    only = std::move(lookup.units);
  }
  std::string out;
  for (const std::string& name : directory.AllNames(only)) {
    out += name;
    out += '\n';
  }
  return {kSuccess, std::move(out), {}};
}

}  // namespace cli
