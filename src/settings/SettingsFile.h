#pragma once
// Loading the settings file at start-up and saving it from the Settings window. The
// line's format is SettingsLine.h's; the system calls are in SettingsFileSystem.cpp.

#include <filesystem>
#include <string>
#include <string_view>

#include "settings/DisplaySettings.h"

namespace settings {

inline constexpr std::string_view kSettingsFileName = "settings.qu";

// Loads `file` (settings.qu in the current directory by default); a missing or
// unreadable file, or anything but a regular file of at most a few megabytes, gives the
// defaults. Never blocks and never shows anything.
void LoadDisplaySettings(DisplaySettings& settings,
                         const std::filesystem::path& file = kSettingsFileName);

struct SaveResult {
  bool ok = true;
  std::string error;  // why the file could not be written, e.g. "Permission denied"
  std::string file;   // the absolute path of the file as the caller named it
};

// Writes the settings line where `file` leads: through symbolic links to the file they
// name, which keeps its permission bits (and, where the process may set them, its owner
// and group). The line goes to a temporary file beside that file and is renamed over it,
// so a failed save leaves the previous file intact; a file the user may not write is
// never replaced. Removes what saves killed part-way left behind.
SaveResult SaveDisplaySettings(const DisplaySettings& settings,
                               const std::filesystem::path& file = kSettingsFileName);

// What the user is told when a save failed: which file, and why.
std::string SaveFailureText(const SaveResult& result);

}  // namespace settings
