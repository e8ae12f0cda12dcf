/*
 * Takes one command line from its words to an Outcome holding a status, the output and an error.
 * Run calls Prepare, which parses the words and loads the display settings a conversion needs,
 * then Execute, which renders a list, the help, the version or a single conversion. A failure in
 * Prepare is already an Outcome, and Run returns it without executing. DisplayPattern is called by
 * the Converter as it is built, and merges the request's display options with the loaded settings.
 */
#include "cli/ConvertCommand.h"

#include <filesystem>
#include <system_error>

#include "cli/Converter.h"
#include "cli/HelpText.h"
#include "cli/Lists.h"
#include "settings/SettingsFile.h"
#include "text/TerminalText.h"

namespace cli {
namespace {

// A path is shown whole unless it is absurdly long.
constexpr std::size_t kShownPath = 1024;

Outcome UsageFailure(std::string message) { return {kUsage, {}, std::move(message)}; }

}  // namespace

std::string DisplayPattern(const Request& request, const settings::DisplaySettings& settings) {
  if (request.pattern) return *request.pattern;
  if (!request.decimals && !request.scientific && !request.trailingZeroes)
    return settings.Pattern;
  // The changes go into a copy, so the loaded settings stay as they were. What the request leaves
  // unset comes from them: with scientific on in the file, "--decimals 2" builds a pattern of two
  // places with scientific still on.
  settings::DisplaySettings chosen = settings;
  if (request.decimals) chosen.DecimalPlaces = *request.decimals;
  settings::BuildDisplayPattern(chosen, request.scientific.value_or(settings.ScientificFlag),
                               request.trailingZeroes.value_or(settings.TrailingZeroesFlag));
  return chosen.Pattern;
}

Outcome Execute(const Request& request, const settings::DisplaySettings& settings,
                const names::UnitDirectory& units, std::string_view version) {
  switch (request.action) {
    case Action::List:
      return {kSuccess, request.json ? RenderListJson(units) : RenderList(units), {}};
    case Action::ListNames:
      return ListNames(request, units);
    case Action::Help:
      return {kSuccess, HelpText(), {}};
    case Action::Version:
      return {kSuccess, VersionText(version), {}};
    case Action::Convert:
      break;
  }
  // A batch request's phrase is only the unit, with no value to convert here; such a request runs
  // through RunBatch.
  if (request.Batch()) return UsageFailure("the values of VALUE \"-\" come from standard input");
  Converter converter(request, settings, units);
  Outcome outcome;
  outcome.status = converter.Convert(request.phrase, outcome.out, outcome.error);
  // Only a usage error drops the output. With kFailure it stays, so a table containing Overflow is
  // still printed beside its error.
  if (outcome.status == kUsage) outcome.out.clear();
  return outcome;
}

std::variant<Prepared, Outcome> Prepare(std::span<const std::string_view> args,
                                        const settings::Environment& environment) {
  auto parsed = ParseArguments(args);
  if (const auto* error = std::get_if<UsageError>(&parsed)) return UsageFailure(error->message);
  Prepared prepared{std::move(std::get<Request>(parsed)), {}};
  // Refers into `prepared`, so it must not be used once that has been moved or returned.
  const Request& request = prepared.request;
  // --pattern decides alone; otherwise a missing or broken file gives the defaults.
  if (request.action != Action::Convert || request.pattern) return prepared;
  std::filesystem::path file;
  if (request.configDir) {
    // Passing an error code selects the overload that reports failure instead of throwing. It
    // stays clear when the path exists but is, say, a plain file, which is why the message below
    // has a text of its own.
    std::error_code error;
    const std::filesystem::path directory(*request.configDir);
    if (!std::filesystem::is_directory(directory, error)) {
      // As for the windows: a directory that cannot be used is a failure, not a usage
      // error.
      return Outcome{kFailure, {},
                     "--config-dir " + text::Quote(*request.configDir, kShownPath) + ": " +
                         (error ? error.message() : std::string("not a directory"))};
    }
    file = directory / settings::kSettingsFileName;
  } else {
    // Where the menu-started program saves them; no home to be found, no file.
    const std::string directory = settings::UserConfigDirectory(environment);
    if (directory.empty()) return prepared;
    file = std::filesystem::path(directory) / settings::kSettingsFileName;
  }
  settings::LoadDisplaySettings(prepared.settings, file);
  return prepared;
}

Outcome Run(std::span<const std::string_view> args, std::string_view version,
            const settings::Environment& environment) {
  auto prepared = Prepare(args, environment);
  if (auto* outcome = std::get_if<Outcome>(&prepared)) return std::move(*outcome);
  const Prepared& ready = std::get<Prepared>(prepared);
  // The temporary directory of units lasts until Execute returns; that is enough because an
  // Outcome owns its strings.
  return Execute(ready.request, ready.settings, names::UnitDirectory(), version);
}

}  // namespace cli
