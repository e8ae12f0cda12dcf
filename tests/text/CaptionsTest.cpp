// Captions as one names them: the accessible names of a window's controls and the unit
// names quantora-convert prints, which are the same.

#include "text/Captions.h"

#include <gtest/gtest.h>

namespace text {
namespace {

// Every row runs even after one fails, since EXPECT_EQ doesn't stop the test, and the trace puts
// the row's name in the failure message.
TEST(CaptionsTest, NamesDropTheFinalColonTidyBlanksJoinWrapsAndUndoubleAmpersands) {
  struct Case {
    const char* name;
    const char* caption;
    const char* expected;
  };
  // Blanks have to go on both sides of the colon rule: "Miles: " shows its colon as the last
  // character only once the end is trimmed, and "Miles :" leaves "Miles " to trim after the colon
  // goes. A blank after a hyphen or slash is dropped only when the mark directly follows a word:
  // "Kilowatt- hours:" becomes "Kilowatt-hours", while "1 / x" and "- x" keep theirs.
  const Case cases[] = {
      {"a unit label's final colon is dropped", "Nautical Miles:", "Nautical Miles"},
      {"a one-word caption keeps its word", "Inches:", "Inches"},
      {"runs of blanks become one, none at either end", "       Energy           &&  Power",
       "Energy & Power"},
      {"leading blanks are dropped", "  Save Settings", "Save Settings"},
      {"tabs and line breaks count as blanks", "Cubic\tfeet\r\n", "Cubic feet"},
      {"a colon before trailing blanks is still final", "Miles: ", "Miles"},
      {"a blank before the final colon goes with it", "Miles :", "Miles"},
      {"blanks inside and around fold alike", "  Light   years :", "Light years"},
      {"only the final colon is dropped", "Ratio: 1:", "Ratio: 1"},
      {"a point and a blank inside stay", "in. Hg:", "in. Hg"},
      {"a doubled ampersand is one", "Black && White", "Black & White"},
      {"two doubled ampersands are two", "A &&&& B", "A && B"},
      {"a lone ampersand stays", "R&D", "R&D"},
      {"a blank after a slash that ends a word only wraps", "Centimeters/ Second:",
       "Centimeters/Second"},
      {"so does a blank after such a hyphen", "Kilowatt- hours:", "Kilowatt-hours"},
      {"a tab or line break after it alike", "Kilowatt-\thours\r\n", "Kilowatt-hours"},
      {"a hyphen inside a word stays joined", "Foot-pound- force:", "Foot-pound-force"},
      {"a slash before a phrase", "Pound/ square inch:", "Pound/square inch"},
      {"the phrase keeps its own blanks", "Dyne/ square cm:", "Dyne/square cm"},
      {"a hyphen between blanks stands alone", "Quantora - Help", "Quantora - Help"},
      {"a hyphen that starts the caption keeps its blank", "- x", "- x"},
      {"a slash after a blank keeps the blank after it", "1 / x", "1 / x"},
      {"blanks alone name nothing", "   ", ""},
      {"a colon alone names nothing", ":", ""},
      {"an empty caption names nothing", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NameFromCaption(c.caption), c.expected);
  }
}

// A label's text read on one line keeps what it shows: its colon and any "&&".
TEST(CaptionsTest, OneLineJoinsWrapsAndKeepsTheRest) {
  struct Case {
    const char* caption;
    bool ampersands;
    const char* expected;
  };
  // The two Energy rows pass the same caption and differ only in the flag: false keeps "&&" as it
  // stands, true turns it into one "&". Both fold the runs of blanks and trim the ends, so the
  // flag touches ampersands alone. The colon stays in each row that has one, unlike in
  // NameFromCaption.
  const Case cases[] = {
      {"Kilowatt- hours:", false, "Kilowatt-hours:"},
      {"Centimeters/\nSecond:", false, "Centimeters/Second:"},
      {" Energy  &&  Power ", false, "Energy && Power"},
      {" Energy  &&  Power ", true, "Energy & Power"},
      {"Quantora - Help", false, "Quantora - Help"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(OneLine(c.caption, c.ampersands), c.expected);
  }
}

}  // namespace
}  // namespace text
