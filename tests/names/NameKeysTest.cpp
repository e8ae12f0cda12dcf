// How names are compared: the keys two spellings share, and how many slips apart two keys
// are, with a swap of neighbours one slip, as suggestions count them; the cheap bound
// that lets most names be passed over never says more.

#include "names/NameKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace names {
namespace {

TEST(NameKeysTest, SpellingsOfOneNameShareAKey) {
  struct Case {
    const char* a;
    const char* b;
    bool keepCase;
  };
  const Case same[] = {
      {"Nautical Miles:", "nautical  mile", false},
      {"miles per hour", "Miles/ Hour", false},
      {"km / h", "km/h", true},
      {"\u00B0C", "C", true},
      {"\u2103", "C", true},
      {"m\u00B2", "m2", true},
      {"\u00B5s", "us", true},
      {"kW\u00B7h", "kW h", true},
      {"in. Hg", "in Hg", false},
      {"\u2032", "'", true},
      {"\u2033", "\"", true},
      {"5\u00A0km", "5 km", true},
  };
  for (const Case& c : same) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(NameKey(c.a, c.keepCase), NameKey(c.b, c.keepCase));
  }
  for (const char* kept : {"Mm", "MILES", "Miles", "kWh", "PER", "MASS", "A/B", "\u00C5", "x y"})
    EXPECT_EQ(NameKey(kept, false), FoldedKey(NameKey(kept, true))) << kept << ": folded as typed";
  EXPECT_NE(NameKey("Mm", true), NameKey("mm", true)) << "symbols keep their case";
  EXPECT_EQ(NameKey("Mm"), NameKey("mm")) << "names do not";
  EXPECT_NE(NameKey("lbs"), NameKey("lb")) << "a short word keeps its s";
  EXPECT_NE(NameKey("class"), NameKey("clas")) << "a double s is no plural";
}

TEST(NameKeysTest, DistanceCountsSlipsAndStopsPastTheLimit) {
  struct Case {
    const char* a;
    const char* b;
    std::size_t limit;
    std::size_t slips;  // limit + 1 for more than the limit
  };
  const Case cases[] = {
      {"mile", "mile", 1, 0},
      {"mile", "mole", 1, 1},    // one changed
      {"mile", "miel", 1, 1},    // neighbours swapped
      {"mile", "imle", 1, 1},    // swapped at the start
      {"mile", "miles", 1, 1},   // one added at the end
      {"mile", "smile", 1, 1},   // at the start
      {"mile", "mille", 1, 1},   // in the middle
      {"mile", "mi", 1, 2},      // two dropped
      {"mile", "mlie", 1, 1},
      {"mile", "lime", 1, 2},    // two changed
      {"mile", "eilm", 1, 2},
      {"", "m", 1, 1},
      {"kilometer", "kilometrs", 2, 2},
      {"kilometer", "kilomter", 2, 1},
      {"kilometer", "klomter", 2, 2},
      {"kilometer", "klmter", 2, 3},
      {"fahrenheit", "farhenheit", 3, 1},
      {"fahrenheit", "frahnehiet", 3, 4},
      {"celsius", "celcius", 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b + " within " + std::to_string(c.limit));
    EXPECT_EQ(c.slips, Distance(c.a, c.b, c.limit));
    EXPECT_EQ(c.slips, Distance(c.b, c.a, c.limit)) << "either way round";
    EXPECT_LE(LettersApart(Letters(c.a), Letters(c.b)), Distance(c.a, c.b, 10))
        << "the letters apart never say more slips than there are";
    if (c.limit == 1) {
      EXPECT_EQ(c.slips, std::min(Distance(c.a, c.b, 2), std::size_t{2}))
          << "the count within one slip is the count of the full table";
    }
  }
  const std::string longest(kMaxDistanceKey + 1, 'm');
  EXPECT_EQ(2u, Distance(longest, longest, 1)) << "too long a key is never close";
}

}  // namespace
}  // namespace names
