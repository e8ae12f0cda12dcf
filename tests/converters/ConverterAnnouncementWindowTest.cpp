// What a converter window tells a screen reader after a conversion, through real key
// events: the entry with its unit, then every other box of the panel, unit first, while
// the focus stays in the box typed into.

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "converters/ConverterTables.h"
#include "converters/ConverterWindow.h"
#include "settings/DisplaySettings.h"
#include "support/ReadingAids.h"
#include "support/TestDoubles.h"

namespace {

using testing_support::Find;
using testing_support::ProcessDeferred;

class ConverterAnnouncementTest : public ::testing::Test {
 protected:
  ~ConverterAnnouncementTest() override {
    if (m_form) m_form->OnClosed({});
    QCoreApplication::processEvents();
  }

  void Open(const converters::ConverterWindowTable& table) {
    m_window = std::make_unique<converters::ConverterWindow>(table, m_settings, m_shell);
    testing_support::OpenOnFreshForm(*m_window, m_form, m_open);
    ProcessDeferred();
  }

  // Types into box `name` and presses Enter, the box having the focus.
  void Enter(const char* name, const char* text) {
    auto* box = Find<QPlainTextEdit>(*m_form, name);
    ASSERT_NE(box, nullptr);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, QString::fromLatin1(text));
    QTest::keyClick(box, Qt::Key_Return);
    ProcessDeferred();
    EXPECT_EQ(m_form->Widget()->focusWidget(), box) << "the focus stays where it was";
  }

  std::string Told() { return testing_support::Announced(Find(*m_form, "Announcer")); }

  settings::DisplaySettings m_settings;
  testing_support::RecordingShell m_shell;
  std::unique_ptr<converters::ConverterWindow> m_window;
  std::unique_ptr<ui::Form> m_form;
  bool m_open = false;
};

TEST_F(ConverterAnnouncementTest, TellsTheEntryThenEveryOtherBoxInTheOrderTheyAreComputed) {
  Open(converters::TemperatureTable());
  EXPECT_EQ(Told(), "") << "nothing before the first conversion";
  Enter("c(2)", "212");  // Fahrenheit: the hub, Centigrade, first
  EXPECT_EQ(Told(), "212 Fahrenheit. Centigrade 100.00000, Kelvin 373.15000, Rankine 671.67000");
  Enter("c(0)", "-40");  // the hub itself
  EXPECT_EQ(Told(), "-40 Centigrade. Kelvin 233.15000, Fahrenheit -40.00000, Rankine 419.67000");
}

// The units told after Enter in `told`, in order: "1 Liters. Fluid Ounces 33.81402, Fluid
// Quarts 1.05669" tells Fluid Ounces, then Fluid Quarts.
std::vector<std::string> UnitsTold(const std::string& told) {
  std::vector<std::string> units;
  std::size_t at = told.find(". ");
  while (at != std::string::npos) {
    at += 2;
    const std::size_t end = told.find(", ", at);
    const std::string item = told.substr(at, end == std::string::npos ? end : end - at);
    units.push_back(item.substr(0, item.rfind(' ')));
    at = end;
  }
  return units;
}

// After Enter in the hub, every other box of the panel is told in the order the window
// visits it, which is not always the order of the boxes: as a user hears it.
TEST_F(ConverterAnnouncementTest, TellsTheBoxesInTheOrderEachWindowVisitsThem) {
  struct Case {
    const converters::ConverterWindowTable& table;
    const char* hub;
    std::vector<std::string> told;
  };
  const Case cases[] = {
      {converters::LengthTable(), "c(0)",
       {"Feet", "Yards", "Rods", "Miles", "Nautical Miles", "Light years", "Parsecs", "Fermi",
        "Angstroms", "Micrometers", "Millimeters", "Centimeters", "Meters", "Kilometers", "AU",
        "Points", "Picas"}},
      {converters::VolumeTable(), "c(6)",
       {"Fluid Ounces", "Fluid Quarts", "Fluid Pints", "Dry Quarts", "Dry Pints", "Gallons",
        "Milliliters", "Cubic Centimeters", "Cubic Decimeters", "Cubic Meters", "Cubic Inches",
        "Cubic Yards", "Cubic Feet"}},
      {converters::MassTable(), "c(6)",
       {"Milligrams", "Kilograms", "Grains", "Drams", "Ounces", "Pounds", "Metric tons",
        "Short tons", "Long tons"}},
      {converters::AreaTable(), "c(8)",
       {"Square inches", "Square feet", "Square yards", "Square rods", "Square miles", "Acres",
        "Square millimeters", "Square centimeters", "Square kilometers", "Centares",
        "Hectares"}},
      {converters::TimeTable(), "c(3)",
       {"Hours", "Minutes", "Seconds", "Weeks", "Months", "Femtoseconds", "Nanoseconds",
        "Milliseconds", "Years", "Centuries", "Millenia"}},
      {converters::VelocityTable(), "c(1)",
       {"Centimeters/Second", "Kilometers/Hour", "Knots", "Feet/Second", "Inches/Second",
        "Miles/Hour", "Mach"}},
      {converters::EnergyPowerTable(), "c(0)",
       {"Calories", "Ergs", "BTUs", "Electron Volts", "Kilowatt-hours", "Foot-pound-force",
        "Kilocalories"}},
      {converters::EnergyPowerTable(), "d(0)",
       {"Kilowatts", "Erg/sec", "Calorie/sec", "BTU/hr", "Horse Power"}},
      {converters::PressureTable(), "c(1)",
       {"Torr", "in. Hg", "Bars", "cmHg", "Pascals", "Kilopascals", "Dyne/square cm",
        "Kilopond/square cm", "Pound/square inch"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table.caption) + ", " + c.hub);
    Open(c.table);
    Enter(c.hub, "1");
    EXPECT_EQ(UnitsTold(Told()), c.told) << Told();
  }
}

TEST_F(ConverterAnnouncementTest, ReadsUnitsAsTheirNamesReadAndBoxesAsTheyShowOverflowIncluded) {
  Open(converters::LengthTable());
  Enter("c(7)", "1E300");  // Parsecs: a number of inches beyond any double, and so all
  const std::string told = Told();
  EXPECT_EQ(told.rfind("1E+300 Parsecs. Inches Overflow, Feet Overflow,", 0), 0u) << told;
  EXPECT_NE(told.find(", Kilometers Overflow, AU Overflow,"), std::string::npos) << told;
  EXPECT_EQ(told.find("Parsecs", 20), std::string::npos) << "the entry is told once: " << told;

  Open(converters::EnergyPowerTable());
  Enter("c(5)", "1");  // Kilowatt-hours, in the energy panel
  const std::string energy = Told();
  EXPECT_EQ(energy.rfind("1 Kilowatt-hours. Joules 3600000.00000, ", 0), 0u) << energy;
  EXPECT_NE(energy.find("Foot-pound-force "), std::string::npos) << energy;
  EXPECT_EQ(energy.find("Watts"), std::string::npos) << "the other panel is not told";
  Enter("d(3)", "1");  // Calorie/sec, in the power panel
  EXPECT_EQ(Told().rfind("1 Calorie/sec. Watts ", 0), 0u) << Told();
}

TEST_F(ConverterAnnouncementTest, ClearAndOrdinaryTypingTellNothing) {
  Open(converters::VelocityTable());
  Enter("c(1)", "1");
  const std::string told = Told();
  ASSERT_FALSE(told.empty());
  auto* box = Find<QPlainTextEdit>(*m_form, "c(2)");
  box->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(box, QStringLiteral("25"));
  testing_support::Click(Find(*m_form, "Command1"));
  ProcessDeferred();
  EXPECT_EQ(Told(), told);
}

}  // namespace
