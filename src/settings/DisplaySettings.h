#pragma once
// How converter results are displayed, and the one-line file that keeps the choice.
// The record lives for the whole run; the Settings window is the only place that edits it.

#include <filesystem>
#include <string>
#include <string_view>

namespace settings {

// The number of decimal places a user can choose, and the one the program starts with.
inline constexpr int kMaxDecimalPlaces = 10;
inline constexpr int kDefaultDecimalPlaces = 5;

struct DisplaySettings {
  std::string Pattern = "0.00000";  // handed to FormatWithPattern for every formatted box
  std::string PlaceMark = "0";      // "0" or "#": working state of BuildDisplayPattern
  int DecimalPlaces = kDefaultDecimalPlaces;  // 0 to kMaxDecimalPlaces
  int ScientificFlag = 0;           // stored state of the scientific-notation check box
  int TrailingZeroesFlag = 1;       // stored state of the trailing-zeroes check box

  friend bool operator==(const DisplaySettings&, const DisplaySettings&) = default;
};

inline constexpr std::string_view kSettingsFileName = "settings.qu";

// Rebuilds Pattern (and PlaceMark) from DecimalPlaces and the two check boxes as they
// stand; the stored flags are not read.
void BuildDisplayPattern(DisplaySettings& settings, bool scientificChecked,
                         bool trailingZeroesChecked);

// Reads the four fields of a settings file's content into `settings`. Returns false,
// with all five fields set to their defaults, when the content is short or holds a value
// the program never writes.
bool ParseSettingsText(std::string_view content, DisplaySettings& settings);

// Loads `file` (settings.qu in the current directory by default); a missing or
// unreadable file, or anything but a regular file of at most a few megabytes, gives the
// defaults. Never blocks and never shows anything.
void LoadDisplaySettings(DisplaySettings& settings,
                         const std::filesystem::path& file = kSettingsFileName);

// The exact bytes SaveDisplaySettings writes: one line ended by CR LF.
std::string SettingsFileText(const DisplaySettings& settings);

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
