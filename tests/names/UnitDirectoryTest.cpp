// Units found by the names people type: captions in any case and spacing, singulars,
// symbols in their letter case, SI prefixes, the extra units; a name two quantities
// share; names that match nothing, or only in another letter case, and what is offered
// for them.

#include "names/UnitDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "converters/ConverterTables.h"
#include "converters/SIPrefixes.h"
#include "names/NameKeys.h"
#include "text/Captions.h"

namespace names {
namespace {

using text::NameFromCaption;

// "Length: Meters", "Length: Meters x 10^6", "Mass: Stones, of Pounds"
std::string Describe(const Unit& unit) {
  std::string text =
      std::string(unit.Quantity()) + ": " + NameFromCaption(unit.Box().Rule().caption);
  if (unit.GetKind() == Unit::Kind::Prefixed) text += " x 10^" + std::to_string(unit.Data().power);
  if (unit.GetKind() == Unit::Kind::Extra) text = std::string(unit.Quantity()) + ": " +
                                                  std::string(unit.Name()) + ", of " + text.substr(text.find(": ") + 2);
  return text;
}

std::string Describe(const Lookup& found) {
  std::string text;
  for (const Unit& unit : found.units) {
    if (!text.empty()) text += " | ";
    text += Describe(unit);
  }
  if (!found.otherCase.empty()) {
    text = "refused, did you mean";
    for (const Suggestion& name : found.otherCase) text += " " + name.name;
  }
  return text.empty() ? "nothing" : text;
}

TEST(UnitDirectoryTest, FindsAUnitByTheNamesPeopleType) {
  struct Case {
    const char* kind;
    const char* name;
    const char* found;  // "Quantity: Caption", " x 10^n" for a prefixed unit
  };
  const Case cases[] = {
      // Words, in any letter case.
      {"caption", "Nautical Miles", "Length: Nautical Miles"},
      {"caption with its colon", "Miles:", "Length: Miles"},
      {"caption in another case", "nAUTICAL mILES", "Length: Nautical Miles"},
      {"caption in capitals", "LIGHT YEARS", "Length: Light years"},
      {"blanks folded", "  nautical \t  miles ", "Length: Nautical Miles"},
      {"the window's wrapping blank", "Kilowatt- hours", "Energy: Kilowatt-hours"},
      {"hyphens as blanks", "foot pound force", "Energy: Foot-pound-force"},
      {"singular from the plural", "mile", "Length: Miles"},
      {"singular of two words", "nautical mile", "Length: Nautical Miles"},
      {"irregular singular", "foot", "Length: Feet"},
      {"singular listed", "century", "Time: Centuries"},
      {"the caption's spelling", "millenia", "Time: Millenia"},
      {"the usual spelling", "millennium", "Time: Millenia"},
      {"British spelling, plural", "kilometres", "Length: Kilometers"},
      {"British metre", "metre", "Length: Meters"},
      {"British litre", "LITRES", "Volume: Liters"},
      {"tonne", "tonne", "Mass: Metric tons"},
      {"metric tonne", "metric tonnes", "Mass: Metric tons"},
      {"per for the slash", "miles per hour", "Velocity: Miles/Hour"},
      {"km per hour", "km per hour", "Velocity: Kilometers/Hour"},
      {"slash with blanks", "km / h", "Velocity: Kilometers/Hour"},
      {"point dropped", "in Hg", "Pressure: in. Hg"},
      {"Celsius", "degrees Celsius", "Temperature: Centigrade"},
      {"degrees C", "degrees C", "Temperature: Centigrade"},
      {"a word spelled out of a prefix", "kilojoules", "Energy: Joules x 10^3"},
      {"a prefixed word in capitals", "HECTOPASCAL", "Pressure: Pascals x 10^2"},
      {"a prefixed watt-hour", "megawatt-hours", "Energy: Kilowatt-hours x 10^3"},
      // Abbreviations whose case says nothing.
      {"psi", "PSI", "Pressure: Pound/square inch"},
      {"mph", "MPH", "Velocity: Miles/Hour"},
      {"ft", "FT", "Length: Feet"},
      {"BTU, a caption's singular", "btu", "Energy: BTUs"},
      {"atm", "ATM", "Pressure: Atm"},
      {"bar", "bar", "Pressure: Bars"},
      {"hp", "hp", "Power: Horse Power"},
      {"BTU per hour", "Btu/hr", "Power: BTU/hr"},
      {"knot", "knot", "Velocity: Knots"},
      {"pint within Volume", "pint", "Volume: Fluid Pints"},
      {"short word keeps its s", "lbs", "Mass: Pounds"},
      {"US gal", "US gal", "Volume: Gallons"},
      {"gal (US)", "gal (US)", "Volume: Gallons"},
      {"sqft", "sqft", "Area: Square feet"},
      {"sqm", "sqm", "Area: Square meters"},
      {"lbm", "lbm", "Mass: Pounds"},
      {"kmph", "kmph", "Velocity: Kilometers/Hour"},
      {"ft-lb", "ft-lb", "Energy: Foot-pound-force"},
      {"ft lb", "ft lb", "Energy: Foot-pound-force"},
      {"bhp", "bhp", "Power: Horse Power"},
      // Symbols, in their letter case.
      {"m", "m", "Length: Meters"},
      {"mm", "mm", "Length: Millimeters"},
      {"Mm is a megameter", "Mm", "Length: Meters x 10^6"},
      {"MM is mm or Mm", "MM", "refused, did you mean mm Mm"},
      {"mg", "mg", "Mass: Milligrams"},
      {"Mg is a megagram", "Mg", "Mass: Grams x 10^6"},
      {"KG", "KG", "refused, did you mean kg"},
      {"kgs", "kgs", "Mass: Kilograms"},
      {"KM", "KM", "refused, did you mean km"},
      {"cal", "cal", "Energy: Calories"},
      {"Cal is the food calorie", "Cal", "Energy: Kilocalories"},
      {"CAL", "CAL", "refused, did you mean cal Cal"},
      {"kcal", "kcal", "Energy: Kilocalories"},
      {"kJ", "kJ", "Energy: Joules x 10^3"},
      {"MJ", "MJ", "Energy: Joules x 10^6"},
      {"hPa", "hPa", "Pressure: Pascals x 10^2"},
      {"HPA", "HPA", "refused, did you mean hPa"},
      {"MPa", "MPa", "Pressure: Pascals x 10^6"},
      {"mPa", "mPa", "Pressure: Pascals x 10^-3"},
      {"Pa", "Pa", "Pressure: Pascals"},
      {"kPa, a box of its own", "kPa", "Pressure: Kilopascals"},
      {"mbar", "mbar", "Pressure: Bars x 10^-3"},
      {"ms, a box of its own", "ms", "Time: Milliseconds"},
      {"msec", "msec", "Time: Milliseconds"},
      {"Ms is a megasecond", "Ms", "Time: Seconds x 10^6"},
      {"ns, a box of its own", "ns", "Time: Nanoseconds"},
      {"µs", "\u00B5s", "Time: Seconds x 10^-6"},
      {"us for µs", "us", "Time: Seconds x 10^-6"},
      {"Greek mu", "\u03BCs", "Time: Seconds x 10^-6"},
      {"min", "min", "Time: Minutes"},
      {"MIN", "MIN", "refused, did you mean min"},
      {"h", "h", "Time: Hours"},
      {"nm", "nm", "Length: Meters x 10^-9"},
      {"dm", "dm", "Length: Meters x 10^-1"},
      {"dam", "dam", "Length: Meters x 10^1"},
      {"µm, a box of its own", "\u00B5m", "Length: Micrometers"},
      {"fm, the Fermi box", "fm", "Length: Fermi"},
      {"cl", "cl", "Volume: Liters x 10^-2"},
      {"dl", "dL", "Volume: Liters x 10^-1"},
      {"mL, the Milliliters box", "mL", "Volume: Milliliters"},
      {"ml", "ml", "Volume: Milliliters"},
      {"L", "L", "Volume: Liters"},
      {"MW", "MW", "Power: Watts x 10^6"},
      {"mW", "mW", "Power: Watts x 10^-3"},
      {"kW, a box of its own", "kW", "Power: Kilowatts"},
      {"Wh", "Wh", "Energy: Kilowatt-hours x 10^-3"},
      {"kWh", "kWh", "Energy: Kilowatt-hours"},
      {"kwh", "kwh", "refused, did you mean kWh"},
      {"MWh", "MWh", "Energy: Kilowatt-hours x 10^3"},
      {"MeV", "MeV", "Energy: Electron Volts x 10^6"},
      {"eV", "eV", "Energy: Electron Volts"},
      {"J", "J", "Energy: Joules"},
      {"W", "W", "Power: Watts"},
      {"kt, knots keep it", "kt", "Velocity: Knots"},
      {"pc, parsecs keep it", "pc", "Length: Parsecs"},
      {"t", "t", "Mass: Metric tons"},
      {"no prefix on the tonne", "kt", "Velocity: Knots"},
      {"no prefix on the minute", "kmin", "nothing"},
      {"no prefix on the hour", "Mh", "nothing"},
      {"no prefix on the day", "kd", "nothing"},
      {"no prefix on a non-SI unit", "kft", "nothing"},
      {"no prefix on a prefixed unit", "kkm", "nothing"},
      {"m/s", "m/s", "Velocity: Meters/Second"},
      {"km/h", "km/h", "Velocity: Kilometers/Hour"},
      {"C", "C", "Temperature: Centigrade"},
      {"°C", "°C", "Temperature: Centigrade"},
      {"degree sign and a blank", "° C", "Temperature: Centigrade"},
      {"degC", "degC", "Temperature: Centigrade"},
      {"the Celsius sign", "\u2103", "Temperature: Centigrade"},
      {"masculine ordinal for the degree sign", "\u00BAF", "Temperature: Fahrenheit"},
      {"F", "F", "Temperature: Fahrenheit"},
      {"f is no temperature", "f", "refused, did you mean °F F"},
      {"K", "K", "Temperature: Kelvin"},
      {"R", "R", "Temperature: Rankine"},
      {"superscript two", "m\u00B2", "Area: Square meters"},
      {"superscript three", "cm\u00B3", "Volume: Cubic Centimeters"},
      {"micro sign", "\u00B5m", "Length: Micrometers"},
      {"Greek mu", "\u03BCm", "Length: Micrometers"},
      {"angstrom sign", "\u212B", "Length: Angstroms"},
      {"capital A with ring", "\u00C5NGSTR\u00D6MS", "Length: Angstroms"},
      {"middle dot", "kW\u00B7h", "Energy: Kilowatt-hours"},
      // The units and names beyond the windows' tables.
      {"stone", "stone", "Mass: Stones, of Pounds"},
      {"st", "st", "Mass: Stones, of Pounds"},
      {"the plural of a caption of its own", "stones", "Mass: Stones, of Pounds"},
      {"tsp", "tsp", "Volume: US teaspoons, of Fluid Ounces"},
      {"tablespoon", "TABLESPOON", "Volume: US tablespoons, of Fluid Ounces"},
      {"UK gallon", "UK gallon", "Volume: Imperial gallons, of Liters"},
      {"gal (UK)", "gal (UK)", "Volume: Imperial gallons, of Liters"},
      {"a unit of a unit of its own", "imperial pints", "Volume: Imperial pints, of Liters"},
      {"carat", "ct", "Mass: Metric carats, of Milligrams"},
      {"barrel", "bbl", "Volume: Oil barrels, of Gallons"},
      {"PS", "PS", "Power: Metric horsepower, of Watts"},
      {"ps is still the picosecond", "ps", "Time: Seconds x 10^-12"},
      {"therm", "therms", "Energy: US therms, of Joules"},
      {"mcg", "mcg", "Mass: Grams x 10^-6"},
      {"mb", "mb", "Pressure: Bars x 10^-3"},
      {"kg/cm²", "kg/cm\u00B2", "Pressure: Kilopond/square cm"},
      {"NM", "NM", "Length: Nautical Miles"},
      {"nm is still the nanometre", "nm", "Length: Meters x 10^-9"},
      {"N/m²", "N/m\u00B2", "Pressure: Pascals"},
      {"J/s", "J/s", "Power: Watts"},
      {"the foot mark", "'", "Length: Feet"},
      {"the inch mark", "\"", "Length: Inches"},
      {"the prime", "\u2032", "Length: Feet"},
      {"the double prime", "\u2033", "Length: Inches"},
      // Names that units of two quantities share.
      {"pt", "pt", "Length: Points | Volume: Fluid Pints"},
      // The plural rule stops short of three letters: these are no plurals of symbols.
      {"pcs is no parsecs", "pcs", "nothing"},
      {"yds is no yards", "yds", "nothing"},
      {"mis is no miles", "mis", "nothing"},
  };
  const UnitDirectory directory;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + ": \"" + c.name + "\"");
    EXPECT_EQ(c.found, Describe(directory.Find(c.name)));
  }
}

// Every name each unit answers to, as its table or the extra units' table spells it, and
// whether it is matched in its case.
struct Spelling {
  Unit unit;
  std::string name;
  bool exactCase;
};

std::vector<Spelling> EveryName(const UnitDirectory& directory) {
  std::vector<Spelling> names;
  const auto add = [&](const Unit& unit, std::string_view words, std::string_view symbols) {
    for (const std::string_view name : SplitList(words)) names.push_back({unit, std::string(name), false});
    for (const std::string_view symbol : SplitList(symbols))
      names.push_back({unit, std::string(symbol), true});
  };
  for (const UnitData& data : directory.Units()) {
    const Unit unit(&data);
    if (data.kind == Unit::Kind::Extra) {
      names.push_back({unit, std::string(data.extra->name), false});
      add(unit, data.extra->names, data.extra->symbols);
      continue;
    }
    const converters::UnitRule& rule = data.box.Rule();
    names.push_back({unit, std::string(rule.caption), false});
    names.push_back({unit, NameFromCaption(rule.caption), false});
    add(unit, rule.names, rule.symbols);
  }
  for (const ExtraName& extra : ExtraNames()) {
    const std::vector<Unit> of = directory.Find(extra.of).units;
    EXPECT_EQ(1u, of.size()) << "the unit of " << extra.symbols << extra.names;
    if (of.size() == 1) add(of.front(), extra.names, extra.symbols);
  }
  return names;
}

std::vector<std::string> CaseVariants(const std::string& name) {
  std::string lower = name;
  std::string upper = name;
  std::string swapped = name;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (char& c : swapped) {
    const auto u = static_cast<unsigned char>(c);
    c = static_cast<char>(std::islower(u) ? std::toupper(u) : std::tolower(u));
  }
  std::vector<std::string> variants;
  for (const std::string& v : {lower, upper, swapped})
    if (v != name && std::find(variants.begin(), variants.end(), v) == variants.end())
      variants.push_back(v);
  return variants;
}

// A check over the tables themselves: whatever names are added, each unit answers to its
// caption as the window shows it and as the program prints it, and to every name and
// symbol listed beside its rules or in the extra units' tables; no name points at two
// units of one quantity.
TEST(UnitDirectoryTest, EveryUnitAnswersToItsCaptionAndItsListedNames) {
  const UnitDirectory directory;
  std::size_t units = 0;
  for (const converters::ConverterWindowTable* table : converters::AllConverterTables()) {
    for (const converters::ConverterPanel& panel : table->panels) {
      EXPECT_FALSE(panel.quantity.empty()) << table->name;
      units += panel.Size();
    }
  }
  EXPECT_EQ(units + ExtraUnits().size(), directory.Units().size()) << "every extra unit found its unit";

  for (const Spelling& spelling : EveryName(directory)) {
    SCOPED_TRACE(Describe(spelling.unit) + ": \"" + spelling.name + "\"");
    const Lookup found = directory.Find(spelling.name);
    ASSERT_FALSE(found.units.empty()) << Describe(found);
    EXPECT_NE(std::find(found.units.begin(), found.units.end(), spelling.unit), found.units.end())
        << Describe(found);
    for (std::size_t a = 0; a < found.units.size(); ++a)
      for (std::size_t b = a + 1; b < found.units.size(); ++b)
        EXPECT_FALSE(found.units[a].SamePanel(found.units[b])) << Describe(found);
  }
}

// Every SI prefix on every prefixable unit, by symbol (with "u" for "µ") and spelled out,
// finds that unit times its power of ten, or the box of the panel that holds it already;
// and those boxes are what the prefix says they are, by their rules.
TEST(UnitDirectoryTest, EverySIPrefixCombinesWithEveryPrefixableUnit) {
  const UnitDirectory directory;
  std::size_t prefixable = 0;
  for (const UnitData& data : directory.Units()) {
    const Unit unit(&data);
    const converters::PrefixableUnit& base = unit.Box().Rule().prefixable;
    if (!unit.InWindows() || base.symbols.empty()) continue;
    ++prefixable;
    const std::vector<std::string_view> symbols = SplitList(base.symbols);
    const std::vector<std::string_view> words = SplitList(base.names);
    for (const converters::SIPrefix& prefix : converters::kSIPrefixes) {
      std::vector<std::string> names;
      for (const std::string_view symbol : symbols) {
        names.push_back(std::string(prefix.symbol) + std::string(symbol));
        if (prefix.power == -6) names.push_back("u" + std::string(symbol));
      }
      for (const std::string_view word : words)
        names.push_back(std::string(prefix.name) + std::string(word));
      const int power = prefix.power - base.power;
      for (const std::string& name : names) {
        SCOPED_TRACE(std::string(unit.Name()) + ": \"" + name + "\"");
        const Lookup found = directory.Find(name);
        ASSERT_EQ(1u, found.units.size()) << Describe(found);
        const Unit& named = found.units.front();
        ASSERT_TRUE(named.SamePanel(unit)) << Describe(found);
        if (named.Box() == unit.Box()) {
          EXPECT_EQ(power == 0, named == unit);
          if (power != 0) {
            EXPECT_EQ(Unit::Kind::Prefixed, named.GetKind());
            EXPECT_EQ(power, named.Data().power);
            // By the exact power of ten, dividing for a negative power.
            EXPECT_EQ(power > 0 ? std::pow(10.0, power) : 1 / std::pow(10.0, -power),
                      named.ToBox(1));
          }
        } else {
          // A box of its own: 1 of it is 10^power of the prefixable unit.
          EXPECT_TRUE(named.InWindows());
          const double inBox = named.Box().Rule().rules.toHub(1);
          const double inBase = unit.Box().Rule().rules.toHub(std::pow(10.0, power));
          EXPECT_NEAR(1, inBox / inBase, 1e-9) << Describe(named);
        }
      }
    }
  }
  // metre, gram, second, litre, joule, watt, pascal, bar, electronvolt, watt-hour
  EXPECT_EQ(10u, prefixable);
  EXPECT_EQ("Length: Millimeters", Describe(directory.Find("millimeter"))) << "a box's caption";
}

// No name, in any letter case, gives another unit than it means: written in another
// case, a name finds its own unit, or another unit only where it is exactly that unit's
// symbol ("mm" is not "Mm" in another case, but a symbol of its own), or nothing; a name
// two quantities share finds both, and --to decides.
TEST(UnitDirectoryTest, NoNameInAnyLetterCaseGivesAnotherUnit) {
  const UnitDirectory directory;
  std::vector<Spelling> names = EveryName(directory);
  for (const UnitData& data : directory.Units()) {
    if (data.kind != Unit::Kind::Box) continue;
    const converters::PrefixableUnit& base = data.box.Rule().prefixable;
    for (const converters::SIPrefix& prefix : converters::kSIPrefixes) {
      const auto add = [&](std::string name, bool exactCase) {
        const std::vector<Unit> found = directory.Find(name).units;
        ASSERT_EQ(1u, found.size()) << name;
        names.push_back({found.front(), std::move(name), exactCase});
      };
      for (const std::string_view symbol : SplitList(base.symbols))
        add(std::string(prefix.symbol) + std::string(symbol), true);
      for (const std::string_view word : SplitList(base.names))
        add(std::string(prefix.name) + std::string(word), false);
    }
  }
  std::map<std::string, std::vector<Unit>> symbols;  // by the case-kept key
  for (const Spelling& s : names)
    if (s.exactCase) symbols[NameKey(s.name, true)].push_back(s.unit);

  std::size_t variants = 0;
  for (const Spelling& spelling : names) {
    for (const std::string& variant : CaseVariants(spelling.name)) {
      SCOPED_TRACE(Describe(spelling.unit) + ": \"" + spelling.name + "\" as \"" + variant + "\"");
      ++variants;
      const std::vector<Unit>& written = symbols[NameKey(variant, true)];
      const std::vector<Unit> found = directory.Find(variant).units;
      const bool own = std::find(found.begin(), found.end(), spelling.unit) != found.end();
      for (const Unit& unit : found) {
        if (unit == spelling.unit) continue;
        // Beside its own unit, one of another quantity: --to decides, or nothing converts.
        if (own && !unit.SamePanel(spelling.unit)) continue;
        EXPECT_NE(std::find(written.begin(), written.end(), unit), written.end())
            << "gives " << Describe(unit);
      }
    }
  }
  EXPECT_GT(variants, 1000u);
}

TEST(UnitDirectoryTest, ANameThatMatchesNothingSuggestsTheClosest) {
  struct Case {
    const char* kind;
    const char* name;
    const char* first;  // the first suggestion's name, "" for none
  };
  const Case cases[] = {
      {"a letter missing", "kilometrs", "Kilometers"},
      {"letters swapped", "farhenheit", "Fahrenheit"},
      {"a misspelling", "celcius", "Celsius"},
      {"a letter too many", "psii", "psi"},
      {"the start of a longer name", "nautical", "Nautical Miles"},
      {"a prefixed word", "kilojoul", "kilojoule"},
      {"nothing like it", "xyzzy", ""},
      {"blanks only", "   ", ""},
  };
  const UnitDirectory directory;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + ": \"" + c.name + "\"");
    const Lookup found = directory.Find(c.name);
    EXPECT_TRUE(found.units.empty());
    EXPECT_TRUE(found.otherCase.empty());
    const std::vector<Suggestion> close = directory.Suggest(c.name, 4);
    EXPECT_LE(close.size(), 4u);
    EXPECT_EQ(c.first, close.empty() ? "" : close.front().name);
  }
}

// What is offered, in order: the units of the quantity the name belongs with first (or
// those alone after --to), a table's or an extra unit's name before a prefixed one, and
// a prefixed one only a slip from what was typed; the closer names first, one a unit.
TEST(UnitDirectoryTest, SuggestionsComeFromTheQuantityFirstThenTheTablesThenThePrefixes) {
  struct Case {
    const char* kind;
    const char* name;
    const char* quantity;  // a unit of the quantity to look in first, "" for none
    bool only;
    const char* offered;  // the names offered, in order
  };
  const Case cases[] = {
      {"the closest of every quantity", "k", "", false, "K km kg kn"},
      {"only the quantity of the unit", "k", "mile", true, "km m"},
      {"the quantity first", "pnt", "L", false, "pt pt"},
      {"a table's name before a closer prefixed one", "hectometr", "", false,
       "femtometer hectometer"},
      {"a prefixed word a slip away", "kilojoul", "", false, "kilojoule"},
      {"a prefixed word two slips away", "kilajoul", "", false, ""},
      {"a prefixed symbol a slip away as typed", "hPaa", "", false, "hPa"},
      {"four letters, one slip", "hpur", "", false, "Hours"},
      {"four letters, two slips", "hpux", "", false, ""},
      {"five letters, two slips", "acrxx", "", false, "Acres"},
      {"a mark is no help", "k", "in", true, "km m"},
  };
  const UnitDirectory directory;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + ": \"" + c.name + "\"");
    SuggestFrom from;
    if (*c.quantity != '\0') from = {directory.Find(c.quantity).units.front(), c.only};
    std::string offered;
    for (const Suggestion& suggestion : directory.Suggest(c.name, 4, from))
      offered += (offered.empty() ? "" : " ") + suggestion.name;
    EXPECT_EQ(c.offered, offered);
  }
  const Suggestion pint = directory.Suggest("pnt", 1, {directory.Find("L").units.front()}).front();
  EXPECT_EQ("Volume", pint.unit.Quantity());
}

TEST(UnitDirectoryTest, AllNamesListsEachNameOnceAndOnlyAQuantitysWhenAsked) {
  const UnitDirectory directory;
  const std::vector<std::string> all = directory.AllNames();
  EXPECT_EQ(all.size(), std::set<std::string>(all.begin(), all.end()).size());
  for (const char* name : {"Inches", "Kilowatt-hours", "°C", "kWh", "hPa", "kilojoule", "µs"})
    EXPECT_NE(std::find(all.begin(), all.end(), name), all.end()) << name;

  const std::vector<Unit> mile = directory.Find("mile").units;
  const std::vector<std::string> lengths = directory.AllNames(mile);
  EXPECT_NE(std::find(lengths.begin(), lengths.end(), "Kilometers"), lengths.end());
  EXPECT_NE(std::find(lengths.begin(), lengths.end(), "Mm"), lengths.end());
  EXPECT_EQ(std::find(lengths.begin(), lengths.end(), "Grams"), lengths.end());
  EXPECT_EQ(std::find(lengths.begin(), lengths.end(), "Fluid Pints"), lengths.end());
  EXPECT_NE(std::find(lengths.begin(), lengths.end(), "pt"), lengths.end()) << "points";
}

// A guard against a lookup that hangs on a huge name; how fast lookups are is measured in
// bench/UnitNamesBench.cpp.
TEST(UnitDirectoryTest, AMegabyteNameMatchesNothing) {
  const UnitDirectory directory;
  const std::string name(1 << 20, 'm');
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(directory.Find(name).units.empty());
  EXPECT_TRUE(directory.Suggest(name, 4).empty());
  EXPECT_TRUE(directory.Suggest("kilometer" + std::string(1 << 20, ' ') + "s", 4).size() <= 4);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

}  // namespace
}  // namespace names
