// The units beyond the windows' tables: each is what its legal definition makes it, in
// the SI units of its quantity, within the precision the tables' own factors carry; each
// has a counterpart of its quantity; and the windows know none of them.

#include "names/ExtraUnits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "converters/ConverterTables.h"
#include "names/Conversion.h"
#include "names/NameKeys.h"
#include "text/Captions.h"

namespace names {
namespace {

TEST(ExtraUnitsTest, EachIsWhatItsLegalDefinitionMakesIt) {
  struct Case {
    const char* unit;
    const char* si;  // a unit of the tables
    double size;     // one of `unit` in `si`, from the definition
  };
  const Case cases[] = {
      {"stone", "kg", 6.35029318},              // 14 lb of 0.45359237 kg
      {"metric carat", "g", 0.2},
      {"US teaspoon", "mL", 4.92892159375},     // 1/6 US fl oz of 29.5735295625 mL
      {"US tablespoon", "mL", 14.78676478125},  // 1/2 US fl oz
      {"US cup", "mL", 236.5882365},            // 8 US fl oz
      {"imperial gallon", "L", 4.54609},
      {"imperial quart", "L", 1.1365225},
      {"imperial pint", "L", 0.56826125},
      {"imperial fluid ounce", "mL", 28.4130625},
      {"oil barrel", "L", 158.987294928},       // 42 US gal of 3.785411784 L
      {"PS", "W", 735.49875},
      {"therm", "J", 105480400},                // the US therm
  };
  const UnitDirectory directory;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    const Reading reading = ReadPhrase(directory, std::string("1 ") + c.unit + " to " + c.si);
    ASSERT_TRUE(std::holds_alternative<Conversion>(reading));
    const Conversion& conversion = std::get<Conversion>(reading);
    EXPECT_EQ(Unit::Kind::Extra, conversion.source.GetKind());
    std::vector<Result> results;
    ConvertTargets(conversion, "0.00000", results);
    // The tables' avoirdupois ounce is rounded to 28.349523 g, 4.4 parts in 10^9 short.
    EXPECT_NEAR(c.size, results.front().value, c.size * 1e-8);
  }
}

TEST(ExtraUnitsTest, EachHasACounterpartOfItsQuantityAndNoWindowKnowsIt) {
  const UnitDirectory directory;
  std::vector<std::string> captions;
  for (const converters::ConverterWindowTable* table : converters::AllConverterTables())
    for (const converters::ConverterPanel& panel : table->panels)
      for (const converters::UnitRule& rule : panel.units)
        captions.push_back(NameKey(rule.caption));
  for (const UnitData& data : directory.Units()) {
    if (data.kind != Unit::Kind::Extra) continue;
    const Unit unit(&data);
    SCOPED_TRACE(std::string(unit.Name()));
    ASSERT_TRUE(unit.Counterpart());
    EXPECT_TRUE(unit.Counterpart().SamePanel(unit));
    EXPECT_NE(unit.Counterpart(), unit);
    EXPECT_EQ(std::find(captions.begin(), captions.end(), NameKey(unit.Name())), captions.end());
    const Lookup found = directory.Find(unit.Name());
    ASSERT_EQ(1u, found.units.size());
    EXPECT_EQ(unit, found.units.front());
  }
}

}  // namespace
}  // namespace names
