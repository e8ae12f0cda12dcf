/*
 * Turns the program's arguments into one CommandLine value and supplies the texts for help,
 * version and usage errors. A single pass from left to right fills in the value and returns at the
 * first help or version option or the first mistake, so '--bogus --help' gives the error and
 * '--help --bogus' the help. Nothing is printed and no directory is opened here; the caller acts
 * on the returned action. What the result keeps of the arguments is copied into strings of its
 * own.
 */
#include "app/CommandLine.h"

#include <optional>
#include <vector>

#include "quantora/ProgramFacts.h"
#include "text/TerminalText.h"

namespace app {
namespace {

constexpr std::string_view kConfigDir = "--config-dir";
constexpr std::string_view kUserConfig = "--user-config";
constexpr std::string_view kConvert = "--convert";

// An argument as the error message shows it: control characters (a terminal's escape
// sequences among them) and bytes that are not UTF-8 as '?', a pasted screenful cut short.
std::string Shown(std::string_view argument) { return text::Quote(argument, 80, '\''); }

// The value of the option `name` at arguments[i], given as "NAME=VALUE" or as "NAME VALUE"
// (`i` then moves past the value), empty where none follows; nothing where arguments[i] is
// another argument.
std::optional<std::string_view> OptionValue(std::span<const std::string_view> arguments,
                                            std::size_t& i, std::string_view name) {
  const std::string_view argument = arguments[i];
  // The size check guards the index, and the '=' must stand right after the name:
  // '--config-directory' is not taken for '--config-dir' and ends up as an unrecognized option.
  if (argument.starts_with(name) && argument.size() > name.size() &&
      argument[name.size()] == '=') {
    return argument.substr(name.size() + 1);
  }
  if (argument != name) return std::nullopt;
  // The next argument is taken whatever it looks like, so '--config-dir --help' names a directory
  // '--help'. The increment makes the caller's loop skip it.
  return i + 1 < arguments.size() ? arguments[++i] : std::string_view();
}

// Starts from a fresh CommandLine, so a place or conversion read before the mistake is dropped.
CommandLine Failed(std::string error) {
  CommandLine line;
  line.action = CommandLine::Action::Fail;
  line.error = std::move(error);
  return line;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine line;
  std::string placeOption;  // the option that chose the place so far, as given
  // A second option naming the same place is harmless; one naming another is a mistake.
  auto choosePlace = [&](CommandLine::SettingsPlace place, std::string_view directory,
                         std::string option) -> bool {
    // Directories are compared as text: '--config-dir a --config-dir=a' passes, while 'a' and 'a/'
    // count as two places. An empty placeOption means that none has been chosen yet, so the first
    // choice passes without a comparison.
    if (!placeOption.empty() && (line.place != place || line.directory != directory)) {
      line.error = "two places for the settings: " + Shown(placeOption) + " and " +
                   Shown(option);
      return false;
    }
    placeOption = std::move(option);
    line.place = place;
    line.directory = std::string(directory);
    return true;
  };

  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "-h" || argument == "--help") {
      line.action = CommandLine::Action::ShowHelp;
      return line;
    }
    if (argument == "-V" || argument == "--version") {
      line.action = CommandLine::Action::ShowVersion;
      return line;
    }
    if (argument == kUserConfig) {
      if (!choosePlace(CommandLine::SettingsPlace::UserConfig, {}, std::string(argument))) {
        return Failed(line.error);
      }
      continue;
    }
    // Tests whether the option is there, not whether it has a value: '--config-dir=' and a last
    // '--config-dir' both give an empty view, which fails just below.
    if (const auto directory = OptionValue(arguments, i, kConfigDir)) {
      if (directory->empty()) return Failed("option '--config-dir' needs a directory");
      if (!choosePlace(CommandLine::SettingsPlace::Directory, *directory,
                       std::string(kConfigDir) + " " + std::string(*directory))) {
        return Failed(line.error);
      }
      continue;
    }
    if (const auto given = OptionValue(arguments, i, kConvert)) {
      const std::string_view conversion = *given;
      if (conversion.empty()) {
        return Failed("option '--convert' needs a conversion, such as '5 mi'");
      }
      // Compared as text too: '5 mi' given twice passes, '5 mi' with '5.0 mi' fails.
      if (line.convert && *line.convert != conversion) {
        return Failed("two conversions: " + Shown(*line.convert) + " and " + Shown(conversion));
      }
      line.convert = std::string(conversion);
      continue;
    }
    if (argument == "--") {
      // The program takes no plain arguments, so '--' may only come last; '-- --help' fails on
      // '--help' rather than showing the help.
      if (i + 1 < arguments.size()) {
        return Failed("unexpected argument " + Shown(arguments[i + 1]));
      }
      break;
    }
    // A lone '-' and an empty argument are not options and fall through to the last error.
    if (argument.size() > 1 && argument.starts_with("-")) {
      return Failed("unrecognized option " + Shown(argument));
    }
    return Failed("unexpected argument " + Shown(argument));
  }
  return line;
}

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  std::vector<std::string_view> arguments;
  // Starts at 1 to skip the program's name; with nothing after it the list is empty and the result
  // is the default, Run in the current directory.
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return ParseCommandLine(arguments);
}

std::string UsageText() {
  return "Usage: quantora [--config-dir DIR | --user-config] [--convert CONVERSION]\n"
         "       quantora --help | --version\n";
}

std::string HelpText() {
  // The raw string opens with a line break, which leaves a blank line after the synopsis.
  return UsageText() + R"(
Convert lengths, volumes, masses, areas, times, temperatures, velocities, energy
and power, and pressures between their units, in windows.

      --config-dir DIR  keep the settings file, settings.qu, in the directory
                        DIR (which must exist) instead of the current one
      --user-config     keep it in $XDG_CONFIG_HOME/quantora, or in
                        ~/.config/quantora when XDG_CONFIG_HOME is not set,
                        creating the directory when it is missing; the
                        applications menu starts the program this way
      --convert CONVERSION
                        open straight on the converter window of CONVERSION,
                        such as '5 mi' or '3 lb to kg', with its value
                        typed into its unit's box and converted, as the
                        desktop's search does; CONVERSION is read as
                        quantora-convert reads its arguments
  -h, --help            show this help and exit
  -V, --version         show the version and exit

Started without either option, the program keeps settings.qu in the current
directory. It opens its windows on the X display named by DISPLAY, which under
Wayland is XWayland, and on the Wayland display when no X display answers;
QT_QPA_PLATFORM, when set, chooses instead.

Exit status: 0 when the program ends normally, 1 when no display can be reached
or the settings directory cannot be used, 2 when the command line is wrong or
CONVERSION is not a conversion.
)";
}

std::string VersionText() {
  return "quantora " + std::string(quantora::kVersion) +
         "\n"
         "License GPL-3.0-or-later: GNU GPL version 3 or later "
         "<https://www.gnu.org/licenses/>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace app
