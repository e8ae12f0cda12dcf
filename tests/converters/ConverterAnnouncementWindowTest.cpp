// What a converter window tells a screen reader after a conversion, through real key
// events: the entry with its unit, then every other box of the panel, unit first, while
// the focus stays in the box typed into.

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>
#include <string>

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
