#pragma once
// Where the desktop keeps the program's settings: the directory the menu-started program
// saves settings.qu in, and where quantora-convert reads it. Plain C++ and POSIX.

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

}  // namespace settings
