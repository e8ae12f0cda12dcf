// Whole phrases as people type them, read into a conversion or refused with the reason:
// natural forms, compound values, units of several words, glued values and marks, the
// names of units beyond the windows' tables, and what is no conversion at all.

#include "names/PhraseReader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "numbers/NumericText.h"

namespace names {
namespace {

// "63 Inches = 5 Feet + 3 Inches -> Meters", or "no conversion: ..." for what a search
// passes over, or "refused: ..." with the message.
std::string Describe(const UnitDirectory& directory, const Reading& reading) {
  // A refusal is handled first, and its prefix comes from NotAConversion(), so one expected string
  // checks both the kind of refusal and its message. "HINT" stands in for the caller's advice: it
  // shows up after an unknown unit with nothing to offer, as in `unknown unit "xyzzy"; HINT`, but
  // not where a "did you mean" is given.
  if (const auto* refusal = std::get_if<Refusal>(&reading))
    return (refusal->NotAConversion() ? "no conversion: " : "refused: ") +
           Explain(directory, *refusal, "HINT");
  // Any Refusal has returned by now; std::get would throw std::bad_variant_access if the reading
  // held one.
  const Conversion& conversion = std::get<Conversion>(reading);
  // The value goes through GeneralText and the unit through its full name, so spelling is
  // normalized: "1.5e3m" becomes "1500 Meters" and "5 mi" becomes "5 Miles". For a compound the
  // value is the total in the smaller unit, whichever part comes first: 5 ft 3 in is 5 x 12 + 3 =
  // 63 Inches.
  std::string text = numbers::GeneralText(conversion.value) + " " + std::string(conversion.source.Name());
  if (conversion.Compound()) {
    text += " =";
    // Parts are printed in the order they are held, which the expectations pin to the order typed:
    // "3 in 5 ft" must give "3 Inches + 5 Feet", not the larger unit first.
    for (std::size_t p = 0; p < conversion.parts.size(); ++p)
      text += std::string(p == 0 ? " " : " + ") + conversion.parts[p].valueText + " " +
              std::string(conversion.parts[p].unit.Name());
  }
  // Order matters here too: a unit wanted by the phrase itself is expected ahead of the reader's
  // own, as in "2 Miles -> Feet, Kilometers".
  for (std::size_t t = 0; t < conversion.targets.size(); ++t)
    text += std::string(t == 0 ? " -> " : ", ") + std::string(conversion.targets[t].Name());
  return text;
}

// One phrase and the whole text Describe must give for it; `kind` only labels the case in a
// failure's trace.
struct Case {
  const char* kind;
  std::string phrase;
  std::string read;
};

// Reads every case with the same reader, in order, so anything one phrase left behind in it would
// show in the reading of the next. The directory should be the one the reader was built on, since
// Describe explains refusals from it.
void ExpectReadings(PhraseReader& reader, const UnitDirectory& directory,
                    const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // A failing EXPECT_EQ points at this helper whichever test called it, so the trace is what
    // identifies the phrase.
    SCOPED_TRACE(std::string(c.kind) + ": \"" + c.phrase + "\"");
    EXPECT_EQ(c.read, Describe(directory, reader.Read(c.phrase)));
  }
}

// The cases pin how ambiguity is settled. The longest name wins ("in Hg" is a pressure, not
// inches), "in" is a unit or a separator by its place ("1 in in cm"), and a name of two quantities
// takes the one its neighbours share, so "pt" is a pint beside "gal" and a point beside "in".
TEST(PhraseReaderTest, ReadsTheFormsPeopleType) {
  const UnitDirectory directory;
  PhraseReader reader(directory);
  // Expected totals can be checked by hand: 1 h 30 min is 60 + 30 = 90, 2 lb 3 oz is 2 x 16 + 3 =
  // 35, 1 qt 1 pt is 2 + 1 = 3, and "007e1" is 7 x 10 = 70.
  ExpectReadings(reader, directory, {
      {"value and unit", "5 mi", "5 Miles"},
      {"blanks around and between", "  5 \t mi ", "5 Miles"},
      {"a negative value", "-40 C", "-40 Centigrade"},
      {"a symbol of letters and digits", "1 kWh", "1 Kilowatt-hours"},
      {"a unit of several words", "1 nautical mile", "1 Nautical Miles"},
      {"the value as it reads", "007e1 nmi", "70 Nautical Miles"},
      {"to", "3 lb to kg", "3 Pounds -> Kilograms"},
      {"to in capitals", "3 lb TO kg", "3 Pounds -> Kilograms"},
      {"a name in capitals, a symbol not", "3 LB to KG",
       "refused: unknown unit \"KG\": symbols keep their letter case; did you mean \"kg\" "
       "(Kilograms, Mass)?"},
      {"in", "1 m in ft", "1 Meters -> Feet"},
      {"a plural with to", "10 lbs to kg", "10 Pounds -> Kilograms"},
      {"several words on both sides", "1 square feet in square meters",
       "1 Square feet -> Square meters"},
      {"the inch, then in", "1 in in cm", "1 Inches -> Centimeters"},
      {"in, then the inch", "1 cm in in", "1 Centimeters -> Inches"},
      {"the longest name: inches of mercury", "1 in Hg", "1 in. Hg"},
      {"the longest name before in", "1 sq in in sq ft", "1 Square inches -> Square feet"},
      {"glued to its value", "5ft", "5 Feet"},
      {"glued beyond ASCII", "-40°C", "-40 Centigrade"},
      {"glued after an exponent", "1.5e3m", "1500 Meters"},
      {"glued, then more of the name", "5ft lb", "5 Foot-pound-force"},
      {"a compound value", "5 ft 3 in", "63 Inches = 5 Feet + 3 Inches"},
      {"a compound value, then in", "5 ft 3 in in m", "63 Inches = 5 Feet + 3 Inches -> Meters"},
      {"feet and inches marks", "5'3\"", "63 Inches = 5 Feet + 3 Inches"},
      {"primes", "5\u20323\u2033 to cm", "63 Inches = 5 Feet + 3 Inches -> Centimeters"},
      {"a foot mark alone", "6'", "6 Feet"},
      {"hours and minutes", "1 h 30 min", "90 Minutes = 1 Hours + 30 Minutes"},
      {"pounds and ounces", "2 lb 3 oz", "35 Ounces = 2 Pounds + 3 Ounces"},
      {"glued parts", "1h 30min", "90 Minutes = 1 Hours + 30 Minutes"},
      {"the smaller unit first", "3 in 5 ft", "63 Inches = 3 Inches + 5 Feet"},
      {"a name two quantities share, decided by to", "1 gal to pt", "1 Gallons -> Fluid Pints"},
      {"and the other way", "72 pt to in", "72 Points -> Inches"},
      {"a shared name in a compound", "1 qt 1 pt", "3 Fluid Pints = 1 Fluid Quarts + 1 Fluid Pints"},
      {"an extra unit", "11 st to kg", "11 Stones -> Kilograms"},
      {"an extra unit of several words", "1 UK gallon", "1 Imperial gallons"},
      {"an extra name", "1 NM", "1 Nautical Miles"},
      {"an extra name of a prefixed unit", "500 mcg to mg", "500 µg -> Milligrams"},
      {"an extra unit as the unit wanted", "1 kg in stone", "1 Kilograms -> Stones"},
  });
}

// The two prefixes draw a line: text that starts with no number, or is only a number, is no
// conversion, while a number followed by something unusable is refused with a reason.
TEST(PhraseReaderTest, RefusesWhatIsNoConversionOrCannotBeOne) {
  const UnitDirectory directory;
  PhraseReader reader(directory);
  // Some reasons in numbers: "-5 ft 3 in" could mean -60 + 3 = -57 or -63 inches, so it is refused
  // rather than guessed. 1E308 fits in a double, but two of them add up to more than its largest
  // value, about 1.8E308. An escape character in the phrase must come back as "?" in the message.
  ExpectReadings(reader, directory, {
      {"nothing", "", "no conversion: missing VALUE and UNIT"},
      {"blanks", " \t ", "no conversion: missing VALUE and UNIT"},
      {"a plain word", "hello", "no conversion: \"hello\" is not a number"},
      {"words before a number", "convert 5 mi", "no conversion: \"convert\" is not a number"},
      {"a unit alone", "km", "no conversion: missing VALUE before the unit \"km\""},
      {"a unit of several words alone", "nautical miles",
       "no conversion: missing VALUE before the unit \"nautical miles\""},
      {"units alone", "km to m", "no conversion: missing VALUE before the unit \"km to m\""},
      {"a number alone", "12", "no conversion: missing UNIT after the value \"12\""},
      {"a decimal comma", "1,5 m", "refused: \"1,5\" is not a number (the decimal mark is \".\")"},
      {"letters after the digits", "12abc m", "refused: \"12abc\" is not a number"},
      {"an exponent without digits", "1e m", "refused: \"1e\" is not a number"},
      {"a control character in the value", "1\x1b[2J m", "refused: \"1?[2J\" is not a number"},
      {"beyond the range of numbers", "1E400 m", "refused: \"1E400\" is beyond the range of numbers"},
      {"a glued unit that is none", "5xyzzy", "refused: unknown unit \"xyzzy\"; HINT"},
      {"a value without its unit", "5 ft 3", "refused: missing UNIT after the value \"3\""},
      {"to without a unit", "1 m to", "refused: missing UNIT after \"to\""},
      {"in without a unit", "1 in in", "refused: missing UNIT after \"in\""},
      {"to without the unit converted", "1 to km", "refused: missing UNIT after the value \"1\""},
      {"more after the unit wanted", "1 m to km 5", "refused: unexpected \"5\" after the unit wanted"},
      {"an unknown unit", "1 xyzzy", "refused: unknown unit \"xyzzy\"; HINT"},
      {"an unknown unit wanted", "1 m to xyzzy", "refused: unknown unit \"xyzzy\"; HINT"},
      {"a name and words that make none", "1 m x", "refused: unknown unit \"m x\"; HINT"},
      {"a control character in the unit", "1 m\x1b[2J", "refused: unknown unit \"m?[2J\"; HINT"},
      {"a symbol in another case", "1 MM",
       "refused: unknown unit \"MM\": symbols keep their letter case; did you mean \"mm\" "
       "(Millimeters, Length) or \"Mm\" (megameter, Length)?"},
      {"a shared name nothing decides", "1 pt",
       "refused: \"pt\" names units of more than one quantity: Points (Length) and Fluid Pints "
       "(Volume); give the unit's full name"},
      {"another quantity wanted", "1 kg to km",
       "refused: cannot convert Kilograms (Mass) to Kilometers (Length): not the same quantity"},
      {"parts of two quantities", "5 ft 3 kg",
       "refused: cannot add Kilograms (Mass) to Feet (Length): not the same quantity"},
      {"a sign on a compound value", "-5 ft 3 in",
       "refused: \"-5 ft 3 in\" has a sign, which may hold for its first part or for all; give "
       "the value in one unit"},
      {"a sign on a later part", "5 ft -3 in",
       "refused: \"5 ft -3 in\" has a sign, which may hold for its first part or for all; give "
       "the value in one unit"},
      {"temperatures added", "5 C 3 K",
       "refused: \"5 C 3 K\" adds temperatures, which are points on a scale, not amounts"},
      {"the same temperature added", "5 C 3 C",
       "refused: \"5 C 3 C\" adds temperatures, which are points on a scale, not amounts"},
      {"a compound beyond the range", "1E308 ly 1E308 ly",
       "refused: \"1E308 ly 1E308 ly\" is beyond the range of numbers"},
  });
}

// The units wanted of every phrase (--to) and the unit of a value alone (the UNIT of
// values from standard input).
TEST(PhraseReaderTest, TheReadersOwnUnitsApplyToEveryPhrase) {
  const UnitDirectory directory;
  const std::vector<std::string> km = {"km"};
  // "miles" fills in only where a phrase names no unit: "2.5" becomes miles, while "1000 m" stays
  // in meters. The wanted "km" is added to both.
  PhraseReader reader(directory, km, "miles");
  EXPECT_FALSE(reader.NamesRefusal());
  // Counts the reader's own units wanted; a phrase may still add one, so "2 to ft" ends up with
  // two targets.
  EXPECT_EQ(1u, reader.UnitsWanted());
  ExpectReadings(reader, directory, {
      {"a value alone", "2.5", "2.5 Miles -> Kilometers"},
      {"a value and its own unit", "1000 m", "1000 Meters -> Kilometers"},
      {"a value and the unit it wants", "2 to ft", "2 Miles -> Feet, Kilometers"},
      {"a unit of another quantity", "1 kg",
       "refused: cannot convert Kilograms (Mass) to Kilometers (Length): not the same quantity"},
      {"a word is still no value", "x", "no conversion: \"x\" is not a number"},
  });

  // The unit for values alone may itself name a unit wanted: "lb to kg" supplies both sides, so
  // the count is 1 with an empty target list, and a bare "3" reads like "3 lb to kg".
  PhraseReader wanting(directory, {}, "lb to kg");
  EXPECT_EQ(1u, wanting.UnitsWanted());
  EXPECT_EQ("3 Pounds -> Kilograms", Describe(directory, wanting.Read("3")));

  // Units a reader cannot be built on. The message has no "refused: " in front because it is
  // compared with Explain directly, not through Describe.
  struct Refused {
    std::vector<std::string> targets;
    const char* unit;
    const char* message;
  };
  // The reader's own units are checked against each other as well as one by one: "kg" and "lb to
  // kg" are both known, but neither can become "km". A value is not accepted as part of the unit,
  // so "5 m" is looked up whole and found unknown.
  const Refused refused[] = {
      {{"km"}, "xyzzy", "unknown unit \"xyzzy\"; HINT"},
      {{"MM"}, "",
       "unknown unit \"MM\": symbols keep their letter case; did you mean \"mm\" (Millimeters, "
       "Length) or \"Mm\" (megameter, Length)?"},
      {{"km"}, "kg", "cannot convert Kilograms (Mass) to Kilometers (Length): not the same quantity"},
      {{}, "pt",
       "\"pt\" names units of more than one quantity: Points (Length) and Fluid Pints (Volume); "
       "give the unit's full name"},
      {{"km"}, "lb to kg",
       "cannot convert Pounds (Mass) to Kilometers (Length): not the same quantity"},
      {{}, "5 m", "unknown unit \"5 m\"; HINT"},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.unit);
    // No phrase is read here: the refusal must be there as soon as the reader is constructed.
    const PhraseReader bad(directory, r.targets, r.unit);
    // This has to be an ASSERT, because the next line dereferences the refusal.
    ASSERT_TRUE(bad.NamesRefusal());
    EXPECT_EQ(r.message, Explain(directory, *bad.NamesRefusal(), "HINT"));
  }
}

// What the search service relies on: a phrase that is no conversion is told apart at once
// by its kind, and any text is read in time in proportion to it (bench/UnitNamesBench.cpp
// measures how fast; this guards against a hang).
TEST(PhraseReaderTest, HostileTextIsReadAndRefusedWithoutHanging) {
  const UnitDirectory directory;
  PhraseReader reader(directory);
  std::string words;
  for (int i = 0; i < 10000; ++i) words += "mile ";
  std::string values;
  for (int i = 0; i < 10000; ++i) values += "1 m ";
  // Holds all the characters from 0 to 0x1F, the NUL included. They are appended one at a time to
  // a std::string, which keeps its length; a C string would end at the first. The same string
  // serves below as the set of characters no message may contain.
  std::string controls;
  for (int c = 0; c < 0x20; ++c) controls += static_cast<char>(c);
  struct Hostile {
    const char* kind;
    std::string phrase;
    bool conversion;  // or refused
  };
  // Only the ten thousand parts make a conversion, since "1 m 1 m ..." is a valid compound of one
  // quantity. The megabyte cases are 1 << 20 = 1,048,576 characters long.
  const Hostile cases[] = {
      {"a megabyte of letters", std::string(1 << 20, 'x'), false},
      {"a megabyte of digits", std::string(1 << 20, '9'), false},
      {"a megabyte of unit", "1 " + std::string(1 << 20, 'm'), false},
      {"a megabyte of blanks in a name", "1 kilo" + std::string(1 << 20, ' ') + "meter", false},
      {"ten thousand words", words, false},
      {"ten thousand words after a value", "1 " + words, false},
      {"ten thousand parts", values, true},
      {"control characters", "1 " + controls + " m", false},
      {"a megabyte of marks", "1" + std::string(1 << 20, '\''), false},
  };
  // Started after the long strings are built, so the time covers reading and explaining, not the
  // setup. A steady clock does not jump when the system time is changed.
  const auto start = std::chrono::steady_clock::now();
  for (const Hostile& c : cases) {
    SCOPED_TRACE(c.kind);
    const Reading reading = reader.Read(c.phrase);
    EXPECT_EQ(c.conversion, std::holds_alternative<Conversion>(reading));
    if (const auto* refusal = std::get_if<Refusal>(&reading)) {
      const std::string message = Explain(directory, *refusal);
      // A message quotes what was typed, so a megabyte phrase has to be shortened in it; quoted
      // whole it would far exceed 400 bytes.
      EXPECT_LT(message.size(), 400u);
      // Control characters echoed from a phrase could drive the terminal that shows the message.
      EXPECT_EQ(std::string::npos, message.find_first_of(controls)) << message;
    }
  }
  // One budget for all the cases together, wide enough for slow machines yet not for quadratic
  // work: a megabyte squared is about 10^12 steps.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

}  // namespace
}  // namespace names
