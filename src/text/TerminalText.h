#pragma once
// Texts from a command line shown back in messages, on a terminal.

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// `text` between two `mark`s, safe to print on a terminal: control characters (C0, DEL
// and C1, which can start terminal escape sequences) and bytes that are not UTF-8 show
// as "?", and a text longer than `shown` characters is cut with "...".
std::string Quote(std::string_view text, std::size_t shown = 40, char mark = '"');

}  // namespace text
