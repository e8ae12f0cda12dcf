// Names offered for a name that finds nothing.

#include <algorithm>
#include <tuple>

#include "names/NameKeys.h"
#include "names/UnitDirectory.h"

namespace names {

// The best name of each unit: fewest slips, then the shorter name, then the first.
void UnitDirectory::Consider(const Name& candidate, std::size_t slips,
                             std::vector<Close>& close) const {
  const auto known = std::find_if(close.begin(), close.end(),
                                  [&](const Close& c) { return c.name->unit == candidate.unit; });
  const auto better = [&](const Close& c) {
    return std::make_tuple(slips, candidate.folded.size(), candidate.order) <
           std::make_tuple(c.slips, c.name->folded.size(), c.name->order);
  };
  if (known == close.end()) {
    close.push_back({&candidate, slips});
  } else if (better(*known)) {
    *known = {&candidate, slips};
  }
}

// Name `c` of those of `length`, offered when close enough. No name is closer than the
// letters either lacks, which passes most over at the cost of a look at one number.
void UnitDirectory::Try(const TypedKey& typed, SuggestFrom from, std::size_t length,
                        std::size_t c, std::vector<Close>& close) const {
  const Candidates& candidates = m_byLength[length];
  if (LettersApart(typed.foldedLetters, candidates.letters[c]) > typed.allowed &&
      LettersApart(typed.keptLetters, candidates.letters[c]) > typed.allowed)
    return;
  const Name& candidate = *candidates.names[c];
  if (from.only && !candidate.unit->box.SamePanel(from.quantity.Box())) return;
  // A prefixed form is an oddity, offered only a slip from what was typed.
  const bool asTyped = candidate.prefixed && candidate.symbol;
  const std::size_t most = candidate.prefixed ? 1 : typed.allowed;
  const std::size_t slips = candidate.prefixed
                                ? Distance(asTyped ? typed.kept : typed.folded, candidate.key, 1)
                                : Distance(typed.folded, candidate.folded, typed.allowed);
  if (slips <= most) Consider(candidate, slips, close);
}

// Only names of about the typed length can be a slip or two from it: those are all that
// are looked at, whatever the directory holds.
void UnitDirectory::CloseByLength(const TypedKey& typed, SuggestFrom from,
                                  std::vector<Close>& close) const {
  const std::size_t length = typed.folded.size();
  if (typed.allowed == 1 && length + 1 <= kShortName) return CloseShort(typed, from, close);
  const std::size_t shortest = length > typed.allowed ? length - typed.allowed : 0;
  for (std::size_t size = shortest; size <= length + typed.allowed && size < m_byLength.size();
       ++size)
    for (std::size_t c = 0; c < m_byLength[size].names.size(); ++c) Try(typed, from, size, c, close);
}

// A name a slip from a short text has one of the text's first two characters at its
// first or second place, but for a one-character text, which any one character is a
// slip from.
void UnitDirectory::CloseShort(const TypedKey& typed, SuggestFrom from,
                               std::vector<Close>& close) const {
  const std::string& key = typed.folded;
  const std::size_t shortest = key.size() > 1 ? key.size() - 1 : 0;
  for (std::size_t size = shortest; size <= key.size() + 1 && size < m_byLength.size(); ++size) {
    if (size <= 1) {
      for (std::size_t c = 0; c < m_byLength[size].names.size(); ++c) Try(typed, from, size, c, close);
      continue;
    }
    for (std::size_t place = 0; place < 2; ++place)
      for (std::size_t k = 0; k < 2 && k < key.size(); ++k) {
        const auto character = static_cast<unsigned char>(key[k]);
        const std::size_t list = (size * 2 + place) * 256 + character;
        for (std::uint32_t at = m_placeStart[list]; at < m_placeStart[list + 1]; ++at)
          Try(typed, from, size, m_byPlace[at], close);
      }
  }
}

// The start of a longer name ("nautical", "cubic"), after every slip: the names that go
// on from it follow it in the sorted indexes.
void UnitDirectory::CloseByStart(const TypedKey& typed, SuggestFrom from,
                                 std::vector<Close>& close) const {
  const std::string& key = typed.folded;
  if (key.size() < 4) return;
  for (const Index* index : {&m_words, &m_foldedSymbols}) {
    auto at = std::lower_bound(index->begin(), index->end(), key,
                               [](const auto& entry, std::string_view k) { return entry.first < k; });
    for (; at != index->end() && at->first.starts_with(key); ++at) {
      const Name& candidate = *at->second;
      if (candidate.prefixed || candidate.folded.size() <= key.size() + typed.allowed) continue;
      if (from.only && !candidate.unit->box.SamePanel(from.quantity.Box())) continue;
      Consider(candidate, typed.allowed + 1, close);
    }
  }
}

std::vector<Suggestion> UnitDirectory::Suggest(std::string_view name, std::size_t limit,
                                               SuggestFrom from) const {
  // A text far longer than any name is no slip from one, however it folds.
  constexpr std::size_t kLongestTyped = 256;
  if (name.size() > kLongestTyped) return {};
  TypedKey typed;
  std::string scratch;
  BuildKey(name, true, scratch, typed.kept);
  typed.folded = FoldedKey(typed.kept);
  // A misspelt name has letters; digits and marks alone are no slip from one.
  const bool letters = std::any_of(typed.folded.begin(), typed.folded.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
  });
  if (!letters || limit == 0) return {};
  typed.allowed = SlipsAllowed(typed.folded.size());
  typed.keptLetters = Letters(typed.kept);
  typed.foldedLetters = Letters(typed.folded);

  std::vector<Close> close;  // one for each unit with a close name
  CloseByLength(typed, from, close);
  CloseByStart(typed, from, close);

  using Rank = std::tuple<int, int, std::size_t, int, std::size_t>;
  std::vector<std::pair<Rank, const Close*>> ranked;
  ranked.reserve(close.size());
  for (const Close& c : close) {
    const bool inQuantity = from.quantity && c.name->unit->box.SamePanel(from.quantity.Box());
    // Of names as close, one that goes on from what was typed first: "km" for "k".
    const bool continues = c.name->folded.starts_with(typed.folded);
    ranked.push_back({{inQuantity ? 0 : 1, c.name->prefixed ? 1 : 0, c.slips, continues ? 0 : 1,
                       c.name->unit->order},
                      &c});
  }
  const std::size_t shown = std::min(limit, ranked.size());
  std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(shown),
                    ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Suggestion> suggestions;
  for (std::size_t n = 0; n < shown; ++n)
    suggestions.push_back({Unit(ranked[n].second->name->unit), ranked[n].second->name->spelled});
  return suggestions;
}

}  // namespace names
