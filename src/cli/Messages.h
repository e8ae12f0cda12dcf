#pragma once
// Texts from the command line shown back in messages.

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

// `text` in double quotes, safe to print on a terminal: control characters (C0, DEL and
// C1, which can start terminal escape sequences) and bytes that are not UTF-8 show as
// "?", and a text longer than `shown` characters is cut with "...".
std::string Quote(std::string_view text, std::size_t shown = 40);

}  // namespace cli
