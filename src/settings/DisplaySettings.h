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

struct DisplaySettings {
  std::string Pattern = "0.00000";  // handed to FormatWithPattern for every formatted box
  std::string PlaceMark = "0";      // "0" or "#": working state of BuildDisplayPattern
  int DecimalPlaces = kDefaultDecimalPlaces;  // 0 to kMaxDecimalPlaces
  int ScientificFlag = 0;           // stored state of the scientific-notation check box
  int TrailingZeroesFlag = 1;       // stored state of the trailing-zeroes check box

  friend bool operator==(const DisplaySettings&, const DisplaySettings&) = default;
};

// Rebuilds Pattern (and PlaceMark) from DecimalPlaces and the two check boxes as they
// stand; the stored flags are not read.
void BuildDisplayPattern(DisplaySettings& settings, bool scientificChecked,
                         bool trailingZeroesChecked);

}  // namespace settings
