#pragma once
// src/cli: quantora-convert, every converter of the windows on the command line, from the
// same tables, engine and number texts. A conversion does what a freshly opened converter
// window does when VALUE is typed into UNIT's box and Enter is pressed, and prints every
// box of that unit's panel in index order, or the units wanted.
//
// Arguments.h reads the command line into a Request; the names library (src/names) reads
// what the user typed and makes the conversion; Converter.h renders one conversion
// (Output.h: a table, the texts of the units wanted, JSON); Lists.h renders --list and
// --list-names, HelpText.h --help and --version; Batch.h runs a request over the lines
// of standard input. This file prepares and runs a command line; main.cpp only hands
// over argv and the standard streams.

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "cli/Arguments.h"
#include "names/UnitDirectory.h"
#include "settings/DisplaySettings.h"
#include "settings/SettingsPlace.h"

namespace cli {

// Exit statuses; a run of many values ends with the worst of them.
inline constexpr int kSuccess = 0;
inline constexpr int kFailure = 1;  // a result out of range, no --config-dir, output lost
inline constexpr int kUsage = 2;    // a command line (or an input line) that cannot be run

struct Outcome {
  int status = kSuccess;
  std::string out;    // for standard output
  std::string error;  // one line for standard error, or empty
};

// A command line read, with the settings it converts with.
struct Prepared {
  Request request;
  settings::DisplaySettings settings;
};

// Reads the command line `args` (after the program's name) and, for a conversion, the
// settings file: DIR/settings.qu with --config-dir, else settings.qu in the user's
// configuration directory (never the current directory). What cannot run is an Outcome.
std::variant<Prepared, Outcome> Prepare(std::span<const std::string_view> args,
                                        const settings::Environment& environment);

// Prepares and runs a command line of one value (VALUE "-" needs Batch.h).
Outcome Run(std::span<const std::string_view> args, std::string_view version,
            const settings::Environment& environment);

// Runs a parsed request with `settings` as the settings file gave them; reads no file.
Outcome Execute(const Request& request, const settings::DisplaySettings& settings,
                const names::UnitDirectory& units, std::string_view version);

// The display pattern a request converts with: --pattern as given; else the loaded
// settings with --decimals, --scientific and --no-trailing-zeroes applied, built as the
// Settings window builds it; else the settings file's pattern unchanged.
std::string DisplayPattern(const Request& request, const settings::DisplaySettings& settings);

}  // namespace cli
