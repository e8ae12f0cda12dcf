// BuildDisplayPattern: the pattern from the decimal places and the two check boxes.

#include "settings/DisplaySettings.h"

#include <gtest/gtest.h>

#include <string>

#include "support/SettingsRecords.h"

namespace settings {
namespace {

// Checks the pattern text built from a record's decimal places and two booleans, first over a
// table of combinations, then with places outside 0 to 10. The call rewrites the record in place,
// so the checks read it afterwards.
TEST(BuildDisplayPatternTest, BuildsThePatternFromPlacesAndCheckBoxes) {
  struct Case {
    int places;
    bool trailingZeroes;
    bool scientific;
    const char* pattern;
  };
  // The first decimal is 0 even without trailing zeroes; only later ones turn into #, so 5 places
  // give 0.00000 or 0.0####.
  const Case cases[] = {
      {0, true, false, "0"},
      {0, false, false, "0"},
      {0, true, true, "0E-"},
      {0, false, true, "0E-"},
      {1, true, false, "0.0"},
      {1, false, false, "0.0"},
      {1, true, true, "0.0E-"},
      {1, false, true, "0.0E-"},
      {2, true, false, "0.00"},
      {2, false, false, "0.0#"},
      {5, true, false, "0.00000"},
      {5, false, false, "0.0####"},
      {5, true, true, "0.00000E-"},
      {5, false, true, "0.0####E-"},
      {10, true, false, "0.0000000000"},
      {10, false, false, "0.0#########"},
      {10, false, true, "0.0#########E-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.places) + " places, trailing zeroes " +
                 (c.trailingZeroes ? "on" : "off") + ", scientific " +
                 (c.scientific ? "on" : "off"));
    // The stored flags say the opposite of the boxes: only the boxes count, and only the
    // pattern changes.
    DisplaySettings s{"before", c.places, !c.scientific, !c.trailingZeroes};
    // Scientific comes first here but last in Case; both are bool, so a swap would still compile.
    BuildDisplayPattern(s, c.scientific, c.trailingZeroes);
    EXPECT_EQ(DisplaySettings({c.pattern, c.places, !c.scientific, !c.trailingZeroes}), s);
  }
}

TEST(BuildDisplayPatternTest, PlacesBeyondTheScrollBarRangeCountAsItsEnds) {
  DisplaySettings s;
  s.DecimalPlaces = 2'000'000'000;
  BuildDisplayPattern(s, false, true);
  EXPECT_EQ("0.0000000000", s.Pattern);
  // The record still holds the ten-decimal pattern, which must be replaced: -3 counts as 0 places.
  s.DecimalPlaces = -3;
  BuildDisplayPattern(s, true, true);
  EXPECT_EQ("0E-", s.Pattern);
}

}  // namespace
}  // namespace settings
