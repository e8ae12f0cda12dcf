// Which window and box a conversion opens the program on, read as quantora-convert reads
// it.

#include "app/Conversion.h"

#include <gtest/gtest.h>

#include "converters/ConverterTables.h"

namespace {

TEST(ReadConversion, AConversionNamesItsWindowItsBoxAndWhatIsTypedThere) {
  const std::optional<app::Conversion> miles = app::ReadConversion("5 mi");
  ASSERT_TRUE(miles);
  EXPECT_EQ(&converters::LengthTable(), miles->table);
  EXPECT_EQ("Miles:", miles->table->panels[miles->panel].units[miles->box].caption);
  EXPECT_EQ("5", miles->entry);
  const std::optional<app::Conversion> power = app::ReadConversion("2 kW");
  ASSERT_TRUE(power);
  EXPECT_EQ(1u, power->panel);
}

TEST(ReadConversion, WhatIsNotAConversionOpensNothing) {
  for (const char* phrase : {"hello", "5", "mi", "", "5 mi to kg"}) {
    SCOPED_TRACE(phrase);
    EXPECT_FALSE(app::ReadConversion(phrase));
  }
}

}  // namespace
