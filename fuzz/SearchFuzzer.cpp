// The desktop search on any query, as KRunner sends it whole and as GNOME Shell sends its
// words (the input split at NUL bytes). Besides not crashing or hanging: what is longer
// than a phrase or holds a control character finds nothing; there are never more than
// kMostResults results, each with its own id, each found again by its id as it was, and
// naming texts without control characters; the words and the whole query agree; and an id
// made up of the input finds nothing the query did not.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "search/DesktopSearch.h"

namespace {

using fuzzing::Fail;
using fuzzing::Quoted;

bool HasControl(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return true;
  }
  return false;
}

void Check(const search::DesktopSearch& desktopSearch, const std::vector<search::Result>& results,
           std::string_view query) {
  if (results.size() > search::kMostResults) Fail("at most kMostResults results", Quoted(query));
  std::set<std::string> ids;
  for (const search::Result& result : results) {
    if (!ids.insert(result.id).second) Fail("each result its own id", Quoted(result.id));
    if (desktopSearch.Describe(result.id) != result)
      Fail("a result's id finds it again", Quoted(query) + " id " + Quoted(result.id));
    if (HasControl(result.name) || HasControl(result.description))
      Fail("no control characters shown", Quoted(result.name) + " " + Quoted(result.description));
    if (!desktopSearch.PhraseOfResult(result.id))
      Fail("a result's id opens the program", Quoted(result.id));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const search::DesktopSearch desktopSearch("0.00000");
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  std::vector<std::string> terms;
  std::string whole;
  for (std::size_t at = 0; at <= input.size();) {
    const std::size_t end = std::min(input.find('\0', at), input.size());
    terms.emplace_back(input.substr(at, end - at));
    whole += (whole.empty() ? "" : " ") + terms.back();
    at = end + 1;
  }

  const std::vector<search::Result> fromQuery = desktopSearch.Find(input);
  Check(desktopSearch, fromQuery, input);
  if (!fromQuery.empty() && (input.size() > search::kLongestPhrase || HasControl(input)))
    Fail("nothing for what no one types", Quoted(input));

  const std::vector<search::Result> fromTerms = desktopSearch.Find(terms);
  Check(desktopSearch, fromTerms, input);
  if (whole.size() <= search::kLongestPhrase && !HasControl(whole) &&
      fromTerms != desktopSearch.Find(whole))
    Fail("the words are the query", Quoted(input));

  if (const auto described = desktopSearch.Describe(input)) {
    bool found = false;
    for (const search::Result& result : desktopSearch.Find(input.substr(0, input.rfind('\t'))))
      found = found || result == *described;
    if (!found) Fail("an id finds only what its phrase finds", Quoted(input));
  }
  return 0;
}
