// What the desktop search shows for a query: the units chosen, their order, the texts
// of each result, and nothing at all for what is not a conversion.

#include "search/DesktopSearch.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace search {
namespace {

// Runs typed queries through one shared search object and compares what comes back. The first test
// cuts each Result down to the name and description a user reads, so ids play no part there; the
// later ones compare whole Results, or expect none. Ids are then handed back to Describe and
// PhraseOfResult, which must lead to the same result and the same query. The last test builds a
// search of its own, because the number pattern is fixed at construction.
struct Shown {
  std::string name;
  std::string description;
  friend bool operator==(const Shown&, const Shown&) = default;
};

// GoogleTest finds this by its name and argument type, so a failed comparison of lists prints
// readable pairs instead of raw bytes.
void PrintTo(const Shown& shown, std::ostream* out) {
  *out << '{' << shown.name << " | " << shown.description << '}';
}

std::vector<Shown> ShownOf(const std::vector<Result>& results) {
  std::vector<Shown> shown;
  for (const Result& result : results) shown.push_back({result.name, result.description});
  return shown;
}

// Built on the first call and then shared by the tests; being const, it cannot be changed by one
// test for the next.
const DesktopSearch& Search() {
  static const DesktopSearch search("0.00000");  // the default settings
  return search;
}

TEST(DesktopSearch, AQueryShowsTheUnitAskedForThenTheCounterpartThenEverydayUnits) {
  struct Case {
    const char* name;
    const char* query;
    std::vector<Shown> expected;
  };
  // The lists are exact in order and length, and none is longer than four. "1 mi to rods"
  // therefore ends at Feet, although "5 mi" also shows Yards and Meters. 69853.22467 Grams still
  // counts as readable while 316800 inches does not, so a changed cut-off has to stay between
  // those two. In the last case 1e308 is itself a valid double; only the conversion to inches,
  // roughly 1e326, goes out of range.
  const Case cases[] = {
      {"a customary unit: its metric counterpart first, then the everyday units readable "
       "at a glance in the window's order (not 316800 inches)",
       "5 mi",
       {{"8.04672 Kilometers", "5 Miles"},
        {"26400.00000 Feet", "5 Miles"},
        {"8800.00000 Yards", "5 Miles"},
        {"8046.72000 Meters", "5 Miles"}}},
      {"the unit after \"to\" first; a tiny or huge number is left out (not 1360777 mg)",
       "3 lb to kg",
       {{"1.36078 Kilograms", "3 Pounds"},
        {"1360.77710 Grams", "3 Pounds"},
        {"48.00000 Ounces", "3 Pounds"}}},
      {"the counterpart asked for is shown once", "5 mi to km",
       {{"8.04672 Kilometers", "5 Miles"},
        {"26400.00000 Feet", "5 Miles"},
        {"8800.00000 Yards", "5 Miles"},
        {"8046.72000 Meters", "5 Miles"}}},
      {"a unit asked for beyond the everyday ones", "1 mi to rods",
       {{"320.00000 Rods", "1 Miles"},
        {"1.60934 Kilometers", "1 Miles"},
        {"63360.00000 Inches", "1 Miles"},
        {"5280.00000 Feet", "1 Miles"}}},
      {"a metric unit: its customary counterpart; a rare unit (Rankine) is not shown",
       "-40 C",
       {{"-40.00000 Fahrenheit", "-40 Centigrade"}, {"233.15000 Kelvin", "-40 Centigrade"}}},
      {"a quantity of the second panel of a window", "1 kWh",
       {{"3414.42509 BTUs", "1 Kilowatt-hours"}, {"860.42065 Kilocalories", "1 Kilowatt-hours"}}},
      {"a prefixed unit shows its own box among the results, through the pattern", "1 hPa",
       {{"0.01450 Pound/square inch", "1 hPa"},
        {"100.00000 Pascals", "1 hPa"},
        {"0.10000 Kilopascals", "1 hPa"}}},
      {"a value glued to its unit", "5mi",
       {{"8.04672 Kilometers", "5 Miles"},
        {"26400.00000 Feet", "5 Miles"},
        {"8800.00000 Yards", "5 Miles"},
        {"8046.72000 Meters", "5 Miles"}}},
      {"zero reads at a glance", "0 F",
       {{"-17.77778 Centigrade", "0 Fahrenheit"}, {"255.37222 Kelvin", "0 Fahrenheit"}}},
      {"a compound value: its parts added up, the box it is typed into is a result too",
       "5 ft 3 in",
       {{"160.02000 Centimeters", "5 Feet 3 Inches"},
        {"63.00000 Inches", "5 Feet 3 Inches"},
        {"5.25000 Feet", "5 Feet 3 Inches"},
        {"1.75000 Yards", "5 Feet 3 Inches"}}},
      {"a unit beyond the windows' tables, in the counterpart its table names first", "11 st",
       {{"69.85322 Kilograms", "11 Stones"},
        {"69853.22467 Grams", "11 Stones"},
        {"2464.00000 Ounces", "11 Stones"},
        {"154.00000 Pounds", "11 Stones"}}},
      {"\"in\" as \"to\", a plural, several words", "1 square feet in square meters",
       {{"0.09290 Square meters", "1 Square feet"},
        {"144.00000 Square inches", "1 Square feet"},
        {"929.03040 Square centimeters", "1 Square feet"}}},
      {"beyond the range of numbers there is nothing to show, not Overflow", "1e308 pc to in",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, ShownOf(Search().Find(c.query))) << c.query;
  }
}

TEST(DesktopSearch, WhatIsNotAConversionGivesNothing) {
  const std::string page(5000, 'x');
  // The sentence has 39 characters, so the loop stops after 129 rounds with 5031, the first length
  // not below 5000.
  const std::string words = [] {
    std::string text;
    while (text.size() < 5000) text += "convert five miles into something else ";
    return text;
  }();
  const std::string megabyte(1 << 20, '5');
  struct Case {
    const char* name;
    // A std::string here, since the long queries are built at run time.
    std::string query;
  };
  // Several rows are a valid "5 mi" with something added, so reading a good beginning and ignoring
  // the rest would fail. Both bytes of the C1 control lie above 0x7f, so a check for bytes below
  // 0x20 alone would miss it.
  const Case cases[] = {
      {"a word", "hello"},
      {"a word the program knows", "settings"},
      {"a number alone", "5"},
      {"a unit alone", "mi"},
      {"a unit and its target without a value", "km to mi"},
      {"nothing", ""},
      {"blanks", "   "},
      {"5,000 letters", page},
      {"5,000 characters of words", words},
      {"a megabyte of digits", megabyte},
      {"a conversion followed by a page", "5 mi " + page},
      {"a tab inside", "5\tmi"},
      {"a control character after it", "5 mi\x07"},
      {"an escape sequence", "5 mi\x1b[2J"},
      {"a C1 control", "5 mi\xc2\x9b"},
      {"a value beyond the range of numbers", "1e999 mi"},
      {"two quantities", "5 mi to kg"},
      {"a name of units of two quantities", "1 pt"},
      {"a compound value of two quantities", "5 ft 3 kg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(std::vector<Result>{}, Search().Find(c.query));
  }
}

TEST(DesktopSearch, GnomeShellsTermsAreTheQuerysWords) {
  const std::vector<std::string> terms{"3", "lb", "to", "kg"};
  EXPECT_EQ(Search().Find("3 lb to kg"), Search().Find(terms));
  EXPECT_EQ(Search().Find("3 lb to kg"), Search().Find("  3   lb to  kg "));
  // The limit holds for the words as read, blanks between them counted once.
  const std::string spread = "3" + std::string(100, ' ') + "lb" + std::string(100, ' ') + "to kg";
  // The raw text has 1 + 100 + 2 + 100 + 5 = 208 characters, the words as read only 10.
  EXPECT_EQ(Search().Find("3 lb to kg"), Search().Find(spread));
  // Each term is short here and only their number is excessive; the next case is the reverse, two
  // terms of which one has 1048576 letters. A limit on the count alone or on a single term alone
  // would let one of them through.
  const std::vector<std::string> many(10000, "5");
  EXPECT_EQ(std::vector<Result>{}, Search().Find(many));
  const std::vector<std::string> huge{"5", std::string(1 << 20, 'm')};
  EXPECT_EQ(std::vector<Result>{}, Search().Find(huge));
}

TEST(DesktopSearch, AResultsIdFindsItAgainAndNothingElseDoes) {
  std::set<std::string> ids;
  std::size_t results = 0;
  for (const char* query : {"5 mi", "3 lb to kg", "-40 C", "1 hPa"}) {
    for (const Result& result : Search().Find(query)) {
      SCOPED_TRACE(result.id);
      // Describe gives an optional, so an id that is not found fails here just as a different
      // result does.
      EXPECT_EQ(result, Search().Describe(result.id));
      ids.insert(result.id);
      ++results;
    }
  }
  // The set drops duplicates, so the sizes agree only if no id occurs twice, across the four
  // queries as well as within one. With the lists expected above that is 4 + 3 + 2 + 3 = 12.
  EXPECT_EQ(results, ids.size()) << "each result its own id";
  EXPECT_EQ(Search().Find("5 mi"), Search().Find("  5   mi")) << "blanks change no id";
  const Result first = Search().Find("-40 C").front();
  EXPECT_EQ("-40 C", Search().PhraseOfResult(first.id));

  // These vary a phrase, a tab and a unit name, with a part missing, doubled or unknown. The
  // doubled blank is refused here although Find reads it like a single one: an id has just one
  // spelling.
  for (const char* id : {"", "\t", "5 mi", "5 mi\t", "5 mi\tParsecs", "5  mi\tKilometers",
                         "hello\tKilometers", "5 mi\tKilometers\t", "5\tmi\tKilometers"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(std::nullopt, Search().Describe(id));
    EXPECT_EQ(std::nullopt, Search().PhraseOfResult(id));
  }
}

TEST(DesktopSearch, TermsToOpenTheProgramOnAreAConversionOrNothing) {
  EXPECT_EQ("5 mi", Search().PhraseOfTerms(std::vector<std::string>{"5", "mi"}));
  EXPECT_EQ(std::nullopt, Search().PhraseOfTerms(std::vector<std::string>{"hello"}));
  // No terms must give no phrase at all, which differs from an empty phrase.
  EXPECT_EQ(std::nullopt, Search().PhraseOfTerms(std::vector<std::string>{}));
}

TEST(DesktopSearch, ResultsAreRenderedThroughTheSettingsPattern) {
  // The pattern keeps one decimal place and allows up to three: 8.04672 is rounded to 8.047, while
  // 26400 keeps a single zero.
  const DesktopSearch threePlaces("0.0##");
  const std::vector<Result> results = threePlaces.Find("5 mi");
  ASSERT_FALSE(results.empty());
  EXPECT_EQ("8.047 Kilometers", results.front().name);
  EXPECT_EQ("26400.0 Feet", results[1].name);
}

}  // namespace
}  // namespace search
