#pragma once
// quantora-convert: every converter of the windows on the command line, from the same
// tables, engine and number texts. A conversion does what a freshly opened converter
// window does when VALUE is typed into UNIT's box and Enter is pressed, and prints every
// box of that unit's panel in index order.
//
// Arguments.h reads the command line into a Request; UnitNames.h finds units by the
// names a person types; this file runs a request and renders its output (a table, one
// text, or JSON). main.cpp only hands over argv and writes what comes back.

#include <span>
#include <string>
#include <string_view>

#include "cli/Arguments.h"
#include "cli/UnitNames.h"
#include "numbers/DisplaySettings.h"

namespace cli {

// Exit statuses.
inline constexpr int kSuccess = 0;
inline constexpr int kFailure = 1;  // a result out of range, no --config-dir, output lost
inline constexpr int kUsage = 2;    // a command line that cannot be run as given

struct Outcome {
  int status = kSuccess;
  std::string out;    // for standard output
  std::string error;  // one line for standard error, or empty
};

// Runs the command line `args` (after the program's name). The settings file is read
// only for a conversion: settings.qu in the current directory, or in --config-dir.
Outcome Run(std::span<const std::string_view> args, std::string_view version);

// Runs a parsed request with `settings` as the settings file gave them; reads no file.
Outcome Execute(const Request& request, const numbers::DisplaySettings& settings,
                const UnitDirectory& units, std::string_view version);

// The display pattern a request converts with: --pattern as given; else the loaded
// settings with --decimals, --scientific and --no-trailing-zeroes applied, built as the
// Settings window builds it; else the settings file's pattern unchanged.
std::string DisplayPattern(const Request& request, const numbers::DisplaySettings& settings);

std::string HelpText();
std::string VersionText(std::string_view version);

}  // namespace cli
