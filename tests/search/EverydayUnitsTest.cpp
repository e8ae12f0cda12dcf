// The table of which units the desktop search shows: each row names a box of its
// quantity's panel, and each counterpart another box of the same panel.

#include "search/EverydayUnits.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "converters/ConverterTables.h"
#include "text/Captions.h"

namespace search {
namespace {

// Checks the ranking table against the converter tables in both directions: each ranked row must
// lead to a real box, and each panel must have enough everyday units. Both tests join the tables
// by quantity and by the name derived from a box's caption.
const converters::ConverterPanel* PanelOf(std::string_view quantity) {
  for (const converters::ConverterWindowTable* table : converters::AllConverterTables())
    for (const converters::ConverterPanel& panel : table->panels)
      if (panel.quantity == quantity) return &panel;
  return nullptr;
}

bool HasBox(const converters::ConverterPanel& panel, std::string_view name) {
  for (const converters::UnitRule& unit : panel.units)
    if (text::NameFromCaption(unit.caption) == name) return true;
  return false;
}

TEST(EverydayUnits, EveryRowNamesABoxOfItsPanelAndItsCounterpartAnotherOne) {
  std::set<std::pair<std::string, std::string>> seen;
  for (const UnitRank& rank : UnitRanks()) {
    SCOPED_TRACE(std::string(rank.quantity) + " " + std::string(rank.unit));
    const converters::ConverterPanel* panel = PanelOf(rank.quantity);
    // Stops the test here, as the panel is dereferenced below.
    ASSERT_NE(nullptr, panel);
    EXPECT_TRUE(HasBox(*panel, rank.unit));
    if (!rank.counterpart.empty()) {
      EXPECT_TRUE(HasBox(*panel, rank.counterpart));
      EXPECT_NE(rank.unit, rank.counterpart);
    }
    // The key is the pair, so two quantities may share a unit name.
    EXPECT_TRUE(seen.emplace(rank.quantity, rank.unit).second) << "named twice";
    // Compares addresses: the lookup must return this very row, not an equal one.
    EXPECT_EQ(&rank, RankOf(rank.quantity, rank.unit));
  }
}

TEST(EverydayUnits, EveryQuantityHasEverydayUnitsToShow) {
  for (const converters::ConverterWindowTable* table : converters::AllConverterTables()) {
    for (const converters::ConverterPanel& panel : table->panels) {
      SCOPED_TRACE(panel.quantity);
      int everyday = 0;
      for (const converters::UnitRule& unit : panel.units) {
        const UnitRank* rank = RankOf(panel.quantity, text::NameFromCaption(unit.caption));
        // A unit without a row counts as 0.
        everyday += rank != nullptr && rank->everyday;
      }
      // With three, a value typed in one still has two others.
      EXPECT_GE(everyday, 3);
    }
  }
}

}  // namespace
}  // namespace search
