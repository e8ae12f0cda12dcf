#include "cli/UnitNames.h"

#include <algorithm>
#include <unordered_set>

#include "converters/ConverterTables.h"
#include "converters/SIPrefixes.h"
#include "text/Captions.h"
#include "text/Characters.h"

namespace cli {
namespace {

using text::IsBlank;
using text::NameFromCaption;

// Characters beyond ASCII that unit names are written with, and what they compare as:
// `to` where letter case is kept, `folded` where it is not.
struct Fold {
  std::string_view from;  // UTF-8
  std::string_view to;
  std::string_view folded;
};
constexpr Fold kFolds[] = {
    {"\u00B0", "", ""},                  // ° degree sign: "°C" is "C"
    {"\u00BA", "", ""},                  // º masculine ordinal, typed for the degree sign
    {"\u02DA", "", ""},                  // ˚ ring above, likewise
    {"\u2103", "C", "c"},                // ℃
    {"\u2109", "F", "f"},                // ℉
    {"\u00B2", "2", "2"},                // ² as in m²
    {"\u00B3", "3", "3"},                // ³ as in cm³
    {"\u00B5", "u", "u"},                // µ micro sign, which SI lets "u" stand for
    {"\u03BC", "u", "u"},                // μ Greek mu
    {"\u00C5", "\u00C5", "\u00E5"},      // Å, å
    {"\u212B", "\u00C5", "\u00E5"},      // Å angstrom sign
    {"\u00D6", "\u00D6", "\u00F6"},      // Ö, ö
    {"\u00B7", " ", " "},                // · middle dot, as in kW·h
    {"\u22C5", " ", " "},                // ⋅ dot operator
    {"\u00A0", " ", " "},                // no-break space
};

// "-" and the blank are one separator; ".", "^" and ":" carry nothing ("in. Hg", "m^2",
// "Miles:"); the symbols above become their plain forms; letters lose their case unless
// `keepCase`.
void FoldCharacters(std::string_view name, bool keepCase, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < name.size();) {
    const char c = name[i];
    if (static_cast<unsigned char>(c) >= 0x80) {
      const std::string_view rest = name.substr(i);
      const Fold* fold = std::find_if(std::begin(kFolds), std::end(kFolds),
                                      [&](const Fold& f) { return rest.starts_with(f.from); });
      if (fold != std::end(kFolds)) {
        out += keepCase ? fold->to : fold->folded;
        i += fold->from.size();
        continue;
      }
      out += c;
    } else if (c >= 'A' && c <= 'Z' && !keepCase) {
      out += static_cast<char>(c - 'A' + 'a');
    } else if (c == '-' || IsBlank(c)) {
      out += ' ';
    } else if (c != '.' && c != '^' && c != ':') {
      out += c;
    }
    ++i;
  }
}

// A plural "s" on a word of four letters or more: "miles", "hours", "BTUs", "knots".
// Both sides of a comparison lose it, so a caption's singular needs no listing; shorter
// words keep theirs ("ms", "lbs", "hrs" are names of their own, and "pcs" is no parsec).
std::string_view DropPlural(std::string_view word) {
  if (word.size() >= 4 && word.back() == 's' && word[word.size() - 2] != 's')
    word.remove_suffix(1);
  return word;
}

// Optimal string alignment distance (a transposition counts as one slip), or more than
// `limit` as soon as it is certain to exceed it.
std::size_t Distance(std::string_view a, std::string_view b, std::size_t limit) {
  const std::size_t n = a.size();
  const std::size_t m = b.size();
  if ((n > m ? n - m : m - n) > limit) return limit + 1;
  std::vector<std::size_t> before(m + 1), previous(m + 1), current(m + 1);
  for (std::size_t j = 0; j <= m; ++j) previous[j] = j;
  for (std::size_t i = 1; i <= n; ++i) {
    current[0] = i;
    std::size_t rowBest = current[0];
    for (std::size_t j = 1; j <= m; ++j) {
      const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      std::size_t d = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d = std::min(d, before[j - 2] + 1);
      current[j] = d;
      rowBest = std::min(rowBest, d);
    }
    if (rowBest > limit) return limit + 1;
    std::swap(before, previous);
    std::swap(previous, current);
  }
  return previous[m];
}

// How far a name may be from one in the tables and still be offered: one slip in a
// short name, two or three in longer ones.
std::size_t SlipsAllowed(std::size_t length) { return length <= 4 ? 1 : length <= 8 ? 2 : 3; }

// Words are runs between blanks; "/" stands alone and "per" is written as "/", so
// "miles per hour", "Miles/ Hour" and "mile/hour" compare equal. `folded` is working
// space; both strings keep their capacity from one name to the next.
void BuildKey(std::string_view name, bool keepCase, std::string& folded, std::string& key) {
  FoldCharacters(name, keepCase, folded);
  key.clear();
  bool afterSlash = true;  // no blank at the start or after "/"
  const auto append = [&](std::string_view word) {
    if (word == "per") word = "/";
    if (word == "/") {
      while (!key.empty() && key.back() == ' ') key.pop_back();
      key += '/';
      afterSlash = true;
      return;
    }
    if (!afterSlash) key += ' ';
    key += DropPlural(word);
    afterSlash = false;
  };
  std::size_t i = 0;
  while (i < folded.size()) {
    if (folded[i] == ' ') {
      ++i;
    } else if (folded[i] == '/') {
      append("/");
      ++i;
    } else {
      const std::size_t start = i;
      while (i < folded.size() && folded[i] != ' ' && folded[i] != '/') ++i;
      append(std::string_view(folded).substr(start, i - start));
    }
  }
}

// The folded key of a key kept in case: its ASCII letters in lower case, and the few
// other letters folded as above.
std::string FoldKey(std::string_view key) {
  std::string folded;
  std::string out;
  BuildKey(key, false, folded, out);
  return out;
}

}  // namespace

std::string UnitName(const NamedUnit& unit) {
  return unit.Prefixed() ? unit.symbol : NameFromCaption(unit.unit.Rule().caption);
}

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

std::vector<std::string_view> ListedNames(const converters::UnitRule& rule) {
  std::vector<std::string_view> names = SplitList(rule.names);
  for (const std::string_view symbol : SplitList(rule.symbols)) names.push_back(symbol);
  return names;
}

std::string NameKey(std::string_view name, bool keepCase) {
  std::string folded;
  std::string key;
  BuildKey(name, keepCase, folded, key);
  return key;
}

UnitDirectory::UnitDirectory() : UnitDirectory(converters::AllConverterTables()) {}

UnitDirectory::UnitDirectory(std::span<const converters::ConverterWindowTable* const> tables) {
  std::string folded;
  std::string key;
  const auto add = [&](std::string_view name, bool exactCase, std::string_view listed) {
    BuildKey(name, exactCase, folded, key);
    m_names.push_back({key, exactCase ? FoldKey(key) : std::string(), exactCase,
                       m_units.size() - 1, kBox, std::string(listed)});
  };
  for (const converters::ConverterWindowTable* table : tables) {
    for (std::size_t p = 0; p < table->panels.size(); ++p) {
      for (std::size_t u = 0; u < table->panels[p].Size(); ++u) {
        m_units.push_back({table, p, u});
        const converters::UnitRule& rule = m_units.back().Rule();
        add(rule.caption, false, {});
        for (const std::string_view name : SplitList(rule.names)) add(name, false, name);
        for (const std::string_view symbol : SplitList(rule.symbols)) add(symbol, true, symbol);
      }
    }
  }
  for (std::size_t unit = 0; unit < m_units.size(); ++unit)
    if (!m_units[unit].Rule().prefixable.symbols.empty()) m_prefixable.push_back(unit);
}

std::vector<std::size_t> UnitDirectory::TableNames(std::string_view key) const {
  std::call_once(m_indexMade, [this] {
    m_index.reserve(m_names.size());
    for (std::size_t n = 0; n < m_names.size(); ++n) m_index.emplace_back(m_names[n].key, n);
    std::sort(m_index.begin(), m_index.end());
  });
  std::vector<std::size_t> found;
  auto at = std::lower_bound(m_index.begin(), m_index.end(), key,
                             [](const auto& entry, std::string_view k) { return entry.first < k; });
  for (; at != m_index.end() && at->first == key; ++at) found.push_back(at->second);
  return found;
}

bool UnitDirectory::Taken(std::string_view kept, std::string_view folded) const {
  for (const std::size_t n : TableNames(kept))
    if (m_names[n].exactCase) return true;
  for (const std::size_t n : TableNames(folded))
    if (!m_names[n].exactCase) return true;
  return false;
}

void UnitDirectory::AddPrefixedNames(std::size_t unit, int prefix,
                                     std::vector<Name>& names) const {
  const converters::PrefixableUnit& base = m_units[unit].Rule().prefixable;
  const std::string_view prefixSymbol =
      prefix == kNoPrefix ? std::string_view() : converters::kSIPrefixes[prefix].symbol;
  const std::string_view prefixName =
      prefix == kNoPrefix ? std::string_view() : converters::kSIPrefixes[prefix].name;
  const int power = (prefix == kNoPrefix ? 0 : converters::kSIPrefixes[prefix].power) - base.power;
  if (power == 0) return;  // the box's own unit, named by its row

  const std::vector<std::string_view> words = SplitList(base.names);
  // A prefixed unit that a box of the same panel holds already ("kilometer" and so
  // "km", "milliliter" and so "mL") is that box's unit.
  std::size_t holder = unit;
  int named = prefix;
  for (const std::string_view word : words) {
    for (const std::size_t n : TableNames(NameKey(std::string(prefixName) + std::string(word)))) {
      const Name& name = m_names[n];
      if (named != kBox && !name.exactCase && m_units[name.unit].SamePanel(m_units[unit])) {
        holder = name.unit;
        named = kBox;
      }
    }
  }
  // Names the tables hold keep their units: a prefix never takes one over.
  const auto add = [&](std::string name, bool exactCase) {
    std::string key = NameKey(name, exactCase);
    std::string folded = exactCase ? FoldKey(key) : std::string();
    if (Taken(key, exactCase ? folded : key)) return;
    names.push_back({std::move(key), std::move(folded), exactCase, holder, named, std::move(name)});
  };
  for (const std::string_view symbol : SplitList(base.symbols))
    add(std::string(prefixSymbol) + std::string(symbol), true);
  if (named != kBox)
    for (const std::string_view word : words)
      add(std::string(prefixName) + std::string(word), false);
}

const std::vector<UnitDirectory::Name>& UnitDirectory::PrefixedNames() const {
  std::call_once(m_prefixesMade, [this] {
    for (const std::size_t unit : m_prefixable)
      for (int prefix = kNoPrefix; prefix < static_cast<int>(std::size(converters::kSIPrefixes));
           ++prefix)
        AddPrefixedNames(unit, prefix, m_prefixedNames);
  });
  return m_prefixedNames;
}

NamedUnit UnitDirectory::Named(const Name& name) const {
  if (name.prefix == kBox) return {m_units[name.unit]};
  const UnitRef& unit = m_units[name.unit];
  const converters::PrefixableUnit& base = unit.Rule().prefixable;
  NamedUnit named{unit, -base.power, {}, {}};
  if (name.prefix != kNoPrefix) {
    const converters::SIPrefix& prefix = converters::kSIPrefixes[name.prefix];
    named.power += prefix.power;
    named.symbol = prefix.symbol;
    named.word = prefix.name;
  }
  named.symbol += SplitList(base.symbols).front();
  const std::vector<std::string_view> words = SplitList(base.names);
  named.word += words.empty() ? SplitList(base.symbols).front() : words.front();
  return named;
}

std::vector<NamedUnit> UnitDirectory::PrefixedUnits() const {
  std::vector<NamedUnit> units;
  for (const Name& name : PrefixedNames()) {
    if (name.prefix == kBox) continue;
    NamedUnit unit = Named(name);
    if (std::find(units.begin(), units.end(), unit) == units.end())
      units.push_back(std::move(unit));
  }
  return units;
}

// A conversion looks up a name or two and ends; most are the tables' own, and a scan of
// their keys costs less than an index would to make. A prefixed name is looked for
// among the names of the prefixes it starts with alone, and only a name that finds
// nothing makes them all, for the symbols it may be in another letter case.
Lookup UnitDirectory::Find(std::string_view name) const {
  std::string folded;
  std::string kept;
  BuildKey(name, true, folded, kept);
  const std::string key = FoldKey(kept);
  Lookup found;
  if (key.empty()) return found;
  const auto take = [&](const Name& candidate) {
    NamedUnit unit = Named(candidate);
    if (std::find(found.units.begin(), found.units.end(), unit) == found.units.end())
      found.units.push_back(std::move(unit));
  };
  const auto matches = [&](const Name& candidate) {
    return candidate.exactCase ? candidate.key == kept : candidate.key == key;
  };

  for (const Name& candidate : m_names)
    if (matches(candidate)) take(candidate);
  if (!found.units.empty()) return found;

  // The prefixes' symbols as keys: "u" for "µ".
  static const std::vector<std::string> prefixKeys = [] {
    std::vector<std::string> keys;
    for (const converters::SIPrefix& prefix : converters::kSIPrefixes)
      keys.push_back(NameKey(prefix.symbol, true));
    return keys;
  }();
  std::vector<Name> prefixed;
  for (int prefix = kNoPrefix; prefix < static_cast<int>(prefixKeys.size()); ++prefix) {
    if (prefix != kNoPrefix && !kept.starts_with(prefixKeys[prefix]) &&
        !key.starts_with(converters::kSIPrefixes[prefix].name))
      continue;
    prefixed.clear();
    for (const std::size_t unit : m_prefixable) AddPrefixedNames(unit, prefix, prefixed);
    for (const Name& candidate : prefixed)
      if (matches(candidate)) take(candidate);
  }
  if (!found.units.empty()) return found;

  for (const std::vector<Name>* names : {&m_names, &PrefixedNames()}) {
    for (const Name& candidate : *names) {
      if (!candidate.exactCase || candidate.folded != key) continue;
      if (std::none_of(found.otherCase.begin(), found.otherCase.end(),
                       [&](const NameSuggestion& s) { return s.name == candidate.listed; }))
        found.otherCase.push_back({Named(candidate), candidate.listed});
    }
  }
  return found;
}

std::vector<NameSuggestion> UnitDirectory::Closest(std::string_view name,
                                                   std::size_t limit) const {
  const std::string key = NameKey(name);
  if (key.empty() || limit == 0) return {};
  const std::size_t allowed = SlipsAllowed(key.size());
  struct Best {
    const Name* name;
    std::size_t slips;
  };
  std::vector<Best> best;  // one for each unit with a close name, in directory order
  std::vector<const Name*> candidates;
  for (const Name& candidate : m_names) candidates.push_back(&candidate);
  for (const Name& candidate : PrefixedNames()) candidates.push_back(&candidate);
  for (const Name* pointer : candidates) {
    const Name& candidate = *pointer;
    const std::string& folded = Folded(candidate);
    std::size_t slips = Distance(key, folded, allowed);
    // The start of a longer name ("nautical", "cubic") comes after every slip.
    if (slips > allowed) {
      if (key.size() < 4 || !folded.starts_with(key)) continue;
      slips = allowed + 1;
    }
    // The best name of each unit: fewest slips, then the shorter name.
    const auto same = [&](const Best& b) {
      return b.name->unit == candidate.unit && b.name->prefix == candidate.prefix;
    };
    const auto known = std::find_if(best.begin(), best.end(), same);
    if (known == best.end()) {
      best.push_back({&candidate, slips});
    } else if (slips < known->slips ||
               (slips == known->slips && folded.size() < Folded(*known->name).size())) {
      *known = {&candidate, slips};
    }
  }
  std::stable_sort(best.begin(), best.end(),
                   [](const Best& a, const Best& b) { return a.slips < b.slips; });
  if (best.size() > limit) best.resize(limit);
  std::vector<NameSuggestion> suggestions;
  for (const Best& b : best) {
    const NamedUnit unit = Named(*b.name);
    suggestions.push_back(
        {unit, b.name->listed.empty() ? NameFromCaption(unit.unit.Rule().caption) : b.name->listed});
  }
  return suggestions;
}

std::vector<std::string> UnitDirectory::AllNames(std::span<const NamedUnit> only) const {
  std::vector<std::string> names;
  std::unordered_set<std::string> seen;
  std::vector<const Name*> all;
  for (const Name& name : m_names) all.push_back(&name);
  for (const Name& name : PrefixedNames()) all.push_back(&name);
  for (const Name* pointer : all) {
    const Name& name = *pointer;
    const UnitRef& unit = m_units[name.unit];
    if (!only.empty() && std::none_of(only.begin(), only.end(), [&](const NamedUnit& o) {
          return o.unit.SamePanel(unit);
        }))
      continue;
    std::string spelled = name.listed.empty() ? NameFromCaption(unit.Rule().caption) : name.listed;
    if (seen.insert(spelled).second) names.push_back(std::move(spelled));
  }
  return names;
}

}  // namespace cli
