// The shell through real clicks: which windows open, close and end the program.

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/MainMenu.h"
#include "app/WindowRegistry.h"
#include "support/ReadingAids.h"
#include "support/ShellFixture.h"
#include "support/TestDoubles.h"
#include "support/Widgets.h"
#include "text/Captions.h"
#include "ui/ControlLooks.h"

namespace {

using app::WindowId;
using testing_support::AccessibleName;
using testing_support::Click;
using testing_support::Find;
using testing_support::ProcessDeferred;

// Drives the program's windows by simulated clicks and close requests, then asks the registry
// which windows are open and reads quitCalls to see whether the program ended. Most tests begin
// with PassStartScreen, which leaves the main menu open, and go on through its buttons.
// ClickButton and CloseBox both run the deferred work before they return, so the checks after them
// see windows that have finished opening or closing. Tests that need the moment before that use
// Click or key events directly and call ProcessDeferred themselves.
class ShellTest : public testing_support::ShellFixture {
 protected:
  // Call this only for a window that is open. A fatal assertion cannot be used in a function that
  // returns a value, so a null form is reported here but does not stop the test. Where a window
  // may be closed, ask registry.FormOf directly.
  ui::Form& FormOf(WindowId id) {
    ui::Form* form = registry.FormOf(id);
    EXPECT_NE(form, nullptr);
    return *form;
  }
  void ClickButton(WindowId id, const char* name) {
    auto* button = Find<QAbstractButton>(FormOf(id), name);
    // A failed assertion leaves only this helper; the calling test carries on with its next
    // statement.
    ASSERT_NE(button, nullptr) << name;
    Click(button);
    ProcessDeferred();
  }
  void PassStartScreen() {
    registry.Open(WindowId::StartScreen);
    ClickButton(WindowId::StartScreen, "Command1");
  }
  // The object name, for messages.
  std::string NameOf(WindowId id) { return std::string(registry.Description(id).name); }
  // The window manager's close box.
  void CloseBox(WindowId id) {
    // The widget receives a normal close event, so the window's own handling of a close runs,
    // unlike with registry.Close. Don't keep pointers into the window across this call.
    FormOf(id).Widget()->close();
    ProcessDeferred();
  }
};

TEST_F(ShellTest, StartScreenOkOpensTheMainMenuAndLoadsTheSettings) {
  // The stream is a temporary that is flushed and closed at the end of this statement, so the file
  // is complete before the start screen's OK is clicked. Binary mode keeps the line ending exactly
  // as written. The first field arrives in Pattern without its quotes.
  std::ofstream("settings.qu", std::ios::binary) << "\"0.0##\",3,0,0\r\n";
  PassStartScreen();
  EXPECT_FALSE(registry.IsOpen(WindowId::StartScreen));
  EXPECT_TRUE(registry.IsOpen(WindowId::MainMenu));
  EXPECT_EQ(registry.DisplaySettings().Pattern, "0.0##");
  // The start screen was the only window until its OK, yet handing over to the main menu must not
  // count as closing the last window.
  EXPECT_EQ(quitCalls, 0);
}

TEST_F(ShellTest, EveryMenuButtonOpensItsWindowAndLeavesTheMenuOpen) {
  PassStartScreen();
  // Command3 is not in the table because it quits; it is clicked after the loop. The loop closes
  // nothing, so the windows pile up and Quit is tried with all of them open.
  const std::pair<const char*, WindowId> buttons[] = {
      {"Command1", WindowId::Length},      {"Command5", WindowId::Mass},
      {"Command9", WindowId::Time},        {"Command4", WindowId::Volume},
      {"Command6", WindowId::Area},        {"Command10", WindowId::Temperature},
      {"Command8", WindowId::Velocity},    {"Command13", WindowId::EnergyPower},
      {"Command14", WindowId::Pressure},   {"Command15", WindowId::Help},
      {"Command11", WindowId::Calculator}, {"Command12", WindowId::SIPrefixes},
      {"Command2", WindowId::Info},        {"Command7", WindowId::Settings},
  };
  for (const auto& [button, id] : buttons) {
    SCOPED_TRACE(button);
    ClickButton(WindowId::MainMenu, button);
    EXPECT_TRUE(registry.IsOpen(id));
    EXPECT_TRUE(FormOf(id).Widget()->isVisible());
  }
  EXPECT_TRUE(registry.IsOpen(WindowId::MainMenu));
  ClickButton(WindowId::MainMenu, "Command3");  // Quit
  // Exactly one call, although many windows go away at once.
  EXPECT_EQ(quitCalls, 1);
  EXPECT_TRUE(registry.Ended());
}

// The white outline on the main menu groups the nine converters' buttons: it holds each
// of them, and none of the others.
TEST_F(ShellTest, TheMainMenusOutlineHoldsTheConvertersButtonsAlone) {
  PassStartScreen();
  auto* outline = Find<QWidget>(FormOf(WindowId::MainMenu), "Shape1");
  ASSERT_NE(outline, nullptr);
  ASSERT_TRUE(outline->isVisible());
  for (const app::MainMenuButton& b : app::MainMenuButtons()) {
    SCOPED_TRACE(b.name);
    auto* button = Find<QWidget>(FormOf(WindowId::MainMenu), b.name);
    ASSERT_NE(button, nullptr);
    // Relies on the order of WindowId: the converters must stay contiguous from Length to
    // Pressure. Command1 opens Length and so must lie inside the outline, while Command15 opens
    // Help and must not.
    const bool converter = b.opens >= WindowId::Length && b.opens <= WindowId::Pressure;
    // Both rectangles are relative to the parent widget, so the comparison holds only while the
    // outline and the buttons share one parent.
    EXPECT_EQ(outline->geometry().contains(button->geometry()), converter);
    // Not being contained would still allow a button to straddle the outline's edge, so overlap is
    // ruled out separately.
    if (!converter) {
      EXPECT_FALSE(outline->geometry().intersects(button->geometry()));
    }
  }
}

TEST_F(ShellTest, MainMenuTabOrderIsReadingOrderAndLengthHasTheFocus) {
  PassStartScreen();
  QWidget* menu = FormOf(WindowId::MainMenu).Widget();
  const char* order[] = {"Command1",  "Command5",  "Command9",  "Command4", "Command6",
                         "Command10", "Command8",  "Command13", "Command14", "Command15",
                         "Command11", "Command12", "Command2",  "Command7", "Command3"};
  // Starting from the focused widget makes the first pass of the loop the check that Length has
  // the focus.
  QWidget* at = menu->focusWidget();
  for (const char* name : order) {
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->objectName().toStdString(), name);
    // The focus chain also holds widgets that don't accept focus, so a label or other widget
    // between two of these buttons would fail the test too.
    at = at->nextInFocusChain();
  }
}

TEST_F(ShellTest, OpeningAnOpenWindowBringsItToTheFrontWithItsContents) {
  PassStartScreen();
  ClickButton(WindowId::MainMenu, "Command1");
  ui::Form* first = registry.FormOf(WindowId::Length);
  auto* box = Find<QPlainTextEdit>(*first, "c(4)");
  ASSERT_NE(box, nullptr);
  box->setPlainText("42");
  // The second click must reuse the form: the same address and the unchanged "42" together show
  // that it was neither rebuilt nor cleared.
  ClickButton(WindowId::MainMenu, "Command1");
  EXPECT_EQ(registry.FormOf(WindowId::Length), first);
  EXPECT_EQ(box->toPlainText(), "42");
}

TEST_F(ShellTest, MenuInOneConverterClosesOnlyThatOne) {
  PassStartScreen();
  ClickButton(WindowId::MainMenu, "Command1");
  ClickButton(WindowId::MainMenu, "Command5");
  ClickButton(WindowId::MainMenu, "Command11");
  // The main menu is still open here, so this only closes Length; the next test covers the case
  // where the menu has to be built.
  ClickButton(WindowId::Length, "Command2");  // Menu
  EXPECT_FALSE(registry.IsOpen(WindowId::Length));
  EXPECT_TRUE(registry.IsOpen(WindowId::Mass));
  EXPECT_TRUE(registry.IsOpen(WindowId::Calculator));
  EXPECT_TRUE(registry.IsOpen(WindowId::MainMenu));
}

TEST_F(ShellTest, MenuBuildsANewMainMenuAfterItsCloseBox) {
  PassStartScreen();
  ClickButton(WindowId::MainMenu, "Command1");
  CloseBox(WindowId::MainMenu);
  EXPECT_FALSE(registry.IsOpen(WindowId::MainMenu));
  EXPECT_EQ(quitCalls, 0);  // Length is still open
  ClickButton(WindowId::Length, "Command2");
  EXPECT_TRUE(registry.IsOpen(WindowId::MainMenu));
  EXPECT_FALSE(registry.IsOpen(WindowId::Length));
  // Length was the last window when its button was clicked, so the new menu has to count as open
  // before Length's closing is judged.
  EXPECT_EQ(quitCalls, 0);
}

TEST_F(ShellTest, InfoOkClosesInfoAndOpensNothing) {
  PassStartScreen();
  ClickButton(WindowId::MainMenu, "Command2");
  // With the menu gone, Info is the last window, and its OK must end the program instead of
  // bringing the menu back as a converter's Command2 does.
  CloseBox(WindowId::MainMenu);
  ClickButton(WindowId::Info, "Command1");
  EXPECT_FALSE(registry.IsOpen(WindowId::Info));
  EXPECT_FALSE(registry.IsOpen(WindowId::MainMenu));
  EXPECT_EQ(quitCalls, 1) << "Info was the last window open";
}

TEST_F(ShellTest, ClosingTheLastWindowEndsTheProgram) {
  PassStartScreen();
  CloseBox(WindowId::MainMenu);
  EXPECT_EQ(quitCalls, 1);
}

TEST_F(ShellTest, SIPrefixesOkEndsTheProgramWhenItIsTheLastWindow) {
  PassStartScreen();
  ClickButton(WindowId::MainMenu, "Command12");
  CloseBox(WindowId::MainMenu);
  EXPECT_EQ(quitCalls, 0);
  ClickButton(WindowId::SIPrefixes, "Command1");
  EXPECT_EQ(quitCalls, 1);
}

TEST_F(ShellTest, AConverterReopenedAfterItsCloseBoxIsEmpty) {
  PassStartScreen();
  ClickButton(WindowId::MainMenu, "Command1");
  // Some text has to be there before closing, or the empty boxes after reopening would prove
  // nothing.
  Find<QPlainTextEdit>(FormOf(WindowId::Length), "c(4)")->setPlainText("1");
  CloseBox(WindowId::Length);
  EXPECT_FALSE(registry.IsOpen(WindowId::Length));
  EXPECT_TRUE(registry.IsOpen(WindowId::MainMenu)) << "the close box opens nothing";
  ClickButton(WindowId::MainMenu, "Command1");
  for (int i = 0; i < 18; ++i) {
    std::string name = "c(" + std::to_string(i) + ")";
    EXPECT_EQ(Find<QPlainTextEdit>(FormOf(WindowId::Length), name.c_str())->toPlainText(), "");
  }
}

TEST_F(ShellTest, QuitInAConverterEndsAtOnceWithoutSavingSettings) {
  PassStartScreen();
  ClickButton(WindowId::MainMenu, "Command7");
  auto* check = Find<QCheckBox>(FormOf(WindowId::Settings), "Check1");
  ASSERT_NE(check, nullptr);
  // Leaves a changed setting that was not saved, which Quit must not write out. The file check
  // below needs a current directory that starts without settings.qu.
  Click(check);
  ClickButton(WindowId::MainMenu, "Command1");
  ClickButton(WindowId::Length, "Command3");
  EXPECT_EQ(quitCalls, 1);
  EXPECT_FALSE(std::filesystem::exists("settings.qu"));
  for (WindowId id : app::kAllWindows) {
    // Quit may leave forms in the registry, so what counts is that they are hidden. The helper
    // would report a failure for each window that isn't there.
    if (registry.FormOf(id)) {
      EXPECT_FALSE(FormOf(id).Widget()->isVisible()) << NameOf(id);
    }
  }
}

// Work still on its way when the program ends (a click queued behind Quit, a deferred
// reopening) shows no window: none is built, and the main menu, hidden by Quit, stays
// hidden.
TEST_F(ShellTest, NothingOpensAfterTheProgramEnded) {
  PassStartScreen();
  // Taken before Quit so that the end of the test can tell this same widget from a rebuilt one.
  QWidget* menu = FormOf(WindowId::MainMenu).Widget();
  ClickButton(WindowId::MainMenu, "Command3");  // Quit
  ASSERT_EQ(quitCalls, 1);
  ASSERT_FALSE(menu->isVisible());
  for (WindowId id : app::kAllWindows) {
    // The main menu's form outlives Quit, so IsOpen can't be used for it; it is tried separately
    // through OpenMainMenu.
    if (id == WindowId::MainMenu) continue;
    SCOPED_TRACE(NameOf(id));
    registry.Open(id);
    EXPECT_FALSE(registry.IsOpen(id));
  }
  registry.OpenMainMenu();
  ProcessDeferred();
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(registry.FormOf(WindowId::MainMenu)->Widget(), menu);
  EXPECT_EQ(quitCalls, 1);
}

// A window manager may offer to close them anyway: that is their OK.
TEST_F(ShellTest, WindowsWithoutCloseBoxTakeTheWindowManagersCloseAsTheirOk) {
  registry.Open(WindowId::StartScreen);
  CloseBox(WindowId::StartScreen);
  EXPECT_FALSE(registry.IsOpen(WindowId::StartScreen));
  EXPECT_TRUE(registry.IsOpen(WindowId::MainMenu));
  // Closed so that the last check can tell that the Settings window's OK opened it again.
  registry.Close(WindowId::MainMenu);
  registry.Open(WindowId::Help);  // keeps the program running
  for (WindowId id : {WindowId::Settings, WindowId::Info}) {
    registry.Open(id);
    CloseBox(id);
    EXPECT_FALSE(registry.IsOpen(id));
  }
  EXPECT_TRUE(registry.IsOpen(WindowId::MainMenu)) << "opened by the Settings window's OK";
}

// A closing window lingers until the current event is over; a second press on its button
// in that time must do nothing (it used to reach the module after it had let go of its
// controls).
TEST_F(ShellTest, ASecondPressOnAClosingWindowsButtonDoesNothing) {
  PassStartScreen();
  const std::pair<WindowId, const char*> buttons[] = {
      {WindowId::Settings, "OK"}, {WindowId::Length, "Command2"}, {WindowId::Help, "Command2"}};
  for (const auto& [id, name] : buttons) {
    SCOPED_TRACE(name);
    registry.Open(id);
    auto* button = Find<QAbstractButton>(FormOf(id), name);
    ASSERT_NE(button, nullptr);
    button->setFocus();
    // Both presses are delivered before ProcessDeferred runs. ClickButton would not do here, since
    // it finishes the closing between one press and the next.
    QTest::keyClicks(button, "  ");  // two presses of Space before the window is gone
    ProcessDeferred();
    EXPECT_FALSE(registry.IsOpen(id));
    EXPECT_TRUE(registry.IsOpen(WindowId::MainMenu));
  }
  // The calculator sees typed characters before its buttons do; a closing one sees none.
  registry.Open(WindowId::Calculator);
  auto* ok = Find<QAbstractButton>(FormOf(WindowId::Calculator), "command1");
  Click(ok);
  // The button is still there because the deferred work has not run yet, so these keys reach a
  // window that is already closing.
  QTest::keyClicks(ok, "7+");
  ProcessDeferred();
  EXPECT_FALSE(registry.IsOpen(WindowId::Calculator));
}

// Every window at its place, with the object name, caption and frame its module describes,
// and every control inside it.
TEST_F(ShellTest, EveryWindowHasItsFrameAndHoldsItsControls) {
  for (WindowId id : app::kAllWindows) {
    const ui::FormDescription& described = registry.Description(id);
    SCOPED_TRACE(NameOf(id));
    registry.Open(id);
    QWidget* window = FormOf(id).Widget();
    EXPECT_EQ(window->objectName().toStdString(), described.name);
    EXPECT_EQ(window->windowTitle().toStdString(), described.caption);
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), described.controlBox);
    // A window of fixed size has equal minimum and maximum sizes; only a sizable frame may have
    // them differ.
    EXPECT_EQ(window->minimumSize() != window->maximumSize(),
              described.kind == ui::FrameKind::Sizable);
    // 15 twips to the pixel at the offscreen platform's 96 dpi.
    const geometry::TwipsRect& frame = described.frame;
    // An inch is 1440 twips, and 1440 / 96 = 15. A left edge of 1000 twips gives 66.67 and so
    // pixel 67.
    EXPECT_EQ(window->pos(), QPoint(std::lround(frame.left / 15.0), std::lround(frame.top / 15.0)));
    // The described frame includes borders and title bar while width() and height() cover the
    // client area alone, so the size is bounded, not equal.
    EXPECT_LE(window->width(), std::lround(frame.width / 15.0));
    EXPECT_LE(window->height(), std::lround(frame.height / 15.0));
    const QRect client = window->rect();
    // Only direct children have their geometry in the window's coordinates; deeper widgets are
    // placed relative to their own parents.
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      EXPECT_TRUE(client.contains(child->geometry()))
          << child->objectName().toStdString() << " lies outside the client area";
    }
  }
}

// Screen readers and desktop test tools find controls by these names.
TEST_F(ShellTest, EveryControlHasTheAccessibleNameItsCaptionGives) {
  for (WindowId id : app::kAllWindows) {
    SCOPED_TRACE(NameOf(id));
    registry.Open(id);
    QWidget* window = FormOf(id).Widget();
    for (auto* button : testing_support::ControlsOf<QPushButton>(window)) {
      const std::string caption = ui::ButtonCaption(button).toStdString();
      std::string expected = text::NameFromCaption(caption);
      if (expected == "p") expected = "π";
      EXPECT_EQ(AccessibleName(button), expected) << caption;
    }
    for (auto* check : window->findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly))
      EXPECT_EQ(AccessibleName(check), text::NameFromCaption(check->text().toStdString()));
    // Boxes and scroll bars have no caption to derive a name from, so here they only need to have
    // one; the table below pins some of them down.
    for (auto* box : window->findChildren<QPlainTextEdit*>(Qt::FindDirectChildrenOnly))
      EXPECT_FALSE(AccessibleName(box).empty()) << box->objectName().toStdString();
    for (auto* box : window->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
      EXPECT_FALSE(AccessibleName(box).empty()) << box->objectName().toStdString();
    for (auto* bar : window->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
      EXPECT_FALSE(AccessibleName(bar).empty()) << bar->objectName().toStdString();
  }
  struct Named {
    WindowId id;
    const char* control;
    const char* name;
  };
  // Literal names, because the loop above takes its expectations from NameFromCaption and would
  // follow any change in it. A label keeps its colon where the box beside it has none, as with
  // cLabel(0) and c(0) of Velocity.
  const Named named[] = {
      {WindowId::MainMenu, "Command13", "Energy & Power"},
      {WindowId::Settings, "Command1", "Save Settings"},
      {WindowId::Settings, "Check1", "Use Scientific Notation"},
      {WindowId::Settings, "decimal", "Decimal places number"},
      {WindowId::Settings, "HScroll1", "Decimal places"},
      {WindowId::Length, "c(5)", "Nautical Miles"},
      {WindowId::Velocity, "c(0)", "Centimeters/Second"},
      {WindowId::Velocity, "cLabel(0)", "Centimeters/Second:"},
      {WindowId::EnergyPower, "c(5)", "Kilowatt-hours"},
      {WindowId::Pressure, "c(9)", "Pound/square inch"},
      {WindowId::Pressure, "c(7)", "Dyne/square cm"},
      {WindowId::Calculator, "Command5(4)", "- x"},
      {WindowId::Calculator, "Command7", "π"},
  };
  for (const Named& n : named) {
    SCOPED_TRACE(n.control);
    // Looked up as a plain QWidget, since the table mixes buttons, boxes, a label and a scroll
    // bar. The loop above left every window open, which FormOf needs.
    QWidget* control = Find(FormOf(n.id), n.control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(AccessibleName(control), n.name);
  }
}

}  // namespace
