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
inline constexpr bool kDefaultScientific = false;
inline constexpr bool kDefaultTrailingZeroes = true;

// The pattern of `places` decimal places (a number beyond 0 to kMaxDecimalPlaces counts as
// the nearest end), with the check boxes as given: "0.00000" for 5 places with trailing
// zeroes, "0.0##E-" for 3 scientific without, "0" for none.
std::string DisplayPattern(int places, bool scientific, bool trailingZeroes);

// A default-constructed record holds the defaults: the settings until the file is loaded,
// and what a file that cannot be read gives.
struct DisplaySettings {
  // Handed to FormatWithPattern for every formatted box.
  std::string Pattern =
      DisplayPattern(kDefaultDecimalPlaces, kDefaultScientific, kDefaultTrailingZeroes);
  int DecimalPlaces = kDefaultDecimalPlaces;  // 0 to kMaxDecimalPlaces
  bool ScientificFlag = kDefaultScientific;   // stored state of the scientific-notation check box
  bool TrailingZeroesFlag = kDefaultTrailingZeroes;  // stored state of the trailing-zeroes box

  friend bool operator==(const DisplaySettings&, const DisplaySettings&) = default;
};

// Rebuilds Pattern from DecimalPlaces and the two check boxes as they stand; the stored
// flags are not read.
void BuildDisplayPattern(DisplaySettings& settings, bool scientificChecked,
                         bool trailingZeroesChecked);

}  // namespace settings
