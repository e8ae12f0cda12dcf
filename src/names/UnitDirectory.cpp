#include "names/UnitDirectory.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <tuple>
#include <unordered_set>

#include "converters/ConverterTables.h"
#include "converters/SIPrefixes.h"
#include "names/NameKeys.h"
#include "text/Captions.h"
#include "text/Characters.h"

namespace names {
namespace {

using text::IsBlank;
using text::NameFromCaption;

constexpr int kNoPrefix = -1;

// value × 10^power, rounded once: the powers of ten a prefix gives are exact doubles, and
// dividing by one is closer than multiplying by its inexact inverse.
double ScaleByPowerOfTen(double value, int power) {
  if (power == 0) return value;
  const double scale = std::pow(10.0, power < 0 ? -power : power);
  return power > 0 ? value * scale : value / scale;
}

// How many words a key is typed in at most, "/" counted as one.
std::size_t KeyWords(std::string_view key) {
  std::size_t words = 0;
  bool inWord = false;
  for (const char c : key) {
    if (c == '/') {
      ++words;
      inWord = false;
    } else if (c == ' ') {
      inWord = false;
    } else if (!inWord) {
      ++words;
      inWord = true;
    }
  }
  return words;
}

std::size_t PrefixedUnitsAtMost(std::span<const converters::ConverterWindowTable* const> tables) {
  std::size_t count = 0;
  for (const converters::ConverterWindowTable* table : tables)
    for (const converters::ConverterPanel& panel : table->panels)
      for (const converters::UnitRule& rule : panel.units)
        count += rule.prefixable.symbols.empty() ? 0 : std::size(converters::kSIPrefixes) + 1;
  return count;
}

// The entries of a sorted index whose key is `key`.
template <class Index>
std::pair<typename Index::const_iterator, typename Index::const_iterator> KeyRange(
    const Index& index, std::string_view key) {
  auto first = std::lower_bound(index.begin(), index.end(), key,
                                [](const auto& entry, std::string_view k) { return entry.first < k; });
  auto last = first;
  while (last != index.end() && last->first == key) ++last;
  return {first, last};
}

std::size_t BoxesIn(std::span<const converters::ConverterWindowTable* const> tables) {
  std::size_t count = 0;
  for (const converters::ConverterWindowTable* table : tables)
    for (const converters::ConverterPanel& panel : table->panels) count += panel.Size();
  return count;
}

}  // namespace

std::vector<std::string_view> SplitList(std::string_view list) {
  std::vector<std::string_view> entries;
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    std::string_view entry = list.substr(0, comma);
    while (!entry.empty() && IsBlank(entry.front())) entry.remove_prefix(1);
    while (!entry.empty() && IsBlank(entry.back())) entry.remove_suffix(1);
    if (!entry.empty()) entries.push_back(entry);
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return entries;
}

double Unit::ToBox(double value) const {
  switch (m_data->kind) {
    case Kind::Box:
      return value;
    case Kind::Prefixed:
      return ScaleByPowerOfTen(value, m_data->power);
    case Kind::Extra:
      return Unit(m_data->definedBy).ToBox((value * m_data->extra->times) / m_data->extra->per);
  }
  return value;
}

double Unit::FromBox(double value) const {
  switch (m_data->kind) {
    case Kind::Box:
      return value;
    case Kind::Prefixed:
      return ScaleByPowerOfTen(value, -m_data->power);
    case Kind::Extra:
      return (Unit(m_data->definedBy).FromBox(value) * m_data->extra->per) / m_data->extra->times;
  }
  return value;
}

UnitDirectory::UnitDirectory() : UnitDirectory(converters::AllConverterTables()) {}

// The units are made once and never moved, so that the names and the handles given out
// can point at them.
UnitDirectory::UnitDirectory(std::span<const converters::ConverterWindowTable* const> tables) {
  m_units.reserve(BoxesIn(tables) + ExtraUnits().size() + PrefixedUnitsAtMost(tables));
  AddBoxes(tables);
  MakeIndexes();
  AddExtraUnits();
  m_listed = m_units.size();
  MakeIndexes();
  AddPrefixedUnits();
  MakeIndexes();
  AddExtraNames();
  MakeIndexes();
}

void UnitDirectory::AddName(std::string_view name, bool symbol, const UnitData* unit,
                            bool prefixed, bool shown) {
  std::string scratch;
  std::string key;
  BuildKey(name, symbol, scratch, key);
  if (key.empty()) return;
  std::string folded = symbol ? FoldedKey(key) : key;
  m_mostWords = std::max(m_mostWords, KeyWords(key));
  // A caption is spelled as output names its unit ("Kilowatt-hours", not "Kilowatt- hours:").
  std::string spelled = shown ? unit->name : std::string(name);
  m_names.push_back({std::move(key), std::move(folded), std::move(spelled), unit, symbol,
                     prefixed, shown});
}

void UnitDirectory::AddBoxes(std::span<const converters::ConverterWindowTable* const> tables) {
  for (const converters::ConverterWindowTable* table : tables) {
    for (std::size_t p = 0; p < table->panels.size(); ++p) {
      for (std::size_t b = 0; b < table->panels[p].Size(); ++b) {
        UnitData unit;
        unit.box = {table, p, b};
        unit.name = NameFromCaption(unit.box.Rule().caption);
        unit.fullName = unit.name;
        unit.order = m_units.size();
        m_units.push_back(std::move(unit));
        const UnitData* data = &m_units.back();
        const converters::UnitRule& rule = data->box.Rule();
        AddName(rule.caption, false, data, false, true);
        for (const std::string_view name : SplitList(rule.names)) AddName(name, false, data, false);
        for (const std::string_view symbol : SplitList(rule.symbols))
          AddName(symbol, true, data, false);
        if (!rule.prefixable.symbols.empty()) m_prefixable.push_back(m_units.size() - 1);
      }
    }
  }
}

void UnitDirectory::AddExtraUnits() {
  for (const ExtraUnit& extra : ExtraUnits()) {
    const UnitData* definedBy = Resolve(extra.of);
    if (definedBy == nullptr) continue;  // a table row renamed; the tests name it
    UnitData unit;
    unit.kind = UnitData::Kind::Extra;
    unit.box = definedBy->box;
    unit.name = std::string(extra.name);
    unit.fullName = unit.name;
    unit.extra = &extra;
    unit.definedBy = definedBy;
    unit.order = m_units.size();
    m_units.push_back(std::move(unit));
    const UnitData* data = &m_units.back();
    AddName(extra.name, false, data, false, true);
    for (const std::string_view name : SplitList(extra.names)) AddName(name, false, data, false);
    for (const std::string_view symbol : SplitList(extra.symbols)) AddName(symbol, true, data, false);
  }
  // Counterparts may be extra units themselves, so they are found once all are in.
  for (std::size_t u = m_listed; u < m_units.size(); ++u) {
    if (m_units[u].kind != UnitData::Kind::Extra) continue;
    const UnitData* counterpart = Resolve(m_units[u].extra->counterpart);
    if (counterpart != nullptr && counterpart->box.SamePanel(m_units[u].box))
      m_units[u].counterpart = counterpart;
  }
}

void UnitDirectory::AddPrefixedUnits() {
  for (std::size_t box = 0; box < m_prefixable.size(); ++box)
    for (int prefix = kNoPrefix; prefix < static_cast<int>(std::size(converters::kSIPrefixes));
         ++prefix)
      AddPrefixedNames(m_prefixable[box], prefix);
}

// The names of box `boxIndex`'s prefixable unit with SI prefix `prefix` (or none), that
// no name of the tables or the extra units holds: those keep their units, and a prefix
// never takes one over.
void UnitDirectory::AddPrefixedNames(std::size_t boxIndex, int prefix) {
  const UnitData& boxUnit = m_units[boxIndex];
  const converters::PrefixableUnit& base = boxUnit.box.Rule().prefixable;
  const converters::SIPrefix none{0, {}, {}};
  const converters::SIPrefix& si = prefix == kNoPrefix ? none : converters::kSIPrefixes[prefix];
  const int power = si.power - base.power;
  if (power == 0) return;  // the box's own unit, named by its row

  const std::vector<std::string_view> symbols = SplitList(base.symbols);
  const std::vector<std::string_view> words = SplitList(base.names);
  // A prefixed unit that a box of the same panel holds already ("kilometer" and so
  // "km", "milliliter" and so "mL") is that box's unit.
  const UnitData* holder = nullptr;
  for (const std::string_view word : words) {
    const std::string key = NameKey(std::string(si.name) + std::string(word));
    const auto [first, last] = KeyRange(m_words, key);
    for (auto at = first; at != last && holder == nullptr; ++at)
      if (at->second->unit->kind == UnitData::Kind::Box &&
          at->second->unit->box.SamePanel(boxUnit.box))
        holder = at->second->unit;
  }

  std::vector<std::pair<std::string, bool>> names;  // (name, symbol)
  for (const std::string_view symbol : symbols)
    names.emplace_back(std::string(si.symbol) + std::string(symbol), true);
  if (holder == nullptr)
    for (const std::string_view word : words)
      names.emplace_back(std::string(si.name) + std::string(word), false);
  std::erase_if(names, [&](const auto& name) {
    const std::string key = NameKey(name.first, name.second);
    return Taken(key, name.second ? FoldedKey(key) : key);
  });
  if (names.empty()) return;

  if (holder == nullptr) {
    UnitData unit;
    unit.kind = UnitData::Kind::Prefixed;
    unit.box = boxUnit.box;
    unit.power = power;
    unit.name = std::string(si.symbol) + std::string(symbols.front());
    unit.fullName = std::string(si.name) + std::string(words.empty() ? symbols.front() : words.front());
    unit.order = m_units.size();
    m_units.push_back(std::move(unit));
    holder = &m_units.back();
  }
  for (const auto& [name, symbol] : names) AddName(name, symbol, holder, true);
}

void UnitDirectory::AddExtraNames() {
  for (const ExtraName& extra : ExtraNames()) {
    const UnitData* unit = Resolve(extra.of);
    if (unit == nullptr) continue;  // the tests name it
    for (const std::string_view name : SplitList(extra.names)) AddName(name, false, unit, false);
    for (const std::string_view symbol : SplitList(extra.symbols)) AddName(symbol, true, unit, false);
  }
}

// Whether a name of the directory holds a key: as a symbol `kept`, as a word `folded`.
bool UnitDirectory::Taken(std::string_view kept, std::string_view folded) const {
  const auto has = [](const Index& index, std::string_view key) {
    const auto range = KeyRange(index, key);
    return range.first != range.second;
  };
  return has(m_symbols, kept) || has(m_words, folded);
}

const UnitData* UnitDirectory::Resolve(std::string_view name) const {
  const std::string kept = NameKey(name, true);
  const std::string folded = FoldedKey(kept);
  const UnitData* found = nullptr;
  for (const Name& candidate : m_names) {
    if (candidate.key != (candidate.symbol ? kept : folded)) continue;
    if (found != nullptr && found != candidate.unit) return nullptr;  // more than one
    found = candidate.unit;
  }
  return found;
}

void UnitDirectory::MakeIndexes() {
  m_symbols.clear();
  m_words.clear();
  m_foldedSymbols.clear();
  for (const Name& name : m_names) {
    (name.symbol ? m_symbols : m_words).emplace_back(name.key, &name);
    if (name.symbol) m_foldedSymbols.emplace_back(name.folded, &name);
  }
  // By key, and for one key in the directory's order.
  const auto byKey = [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second < b.second;
  };
  for (Index* index : {&m_symbols, &m_words, &m_foldedSymbols})
    std::sort(index->begin(), index->end(), byKey);
}

// The boxes of a panel were added together, in index order.
std::span<const UnitData> UnitDirectory::PanelUnits(const TableBox& box) const {
  for (std::size_t u = 0; u < m_listed; ++u)
    if (m_units[u].box.SamePanel(box)) return {&m_units[u], box.Panel().Size()};
  return {};
}


void UnitDirectory::FindKeys(std::string_view keptKey, std::string_view foldedKey,
                             std::vector<Unit>& units) const {
  const std::size_t start = units.size();
  const auto take = [&](const Name* name) {
    const Unit unit(name->unit);
    if (std::find(units.begin() + static_cast<std::ptrdiff_t>(start), units.end(), unit) ==
        units.end())
      units.push_back(unit);
  };
  if (!keptKey.empty()) {
    const auto [first, last] = KeyRange(m_symbols, keptKey);
    for (auto at = first; at != last; ++at) take(at->second);
  }
  if (!foldedKey.empty()) {
    const auto [first, last] = KeyRange(m_words, foldedKey);
    for (auto at = first; at != last; ++at) take(at->second);
  }
  std::sort(units.begin() + static_cast<std::ptrdiff_t>(start), units.end(),
            [](const Unit& a, const Unit& b) { return a.Data().order < b.Data().order; });
}

void UnitDirectory::OtherCase(std::string_view foldedKey, std::vector<Suggestion>& names) const {
  const auto [first, last] = KeyRange(m_foldedSymbols, foldedKey);
  for (auto at = first; at != last; ++at) {
    const Name& name = *at->second;
    if (std::none_of(names.begin(), names.end(),
                     [&](const Suggestion& s) { return s.name == name.spelled; }))
      names.push_back({Unit(name.unit), name.spelled});
  }
}

Lookup UnitDirectory::Find(std::string_view name) const {
  std::string scratch;
  std::string kept;
  BuildKey(name, true, scratch, kept);
  const std::string folded = FoldedKey(kept);
  Lookup found;
  if (folded.empty()) return found;
  FindKeys(kept, folded, found.units);
  if (found.units.empty()) OtherCase(folded, found.otherCase);
  return found;
}

std::vector<Suggestion> UnitDirectory::Suggest(std::string_view name, std::size_t limit,
                                               SuggestFrom from) const {
  std::string scratch;
  std::string kept;
  BuildKey(name, true, scratch, kept);
  const std::string key = FoldedKey(kept);
  if (key.empty() || limit == 0) return {};
  const std::size_t allowed = SlipsAllowed(key.size());
  struct Best {
    const Name* name;
    std::size_t slips;
  };
  std::vector<Best> best;  // one for each unit with a close name, in directory order
  for (const Name& candidate : m_names) {
    const bool inQuantity = from.quantity && candidate.unit->box.SamePanel(from.quantity.Box());
    if (from.only && !inQuantity) continue;
    // A mark (' for feet) is a slip from any one character, and no help.
    if (std::none_of(candidate.folded.begin(), candidate.folded.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
      continue;
    std::size_t slips;
    if (candidate.prefixed) {
      // A prefixed form is an oddity, offered only a slip from a symbol as typed.
      slips = candidate.symbol ? Distance(kept, candidate.key, 1) : Distance(key, candidate.key, 1);
      if (slips > 1) continue;
    } else {
      slips = Distance(key, candidate.folded, allowed);
      // The start of a longer name ("nautical", "cubic") comes after every slip.
      if (slips > allowed) {
        if (key.size() < 4 || !candidate.folded.starts_with(key)) continue;
        slips = allowed + 1;
      }
    }
    // The best name of each unit: fewest slips, then the shorter name.
    const auto known = std::find_if(best.begin(), best.end(),
                                    [&](const Best& b) { return b.name->unit == candidate.unit; });
    if (known == best.end()) {
      best.push_back({&candidate, slips});
    } else if (slips < known->slips ||
               (slips == known->slips && candidate.folded.size() < known->name->folded.size())) {
      *known = {&candidate, slips};
    }
  }
  const auto rank = [&](const Best& b) {
    const bool inQuantity = from.quantity && b.name->unit->box.SamePanel(from.quantity.Box());
    // Of names as close, one that goes on from what was typed first: "km" for "k".
    const bool continues = b.name->folded.starts_with(key);
    return std::make_tuple(inQuantity ? 0 : 1, b.name->prefixed ? 1 : 0, b.slips,
                           continues ? 0 : 1, b.name->unit->order);
  };
  std::sort(best.begin(), best.end(),
            [&](const Best& a, const Best& b) { return rank(a) < rank(b); });
  if (best.size() > limit) best.resize(limit);
  std::vector<Suggestion> suggestions;
  for (const Best& b : best) suggestions.push_back({Unit(b.name->unit), b.name->spelled});
  return suggestions;
}

std::vector<std::string> UnitDirectory::AllNames(std::span<const Unit> only) const {
  std::vector<std::string> names;
  std::unordered_set<std::string_view> seen;
  for (const Name& name : m_names) {
    if (!only.empty() && std::none_of(only.begin(), only.end(), [&](const Unit& o) {
          return o.Box().SamePanel(name.unit->box);
        }))
      continue;
    if (seen.insert(name.spelled).second) names.push_back(name.spelled);
  }
  return names;
}

}  // namespace names
