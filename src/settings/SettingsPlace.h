#pragma once
// Where the settings file lives. The program reads and writes settings.qu in its current
// directory, so choosing the place is changing into it before anything else runs; started
// from the desktop's menu, that is the user's configuration directory, where
// quantora-convert reads the file too. Plain C++ and POSIX: start-up runs it before Qt is
// loaded.

#include <functional>
#include <string>

namespace settings {

// Looks up an environment variable; null when it is not set.
using Environment = std::function<const char*(const char* name)>;
Environment ProcessEnvironment();

// The program's directory in the user's configuration directory, as desktops keep it:
// $XDG_CONFIG_HOME/quantora when XDG_CONFIG_HOME is an absolute path, otherwise
// <home>/.config/quantora, the home being $HOME when that is absolute and the user's
// entry in the password database otherwise. Empty when there is no home to be found.
std::string UserConfigDirectory(const Environment& environment);

// Makes `directory` the current directory. With `create`, a missing directory and its
// missing parents are created first, readable by the user alone (mode 0700, whatever the
// umask); directories that exist keep their modes. Returns an empty text when done,
// otherwise one line saying what failed.
std::string EnterSettingsDirectory(const std::string& directory, bool create);

}  // namespace settings
