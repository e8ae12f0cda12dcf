#pragma once
// The form in which two unit names are compared, and how far apart two names are. A name
// and a typed text are both made a key: blanks and "-" one separator, "per" and "/" one
// slash, the usual typographic symbols their plain forms ("°C" and "℃" are "C", "²" is
// "2", "µ" is "u"), a plural "s" on a word of four letters or more dropped, and letter
// case folded unless the name is a symbol, whose case is kept.

#include <cstddef>
#include <string>
#include <string_view>

namespace names {

// Builds the key of `name` into `key`, with `scratch` as working space; both keep their
// capacity from one name to the next.
void BuildKey(std::string_view name, bool keepCase, std::string& scratch, std::string& key);

// The key of `name`, for a caller that builds few.
std::string NameKey(std::string_view name, bool keepCase = false);

// The key of a text whose key kept its case, with the case folded.
std::string FoldedKey(std::string_view keptKey);

// Optimal string alignment distance (a transposition counts as one slip), or `limit` + 1
// as soon as it is certain to exceed `limit`. Keys longer than kMaxDistanceKey count as
// too far.
inline constexpr std::size_t kMaxDistanceKey = 127;
std::size_t Distance(std::string_view a, std::string_view b, std::size_t limit);

// How far a name may be from a known one and still be offered: one slip in a name of up
// to four characters, two up to eight, three beyond.
std::size_t SlipsAllowed(std::size_t length);

}  // namespace names
