// The settings file's line: written by SettingsFileText, read by ParseSettingsText.

#include "settings/SettingsLine.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/SettingsRecords.h"

namespace settings {
namespace {

using namespace std::string_literals;
using testing_support::Scribbled;

// This holds whatever the member initialisers of DisplaySettings give. A refused parse must leave
// exactly this record, and the first check below pins its values: changing a default means
// changing that line too.
const DisplaySettings kDefaults{};

TEST(SettingsFileTextTest, WritesOneLineEndedByCarriageReturnLineFeed) {
  // The order is the quoted pattern, the places, the scientific flag, then the trailing-zeroes
  // flag, with flags as 0 or 1.
  EXPECT_EQ("\"0.00000\",5,0,1\r\n", SettingsFileText(kDefaults));
  // 9 bytes for the pattern with its quotes, 6 for ",5,0,1" and 2 for the line end make 17.
  EXPECT_EQ(17u, SettingsFileText(kDefaults).size());

  DisplaySettings s;
  // The places must be set before BuildDisplayPattern, which is passed only the two flags and has
  // to take the places from the record: 3 gives one "0" and two "#" after the point.
  s.DecimalPlaces = 3;
  BuildDisplayPattern(s, true, false);
  s.ScientificFlag = true;
  s.TrailingZeroesFlag = false;
  EXPECT_EQ("\"0.0##E-\",3,1,0\r\n", SettingsFileText(s));
}

TEST(ParseSettingsTextTest, ReadsTheFourFieldsOrGivesAllDefaults) {
  struct Case {
    const char* name;
    std::string content;
    bool ok;
    // Failing rows write {}, which value-initialises the record and so equals kDefaults.
    DisplaySettings loaded;  // the defaults where the content does not load
  };
  // A comma or a line end closes a field, and CR LF counts as one end, so a blank line yields an
  // empty field, which is refused as a number. An unclosed quote swallows the commas and line ends
  // after it, leaving three fields missing. Numbers are decimal: 010 is ten, not octal eight. Rows
  // holding a NUL byte need the s suffix, because a plain literal would be cut at the first NUL.
  const Case cases[] = {
      {"as written", "\"0.0##\",3,0,0\r\n", true, {"0.0##", 3, false, false}},
      {"defaults as written", "\"0.00000\",5,0,1\r\n", true, {"0.00000", 5, false, true}},
      {"pattern disagrees with the places", "\"0.00\",5,0,1\r\n", true, {"0.00", 5, false, true}},
      {"scientific", "\"0.0##E-\",3,1,0\r\n", true, {"0.0##E-", 3, true, false}},
      {"no line end after the fourth field", "\"0.0##\",3,0,0", true, {"0.0##", 3, false, false}},
      {"second line ignored", "\"0.0##\",3,0,0\r\n\"0.00\",5,1,1\r\n", true,
       {"0.0##", 3, false, false}},
      {"fifth field ignored", "\"0.0##\",3,0,0,junk\r\n", true, {"0.0##", 3, false, false}},
      {"blanks before and after fields", "  \"0.0##\" , 3,\t0 , 0 \r\n", true,
       {"0.0##", 3, false, false}},
      {"bare first field", "0.0##,3,0,0\r\n", true, {"0.0##", 3, false, false}},
      {"bare first field, trailing blanks dropped", "0.0## \t,3,0,0\r\n", true,
       {"0.0##", 3, false, false}},
      {"bare first field, blanks around it dropped", " \t0.0## ,3,0,0\r\n", true,
       {"0.0##", 3, false, false}},
      {"fields on lines of their own", "\"0.0##\"\n3\n0\n0\n", true, {"0.0##", 3, false, false}},
      {"carriage returns alone", "\"0.0##\"\r3\r0\r0", true, {"0.0##", 3, false, false}},
      {"fields on lines ended by CR LF", "\"0.0##\"\r\n3\r\n0\r\n0\r\n", true,
       {"0.0##", 3, false, false}},
      {"bare pattern on a line of its own", "0.0##\r\n3,0,0\r\n", true, {"0.0##", 3, false, false}},
      {"quoted pattern spans lines", "\"0.0\r\n##\",3,0,0\r\n", true,
       {"0.0\r\n##", 3, false, false}},
      {"quoted pattern holds a comma", "\"0,0\",3,0,0\r\n", true, {"0,0", 3, false, false}},
      {"empty quoted pattern", "\"\",3,0,0\r\n", true, {"", 3, false, false}},
      {"empty bare pattern", ",3,0,0\r\n", true, {"", 3, false, false}},
      {"junk after the closing quote ignored", "\"0.00\"xyz,2,0,1\r\n", true,
       {"0.00", 2, false, true}},
      {"NUL byte in the pattern", "\"0.\0\",2,0,1\r\n"s, true, {"0.\0"s, 2, false, true}},
      {"high bytes in the pattern", "\"\xff\xfe\",2,0,1\r\n", true, {"\xff\xfe", 2, false, true}},
      {"leading zeroes", "\"0.00\",010,00,01\r\n", true, {"0.00", 10, false, true}},
      {"empty", "", false, {}},
      {"blanks only", "   \r\n", false, {}},
      {"one field", "\"0.000\"\r\n", false, {}},
      {"two fields", "\"0.000\",3\r\n", false, {}},
      {"three fields", "\"0.000\",3,1\r\n", false, {}},
      {"three fields, no line end", "\"0.000\",3,1", false, {}},
      {"missing closing quote", "\"0.0##,3,0,0\r\n", false, {}},
      {"empty line is an empty field", "\"0.00\"\r\n\r\n2,0,1\r\n", false, {}},
      {"fraction", "\"0.00\",2.5,0,1\r\n", false, {}},
      {"negative", "\"0.00\",-2,0,1\r\n", false, {}},
      {"plus sign", "\"0.00\",+2,0,1\r\n", false, {}},
      {"places above 10", "\"0.00\",11,0,1\r\n", false, {}},
      {"huge places", "\"0.00\",99999999999999999999,0,1\r\n", false, {}},
      {"scientific flag 2", "\"0.00\",2,2,1\r\n", false, {}},
      {"trailing-zeroes flag 2", "\"0.00\",2,0,2\r\n", false, {}},
      {"empty field", "\"0.00\",,0,1\r\n", false, {}},
      {"empty last field", "\"0.00\",2,0,\r\n", false, {}},
      {"text field", "\"0.00\",five,0,1\r\n", false, {}},
      {"junk after the fourth field", "\"0.00\",2,0,1x\r\n", false, {}},
      {"blank inside a number", "\"0.00\",1 0,0,1\r\n", false, {}},
      {"binary junk", "\x01\x02\xff\0\x7f,\x80\r\n\0"s, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh record would already equal kDefaults and hide a failed parse that forgot to reset
    // it.
    DisplaySettings s = Scribbled();
    EXPECT_EQ(c.ok, ParseSettingsText(c.content, s));
    EXPECT_EQ(c.loaded, s);
  }
}

// Covers 11 places times 4 flag pairs, 44 records, so both ends of the accepted range, 0 and 10,
// are read back.
TEST(ParseSettingsTextTest, ReadsBackEveryLineTheProgramWrites) {
  for (int places = 0; places <= 10; ++places) {
    for (bool scientific : {false, true}) {
      for (bool trailingZeroes : {false, true}) {
        DisplaySettings written;
        written.DecimalPlaces = places;
        BuildDisplayPattern(written, scientific, trailingZeroes);
        written.ScientificFlag = scientific;
        written.TrailingZeroesFlag = trailingZeroes;
        const std::string text = SettingsFileText(written);
        SCOPED_TRACE(text);
        DisplaySettings read = Scribbled();
        // Stops at the first line refused, since comparing the record after that would add
        // nothing.
        ASSERT_TRUE(ParseSettingsText(text, read));
        EXPECT_EQ(written, read);
      }
    }
  }
}

TEST(ParseSettingsTextTest, AnyContentLoadsOrGivesTheDefaults) {
  // Mostly characters that matter to the parser, so that random contents often come near a valid
  // line. This is an array and not a string literal, so sizeof counts exactly the 17 listed
  // characters, the NUL among them.
  const char alphabet[] = {'"', ',', '\r', '\n', ' ', '\t', '0', '1', '5', '9', '.', '#',
                           'E', '-', '\0', '\xff', 'x'};
  // The fixed seed repeats the same contents on every run, so a failure can be reproduced.
  std::mt19937_64 random(99);
  for (int i = 0; i < 20000; ++i) {
    // Lengths run from 0 to 39, so empty content is tried too.
    std::string content(random() % 40, ' ');
    for (char& c : content) c = alphabet[random() % sizeof alphabet];
    DisplaySettings s = Scribbled();
    // The right values of a random line are not known here, so a successful parse is checked only
    // for the range of its places, while a refused one must match the defaults in full.
    if (ParseSettingsText(content, s)) {
      ASSERT_GE(s.DecimalPlaces, 0);
      ASSERT_LE(s.DecimalPlaces, 10);
    } else {
      ASSERT_EQ(kDefaults, s);
    }
  }
}

}  // namespace
}  // namespace settings
