// Every converter's worked examples, once through the real quantora-convert program and
// once through the real converter window (typed with the keyboard, Enter pressed), for
// the same entry: the program must print the window's captions and texts, box by box.

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/RunProgram.h"
#include "converters/ConverterTables.h"
#include "converters/ConverterWindow.h"
#include "settings/DisplaySettings.h"
#include "support/TestDoubles.h"
#include "text/Captions.h"

namespace {

using converters::ConverterWindowTable;
using testing_support::Find;

// Gives each entry in kExamples first to a ConverterWindow and then to the command-line program,
// and compares the results. A row describes one entry twice, as a box with the text typed into it
// and as a VALUE with a UNIT, so box and unit must mean the same unit or two different conversions
// are compared. Both sides end up as a vector of Line, the window's read from its widgets and the
// program's parsed by PanelLines. Expected figures are not written here: the test shows that the
// two agree.
struct Example {
  const char* name;
  // A function rather than a table, so building kExamples calls nothing; the table is fetched when
  // the test runs.
  const ConverterWindowTable& (*table)();
  const char* array;  // "c", or "d" for the power panel
  int box;            // the box typed into
  const char* value;  // typed into the box, and VALUE on the command line
  const char* unit;   // UNIT on the command line
  int decimals = 5;
};

// Box numbers start at 0 within their array, so box 4 of "c" in Length is Miles. Rows such as
// "007e1" and " 25" check that both sides read unusual typing alike.
const Example kExamples[] = {
    {"length: 1 in Miles", converters::LengthTable, "c", 4, "1", "miles"},
    {"length: 1.60934 in Kilometers", converters::LengthTable, "c", 14, "1.60934", "km"},
    {"length: 12 in Inches, the hub", converters::LengthTable, "c", 0, "12", "in"},
    {"length: 1 in Parsecs", converters::LengthTable, "c", 7, "1", "parsec"},
    {"length: more than fifteen digits", converters::LengthTable, "c", 13,
     "1.234567890123456789", "m"},
    {"length: exponent and leading zeroes", converters::LengthTable, "c", 5, "007e1", "nmi"},
    {"volume: 1 in Fluid Ounces", converters::VolumeTable, "c", 0, "1", "fl oz"},
    {"volume: 1 in Liters, the hub", converters::VolumeTable, "c", 6, "1", "L"},
    {"volume: 2 in Cubic Yards", converters::VolumeTable, "c", 13, "2", "cubic yards"},
    {"mass: 1 in Pounds", converters::MassTable, "c", 1, "1", "lb"},
    {"mass: 1000 in Grams, the hub", converters::MassTable, "c", 6, "1000", "g"},
    {"mass: 1 in Ounces", converters::MassTable, "c", 0, "1", "ounce"},
    {"area: 1 in Square feet", converters::AreaTable, "c", 1, "1", "sq ft"},
    {"area: 1 in Square meters, the hub", converters::AreaTable, "c", 8, "1", "m2"},
    {"area: 1 in Centares", converters::AreaTable, "c", 9, "1", "centares"},
    {"area: 1 in Acres", converters::AreaTable, "c", 5, "1", "acre"},
    {"time: 1 in Days, the hub", converters::TimeTable, "c", 3, "1", "day"},
    {"time: 90 in Minutes", converters::TimeTable, "c", 1, "90", "min"},
    {"time: 1 in Years", converters::TimeTable, "c", 9, "1", "yr"},
    {"time: 12 in Months", converters::TimeTable, "c", 5, "12", "months"},
    {"time: 1 in Seconds", converters::TimeTable, "c", 0, "1", "s"},
    {"temperature: 100 in Centigrade, the hub", converters::TemperatureTable, "c", 0, "100",
     "°C"},
    {"temperature: 100 in Centigrade, ten places", converters::TemperatureTable, "c", 0, "100",
     "C", 10},
    {"temperature: 212 in Fahrenheit", converters::TemperatureTable, "c", 2, "212", "F"},
    {"temperature: 212 in Fahrenheit, ten places", converters::TemperatureTable, "c", 2, "212",
     "degF", 10},
    {"temperature: 0 in Kelvin", converters::TemperatureTable, "c", 1, "0", "K"},
    {"temperature: -459.67 in Fahrenheit", converters::TemperatureTable, "c", 2, "-459.67",
     "fahrenheit"},
    {"temperature: 491.67 in Rankine", converters::TemperatureTable, "c", 3, "491.67", "R"},
    {"temperature: 1000000 in Centigrade", converters::TemperatureTable, "c", 0, "1000000",
     "celsius"},
    {"temperature: a blank before 25", converters::TemperatureTable, "c", 0, " 25", "centigrade"},
    {"velocity: 1 in Meters/Second, the hub", converters::VelocityTable, "c", 1, "1", "m/s"},
    {"velocity: 100 in Kilometers/Hour", converters::VelocityTable, "c", 2, "100", "km/h"},
    {"velocity: 1 in Knots", converters::VelocityTable, "c", 3, "1", "knot"},
    {"velocity: 1 in Mach", converters::VelocityTable, "c", 7, "1", "mach"},
    {"velocity: 60 in Miles/Hour", converters::VelocityTable, "c", 6, "60", "mph"},
    {"energy: 1 in Kilowatt-hours", converters::EnergyPowerTable, "c", 5, "1", "kWh"},
    {"energy: 1000 in Joules, the hub", converters::EnergyPowerTable, "c", 0, "1000", "J"},
    {"power: 1 in Horse Power", converters::EnergyPowerTable, "d", 5, "1", "hp"},
    {"power: 1000 in Watts, the hub", converters::EnergyPowerTable, "d", 0, "1000", "W"},
    {"pressure: 1 in Atm, the hub", converters::PressureTable, "c", 1, "1", "atm"},
    {"pressure: 100 in Kilopascals", converters::PressureTable, "c", 6, "100", "kPa"},
    {"pressure: 760 in Torr", converters::PressureTable, "c", 0, "760", "torr"},
};

struct Line {
  std::string caption;
  std::string text;
};

// "  Nautical Miles        0.86839": a caption of one or more words, then the text.
std::vector<Line> PanelLines(const std::string& output) {
  std::vector<Line> lines;
  std::istringstream in(output);
  std::string line;
  // The heading is dropped, as it describes the entry and not a box.
  std::getline(in, line);  // "Length, from 1 Miles:"
  while (std::getline(in, line)) {
    // The last blank on the line ends the padding, which works because the text holds no blank
    // while a caption may.
    const std::size_t split = line.find_last_of(' ');
    const std::size_t captionEnd = line.find_last_not_of(' ', split);
    // The caption starts after an indent of two, so its length is captionEnd - 2 + 1. For
    // "Nautical Miles" captionEnd is 15, which gives 14 characters.
    lines.push_back({line.substr(2, captionEnd - 1), line.substr(split + 1)});
  }
  return lines;
}

TEST(WorkedExamplesWindowTest, ProgramPrintsWhatTheWindowShowsForTheSameEntry) {
  for (const Example& example : kExamples) {
    SCOPED_TRACE(example.name);
    const ConverterWindowTable& table = example.table();

    // The window, freshly opened, the value typed into its box and Enter pressed.
    settings::DisplaySettings settings;
    // Must be set before the pattern is built, or the ten-place rows would show the default number
    // of places.
    settings.DecimalPlaces = example.decimals;
    settings::BuildDisplayPattern(settings, false, true);
    testing_support::RecordingShell shell;
    converters::ConverterWindow module(table, settings, shell);
    // Declared after the module, so it is destroyed first, while the module its handlers call
    // still exists.
    ui::Form form(module.Description());
    module.Build(form);
    form.Show();
    const std::string boxName =
        std::string(example.array) + "(" + std::to_string(example.box) + ")";
    auto* box = Find<QPlainTextEdit>(form, boxName.c_str());
    ASSERT_NE(box, nullptr) << boxName;
    box->setFocus();
    QTest::keyClicks(box, QString::fromUtf8(example.value));
    QTest::keyClick(box, Qt::Key_Return);

    std::vector<Line> window;
    // Has no upper bound of its own: it ends at the first index without a box, so the count comes
    // from the window and not from the table.
    for (int i = 0;; ++i) {
      const std::string index = "(" + std::to_string(i) + ")";
      auto* text = Find<QPlainTextEdit>(form, (example.array + index).c_str());
      // Label names look like "cLabel(4)". The std::string is needed because two character
      // pointers cannot be added.
      auto* label = Find<QLabel>(form, (example.array + std::string("Label") + index).c_str());
      // Comes before the label check, since past the last box the label is missing as well and
      // would fail the test.
      if (text == nullptr) break;
      ASSERT_NE(label, nullptr);
      window.push_back({text::NameFromCaption(label->text().toStdString()),
                        text->toPlainText().toStdString()});
    }
    // Removes any close handler, so destroying the form calls nothing back; the module is then
    // told directly that its window closed.
    form.OnClosed({});
    module.Closed();

    // The program, in a directory without a settings file.
    testing_support::TemporaryDirectory here;
    std::vector<std::string> args;
    // Rows with five places pass no option, so they also check that the program's default is five.
    if (example.decimals != 5) args = {"--decimals", std::to_string(example.decimals)};
    // The "--" ends the options, so "-459.67" is read as a value and not as an option.
    args.insert(args.end(), {"--", example.value, example.unit});
    const cli_testing::ProgramResult run = cli_testing::RunConvert(args, here.Path());
    ASSERT_EQ(0, run.status) << run.error;
    // A warning on standard error fails the row even when the program succeeds.
    EXPECT_EQ("", run.error);
    const std::vector<Line> printed = PanelLines(run.out);

    // Has to stop the test on a mismatch, because the loop below indexes both vectors by the
    // window's size.
    ASSERT_EQ(window.size(), printed.size()) << run.out;
    // Comparing by position also requires the program to print the boxes in index order.
    for (std::size_t j = 0; j < window.size(); ++j) {
      EXPECT_EQ(window[j].caption, printed[j].caption) << "box " << j;
      EXPECT_EQ(window[j].text, printed[j].text) << window[j].caption;
    }
  }
}

}  // namespace
