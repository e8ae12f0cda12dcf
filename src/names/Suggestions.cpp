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

// Only names of about the typed length can be a slip or two from it: those are all that
// are looked at, whatever the directory holds, and most are passed over by their letters.
void UnitDirectory::CloseByLength(const TypedKey& typed, SuggestFrom from,
                                  std::vector<Close>& close) const {
  const std::size_t length = typed.folded.size();
  const std::size_t shortest = length > typed.allowed ? length - typed.allowed : 0;
  for (std::size_t size = shortest; size <= length + typed.allowed && size < m_byLength.size();
       ++size) {
    const Candidates& candidates = m_byLength[size];
    for (std::size_t c = 0; c < candidates.names.size(); ++c) {
      if (LettersApart(typed.foldedLetters, candidates.letters[c]) > typed.allowed &&
          LettersApart(typed.keptLetters, candidates.letters[c]) > typed.allowed)
        continue;
      const Name& candidate = *candidates.names[c];
      if (from.only && !candidate.unit->box.SamePanel(from.quantity.Box())) continue;
      // A prefixed form is an oddity, offered only a slip from what was typed.
      const bool asTyped = candidate.prefixed && candidate.symbol;
      const std::size_t most = candidate.prefixed ? 1 : typed.allowed;
      const std::size_t slips =
          candidate.prefixed ? Distance(asTyped ? typed.kept : typed.folded, candidate.key, 1)
                             : Distance(typed.folded, candidate.folded, typed.allowed);
      if (slips <= most) Consider(candidate, slips, close);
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
  TypedKey typed;
  std::string scratch;
  BuildKey(name, true, scratch, typed.kept);
  typed.folded = FoldedKey(typed.kept);
  if (typed.folded.empty() || limit == 0) return {};
  typed.allowed = SlipsAllowed(typed.folded.size());
  typed.keptLetters = Letters(typed.kept);
  typed.foldedLetters = Letters(typed.folded);

  std::vector<Close> close;  // one for each unit with a close name
  CloseByLength(typed, from, close);
  CloseByStart(typed, from, close);

  const auto rank = [&](const Close& c) {
    const bool inQuantity = from.quantity && c.name->unit->box.SamePanel(from.quantity.Box());
    // Of names as close, one that goes on from what was typed first: "km" for "k".
    const bool continues = c.name->folded.starts_with(typed.folded);
    return std::make_tuple(inQuantity ? 0 : 1, c.name->prefixed ? 1 : 0, c.slips,
                           continues ? 0 : 1, c.name->unit->order);
  };
  std::sort(close.begin(), close.end(),
            [&](const Close& a, const Close& b) { return rank(a) < rank(b); });
  if (close.size() > limit) close.resize(limit);
  std::vector<Suggestion> suggestions;
  for (const Close& c : close) suggestions.push_back({Unit(c.name->unit), c.name->spelled});
  return suggestions;
}

}  // namespace names
