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
  m_byKey.reserve(2048);
  AddBoxes(tables);
  AddExtraUnits();
  m_listed = m_units.size();
  AddPrefixedUnits();
  AddExtraNames();
  MakeIndexes();
}

void UnitDirectory::AddName(std::string_view name, bool symbol, const UnitData* unit,
                            bool prefixed, bool shown) {
  std::string scratch;
  std::string key;
  BuildKey(name, symbol, scratch, key);
  std::string folded = symbol ? FoldedKey(key) : key;
  // A caption is spelled as output names its unit ("Kilowatt-hours", not "Kilowatt- hours:").
  AddKeyed(std::move(key), std::move(folded), shown ? unit->name : std::string(name), symbol,
           unit, prefixed, shown);
}

void UnitDirectory::AddKeyed(std::string key, std::string folded, std::string spelled,
                             bool symbol, const UnitData* unit, bool prefixed, bool shown) {
  if (key.empty()) return;
  m_mostWords = std::max(m_mostWords, KeyWords(key));
  const std::uint64_t keyLetters = Letters(key);
  const std::uint64_t foldedLetters = Letters(folded);
  m_names.push_back({std::move(key), std::move(folded), std::move(spelled), unit, symbol,
                     prefixed, shown, m_names.size(), keyLetters, foldedLetters});
  const Name& added = m_names.back();
  m_byKey.emplace(std::pair<std::string_view, bool>(added.key, added.symbol), &added);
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
  for (std::size_t box = 0; box < m_prefixable.size(); ++box) {
    const converters::PrefixableUnit& base = m_units[m_prefixable[box]].box.Rule().prefixable;
    const std::vector<std::string_view> symbols = SplitList(base.symbols);
    const std::vector<std::string_view> words = SplitList(base.names);
    for (int prefix = kNoPrefix; prefix < static_cast<int>(std::size(converters::kSIPrefixes));
         ++prefix)
      AddPrefixedNames(m_prefixable[box], prefix, symbols, words);
  }
}

// The names of box `boxIndex`'s prefixable unit with SI prefix `prefix` (or none), that
// no name of the tables or the extra units holds: those keep their units, and a prefix
// never takes one over.
void UnitDirectory::AddPrefixedNames(std::size_t boxIndex, int prefix,
                                     std::span<const std::string_view> symbols,
                                     std::span<const std::string_view> words) {
  const UnitData& boxUnit = m_units[boxIndex];
  const converters::PrefixableUnit& base = boxUnit.box.Rule().prefixable;
  const converters::SIPrefix none{0, {}, {}};
  const converters::SIPrefix& si = prefix == kNoPrefix ? none : converters::kSIPrefixes[prefix];
  const int power = si.power - base.power;
  if (power == 0) return;  // the box's own unit, named by its row

  // A prefixed unit that a box of the same panel holds already ("kilometer" and so
  // "km", "milliliter" and so "mL") is that box's unit.
  const UnitData* holder = nullptr;
  for (const std::string_view word : words) {
    const std::string key = NameKey(std::string(si.name) + std::string(word));
    const auto [first, last] = m_byKey.equal_range({key, false});
    for (auto at = first; at != last && holder == nullptr; ++at)
      if (at->second->unit->kind == UnitData::Kind::Box &&
          at->second->unit->box.SamePanel(boxUnit.box))
        holder = at->second->unit;
  }

  struct Keyed {
    std::string spelled;
    std::string key;
    std::string folded;
    bool symbol;
  };
  std::vector<Keyed> names;
  std::string scratch;
  const auto keyed = [&](std::string spelled, bool symbol) {
    Keyed name{std::move(spelled), {}, {}, symbol};
    BuildKey(name.spelled, symbol, scratch, name.key);
    name.folded = symbol ? FoldedKey(name.key) : name.key;
    return name;
  };
  for (const std::string_view symbol : symbols)
    names.push_back(keyed(std::string(si.symbol) + std::string(symbol), true));
  if (holder == nullptr)
    for (const std::string_view word : words)
      names.push_back(keyed(std::string(si.name) + std::string(word), false));
  // Names the tables and the extra units hold, as they stood before any prefix.
  const auto taken = [&](std::string_view key, bool symbol) {
    const auto [first, last] = m_byKey.equal_range({key, symbol});
    return std::any_of(first, last, [](const auto& entry) { return !entry.second->prefixed; });
  };
  std::erase_if(names, [&](const Keyed& name) {
    return taken(name.key, true) || taken(name.folded, false);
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
  for (Keyed& name : names)
    AddKeyed(std::move(name.key), std::move(name.folded), std::move(name.spelled), name.symbol,
             holder, true, false);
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
const UnitData* UnitDirectory::Resolve(std::string_view name) const {
  const std::string kept = NameKey(name, true);
  const std::string folded = FoldedKey(kept);
  const UnitData* found = nullptr;
  for (const auto& [key, symbol] : {std::pair<std::string_view, bool>(kept, true), {folded, false}}) {
    const auto [first, last] = m_byKey.equal_range({key, symbol});
    for (auto at = first; at != last; ++at) {
      if (found != nullptr && found != at->second->unit) return nullptr;  // more than one
      found = at->second->unit;
    }
  }
  return found;
}

void UnitDirectory::MakeIndexes() {
  m_words.clear();
  m_foldedSymbols.clear();
  for (const Name& name : m_names) {
    if (!name.symbol) m_words.emplace_back(name.key, &name);
    if (name.symbol) m_foldedSymbols.emplace_back(name.folded, &name);
  }
  // By key, and for one key in the directory's order.
  const auto byKey = [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second->order < b.second->order;
  };
  for (Index* index : {&m_words, &m_foldedSymbols}) std::sort(index->begin(), index->end(), byKey);

  for (const Name& name : m_names) {
    std::unordered_set<std::string_view>& starts = name.symbol ? m_symbolStarts : m_wordStarts;
    const std::string_view key = name.key;
    for (std::size_t c = 0; c < key.size(); ++c) {
      if (key[c] == ' ') starts.insert(key.substr(0, c));
      if (key[c] == '/') {
        starts.insert(key.substr(0, c));
        starts.insert(key.substr(0, c + 1));
      }
    }
  }

  m_byLength.clear();
  for (const Name& name : m_names) {
    // A mark is a slip from any one character, and no help.
    if (std::none_of(name.folded.begin(), name.folded.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
      continue;
    const std::size_t length = std::min(name.folded.size(), kMaxDistanceKey + 1);
    if (m_byLength.size() <= length) m_byLength.resize(length + 1);
    m_byLength[length].letters.push_back(name.prefixed && name.symbol ? name.keyLetters
                                                                       : name.foldedLetters);
    m_byLength[length].names.push_back(&name);
  }
  // Counted first, then placed: one array for all, and where each list starts.
  m_placeStart.assign((kShortName + 1) * 2 * 256 + 1, 0);
  const auto eachPlace = [&](const auto& visit) {
    for (std::size_t length = 0; length <= kShortName && length < m_byLength.size(); ++length) {
      const std::vector<const Name*>& names = m_byLength[length].names;
      for (std::size_t c = 0; c < names.size(); ++c)
        for (std::size_t place = 0; place < 2 && place < length; ++place)
          visit((length * 2 + place) * 256 + static_cast<unsigned char>(names[c]->folded[place]),
                static_cast<std::uint32_t>(c));
    }
  };
  eachPlace([&](std::size_t list, std::uint32_t) { ++m_placeStart[list + 1]; });
  for (std::size_t list = 1; list < m_placeStart.size(); ++list)
    m_placeStart[list] += m_placeStart[list - 1];
  m_byPlace.assign(m_placeStart.back(), 0);
  std::vector<std::uint32_t> filled(m_placeStart.begin(), m_placeStart.end() - 1);
  eachPlace([&](std::size_t list, std::uint32_t c) { m_byPlace[filled[list]++] = c; });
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
  for (const auto& [key, symbol] :
       {std::pair<std::string_view, bool>(keptKey, true), {foldedKey, false}}) {
    if (key.empty()) continue;
    const auto [first, last] = m_byKey.equal_range({key, symbol});
    for (auto at = first; at != last; ++at) take(at->second);
  }
  std::sort(units.begin() + static_cast<std::ptrdiff_t>(start), units.end(),
            [](const Unit& a, const Unit& b) { return a.Data().order < b.Data().order; });
}

bool UnitDirectory::Continues(std::string_view keptKey, std::string_view foldedKey) const {
  return m_symbolStarts.contains(keptKey) || m_wordStarts.contains(foldedKey);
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
