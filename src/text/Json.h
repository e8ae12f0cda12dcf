#pragma once
// Texts as JSON strings, for the machine-readable output of quantora-convert and the
// facts the build writes for the end-to-end suite.

#include <string>
#include <string_view>

namespace text {

// `text` in double quotes, with '"', '\' and the C0 controls escaped; any other byte
// (UTF-8 beyond ASCII included) as it is.
void AppendJsonString(std::string& out, std::string_view text);
std::string JsonString(std::string_view text);

}  // namespace text
