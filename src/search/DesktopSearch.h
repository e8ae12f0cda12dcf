#pragma once
// src/search: Quantora in the desktop's own search, GNOME Shell's and KRunner's. This file
// is the search itself, plain C++: a query in, its results out, and from a result's id
// back to what it stands for. Reading.h reads a phrase as a conversion, with the library
// quantora-convert reads its arguments with; EverydayUnits.h says which units a value is
// shown in; SearchService.h is the D-Bus face the desktops call and main.cpp the
// service's start.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "search/Reading.h"

namespace search {

// No conversion a person types is longer; anything longer is not read at all, so that a
// pasted page costs nothing.
inline constexpr std::size_t kLongestPhrase = 256;
// At most this many results for one query: the unit asked for, the counterpart, and the
// everyday units of the quantity that show the value readably.
inline constexpr std::size_t kMostResults = 4;

struct Result {
  // Unique among the results of the service, and enough to find the result again after
  // the service has ended and started anew: the phrase, a tab, the unit's name.
  std::string id;
  std::string name;         // the converted value with its unit: "8.04672 Kilometers"
  std::string description;  // the value typed, with its unit: "5 Miles"

  friend bool operator==(const Result&, const Result&) = default;
};

class DesktopSearch {
 public:
  // `pattern` renders the results: the settings file's, read once at start.
  explicit DesktopSearch(std::string pattern);

  // The results for what the user typed: KRunner's query, or GNOME Shell's terms, which
  // are the query's words. Nothing, at once, for what is not a conversion.
  std::vector<Result> Find(std::string_view query) const;
  std::vector<Result> Find(std::span<const std::string> terms) const;

  // The result an id stands for, as Find gives it; nothing for an id Find never gives.
  std::optional<Result> Describe(std::string_view id) const;

  // The phrase to open the program on: of a result's id, or of terms that are a
  // conversion. Nothing for anything else.
  std::optional<std::string> PhraseOfResult(std::string_view id) const;
  std::optional<std::string> PhraseOfTerms(std::span<const std::string> terms) const;

 private:
  std::optional<Reading> Read(const std::string& phrase) const;
  std::vector<Result> Results(const std::string& phrase) const;

  std::string m_pattern;
  Reader m_reader;
};

// A query made one phrase: its words joined by single blanks. Nothing when it is no
// phrase a person types: longer than kLongestPhrase, or holding a control character.
std::optional<std::string> PhraseOf(std::string_view query);
std::optional<std::string> PhraseOf(std::span<const std::string> terms);

}  // namespace search
