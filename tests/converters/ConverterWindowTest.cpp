// The converter windows as a user meets them: real windows offscreen, keys typed into the
// boxes, buttons clicked with the mouse. The conversions are the engine's and are tested
// with it; here each window is shown to hand Enter, its boxes and the settings to it.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "converters/ConverterEngine.h"
#include "converters/ConverterTables.h"
#include "converters/ConverterWindow.h"
#include "settings/DisplaySettings.h"
#include "support/Deadline.h"
#include "support/ReadingAids.h"
#include "support/TestDoubles.h"
#include "text/Captions.h"

namespace converters {
namespace {

using testing_support::Click;
using testing_support::Find;
using testing_support::ProcessDeferred;
using Texts = std::vector<std::string>;

std::string BoxName(const char* array, int index) {
  return std::string(array) + "(" + std::to_string(index) + ")";
}

class ConverterWindowTest : public ::testing::Test {
 protected:
  ~ConverterWindowTest() override {
    if (m_form) m_form->OnClosed({});
  }

  // Opens the window as the shell does: a fresh Form, built by the module, then shown. The
  // module lives on while the same window is opened again.
  void Open(const ConverterWindowTable& table) {
    if (m_form) m_form->OnClosed({});
    m_form.reset();
    if (m_table != &table) {
      m_module = std::make_unique<ConverterWindow>(table, settings, shell);
      m_table = &table;
    }
    m_form = std::make_unique<ui::Form>(m_module->Description());
    m_module->Build(*m_form);
    m_form->OnClosed([this] {
      ++closed;
      m_module->Closed();
    });
    m_form->Show();
  }

  QPlainTextEdit* Box(const char* array, int index) {
    const std::string name = BoxName(array, index);
    auto* box = Find<QPlainTextEdit>(*m_form, name.c_str());
    EXPECT_NE(box, nullptr) << name;
    return box;
  }

  // Types at the end of whatever the box holds, as a user who clicked after its text.
  void Type(const char* array, int index, const char* text) {
    QPlainTextEdit* box = Box(array, index);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, QString::fromUtf8(text));
  }

  // Replaces the box's text by typing over all of it.
  void TypeOver(const char* array, int index, const char* text) {
    QPlainTextEdit* box = Box(array, index);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::fromUtf8(text));
  }

  void PressEnter(const char* array, int index) {
    QTest::keyClick(Box(array, index), Qt::Key_Return);
  }

  Texts TextsOf(const char* array, int count) {
    Texts texts;
    for (int i = 0; i < count; ++i) texts.push_back(Box(array, i)->toPlainText().toStdString());
    return texts;
  }
  Texts TextsOf(const ConverterPanel& panel) {
    return TextsOf(std::string(panel.arrayName).c_str(), static_cast<int>(panel.Size()));
  }

  // What the panel's boxes must show after Enter in `box`, worked out by the engine from
  // what they show now and the settings' pattern: the conversions are the engine's, and
  // its own tests hold their figures.
  Texts EngineAfterEnter(const ConverterPanel& panel, int box) {
    Texts texts = TextsOf(panel);
    ConvertOnEnter(panel, texts, box, settings.Pattern);
    return texts;
  }

  void ClickButton(const char* name) {
    auto* button = Find<QAbstractButton>(*m_form, name);
    ASSERT_NE(button, nullptr) << name;
    Click(button);
    ProcessDeferred();
  }

  settings::DisplaySettings settings;
  testing_support::RecordingShell shell;
  int closed = 0;

 private:
  const ConverterWindowTable* m_table = nullptr;
  std::unique_ptr<ConverterWindow> m_module;
  std::unique_ptr<ui::Form> m_form;  // destroyed before the module its handlers call
};

// One conversion per window (Energy and Power, with its two panels, has a test of its
// own), typed into a fresh window or after Clear, proves that the window reads its boxes,
// converts through its own table and shows every text the engine gives. Feet after a mile
// is the one figure written here, so that the engine and the window cannot agree on a
// wrong table.
TEST_F(ConverterWindowTest, EveryWindowConvertsWhatIsTyped) {
  struct Case {
    const char* name;
    const ConverterWindowTable& table;
    bool clearFirst;
    int box;
    const char* typed;
    const char* boxShowsBeforeEnter;
  };
  const Case cases[] = {
      {"1 in Miles", LengthTable(), false, 4, "1", "1"},
      {"2 in Cubic Yards", VolumeTable(), false, 13, "2", "2"},
      {"1 typed beside the blank in Pounds", MassTable(), true, 1, "1", " 1"},
      {"1 in Acres", AreaTable(), false, 5, "1", "1"},
      {"90 in Minutes", TimeTable(), false, 1, "90", "90"},
      {"212 in Fahrenheit", TemperatureTable(), false, 2, "212", "212"},
      {"100 typed beside the blank in Kilometers/ Hour", VelocityTable(), true, 2, "100", " 100"},
      {"760 in Torr", PressureTable(), false, 0, "760", "760"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.table);
    const ConverterPanel& panel = c.table.panels.front();
    const int count = static_cast<int>(panel.Size());
    if (c.clearFirst) {
      ClickButton("Command1");
      EXPECT_EQ(TextsOf(panel), Texts(count, std::string(c.table.clearText)));
    }
    Type("c", c.box, c.typed);
    EXPECT_EQ(Box("c", c.box)->toPlainText().toStdString(), c.boxShowsBeforeEnter);
    const Texts expected = EngineAfterEnter(panel, c.box);
    PressEnter("c", c.box);
    EXPECT_EQ(TextsOf(panel), expected);
  }
  Open(LengthTable());
  Type("c", 4, "1");
  PressEnter("c", 4);
  EXPECT_EQ(Box("c", 1)->toPlainText().toStdString(), "5280.00000") << "Feet after a mile";
}

// Enter in a box converts that box's panel alone.
TEST_F(ConverterWindowTest, EnergyAndPowerPanelsNeverTouch) {
  Open(EnergyPowerTable());
  const ConverterPanel& energy = EnergyPowerTable().panels[0];
  const ConverterPanel& power = EnergyPowerTable().panels[1];

  Type("c", 5, "1");
  const Texts oneKilowattHour = EngineAfterEnter(energy, 5);
  PressEnter("c", 5);
  EXPECT_EQ(TextsOf(energy), oneKilowattHour);
  EXPECT_EQ(TextsOf(power), Texts(6, "")) << "Enter in an energy box";

  Type("d", 5, "1");
  const Texts oneHorsepower = EngineAfterEnter(power, 5);
  PressEnter("d", 5);
  EXPECT_EQ(TextsOf(power), oneHorsepower);
  EXPECT_EQ(TextsOf(energy), oneKilowattHour) << "Enter in a power box";

  // Clear empties both panels.
  ClickButton("Command1");
  EXPECT_EQ(TextsOf("c", 8), Texts(8, ""));
  EXPECT_EQ(TextsOf("d", 6), Texts(6, ""));
}

// Keys other than Enter act on their box alone, Backspace and Escape included.
TEST_F(ConverterWindowTest, OtherKeysAreOrdinaryTyping) {
  Open(LengthTable());
  Type("c", 4, "1");
  PressEnter("c", 4);
  Texts expected = TextsOf("c", 18);
  ASSERT_EQ(expected[2], "1760.00000") << "Yards";

  Type("c", 2, "5x");
  expected[2] = "1760.000005x";
  EXPECT_EQ(TextsOf("c", 18), expected);

  QTest::keyClick(Box("c", 2), Qt::Key_Backspace);
  QTest::keyClick(Box("c", 2), Qt::Key_Escape);
  expected[2] = "1760.000005";
  EXPECT_EQ(TextsOf("c", 18), expected);

  Type("c", 16, " ");
  expected[16] += " ";
  EXPECT_EQ(TextsOf("c", 18), expected);
}

TEST_F(ConverterWindowTest, EnterConvertsAndLeavesNoLineBreak) {
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Case cases[] = {
      {"Return", Qt::Key_Return, Qt::NoModifier},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
  };
  Open(LengthTable());
  const ConverterPanel& panel = LengthTable().panels.front();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClickButton("Command1");
    Type("c", 4, "1");
    const Texts oneMile = EngineAfterEnter(panel, 4);
    QTest::keyClick(Box("c", 4), c.key, c.modifiers);
    EXPECT_EQ(TextsOf(panel), oneMile);
    EXPECT_EQ(Box("c", 4)->blockCount(), 1);
    // Enter again in the same box: still one line, same texts.
    QTest::keyClick(Box("c", 4), c.key, c.modifiers);
    EXPECT_EQ(TextsOf(panel), oneMile);
    EXPECT_EQ(Box("c", 4)->blockCount(), 1);
  }
}

// The window hands the engine the settings' pattern as it stands at each Enter; changed
// settings change nothing already shown.
TEST_F(ConverterWindowTest, PatternIsReadAtEachConversion) {
  Open(LengthTable());
  Type("c", 4, "1");
  PressEnter("c", 4);
  const Texts shown = TextsOf("c", 18);
  settings.Pattern = "0.00";
  EXPECT_EQ(TextsOf("c", 18), shown) << "texts shown keep their form";

  PressEnter("c", 1);  // Feet shows 5280.00000
  const Texts texts = TextsOf("c", 18);
  EXPECT_EQ(texts[0], "63360.00") << "Inches";
  EXPECT_EQ(texts[4], "1.00") << "Miles";
}

TEST_F(ConverterWindowTest, ClearMenuAndQuitThroughClicks) {
  {
    SCOPED_TRACE("Clear");
    Open(MassTable());
    Type("c", 1, "1");
    PressEnter("c", 1);
    ClickButton("Command1");
    EXPECT_EQ(TextsOf("c", 10), Texts(10, " "));
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(shell.mainMenuOpened, 0);
  }
  {
    SCOPED_TRACE("Menu");
    Type("c", 1, "1");
    PressEnter("c", 1);
    ClickButton("Command2");
    EXPECT_EQ(TextsOf("c", 10), Texts(10, " ")) << "cleared before the window closed";
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(shell.mainMenuOpened, 1);
    EXPECT_EQ(shell.ended, 0);
  }
  {
    SCOPED_TRACE("opened again");
    Open(MassTable());
    EXPECT_EQ(TextsOf("c", 10), Texts(10, ""));
    Type("c", 0, "1");
    PressEnter("c", 0);
    EXPECT_EQ(TextsOf("c", 10)[1], "0.06250");
  }
  {
    SCOPED_TRACE("Quit");
    ClickButton("Command3");
    EXPECT_EQ(shell.ended, 1);
    EXPECT_EQ(shell.mainMenuOpened, 1);
    EXPECT_EQ(closed, 1);
  }
}

// Tab walks every window in reading order: down the left column, then down the right
// (panel by panel in Energy and Power), then the buttons row by row, and round again.
TEST_F(ConverterWindowTest, TabFollowsReadingOrderInEveryWindow) {
  struct Case {
    const char* name;
    const ConverterWindowTable& table;
    std::vector<std::string> order;
  };
  auto boxes = [](const char* array, std::vector<int> indices) {
    std::vector<std::string> names;
    for (int i : indices) names.push_back(BoxName(array, i));
    return names;
  };
  auto upTo = [&](const char* array, int count) {
    std::vector<int> indices;
    for (int i = 0; i < count; ++i) indices.push_back(i);
    return boxes(array, indices);
  };
  auto then = [](std::vector<std::string> first, const std::vector<std::string>& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
  };
  const std::vector<std::string> quitClearMenu = {"Command3", "Command1", "Command2"};
  const Case cases[] = {
      {"Length: Parsecs above Light years, Points and Picas ending the left column",
       LengthTable(),
       then(boxes("c", {0, 1, 2, 3, 4, 5, 7, 6, 16, 17, 8, 9, 10, 11, 12, 13, 14, 15}),
            {"Command2", "Command3", "Command1"})},
      {"Volume", VolumeTable(), then(upTo("c", 14), quitClearMenu)},
      {"Mass", MassTable(), then(upTo("c", 10), quitClearMenu)},
      {"Area", AreaTable(), then(upTo("c", 12), quitClearMenu)},
      {"Time", TimeTable(), then(upTo("c", 12), quitClearMenu)},
      {"Temperature", TemperatureTable(), then(upTo("c", 4), quitClearMenu)},
      {"Velocity", VelocityTable(), then(upTo("c", 8), quitClearMenu)},
      {"Energy and power: the energy frame, the power frame, Clear and Menu, then Quit",
       EnergyPowerTable(),
       then(then(upTo("c", 8), upTo("d", 6)), {"Command1", "Command2", "Command3"})},
      {"Pressure", PressureTable(), then(upTo("c", 10), quitClearMenu)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.table);
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    std::vector<std::string> seen = {QApplication::focusWidget()->objectName().toStdString()};
    for (std::size_t i = 0; i < c.order.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    EXPECT_EQ(seen, then(c.order, {c.order.front()}));
  }
}

// Entered from the keyboard, a filled box has its whole text selected, so typing replaces
// the value instead of running on after it («3.60000100»); a click places the caret.
TEST_F(ConverterWindowTest, TypingIntoABoxEnteredByTabReplacesItsValue) {
  struct Case {
    const char* name;
    int from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Case cases[] = {
      {"Tab from Meters/ Second", 1, Qt::Key_Tab, Qt::NoModifier},
      {"Shift+Tab from Knots", 3, Qt::Key_Backtab, Qt::ShiftModifier},
  };
  Open(VelocityTable());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClickButton("Command1");
    TypeOver("c", 1, "1");
    PressEnter("c", 1);
    ASSERT_EQ(Box("c", 2)->toPlainText().toStdString(), "3.60000");
    Click(Box("c", c.from)->viewport());
    QTest::keyClick(Box("c", c.from), c.key, c.modifiers);
    ASSERT_EQ(QApplication::focusWidget(), Box("c", 2));
    EXPECT_EQ(Box("c", 2)->textCursor().selectedText().toStdString(), "3.60000");

    QTest::keyClicks(Box("c", 2), QStringLiteral("100"));
    PressEnter("c", 2);
    EXPECT_EQ(Box("c", 2)->toPlainText().toStdString(), "100");
    EXPECT_EQ(Box("c", 1)->toPlainText().toStdString(), "27.77778") << "Meters/ Second";
  }

  // A click selects nothing: the caret goes where the pointer is.
  QPlainTextEdit* knots = Box("c", 3);
  Click(knots->viewport());
  EXPECT_EQ(QApplication::focusWidget(), knots);
  EXPECT_FALSE(knots->textCursor().hasSelection());

  // After Enter rewrote the box typed into, typing goes on after what it shows.
  TypeOver("c", 3, "007");
  PressEnter("c", 3);
  ASSERT_EQ(knots->toPlainText().toStdString(), "7");
  QTest::keyClicks(knots, QStringLiteral("5"));
  EXPECT_EQ(knots->toPlainText().toStdString(), "75");
}

// A double-click selects the number under the pointer whole, point, sign and exponent
// included: what is typed next replaces all of it.
TEST_F(ConverterWindowTest, DoubleClickSelectsTheWholeNumber) {
  Open(VelocityTable());
  Type("c", 1, "1");
  PressEnter("c", 1);
  QPlainTextEdit* kilometersPerHour = Box("c", 2);
  ASSERT_EQ(kilometersPerHour->toPlainText().toStdString(), "3.60000");
  testing_support::DoubleClickCharacter(kilometersPerHour, 4);  // a 0 after the point
  EXPECT_EQ(kilometersPerHour->textCursor().selectedText().toStdString(), "3.60000");
  QTest::keyClicks(kilometersPerHour, QStringLiteral("100"));
  PressEnter("c", 2);
  EXPECT_EQ(Box("c", 6)->toPlainText().toStdString(), "62.13712") << "Miles/ Hour";

  TypeOver("c", 1, "0.00000015");
  PressEnter("c", 1);
  QPlainTextEdit* metersPerSecond = Box("c", 1);
  ASSERT_EQ(metersPerSecond->toPlainText().toStdString(), "1.5E-07");
  testing_support::DoubleClickCharacter(metersPerSecond, 4);  // the exponent's sign
  EXPECT_EQ(metersPerSecond->textCursor().selectedText().toStdString(), "1.5E-07");
}

// A value too long for its box can still be read whole, from its tooltip and its accessible
// description; a value that fits has neither.
TEST_F(ConverterWindowTest, AValueThatDoesNotFitIsReadWholeFromItsTooltipAndDescription) {
  struct Case {
    const char* name;
    const ConverterWindowTable& table;
    int typedInto;
    int clipped;
    const char* clippedText;
    int fits;
  };
  const Case cases[] = {
      {"Fermi after 1 in Miles", LengthTable(), 4, 8, "1609344000000060000.00000", 1},
      {"Electron Volts after 1 in Kilowatt- hours", EnergyPowerTable(), 5, 4,
       "22469245220604300000000000.00000", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.table);
    Type("c", c.typedInto, "1");
    PressEnter("c", c.typedInto);
    QPlainTextEdit* clipped = Box("c", c.clipped);
    ASSERT_EQ(clipped->toPlainText().toStdString(), c.clippedText);
    EXPECT_EQ(testing_support::AccessibleDescription(clipped), c.clippedText);
    EXPECT_EQ(testing_support::ShownToolTip(clipped->viewport()), c.clippedText);
    for (int i : {c.fits, c.typedInto}) {
      SCOPED_TRACE(i);
      EXPECT_EQ(testing_support::AccessibleDescription(Box("c", i)), "");
      EXPECT_EQ(testing_support::ShownToolTip(Box("c", i)->viewport()), "");
    }

    ClickButton("Command1");
    EXPECT_EQ(testing_support::AccessibleDescription(clipped), "") << "after Clear";
    EXPECT_EQ(testing_support::ShownToolTip(clipped->viewport()), "") << "after Clear";
  }
}

// A unit whose caption abbreviates it is described to a screen reader; its name stays the
// caption. A clipped value is read before the unit.
constexpr UnitRule kDescribedUnits[] = {
    {"Feet:", {960, 600, 2412, 384}, {300, 660, 600, 264}},
    {"AU:", {960, 1200, 2412, 384}, {300, 1260, 600, 264},
     {[](double v) { return v / 1e30; }, [](double h) { return h * 1e30; }},
     /*names=*/"",
     "astronomical units"},
};
constexpr int kDescribedVisitOrder[] = {1};
constexpr ConverterPanel kDescribedPanels[] = {{"c", 0, kDescribedUnits, kDescribedVisitOrder}};
constexpr ConverterWindowTable kDescribedTable{
    .name = "Form99",
    .caption = "Described units",
    .frame = {0, 0, 4000, 3000},
    .panels = kDescribedPanels,
    .clearButton = {300, 2000, 1092, 492},
    .menuButton = {1500, 2000, 1092, 492},
    .quitButton = {2700, 2000, 1092, 492},
};

TEST_F(ConverterWindowTest, AbbreviatedUnitsAreDescribedAndKeepTheirNames) {
  Open(kDescribedTable);
  QPlainTextEdit* feet = Box("c", 0);
  QPlainTextEdit* au = Box("c", 1);
  EXPECT_EQ(au->accessibleName().toStdString(), "AU");
  EXPECT_EQ(testing_support::AccessibleDescription(au), "astronomical units");
  EXPECT_EQ(testing_support::AccessibleDescription(feet), "") << "no unit description";
  EXPECT_EQ(testing_support::ShownToolTip(au->viewport()), "") << "empty, it fits";

  Type("c", 0, "1");
  PressEnter("c", 0);
  const std::string whole = "1000000000000000000000000000000.00000";
  ASSERT_EQ(au->toPlainText().toStdString(), whole);
  EXPECT_EQ(testing_support::AccessibleDescription(au), whole + " astronomical units");
  EXPECT_EQ(testing_support::ShownToolTip(au->viewport()), whole);
  EXPECT_EQ(au->accessibleName().toStdString(), "AU");

  ClickButton("Command1");
  EXPECT_EQ(testing_support::AccessibleDescription(au), "astronomical units");
}

// Every unit of every table becomes a box named after its array and index, with its label
// beside it and the label's caption as its accessible name.
TEST_F(ConverterWindowTest, EveryTableBuildsItsBoxesLabelsAndButtons) {
  for (const ConverterWindowTable* table : AllConverterTables()) {
    SCOPED_TRACE(std::string(table->name));
    Open(*table);
    for (const ConverterPanel& panel : table->panels) {
      const std::string array(panel.arrayName);
      for (std::size_t i = 0; i < panel.Size(); ++i) {
        QPlainTextEdit* box = Box(array.c_str(), static_cast<int>(i));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->accessibleName().toStdString(),
                  text::NameFromCaption(panel.units[i].caption));
        const std::string labelName = array + "Label(" + std::to_string(i) + ")";
        const QWidget* window = box->window();
        auto* label = window->findChild<QLabel*>(QString::fromStdString(labelName));
        ASSERT_NE(label, nullptr) << labelName;
        EXPECT_EQ(label->text().toStdString(), panel.units[i].caption);
        EXPECT_LT(label->geometry().left(), box->geometry().left()) << "label left of its box";
      }
    }
    // The notes beside some units ("(mmHg)") are set in italics, and only in italics.
    for (const UnitNote& note : table->notes) {
      auto* label = Box("c", 0)->window()->findChild<QLabel*>(QString::fromUtf8(note.name));
      ASSERT_NE(label, nullptr) << note.name;
      EXPECT_EQ(label->text().toStdString(), note.text);
      EXPECT_TRUE(label->font().italic()) << note.name;
      EXPECT_FALSE(label->font().bold()) << note.name;
    }
    for (const auto& [name, caption] : {std::pair{"Command1", "Clear"},
                                        std::pair{"Command2", "Menu"},
                                        std::pair{"Command3", "Quit"}}) {
      QWidget* window = Box("c", 0)->window();
      auto* button = window->findChild<QAbstractButton*>(name);
      ASSERT_NE(button, nullptr) << name;
      EXPECT_EQ(button->accessibleName().toStdString(), caption);
    }
  }
}

// A paste of megabytes arrives cut to the paste limit, and Enter converts its leading
// number, without a hang (bench/LargeInputBench times both).
TEST_F(ConverterWindowTest, PastedMegabytesArriveCutAndConvert) {
  struct Case {
    const char* name;
    QString pasted;
    const char* inches;  // the source box after Enter
    const char* feet;
  };
  const Case cases[] = {
      {"a number and a megabyte of words", "12" + QStringLiteral("abc ").repeated(1 << 18), "12",
       "1.00000"},
      {"4 MB of 1.5 lines", QStringLiteral("1.5\n").repeated(1'000'000), "1.5", "0.12500"},
      {"10 MB of line breaks", QString(10 << 20, u'\n'), "0", "0.00000"},
  };
  Open(LengthTable());
  QPlainTextEdit* inches = Box("c", 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    inches->clear();
    QApplication::clipboard()->setText(c.pasted);
    inches->setFocus();
    EXPECT_TRUE(testing_support::EndsWithinHangDeadline([&] {
      QTest::keyClick(inches, Qt::Key_V, Qt::ControlModifier);
      QApplication::processEvents();
    })) << "pasting";
    ASSERT_EQ(inches->toPlainText(), c.pasted.left(ui::kPasteLimit));

    EXPECT_TRUE(testing_support::EndsWithinHangDeadline([&] { PressEnter("c", 0); }))
        << "converting";
    EXPECT_EQ(inches->toPlainText().toStdString(), c.inches);
    EXPECT_EQ(Box("c", 1)->toPlainText().toStdString(), c.feet);
  }
}

}  // namespace
}  // namespace converters
