#pragma once
// Display settings records for the tests: one that a load must overwrite, and how a
// record is shown when an expectation on it fails.

#include <ostream>

#include "settings/DisplaySettings.h"

namespace settings {

// Found by GoogleTest for EXPECT_EQ on records.
inline void PrintTo(const DisplaySettings& s, std::ostream* out) {
  *out << "{Pattern \"" << s.Pattern << "\", DecimalPlaces " << s.DecimalPlaces
       << ", ScientificFlag " << s.ScientificFlag << ", TrailingZeroesFlag "
       << s.TrailingZeroesFlag << "}";
}

}  // namespace settings

namespace testing_support {

// A record whose every field differs from the defaults, to see what a load changes.
inline settings::DisplaySettings Scribbled() {
  settings::DisplaySettings s;
  s.Pattern = "scribble";
  s.DecimalPlaces = 7;
  s.ScientificFlag = true;
  s.TrailingZeroesFlag = false;
  return s;
}

}  // namespace testing_support
