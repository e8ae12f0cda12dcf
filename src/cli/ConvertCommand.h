#pragma once
// quantora-convert: every converter of the windows on the command line, from the same
// tables, engine and number texts. A conversion does what a freshly opened converter
// window does when VALUE is typed into UNIT's box and Enter is pressed, and prints every
// box of that unit's panel in index order, or the boxes --to names.
//
// Arguments.h reads the command line into a Request; UnitNames.h finds units by the
// names a person types; this file runs a request and renders its output (a table, the
// --to texts, or JSON); Batch.h runs one over the lines of standard input. main.cpp only
// hands over argv and the standard streams.

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "cli/Arguments.h"
#include "cli/UnitNames.h"
#include "converters/ConverterEngine.h"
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
                const UnitDirectory& units, std::string_view version);

// The display pattern a request converts with: --pattern as given; else the loaded
// settings with --decimals, --scientific and --no-trailing-zeroes applied, built as the
// Settings window builds it; else the settings file's pattern unchanged.
std::string DisplayPattern(const Request& request, const settings::DisplaySettings& settings);

// Converts value after value for one request, as one-value runs do, with each unit's
// names looked up once.
class Converter {
 public:
  // The one JSON object of a value on a line of its own (JSON Lines), not spread over
  // several lines.
  enum class Layout { Lines, OneLine };

  Converter(const Request& request, const settings::DisplaySettings& settings,
            const UnitDirectory& directory, Layout layout = Layout::Lines);

  // Converts `value` from `unit` (empty: the request's UNIT) and appends the output to
  // `out`; returns the status, with the error in `error` when there is one.
  int Convert(std::string_view value, std::string_view unit, std::string& out,
              std::string& error);

  // How many lines of standard output one value gives with --to (a table's vary).
  std::size_t LinesPerValue() const;

  // Why the request's own names cannot convert anything (its UNIT, or a --to unit no
  // unit could be converted to); empty when they can.
  std::string NamesError();

 private:
  struct Resolution;
  const Resolution& Resolve(std::string_view unit);

  const Request& m_request;
  const UnitDirectory& m_directory;
  Layout m_layout;
  std::string m_pattern;
  // Each unit text met, resolved; few in any real input, and never more than kCached.
  std::unordered_map<std::string, std::shared_ptr<const Resolution>> m_resolved;
  std::string m_lastUnit;
  std::shared_ptr<const Resolution> m_last;
  std::vector<converters::BoxResult> m_boxes;  // kept from value to value
};

std::string HelpText();
std::string VersionText(std::string_view version);

}  // namespace cli
