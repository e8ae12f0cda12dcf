#include "cli/UnitNames.h"

#include <algorithm>

#include "converters/ConverterTables.h"

namespace cli {
namespace {

// Characters beyond ASCII that unit names are written with, and what they compare as.
struct Fold {
  std::string_view from;  // UTF-8
  std::string_view to;
};
constexpr Fold kFolds[] = {
    {"\u00B0", ""},        // ° degree sign: "°C" is "C"
    {"\u00BA", ""},        // º masculine ordinal, typed for the degree sign
    {"\u02DA", ""},        // ˚ ring above, likewise
    {"\u2103", "c"},       // ℃
    {"\u2109", "f"},       // ℉
    {"\u00B2", "2"},       // ² as in m²
    {"\u00B3", "3"},       // ³ as in cm³
    {"\u00B5", "u"},       // µ micro sign
    {"\u03BC", "u"},       // μ Greek mu
    {"\u00C5", "\u00E5"},  // Å, å
    {"\u212B", "\u00E5"},  // Å angstrom sign
    {"\u00D6", "\u00F6"},  // Ö, ö
    {"\u00B7", " "},       // · middle dot, as in kW·h
    {"\u22C5", " "},       // ⋅ dot operator
    {"\u00A0", " "},       // no-break space
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Letters are compared without case; "-" and the blank are one separator; ".", "^" and ":"
// carry nothing ("in. Hg", "m^2", "Miles:"); the symbols above become their plain forms.
void FoldCharacters(std::string_view name, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < name.size();) {
    const char c = name[i];
    if (static_cast<unsigned char>(c) >= 0x80) {
      const std::string_view rest = name.substr(i);
      const Fold* fold = std::find_if(std::begin(kFolds), std::end(kFolds),
                                      [&](const Fold& f) { return rest.starts_with(f.from); });
      if (fold != std::end(kFolds)) {
        out += fold->to;
        i += fold->from.size();
        continue;
      }
      out += c;
    } else if (c >= 'A' && c <= 'Z') {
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
// words keep theirs ("ms", "lbs", "hrs" are names of their own).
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
void BuildKey(std::string_view name, std::string& folded, std::string& key) {
  FoldCharacters(name, folded);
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

}  // namespace

std::string UnitCaption(std::string_view caption) {
  while (!caption.empty() && (IsBlank(caption.back()) || caption.back() == ':'))
    caption.remove_suffix(1);
  std::string out;
  out.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    const char c = caption[i];
    if (IsBlank(c)) {
      // Blanks fold into one, and none stays after a wrapping "-" or "/".
      if (out.empty() || out.back() == ' ' || out.back() == '-' || out.back() == '/') continue;
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

std::vector<std::string_view> ListedNames(const converters::UnitRule& rule) {
  std::vector<std::string_view> names;
  std::string_view rest = rule.names;
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    std::string_view name = rest.substr(0, comma);
    while (!name.empty() && IsBlank(name.front())) name.remove_prefix(1);
    while (!name.empty() && IsBlank(name.back())) name.remove_suffix(1);
    if (!name.empty()) names.push_back(name);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return names;
}

std::string NameKey(std::string_view name) {
  std::string folded;
  std::string key;
  BuildKey(name, folded, key);
  return key;
}

UnitDirectory::UnitDirectory() : UnitDirectory(converters::AllConverterTables()) {}

UnitDirectory::UnitDirectory(std::span<const converters::ConverterWindowTable* const> tables) {
  std::string folded;
  std::string key;
  const auto add = [&](std::string_view name, std::string_view listed) {
    BuildKey(name, folded, key);
    m_names.push_back({key, m_units.size() - 1, listed});
  };
  for (const converters::ConverterWindowTable* table : tables) {
    for (std::size_t p = 0; p < table->panels.size(); ++p) {
      for (std::size_t u = 0; u < table->panels[p].Size(); ++u) {
        m_units.push_back({table, p, u});
        const converters::UnitRule& rule = m_units.back().Rule();
        add(rule.caption, {});
        for (const std::string_view listed : ListedNames(rule)) add(listed, listed);
      }
    }
  }
}

// A conversion looks up a name or two and ends: a scan of the keys costs less than
// sorting them first.
std::vector<UnitRef> UnitDirectory::Find(std::string_view name) const {
  const std::string key = NameKey(name);
  std::vector<UnitRef> found;
  if (key.empty()) return found;
  for (const Name& candidate : m_names) {
    if (candidate.key != key) continue;
    const UnitRef& unit = m_units[candidate.unit];
    if (found.empty() || !(found.back() == unit)) found.push_back(unit);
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
  for (const Name& candidate : m_names) {
    std::size_t slips = Distance(key, candidate.key, allowed);
    // The start of a longer name ("nautical", "cubic") comes after every slip.
    if (slips > allowed) {
      if (key.size() < 4 || !candidate.key.starts_with(key)) continue;
      slips = allowed + 1;
    }
    // The best name of each unit: fewest slips, then the shorter name.
    if (best.empty() || best.back().name->unit != candidate.unit) {
      best.push_back({&candidate, slips});
    } else if (slips < best.back().slips || (slips == best.back().slips &&
                                             candidate.key.size() < best.back().name->key.size())) {
      best.back() = {&candidate, slips};
    }
  }
  std::stable_sort(best.begin(), best.end(),
                   [](const Best& a, const Best& b) { return a.slips < b.slips; });
  if (best.size() > limit) best.resize(limit);
  std::vector<NameSuggestion> suggestions;
  for (const Best& b : best) {
    const UnitRef& unit = m_units[b.name->unit];
    suggestions.push_back({unit, b.name->listed.empty() ? UnitCaption(unit.Rule().caption)
                                                        : std::string(b.name->listed)});
  }
  return suggestions;
}

}  // namespace cli
