#pragma once
// Where the settings file lives: the program reads and writes settings.qu in its current
// directory, so choosing the place is changing into it before anything else runs.
// Plain C++ and POSIX: no Qt.

#include <string>

#include "settings/SettingsDirectory.h"

namespace settings {

// Makes `directory` the current directory. With `create`, a missing directory and its
// missing parents are created first, readable by the user alone (mode 0700, whatever the
// umask); directories that exist keep their modes. Returns an empty text when done,
// otherwise one line saying what failed.
std::string EnterSettingsDirectory(const std::string& directory, bool create);

}  // namespace settings
