#pragma once
// The windows program's command line, read before anything of the windowing system is
// loaded, so that --help and --version work without a display. Plain C++: no Qt.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

struct CommandLine {
  enum class Action {
    Run,          // open the windows
    ShowHelp,     // print HelpText() on standard output, exit 0
    ShowVersion,  // print VersionText() on standard output, exit 0
    Fail,         // print error and UsageText() on standard error, exit 2
  };
  // Where the settings file is kept: the current directory, a directory the user names,
  // or the user's configuration directory (what the applications menu asks for).
  enum class SettingsPlace { CurrentDirectory, Directory, UserConfig };

  Action action = Action::Run;
  SettingsPlace place = SettingsPlace::CurrentDirectory;
  std::string directory;  // for SettingsPlace::Directory
  // --convert: open straight on the converter window of this conversion ("5 mi"), as the
  // desktop search does, instead of the start screen. Read as quantora-convert reads it.
  std::optional<std::string> convert;
  std::string error;      // for Action::Fail: one line, without the program's name
};

// Reads the arguments after the program's name, in order: --help or --version ends the
// reading at once, the first argument that is not understood fails it.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);
CommandLine ParseCommandLine(int argc, const char* const* argv);

// The synopsis, two lines; HelpText() is the synopsis followed by what each option does.
std::string UsageText();
std::string HelpText();
std::string VersionText();

}  // namespace app
