#include "search/DesktopSearch.h"

#include <cmath>

#include "search/EverydayUnits.h"

namespace search {
namespace {

constexpr char kIdSeparator = '\t';

bool IsBlank(char c) { return c == ' '; }

// C0 controls and DEL, and the C1 controls as UTF-8 writes them (C2 80 to C2 9F).
bool HasControl(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return true;
    if (c == 0xC2 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return true;
    }
  }
  return false;
}

// Appends the words of `text` to `phrase`, one blank between words; false once the
// phrase would be longer than kLongestPhrase.
bool AppendWords(std::string& phrase, std::string_view text) {
  if (text.size() > kLongestPhrase) return false;  // before a megabyte is even looked at
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    std::size_t end = at;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    if (end > at) {
      if (phrase.size() + (phrase.empty() ? 0 : 1) + (end - at) > kLongestPhrase) return false;
      if (!phrase.empty()) phrase += ' ';
      phrase.append(text.substr(at, end - at));
    }
    at = end;
  }
  return true;
}

// Shown unasked only where its number reads at a glance: not 0.000947 miles for five
// feet, nor 316800 inches for five miles.
bool Readable(double value) {
  const double size = std::fabs(value);
  return size == 0 || (size >= 0.01 && size < 100000);
}

std::string NameOf(const UnitValue& unit) { return unit.text + " " + unit.name; }

// The target first, then the counterpart of the source (or of the box it is typed into),
// then the everyday units in the order the window computes them, the hub first.
std::vector<const UnitValue*> Chosen(const Reading& reading) {
  std::vector<const UnitValue*> chosen;
  const auto add = [&](const UnitValue* unit, bool asked) {
    if (unit == nullptr || chosen.size() >= kMostResults || !std::isfinite(unit->value)) return;
    if (!asked && unit->box >= 0 && unit->box == reading.sourceBox) return;
    for (const UnitValue* already : chosen)
      if (already->name == unit->name) return;
    chosen.push_back(unit);
  };
  if (reading.target) add(&*reading.target, true);

  const converters::ConverterPanel& panel = reading.Panel();
  const int base = reading.sourceBox >= 0 ? reading.sourceBox : reading.entryBox;
  const auto box = [&](std::string_view name) -> const UnitValue* {
    for (const UnitValue& unit : reading.boxes)
      if (unit.name == name) return &unit;
    return nullptr;
  };
  if (reading.counterpart)
    add(&*reading.counterpart, false);
  else if (const UnitRank* rank = RankOf(panel.quantity, reading.boxes[base].name))
    add(box(rank->counterpart), false);

  const auto everyday = [&](int index) {
    const UnitValue& unit = reading.boxes[index];
    const UnitRank* rank = RankOf(panel.quantity, unit.name);
    if (rank != nullptr && rank->everyday && Readable(unit.value)) add(&unit, false);
  };
  everyday(panel.hub);
  for (const int index : panel.visitOrder) everyday(index);
  return chosen;
}

}  // namespace

std::optional<std::string> PhraseOf(std::string_view query) {
  std::string phrase;
  if (!AppendWords(phrase, query) || HasControl(phrase)) return std::nullopt;
  return phrase;
}

std::optional<std::string> PhraseOf(std::span<const std::string> terms) {
  std::string phrase;
  for (const std::string& term : terms)
    if (!AppendWords(phrase, term)) return std::nullopt;
  if (HasControl(phrase)) return std::nullopt;
  return phrase;
}

DesktopSearch::DesktopSearch(std::string pattern) : m_pattern(std::move(pattern)) {}

std::optional<Reading> DesktopSearch::Read(const std::string& phrase) const {
  if (phrase.empty()) return std::nullopt;
  return m_reader.Read(phrase, m_pattern);
}

std::vector<Result> DesktopSearch::Results(const std::string& phrase) const {
  const std::optional<Reading> reading = Read(phrase);
  if (!reading) return {};
  std::vector<Result> results;
  for (const UnitValue* unit : Chosen(*reading))
    results.push_back({phrase + kIdSeparator + unit->name, NameOf(*unit), reading->typed});
  return results;
}

std::vector<Result> DesktopSearch::Find(std::string_view query) const {
  const std::optional<std::string> phrase = PhraseOf(query);
  return phrase ? Results(*phrase) : std::vector<Result>{};
}

std::vector<Result> DesktopSearch::Find(std::span<const std::string> terms) const {
  const std::optional<std::string> phrase = PhraseOf(terms);
  return phrase ? Results(*phrase) : std::vector<Result>{};
}

std::optional<Result> DesktopSearch::Describe(std::string_view id) const {
  const std::size_t separator = id.rfind(kIdSeparator);
  if (separator == std::string_view::npos) return std::nullopt;
  const std::optional<std::string> phrase = PhraseOf(id.substr(0, separator));
  // Only an id as Find makes it: its phrase already one blank between words.
  if (!phrase || *phrase != id.substr(0, separator)) return std::nullopt;
  for (Result& result : Results(*phrase))
    if (result.id == id) return std::move(result);
  return std::nullopt;
}

std::optional<std::string> DesktopSearch::PhraseOfResult(std::string_view id) const {
  if (!Describe(id)) return std::nullopt;
  return std::string(id.substr(0, id.rfind(kIdSeparator)));
}

std::optional<std::string> DesktopSearch::PhraseOfTerms(std::span<const std::string> terms) const {
  std::optional<std::string> phrase = PhraseOf(terms);
  if (!phrase || !Read(*phrase)) return std::nullopt;
  return phrase;
}

}  // namespace search
