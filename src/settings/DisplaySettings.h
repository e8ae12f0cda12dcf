#pragma once
// How converter results are displayed, and the file that keeps the choice. Start here:
// this header holds the record and how its pattern is built. SettingsLine.h reads and
// writes the file's one line, SettingsFile.h loads and saves the file (its POSIX calls
// are in SettingsFileSystem.cpp), SettingsPlace.h finds the directory it lives in, and
// SettingsWindow.h is the window that edits the record.
//
// The record lives for the whole run; the Settings window is the only place that edits it.

#include <string>

namespace settings {

// The number of decimal places a user can choose, and the one the program starts with.
inline constexpr int kMaxDecimalPlaces = 10;
inline constexpr int kDefaultDecimalPlaces = 5;

// A default-constructed record holds the defaults: the settings until the file is loaded,
// and what a file that cannot be read gives.
struct DisplaySettings {
  std::string Pattern = "0.00000";  // handed to FormatWithPattern for every formatted box
  int DecimalPlaces = kDefaultDecimalPlaces;  // 0 to kMaxDecimalPlaces
  bool ScientificFlag = false;      // stored state of the scientific-notation check box
  bool TrailingZeroesFlag = true;   // stored state of the trailing-zeroes check box

  friend bool operator==(const DisplaySettings&, const DisplaySettings&) = default;
};

// Rebuilds Pattern from DecimalPlaces and the two check boxes as they stand; the stored
// flags are not read.
void BuildDisplayPattern(DisplaySettings& settings, bool scientificChecked,
                         bool trailingZeroesChecked);

}  // namespace settings
