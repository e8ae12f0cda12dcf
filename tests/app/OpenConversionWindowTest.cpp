// Opening the program on a conversion (quantora --convert, or the desktop search asking
// the running program): the converter window of the quantity, with the value typed into
// its unit's box and converted as Enter converts it, through real windows.

#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Conversion.h"
#include "app/WindowRegistry.h"
#include "converters/ConverterEngine.h"
#include "support/ShellFixture.h"
#include "support/TestDoubles.h"
#include "support/Widgets.h"

namespace {

using app::WindowId;
using testing_support::Click;
using testing_support::Find;
using testing_support::ProcessDeferred;

// Follows a phrase from app::ReadConversion through the registry's OpenConversion into real
// windows. ProcessDeferred runs after OpenConversion and before the windows are looked at. The
// expected texts are worked out by converters::ConvertOnEnter from the same entry, so the tests
// check the way into the window rather than the arithmetic, which one literal result anchors. A
// test that wants stored settings writes settings.qu before its first call on the registry.
class OpenConversionTest : public testing_support::ShellFixture {
 protected:
  app::Conversion Read(std::string_view phrase) {
    // ASSERT cannot be used in a function that returns a value, so a phrase that does not read is
    // reported here and a default Conversion goes back to the caller.
    const std::optional<app::Conversion> conversion = app::ReadConversion(phrase);
    EXPECT_TRUE(conversion) << phrase;
    return conversion.value_or(app::Conversion{});
  }
  QPlainTextEdit* Box(WindowId id, const converters::ConverterPanel& panel, std::size_t index) {
    // The boxes are found by array name and index: index 14 gives the panel's arrayName followed
    // by "(14)".
    const std::string name = std::string(panel.arrayName) + "(" + std::to_string(index) + ")";
    auto* box = Find<QPlainTextEdit>(*registry.FormOf(id), name.c_str());
    EXPECT_NE(box, nullptr) << name;
    return box;
  }
  // Every box of the conversion's panel as Enter in a freshly opened window leaves it.
  void ExpectConverted(WindowId id, const app::Conversion& conversion, const std::string& pattern) {
    const converters::ConverterPanel& panel = conversion.table->panels[conversion.panel];
    // All boxes start empty but the one typed into; ConvertOnEnter then fills this vector in
    // place, just as long as the panel has units.
    std::vector<std::string> expected(panel.Size());
    expected[static_cast<std::size_t>(conversion.box)] = conversion.entry;
    converters::ConvertOnEnter(panel, expected, conversion.box, pattern);
    for (std::size_t i = 0; i < panel.Size(); ++i) {
      SCOPED_TRACE(panel.units[i].caption);
      EXPECT_EQ(expected[i], Box(id, panel, i)->toPlainText().toStdString());
    }
    EXPECT_EQ(Box(id, panel, static_cast<std::size_t>(conversion.box)),
              registry.FormOf(id)->Widget()->focusWidget())
        << "the box typed into keeps the focus";
  }
};

TEST_F(OpenConversionTest, StartedOnAConversionTheProgramShowsItsWindowConvertedWithTheSettings) {
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // OpenConversion runs. Binary mode keeps the line end as written.
  std::ofstream("settings.qu", std::ios::binary) << "\"0.0##\",3,0,0\r\n";
  const app::Conversion miles = Read("5 mi");
  registry.OpenConversion(miles);
  ProcessDeferred();
  EXPECT_TRUE(registry.IsOpen(WindowId::Length));
  EXPECT_FALSE(registry.IsOpen(WindowId::StartScreen));
  EXPECT_FALSE(registry.IsOpen(WindowId::MainMenu));
  EXPECT_EQ("0.0##", registry.DisplaySettings().Pattern);
  ExpectConverted(WindowId::Length, miles, "0.0##");
  // 5 × 1.609344 is 8.04672, which "0.0##" shows with three decimals. Being written out, this
  // value would reveal an error that the window and ConvertOnEnter share.
  EXPECT_EQ("8.047", Box(WindowId::Length, miles.table->panels[0], 14)->toPlainText());

  // Its Menu button leads to the main menu as usual.
  Click(Find<QAbstractButton>(*registry.FormOf(WindowId::Length), "Command2"));
  ProcessDeferred();
  EXPECT_TRUE(registry.IsOpen(WindowId::MainMenu));
  EXPECT_FALSE(registry.IsOpen(WindowId::Length));
  EXPECT_EQ(0, quitCalls);
}

TEST_F(OpenConversionTest, EachKindOfConversionReachesItsBox) {
  struct Case {
    const char* phrase;
    WindowId window;
  };
  // The cases share one registry and the loop closes nothing itself, so "2 kW" asks for the same
  // window as "1 kWh" just before it, but for another panel.
  const Case cases[] = {
      {"3 lb to kg", WindowId::Mass},
      {"-40 C", WindowId::Temperature},
      {"1 kWh", WindowId::EnergyPower},
      {"2 kW", WindowId::EnergyPower},  // the window's second panel
      {"1 hPa", WindowId::Pressure},    // typed into Pascals as 100
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    const app::Conversion conversion = Read(c.phrase);
    registry.OpenConversion(conversion);
    ProcessDeferred();
    // Fatal, because ExpectConverted dereferences the form of this window.
    ASSERT_TRUE(registry.IsOpen(c.window));
    ExpectConverted(c.window, conversion, registry.DisplaySettings().Pattern);
  }
  const app::Conversion pascals = Read("1 hPa");
  // ExpectConverted takes the entry as given and would agree with a wrongly scaled one, so the
  // step from 1 hPa to 100 Pa is checked by itself.
  EXPECT_EQ("100", pascals.entry);
}

TEST_F(OpenConversionTest, WhileTheStartScreenWaitsAConversionLeavesItAsOkWouldButForTheMenu) {
  std::ofstream("settings.qu", std::ios::binary) << "\"0.0\",1,0,1\r\n";
  registry.Open(WindowId::StartScreen);
  const app::Conversion conversion = Read("100 F");
  registry.OpenConversion(conversion);
  ProcessDeferred();
  EXPECT_FALSE(registry.IsOpen(WindowId::StartScreen));
  EXPECT_FALSE(registry.IsOpen(WindowId::MainMenu));
  ExpectConverted(WindowId::Temperature, conversion, "0.0");
  EXPECT_EQ(0, quitCalls) << "the start screen's closing ends nothing";
}

TEST_F(OpenConversionTest, AnOpenWindowIsBroughtForwardAndTheSettingsOfTheRunStand) {
  registry.Open(WindowId::StartScreen);
  Click(Find<QAbstractButton>(*registry.FormOf(WindowId::StartScreen), "Command1"));
  ProcessDeferred();
  // Settings applied with OK in the Settings window, never saved: not read again.
  std::ofstream("settings.qu", std::ios::binary) << "\"0.0\",1,0,1\r\n";
  // Differs from the "0.0" just written to the file, so the last check would show it if the file
  // were read again.
  registry.DisplaySettings().Pattern = "0.00";
  registry.Open(WindowId::Length);
  ui::Form* length = registry.FormOf(WindowId::Length);
  const app::Conversion first = Read("12 in");
  registry.OpenConversion(first);
  const app::Conversion second = Read("5 km");
  // Follows the first conversion with no deferred work run between them; the boxes must end with 5
  // km, and nothing left of 12 in.
  registry.OpenConversion(second);
  ProcessDeferred();
  EXPECT_EQ(length, registry.FormOf(WindowId::Length)) << "the same window, not a new one";
  EXPECT_TRUE(registry.IsOpen(WindowId::MainMenu));
  ExpectConverted(WindowId::Length, second, "0.00");
}

TEST_F(OpenConversionTest, ClosingTheOnlyWindowEndsTheProgram) {
  registry.OpenConversion(Read("5 mi"));
  ProcessDeferred();
  registry.FormOf(WindowId::Length)->Widget()->close();
  ProcessDeferred();
  EXPECT_EQ(1, quitCalls);
}

}  // namespace
