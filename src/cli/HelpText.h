#pragma once
// What quantora-convert --help and --version print.

#include <string>
#include <string_view>

namespace cli {

std::string HelpText();
std::string VersionText(std::string_view version);

}  // namespace cli
