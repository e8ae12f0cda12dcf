// The Settings window through real widgets: keys and clicks on the scroll bar, clicks on
// the check boxes and buttons, the bytes of the settings file it writes, and what it says
// to a screen reader.

#include "settings/SettingsWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "numbers/NumericText.h"
#include "support/ReadingAids.h"
#include "support/SettingsRecords.h"
#include "support/TestDoubles.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Click;
using testing_support::Find;
using testing_support::ReadFile;

// The tests expect a default-constructed record to hold this pattern: five zeros after the point,
// matching its 5 decimal places.
constexpr const char* kDefaultPattern = "0.00000";

// Where a part of a horizontal scroll bar (an arrow, the trough on either side of the
// thumb, the thumb) lies, as the bar's style draws it.
QRect ScrollBarPart(QScrollBar* bar, QStyle::SubControl part) {
  // initFrom copies only what any widget has, such as rectangle, state and direction, so the
  // range, position and steps are copied from the bar by hand. The style places the thumb from
  // these values; a missing one would put the clicks on the wrong part.
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.subControls = QStyle::SC_All;
  option.orientation = Qt::Horizontal;
  option.state |= QStyle::State_Horizontal;
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  option.upsideDown = bar->invertedAppearance();
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// The centre of the box's indicator, in the check box's own coordinates. Clicks aim there because
// the widget's centre may lie beyond the text, where a click need not toggle it.
QPoint IndicatorOf(QCheckBox* box) {
  QStyleOptionButton option;
  option.initFrom(box);
  option.text = box->text();
  return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
}

// What a user does in the window.
enum class Step {
  KeyRight,            // arrow keys with the scroll bar focused
  KeyLeft,
  AddArrow,            // clicks on the scroll bar's arrows
  SubArrow,
  TroughRight,         // clicks in the trough beside the thumb
  TroughLeft,
  ClickScientific,     // Check1
  ClickTrailingZeroes, // Check2
  TypeNine,            // Tab from the scroll bar into `decimal`, then "9"
  Ok,
  Save,
  EnterOnScrollBar,
};

// Depends on the order of Step: the scroll bar moves run from KeyRight to TroughLeft. A new move
// has to be declared within that run, or the check that `decimal` follows the bar is silently
// skipped for it. EnterOnScrollBar acts on the bar but does not move it, so it stands outside.
bool MovesScrollBar(Step step) { return step <= Step::TroughLeft; }

// Each test gets a new fixture, but the cases looped over inside one test share it. They therefore
// reset the settings themselves and leave the window closed through OK before the next Open.
class SettingsWindowTest : public ::testing::Test {
 protected:
  // Waits until the window is active because Qt gives a widget keyboard focus only in an active
  // window, and the key steps assert that focus. A failed ASSERT here ends this helper, not the
  // calling test.
  void Open() {
    testing_support::OpenOnFreshForm(window, form, open);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
  }

  // Shows the window again on a new form while `settings` lives on, so what appears comes from the
  // stored record and not from the old widgets.
  void Reopen() {
    ASSERT_FALSE(open) << "the window is left through OK only";
    form.reset();
    Open();
  }

  // The accessors look their widget up by name at every call. Reopen replaces the form, so a
  // pointer kept from before it could outlive its widget.
  QScrollBar* Bar() { return Find<QScrollBar>(*form, "HScroll1"); }
  QLineEdit* Decimal() { return Find<QLineEdit>(*form, "decimal"); }
  QCheckBox* Scientific() { return Find<QCheckBox>(*form, "Check1"); }
  QCheckBox* TrailingZeroes() { return Find<QCheckBox>(*form, "Check2"); }
  QPushButton* OkButton() { return Find<QPushButton>(*form, "OK"); }
  QPushButton* SaveButton() { return Find<QPushButton>(*form, "Command1"); }

  // The rectangle is computed at the moment of the click, since the trough on either side changes
  // with the thumb's position. A part without area, such as the trough beyond a thumb at its end,
  // fails here instead of sending a click somewhere meaningless.
  void ClickBar(QStyle::SubControl part) {
    const QRect rect = ScrollBarPart(Bar(), part);
    ASSERT_FALSE(rect.isEmpty());
    QTest::mouseClick(Bar(), Qt::LeftButton, Qt::NoModifier, rect.center());
  }

  // Sets the focus itself, so a key step works after any other step, for example after TypeNine
  // has left the focus in `decimal`.
  void FocusBarAndPress(Qt::Key key) {
    Bar()->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(Bar()->hasFocus());
    QTest::keyClick(Bar(), key);
  }

  void Do(Step step) {
    switch (step) {
      case Step::KeyRight: return FocusBarAndPress(Qt::Key_Right);
      case Step::KeyLeft: return FocusBarAndPress(Qt::Key_Left);
      case Step::AddArrow: return ClickBar(QStyle::SC_ScrollBarAddLine);
      case Step::SubArrow: return ClickBar(QStyle::SC_ScrollBarSubLine);
      case Step::TroughRight: return ClickBar(QStyle::SC_ScrollBarAddPage);
      case Step::TroughLeft: return ClickBar(QStyle::SC_ScrollBarSubPage);
      case Step::ClickScientific:
        return QTest::mouseClick(Scientific(), Qt::LeftButton, Qt::NoModifier,
                                 IndicatorOf(Scientific()));
      case Step::ClickTrailingZeroes:
        return QTest::mouseClick(TrailingZeroes(), Qt::LeftButton, Qt::NoModifier,
                                 IndicatorOf(TrailingZeroes()));
      // Tabbing into a QLineEdit selects its text, so the typed digit replaces the places shown:
      // "5" becomes "9", not "59".
      case Step::TypeNine:
        FocusBarAndPress(Qt::Key_Tab);
        ASSERT_TRUE(Decimal()->hasFocus());
        QTest::keyClicks(Decimal(), "9");
        ASSERT_EQ(Decimal()->text().toStdString(), "9");
        return;
      case Step::Ok: return Click(OkButton());
      case Step::Save: return Click(SaveButton());
      case Step::EnterOnScrollBar: return FocusBarAndPress(Qt::Key_Return);
    }
  }

  // A reference to the very record the window was built on, so a test can put a starting record in
  // place before Open and read what the window stored afterwards.
  settings::DisplaySettings& Settings() { return settings; }

  // What the window last told a screen reader.
  std::string Told() {
    testing_support::ProcessDeferred();
    return testing_support::Announced(Find(*form, "Announcer"));
  }

  // Declared first: the window saves to settings.qu in this directory.
  testing_support::TemporaryCurrentDirectory directory;
  // The doubles and the record come before `window`, which is constructed with them, and `form`
  // comes after it. Members are destroyed in reverse order, so the form goes first and the window
  // goes before what it was given.
  testing_support::RecordingMessageBox messages;
  testing_support::RecordingShell shell;
  settings::DisplaySettings settings;
  settings::SettingsWindow window{settings, messages, shell};
  std::unique_ptr<ui::Form> form;
  // Handed to OpenOnFreshForm with the form; the tests read it as whether the window is still
  // open.
  bool open = false;
};

TEST_F(SettingsWindowTest, OpensShowingPlacesAndStoredFlagsWithoutRebuildingThePattern) {
  struct Case {
    const char* name;
    settings::DisplaySettings record;
    const char* shownPlaces;
    bool scientificChecked;
    bool trailingZeroesChecked;
  };
  // The last record contradicts itself on purpose: its pattern has two places, its count says 10.
  // The window must show 10 and leave "0.00" alone, so neither value may be derived from the other
  // on opening.
  const Case cases[] = {
      {"Defaults", {}, "5", false, true},
      {"ZeroPlacesBothFlagsTurned", {"0E-", 0, true, false}, "0", true, false},
      {"TenPlacesPatternDisagreeing", {"0.00", 10, false, true}, "10", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings() = c.record;
    Open();
    EXPECT_EQ(Bar()->value(), c.record.DecimalPlaces);
    EXPECT_EQ(Decimal()->text().toStdString(), c.shownPlaces);
    EXPECT_EQ(Scientific()->isChecked(), c.scientificChecked);
    EXPECT_EQ(TrailingZeroes()->isChecked(), c.trailingZeroesChecked);
    EXPECT_TRUE(Bar()->hasFocus());
    EXPECT_EQ(Settings().Pattern, c.record.Pattern);
    EXPECT_EQ(Settings().DecimalPlaces, c.record.DecimalPlaces);
    EXPECT_FALSE(fs::exists("settings.qu"));
    // Comes after the pattern checks because OK rebuilds the pattern from what is shown.
    Click(OkButton());
    EXPECT_FALSE(open);
  }
}

TEST_F(SettingsWindowTest, EveryCommittedMoveOfTheScrollBarStoresThePlacesAtOnce) {
  struct Case {
    const char* name;
    int start;
    Step step;
    int expected;
  };
  // A trough click moves by one place, the same as an arrow, so 5 becomes 6 or 4. The later rows
  // pin the ends of the range, 0 and 10, where a further step changes nothing.
  const Case cases[] = {
      {"RightKey", 5, Step::KeyRight, 6},
      {"LeftKey", 5, Step::KeyLeft, 4},
      {"RightArrowClick", 5, Step::AddArrow, 6},
      {"LeftArrowClick", 5, Step::SubArrow, 4},
      {"TroughClickRightOfThumb", 5, Step::TroughRight, 6},
      {"TroughClickLeftOfThumb", 5, Step::TroughLeft, 4},
      {"RightKeyFromNineToTen", 9, Step::KeyRight, 10},
      {"RightKeyStopsAtTen", 10, Step::KeyRight, 10},
      {"LeftArrowStopsAtZero", 0, Step::SubArrow, 0},
      {"LeftKeyFromOneToZero", 1, Step::KeyLeft, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings() = {};
    // Only the count is changed; the pattern keeps its five places. In a case starting at 9 the
    // two already differ, and the pattern must still be untouched after the move.
    Settings().DecimalPlaces = c.start;
    Open();
    Do(c.step);
    EXPECT_EQ(Bar()->value(), c.expected);
    EXPECT_EQ(Settings().DecimalPlaces, c.expected);
    EXPECT_EQ(Decimal()->text().toStdString(), numbers::GeneralText(c.expected));
    // Converters keep formatting as before until OK or Save Settings.
    EXPECT_EQ(Settings().Pattern, kDefaultPattern);
    EXPECT_EQ(numbers::FormatWithPattern(2.5, Settings().Pattern), "2.50000");
    EXPECT_FALSE(fs::exists("settings.qu"));
    Click(OkButton());
  }
}

TEST_F(SettingsWindowTest, OkAndSaveSettingsApplyTheChoiceEachInItsOwnWay) {
  struct Case {
    const char* name;
    std::vector<Step> steps;  // the last one presses OK or Save Settings
    settings::DisplaySettings after;
    const char* file;  // nullptr: no file is written
  };
  // The expected patterns follow from the choice. With trailing zeroes each place is a 0, so 3
  // places give "0.000"; without them the first place is 0 and the rest #, so 5 give "0.0####".
  // Zero places drop the point, and scientific adds "E-". Save Settings also stores the flags,
  // while OK leaves the scientific flag as it was. The file holds the quoted pattern, the count
  // and the flags as 0 or 1, ended by CR LF.
  const Case cases[] = {
      {"ThreePlacesWithKeysThenOk", {Step::KeyLeft, Step::KeyLeft, Step::Ok},
       {"0.000", 3, false, true}, nullptr},
      {"ScientificThenOkLeavesTheFlag", {Step::ClickScientific, Step::Ok},
       {"0.00000E-", 5, false, true}, nullptr},
      {"TrailingZeroesOffThenSave", {Step::ClickTrailingZeroes, Step::Save},
       {"0.0####", 5, false, false}, "\"0.0####\",5,0,0\r\n"},
      {"ZeroPlacesThenSave",
       {Step::KeyLeft, Step::KeyLeft, Step::TroughLeft, Step::SubArrow, Step::KeyLeft,
        Step::Save},
       {"0", 0, false, true}, "\"0\",0,0,1\r\n"},
      {"SevenPlacesWithClicksAndScientificThenSave",
       {Step::AddArrow, Step::TroughRight, Step::ClickScientific, Step::Save},
       {"0.0000000E-", 7, true, true}, "\"0.0000000E-\",7,1,1\r\n"},
      {"EnterWithTheScrollBarFocusedSaves", {Step::EnterOnScrollBar},
       {kDefaultPattern, 5, false, true}, "\"0.00000\",5,0,1\r\n"},
      {"TypedNineIsNotReadByOk", {Step::TypeNine, Step::Ok}, {kDefaultPattern, 5, false, true},
       nullptr},
      {"TypedNineIsOverwrittenByTheScrollBar", {Step::TypeNine, Step::KeyRight, Step::Ok},
       {"0.000000", 6, false, true}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings() = {};
    std::error_code ignored;
    // The directory and the shell's counter outlast a case, so a file saved by the previous one
    // would break the checks that none exists yet.
    fs::remove("settings.qu", ignored);
    shell.mainMenuOpened = 0;
    Open();
    // Runs all steps but the last. Written as i + 1 < size so that a list of one step, such as
    // EnterOnScrollBar alone, skips the loop.
    for (size_t i = 0; i + 1 < c.steps.size(); ++i) {
      Do(c.steps[i]);
      // Not checked after other steps, because TypeNine leaves "9" in `decimal` while the stored
      // count stays 5.
      if (MovesScrollBar(c.steps[i])) {
        EXPECT_EQ(Decimal()->text().toStdString(), numbers::GeneralText(Settings().DecimalPlaces));
      }
      EXPECT_EQ(Settings().Pattern, kDefaultPattern) << "before the button";
      EXPECT_FALSE(Settings().ScientificFlag);
      EXPECT_TRUE(Settings().TrailingZeroesFlag);
      EXPECT_FALSE(fs::exists("settings.qu"));
    }
    // Taken just before the button is pressed, to compare with what the window shows after a save.
    const int shownPlaces = Bar()->value();
    const bool scientificShown = Scientific()->isChecked();
    const bool trailingZeroesShown = TrailingZeroes()->isChecked();
    const QString decimalShown = Decimal()->text();
    const Step last = c.steps.back();
    Do(last);

    EXPECT_EQ(Settings(), c.after);
    if (c.file) {
      EXPECT_EQ(ReadFile("settings.qu"), c.file);
    } else {
      EXPECT_FALSE(fs::exists("settings.qu"));
    }
    EXPECT_TRUE(messages.shown.empty());
    if (last == Step::Ok) {
      EXPECT_FALSE(open);
      EXPECT_FALSE(form->Widget()->isVisible());
      EXPECT_EQ(shell.mainMenuOpened, 1);
    } else {
      // Save Settings leaves the window open and everything on it as it was.
      ASSERT_TRUE(open);
      EXPECT_TRUE(form->Widget()->isVisible());
      EXPECT_EQ(shell.mainMenuOpened, 0);
      EXPECT_EQ(Bar()->value(), shownPlaces);
      EXPECT_EQ(Scientific()->isChecked(), scientificShown);
      EXPECT_EQ(TrailingZeroes()->isChecked(), trailingZeroesShown);
      EXPECT_EQ(Decimal()->text(), decimalShown);
      EXPECT_EQ(Told(), "Settings saved") << "nothing on show changes, so it is said";
      Click(OkButton());
    }
  }
}

TEST_F(SettingsWindowTest, TheDefaultsSavedAreSeventeenBytes) {
  Open();
  Do(Step::Save);
  const std::string bytes = ReadFile("settings.qu");
  // The quoted pattern takes 9 bytes, ",5,0,1" takes 6 and CR LF takes 2, which makes 17.
  EXPECT_EQ(bytes.size(), 17u);
  EXPECT_EQ(bytes, "\"0.00000\",5,0,1\r\n");
}

TEST_F(SettingsWindowTest, ReopenedItShowsThePlacesAndTheStoredFlags) {
  struct Case {
    const char* name;
    std::vector<Step> steps;  // ends with OK
    const char* patternAfterwards;
    int shownPlaces;
    bool scientificShown;
    bool trailingZeroesShown;
    const char* patternAfterOkAtOnce;  // rebuilt from what is shown
  };
  // In the second case OK puts "E-" into the pattern but leaves the flag false, so the reopened
  // window shows the box unchecked and an immediate OK rebuilds "0.00000" without it. In the last
  // case Save Settings has stored 6 places with the flag still false, so the same happens with
  // "0.000000".
  const Case cases[] = {
      {"PlacesChosenWithOk", {Step::KeyLeft, Step::KeyLeft, Step::Ok}, "0.000", 3, false, true,
       "0.000"},
      {"ScientificAppliedWithOkAloneIsNotShown", {Step::ClickScientific, Step::Ok}, "0.00000E-",
       5, false, true, kDefaultPattern},
      {"TrailingZeroesOffSaved", {Step::ClickTrailingZeroes, Step::Save, Step::Ok}, "0.0####", 5,
       false, false, "0.0####"},
      {"PlacesSavedThenScientificWithOk",
       {Step::KeyRight, Step::Save, Step::ClickScientific, Step::Ok}, "0.000000E-", 6, false,
       true, "0.000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings() = {};
    Open();
    for (Step step : c.steps) Do(step);
    EXPECT_EQ(Settings().Pattern, c.patternAfterwards);
    Reopen();
    EXPECT_EQ(Bar()->value(), c.shownPlaces);
    EXPECT_EQ(Decimal()->text().toStdString(), numbers::GeneralText(c.shownPlaces));
    EXPECT_EQ(Scientific()->isChecked(), c.scientificShown);
    EXPECT_EQ(TrailingZeroes()->isChecked(), c.trailingZeroesShown);
    Do(Step::Ok);
    EXPECT_EQ(Settings().Pattern, c.patternAfterOkAtOnce);
  }
}

TEST_F(SettingsWindowTest, DraggingTheThumbStoresNothingUntilItIsReleased) {
  Open();
  const QRect thumb = ScrollBarPart(Bar(), QStyle::SC_ScrollBarSlider);
  const QRect groove = ScrollBarPart(Bar(), QStyle::SC_ScrollBarGroove);
  ASSERT_FALSE(thumb.isEmpty());
  const QPoint start = thumb.center();
  // Nine tenths along the groove, at the thumb's own height, lies well to the right of the
  // starting position 5.
  const QPoint end(groove.left() + groove.width() * 9 / 10, start.y());

  QTest::mousePress(Bar(), Qt::LeftButton, Qt::NoModifier, start);
  QTest::mouseMove(Bar(), QPoint((start.x() + end.x()) / 2, start.y()));
  QTest::mouseMove(Bar(), end);
  // Read from sliderPosition, which follows the thumb during a drag. The place reached depends on
  // the style's geometry, so the test asks only for more than 5 and then expects the release to
  // store this same number.
  const int dragged = Bar()->sliderPosition();
  EXPECT_GT(dragged, 5) << "the thumb follows the mouse";
  EXPECT_EQ(Settings().DecimalPlaces, 5);
  EXPECT_EQ(Decimal()->text().toStdString(), "5");

  QTest::mouseRelease(Bar(), Qt::LeftButton, Qt::NoModifier, end);
  EXPECT_EQ(Bar()->value(), dragged);
  EXPECT_EQ(Settings().DecimalPlaces, dragged);
  EXPECT_EQ(Decimal()->text().toStdString(), numbers::GeneralText(dragged));
  EXPECT_EQ(Settings().Pattern, kDefaultPattern);
}

TEST_F(SettingsWindowTest, AFailedSaveSaysWhyAndKeepsTheChoiceInMemory) {
  // A directory under the file's name makes the save fail without relying on permissions, which
  // would not stop a privileged user.
  fs::create_directory("settings.qu");
  Open();
  Do(Step::KeyRight);
  Do(Step::ClickTrailingZeroes);
  Do(Step::Save);

  ASSERT_EQ(messages.shown.size(), 1u);
  const auto& message = messages.shown.front();
  EXPECT_EQ(message.prompt, "The settings could not be saved to " +
                                (directory.Path() / "settings.qu").string() +
                                ": Is a directory");
  EXPECT_EQ(message.style, ui::MessageStyle::Exclamation);
  EXPECT_EQ(message.title, window.Description().caption) << "titled as its window";
  EXPECT_EQ(Told(), "") << "the message box alone says it";

  EXPECT_TRUE(fs::is_directory("settings.qu"));
  EXPECT_TRUE(fs::is_empty("settings.qu"));
  // The whole directory is listed, so a leftover file under any name would show up beside
  // "settings.qu".
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory.Path()))
    names.push_back(entry.path().filename().string());
  EXPECT_THAT(names, ::testing::ElementsAre("settings.qu")) << "no temporary left behind";

  // The choice reaches the record although the write failed: one step right gives 6 places, and
  // without trailing zeroes that is one 0 followed by five #.
  EXPECT_EQ(Settings(), settings::DisplaySettings({"0.0#####", 6, false, false}));
  EXPECT_TRUE(open);
  EXPECT_TRUE(form->Widget()->isVisible());
  EXPECT_EQ(shell.mainMenuOpened, 0);
}

TEST_F(SettingsWindowTest, TabVisitsTheControlsInOrderAndOnlyOkClosesTheWindow) {
  Open();
  ASSERT_EQ(QApplication::focusWidget(), Bar()) << "the scroll bar holds the focus first";
  // Starts with the control after the scroll bar and ends with the bar itself, so the loop also
  // checks that Tab wraps around.
  const std::vector<std::string> order = {"decimal", "OK", "Check1", "Check2", "Command1",
                                          "HScroll1"};
  for (const std::string& next : order) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), next);
  }

  EXPECT_EQ(form->Widget()->windowTitle().toStdString(), window.Description().caption);

  // A focused push button is pressed by Enter itself, not the default Save Settings.
  OkButton()->setFocus(Qt::OtherFocusReason);
  // Save Settings would have left the window open and written the file, so the closed window and
  // the absent file tell the two buttons apart.
  QTest::keyClick(OkButton(), Qt::Key_Return);
  EXPECT_FALSE(open);
  EXPECT_EQ(shell.mainMenuOpened, 1);
  EXPECT_FALSE(fs::exists("settings.qu"));
}

}  // namespace
