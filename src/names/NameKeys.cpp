#include "names/NameKeys.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "text/Characters.h"

namespace names {
namespace {

using text::IsBlank;

// Characters beyond ASCII that unit names are written with, and what they compare as:
// `to` where letter case is kept, `folded` where it is not.
struct Fold {
  std::string_view from;  // UTF-8
  std::string_view to;
  std::string_view folded;
};
constexpr Fold kFolds[] = {
    {"\u00B0", "", ""},              // ° degree sign: "°C" is "C"
    {"\u00BA", "", ""},              // º masculine ordinal, typed for the degree sign
    {"\u02DA", "", ""},              // ˚ ring above, likewise
    {"\u2103", "C", "c"},            // ℃
    {"\u2109", "F", "f"},            // ℉
    {"\u00B2", "2", "2"},            // ² as in m²
    {"\u00B3", "3", "3"},            // ³ as in cm³
    {"\u00B5", "u", "u"},            // µ micro sign, which SI lets "u" stand for
    {"\u03BC", "u", "u"},            // μ Greek mu
    {"\u00C5", "\u00C5", "\u00E5"},  // Å, å
    {"\u212B", "\u00C5", "\u00E5"},  // Å angstrom sign
    {"\u00D6", "\u00D6", "\u00F6"},  // Ö, ö
    {"\u00B7", " ", " "},            // · middle dot, as in kW·h
    {"\u22C5", " ", " "},            // ⋅ dot operator
    {"\u00A0", " ", " "},            // no-break space
    {"\u2032", "'", "'"},            // ′ prime, for feet
    {"\u2033", "\"", "\""},          // ″ double prime, for inches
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

}  // namespace

// Words are runs between blanks; "/" stands alone and "per" is written as "/", so
// "miles per hour", "Miles/ Hour" and "mile/hour" compare equal.
void BuildKey(std::string_view name, bool keepCase, std::string& scratch, std::string& key) {
  FoldCharacters(name, keepCase, scratch);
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
  while (i < scratch.size()) {
    if (scratch[i] == ' ') {
      ++i;
    } else if (scratch[i] == '/') {
      append("/");
      ++i;
    } else {
      const std::size_t start = i;
      while (i < scratch.size() && scratch[i] != ' ' && scratch[i] != '/') ++i;
      append(std::string_view(scratch).substr(start, i - start));
    }
  }
}

std::string NameKey(std::string_view name, bool keepCase) {
  std::string scratch;
  std::string key;
  BuildKey(name, keepCase, scratch, key);
  return key;
}

std::string FoldedKey(std::string_view keptKey) { return NameKey(keptKey, false); }

std::size_t Distance(std::string_view a, std::string_view b, std::size_t limit) {
  const std::size_t n = a.size();
  const std::size_t m = b.size();
  if ((n > m ? n - m : m - n) > limit || n > kMaxDistanceKey || m > kMaxDistanceKey)
    return limit + 1;
  // Three rows of the table: the one before the previous, the previous and this one.
  std::array<std::size_t, kMaxDistanceKey + 1> rows[3];
  std::size_t* before = rows[0].data();
  std::size_t* previous = rows[1].data();
  std::size_t* current = rows[2].data();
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

std::size_t SlipsAllowed(std::size_t length) { return length <= 4 ? 1 : length <= 8 ? 2 : 3; }

}  // namespace names
