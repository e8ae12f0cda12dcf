// Conversions through the engine as the windows make them: which box shows the value as
// typed and which shows a result, prefixed and extra units in and out of their boxes,
// compound values, and the numbers behind the texts.

#include "names/Conversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numbers/NumericText.h"

namespace names {
namespace {

Conversion Read(const UnitDirectory& directory, const std::string& phrase) {
  Reading reading = ReadPhrase(directory, phrase);
  if (const auto* refusal = std::get_if<Refusal>(&reading)) {
    ADD_FAILURE() << phrase << ": " << Explain(directory, *refusal);
    return {};
  }
  return std::get<Conversion>(std::move(reading));
}

// "Joules 1000.00000", a result a line.
std::string Texts(const std::vector<Result>& results) {
  std::string text;
  for (const Result& result : results) {
    if (!text.empty()) text += ", ";
    text += std::string(result.unit.Name()) + " " + result.text;
  }
  return text;
}

TEST(ConversionTest, TheUnitsWantedShowTheTextsTheWindowWould) {
  struct Case {
    const char* kind;
    const char* phrase;
    const char* pattern;
    const char* texts;
  };
  const Case cases[] = {
      {"the source's own box, as typed", "1 m to m", "0.00000", "Meters 1"},
      {"a synonym of the source's box, as typed", "1 metre to m", "0.00000", "Meters 1"},
      {"the value as its box reads it", "007e1 nmi to nmi", "0.00000", "Nautical Miles 70"},
      {"another box", "1 mile to km", "0.00000", "Kilometers 1.60934"},
      {"the hub, a result", "1 mile to in", "0.00000", "Inches 63360.00000"},
      {"a prefixed unit's box is a result", "1 kJ to J", "0.00", "Joules 1000.00"},
      {"and in scientific notation", "1 \u00B5s to s", "0.00000E-", "Seconds 1.00000E-6"},
      {"a prefixed unit to itself, as typed", "1 kJ to kJ", "0.00000", "kJ 1"},
      {"a prefixed unit wanted", "1 atm to hPa", "0.00000", "hPa 1013.25000"},
      {"a prefixed unit of another box", "1 Wh to J", "0.00000", "Joules 3600.00000"},
      {"an extra unit's box is a result", "11 st to lb", "0.00000", "Pounds 154.00000"},
      {"an extra unit to itself, as typed", "11 st to st", "0.00000", "Stones 11"},
      {"an extra unit wanted, from its own box", "21 lb to st", "0.00000", "Stones 1.50000"},
      {"an extra unit wanted, through the hub", "1 kg to st", "0.00000", "Stones 0.15747"},
      {"an extra unit of an extra unit", "8 imperial pints to imperial gallons", "0.00000",
       "Imperial gallons 1.00000"},
      {"a compound value's box is a result", "5 ft 3 in to in", "0.00000", "Inches 63.00000"},
      {"a compound value elsewhere", "1 h 30 min to h", "0.00000", "Hours 1.50000"},
  };
  const UnitDirectory directory;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + ": " + c.phrase);
    const Conversion conversion = Read(directory, c.phrase);
    if (!conversion.source) continue;
    std::vector<Result> results;
    ConvertTargets(conversion, c.pattern, results);
    EXPECT_EQ(c.texts, Texts(results));
    for (const Result& result : results) {
      if (result.text != numbers::GeneralText(conversion.value)) {
        EXPECT_EQ(result.text, numbers::FormatWithPattern(result.value, c.pattern))
            << "a result's text is its number through the pattern";
      }
    }
  }
}

// Every box of the panel, as a freshly opened window shows them after Enter: the box
// typed into as typed when the value is its own unit's, a result otherwise.
TEST(ConversionTest, ThePanelShowsTheBoxTypedIntoAsTypedOnlyForItsOwnUnit) {
  struct Case {
    const char* phrase;
    const char* box;   // the source's box
    const char* text;  // what it shows
  };
  const Case cases[] = {
      {"1 J", "Joules", "1"},
      {"1 kJ", "Joules", "1000.00000"},
      {"1e3 J", "Joules", "1000"},
      {"11 stone", "Pounds", "154.00000"},
      {"5'3\"", "Inches", "63.00000"},
      {"12 in", "Inches", "12"},
  };
  const UnitDirectory directory;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    const Conversion conversion = Read(directory, c.phrase);
    if (!conversion.source) continue;
    std::vector<Result> results;
    ConvertPanel(directory, conversion, "0.00000", results);
    ASSERT_EQ(conversion.source.Panel().Size(), results.size());
    const Result& box = results[conversion.source.Box().index];
    EXPECT_EQ(c.box, box.unit.Name());
    EXPECT_EQ(c.text, box.text);
    for (std::size_t j = 0; j < results.size(); ++j) {
      EXPECT_TRUE(results[j].unit.InWindows());
      EXPECT_EQ(j, results[j].unit.Box().index);
    }
  }
}

// A prefix divides by its power of ten, which is exact, rather than multiply by an inexact
// inverse: 7 nm is 7e-9 m to the last bit.
TEST(ConversionTest, PrefixesScaleByExactPowersOfTen) {
  const UnitDirectory directory;
  struct Case {
    const char* phrase;
    double value;
  };
  const Case cases[] = {
      {"7 nm to m", 7e-9},
      {"3 mg to g", 0.003},
      {"7 m to nm", 7e9},
      {"1 hPa to Pa", 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    const Conversion conversion = Read(directory, c.phrase);
    if (!conversion.source) continue;
    std::vector<Result> results;
    ConvertTargets(conversion, "0.00000", results);
    ASSERT_EQ(1u, results.size());
    EXPECT_EQ(c.value, results.front().value);
  }
}

}  // namespace
}  // namespace names
