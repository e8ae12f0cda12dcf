// The calculator from the keyboard alone, through real key events: Space on a focused key
// does what a click does, Enter stays "=", Ctrl+C and Ctrl+Insert copy the readout, and a
// screen reader is told every result that is more than the digit just typed.

#include "calculator/CalculatorWindow.h"

#include "calculator/CalculatorKeypad.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/ReadingAids.h"
#include "support/TestDoubles.h"

namespace {

using testing_support::Click;
using testing_support::Find;
using testing_support::ProcessDeferred;

// One calculator window, opened as the shell opens it.
class Calculator {
 public:
  Calculator() {
    // The flag m_open is only handed over here and nothing else in this class writes it, so Open()
    // reports what the opened form does with it later. Deferred work runs before the constructor
    // returns, so a test starts with a settled window.
    testing_support::OpenOnFreshForm(m_module, m_form, m_open);
    ProcessDeferred();
  }
  ~Calculator() {
    // The form is told it is closed while the module and the test doubles are still alive, since
    // members are destroyed only after this body. The guard covers a form that was never made, and
    // the events that closing leaves behind are run before the next window opens.
    if (m_form) m_form->OnClosed({});
    QCoreApplication::processEvents();
  }

  QPushButton* Button(const char* name) { return Find<QPushButton>(*m_form, name); }
  void ClickAll(std::initializer_list<const char*> names) {
    for (const char* name : names) Click(Button(name));
  }
  std::string Readout() { return Find<QLabel>(*m_form, "Readout")->text().toStdString(); }
  bool MemoryShown() { return Find<QLabel>(*m_form, "Label1")->isVisible(); }
  // This is the focus widget inside this window, so two calculators open side by side each keep
  // their own. It is null when nothing in the window has the focus.
  QWidget* Focus() { return m_form->Widget()->focusWidget(); }
  QWidget* Window() { return m_form->Widget(); }
  // What the window last told a screen reader, once the current events are done.
  std::string Announced() {
    ProcessDeferred();
    return testing_support::Announced(Find(*m_form, "Announcer"));
  }

  testing_support::RecordingMessageBox messages;
  testing_support::MemoryClipboard clipboard;
  testing_support::RecordingShell shell;
  bool Open() const { return m_open; }

 private:
  // The module is built from the three doubles, so it must stay declared below them: members are
  // built in this order and destroyed in reverse, which makes the doubles outlive both the form
  // and the module.
  calculator::CalculatorWindow m_module{messages, clipboard, shell};
  std::unique_ptr<ui::Form> m_form;
  bool m_open = false;
};

// Focus is set first, as if by Tab, and then both the press and the release of Space are sent to
// this button, even when the press moves the focus elsewhere.
void PressSpace(QWidget* button) {
  button->setFocus(Qt::TabFocusReason);
  QTest::keyClick(button, Qt::Key_Space);
}

TEST(CalculatorKeyboard, SpaceOnEveryFocusedButtonDoesWhatAClickDoesThenEnterIsEquals) {
  for (const calculator::KeypadButton& button : calculator::kKeypad) {
    const std::string name(button.name);
    SCOPED_TRACE(name);
    // The same start for both: "12." on show and in the memory.
    Calculator byKey;
    Calculator byClick;
    for (Calculator* c : {&byKey, &byClick}) c->ClickAll({"Number(1)", "Number(2)", "Command9"});

    PressSpace(byKey.Button(name.c_str()));
    Click(byClick.Button(name.c_str()));
    ProcessDeferred();

    ASSERT_EQ(byKey.Open(), byClick.Open());
    EXPECT_EQ(byKey.clipboard.content, byClick.clipboard.content);
    EXPECT_EQ(byKey.messages.shown.size(), byClick.messages.shown.size());
    EXPECT_EQ(byKey.shell.mainMenuOpened, byClick.shell.mainMenuOpened);
    if (!byKey.Open()) {
      EXPECT_EQ(byKey.shell.mainMenuOpened, 1) << "OK closed the window, for the main menu";
      continue;
    }
    EXPECT_EQ(byKey.Readout(), byClick.Readout());
    EXPECT_EQ(byKey.MemoryShown(), byClick.MemoryShown());
    EXPECT_EQ(byKey.Announced(), byClick.Announced());
    // Space is a typed character too: the focus goes to "=", and Enter presses it once.
    ASSERT_EQ(byKey.Focus(), byKey.Button("Operator(4)"));
    QTest::keyClick(byKey.Focus(), Qt::Key_Return);
    Click(byClick.Button("Operator(4)"));
    EXPECT_EQ(byKey.Readout(), byClick.Readout());
  }
}

const Qt::Key kArrowKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};

const char* ArrowName(Qt::Key key) {
  switch (key) {
    case Qt::Key_Up: return "Up";
    case Qt::Key_Down: return "Down";
    case Qt::Key_Left: return "Left";
    default: return "Right";
  }
}

// Where an arrow key, pressed on `from` as a keyboard presses it, leaves the focus.
QWidget* AfterArrow(Calculator& calculator, QWidget* from, Qt::Key arrow) {
  from->setFocus(Qt::TabFocusReason);
  QTest::keyClick(from, arrow);
  return calculator.Focus();
}

int Middle(const QWidget* button) { return button->x() * 2 + button->width(); }  // doubled

// The arrow keys move the focus across the buttons as they stand, read from the window's
// own geometry: Left and Right along the row, Up and Down to the nearest button of the
// row above or below (within a pixel), each from the edge round to the other side.
TEST(CalculatorKeyboard, ArrowsMoveTheFocusAsTheButtonsStandAndPressNothing) {
  Calculator calculator;
  calculator.ClickAll({"Number(1)", "Number(2)", "Command9"});
  calculator.clipboard.content = "untouched";
  const std::string told = calculator.Announced();

  // The rows, from the top, each from the left.
  std::map<int, std::vector<QWidget*>> rows;
  for (const calculator::KeypadButton& k : calculator::kKeypad) {
    QWidget* button = calculator.Button(std::string(k.name).c_str());
    rows[button->y()].push_back(button);
  }
  std::vector<std::vector<QWidget*>> byRow;
  for (auto& [top, row] : rows) {
    std::sort(row.begin(), row.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    byRow.push_back(row);
  }
  ASSERT_EQ(byRow.size(), 6u);

  for (std::size_t r = 0; r < byRow.size(); ++r) {
    const std::vector<QWidget*>& row = byRow[r];
    for (std::size_t c = 0; c < row.size(); ++c) {
      QWidget* from = row[c];
      SCOPED_TRACE(from->objectName().toStdString());
      EXPECT_EQ(AfterArrow(calculator, from, Qt::Key_Left),
                row[(c + row.size() - 1) % row.size()]);
      EXPECT_EQ(AfterArrow(calculator, from, Qt::Key_Right), row[(c + 1) % row.size()]);
      for (const auto& [arrow, other] :
           {std::pair{Qt::Key_Up, byRow[(r + byRow.size() - 1) % byRow.size()]},
            std::pair{Qt::Key_Down, byRow[(r + 1) % byRow.size()]}}) {
        SCOPED_TRACE(ArrowName(arrow));
        QWidget* to = AfterArrow(calculator, from, arrow);
        ASSERT_NE(std::find(other.begin(), other.end(), to), other.end())
            << "not in the next row: " << (to ? to->objectName().toStdString() : "nothing");
        int nearest = std::numeric_limits<int>::max();
        for (QWidget* candidate : other)
          nearest = std::min(nearest, std::abs(Middle(candidate) - Middle(from)));
        EXPECT_LE(std::abs(Middle(to) - Middle(from)), nearest + 2) << to->objectName().toStdString();
      }
    }
  }
  EXPECT_TRUE(calculator.Open());
  EXPECT_EQ(calculator.Readout(), "12.");
  EXPECT_TRUE(calculator.MemoryShown());
  EXPECT_TRUE(calculator.messages.shown.empty());
  EXPECT_EQ(calculator.clipboard.content, "untouched");
  EXPECT_EQ(calculator.shell.mainMenuOpened, 0);
  EXPECT_EQ(calculator.Announced(), told) << "an arrow key told a screen reader something new";
}

// Every button is reached from "=", where each typed character leaves the focus, in four
// arrow presses at most: the shortest ways through the moves the window makes.
TEST(CalculatorKeyboard, EveryButtonIsWithinFourArrowPressesOfEquals) {
  Calculator calculator;
  QWidget* equals = calculator.Button("Operator(4)");
  std::map<QWidget*, int> presses{{equals, 0}};
  std::deque<QWidget*> next{equals};
  while (!next.empty()) {
    QWidget* at = next.front();
    next.pop_front();
    for (Qt::Key arrow : kArrowKeys) {
      QWidget* to = AfterArrow(calculator, at, arrow);
      ASSERT_NE(to, nullptr);
      if (presses.emplace(to, presses[at] + 1).second) next.push_back(to);
    }
  }
  for (const calculator::KeypadButton& k : calculator::kKeypad) {
    SCOPED_TRACE(std::string(k.name));
    const auto found = presses.find(calculator.Button(std::string(k.name).c_str()));
    ASSERT_NE(found, presses.end()) << "no arrow key reaches it";
    EXPECT_LE(found->second, 4);
  }

  // The arrows leave the rule for typed characters as it was: from "C", reached by Up
  // three times, a typed digit goes into the number and leaves the focus on "=".
  equals->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 3; ++i) QTest::keyClick(calculator.Focus(), Qt::Key_Up);
  ASSERT_EQ(calculator.Focus(), calculator.Button("Cancel"));
  QTest::keyClick(calculator.Focus(), '7');
  EXPECT_EQ(calculator.Readout(), "7.");
  EXPECT_EQ(calculator.Focus(), equals);
}

TEST(CalculatorKeyboard, AHeldSpacePressesTheButtonOnce) {
  Calculator calculator;
  QPushButton* seven = calculator.Button("Number(7)");
  seven->setFocus(Qt::TabFocusReason);
  // The first press is not marked as a repeat, so it types the 7 and moves the focus. The events
  // are sent one by one because keyClick would release the key straight away.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QApplication::sendEvent(seven, &press);
  for (int i = 0; i < 3; ++i) {  // the repeats reach "=", which now has the focus
    // The last argument marks the event as an auto-repeat, which is what tells a held key from a
    // new press.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(calculator.Focus(), &repeat);
  }
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  // The release goes to whatever has the focus by then, as it would from a real keyboard, and not
  // to the button that took the press.
  QApplication::sendEvent(calculator.Focus(), &release);
  EXPECT_EQ(calculator.Readout(), "7.");
}

TEST(CalculatorKeyboard, CtrlCAndCtrlInsertCopyTheReadoutAsCopyDoes) {
  struct Case {
    const char* name;
    Qt::Key key;
    const char* focus;  // the button that has the focus; none: the window itself
  };
  const Case cases[] = {
      {"Ctrl+C on a key", Qt::Key_C, "Number(7)"},
      {"Ctrl+Insert on a key", Qt::Key_Insert, "Operator(4)"},
      {"Ctrl+C with nothing focused", Qt::Key_C, nullptr},
      {"Ctrl+Insert with nothing focused", Qt::Key_Insert, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Calculator calculator;
    Calculator copied;
    for (Calculator* each : {&calculator, &copied})
      each->ClickAll({"Number(1)", "Number(2)", "Command3", "Operator(3)", "Number(3)"});
    // The keys build 12., 12E., 12E-. and then 12E-3., as the minus after the exponent key is its
    // sign. This readout differs from its number, 0.012, so copying the raw text would be noticed
    // below.
    ASSERT_EQ(calculator.Readout(), "12E-3.");
    Click(copied.Button("Command2"));

    QWidget* target = calculator.Window();
    if (c.focus) {
      target = calculator.Button(c.focus);
      target->setFocus(Qt::TabFocusReason);
    } else if (calculator.Focus()) {
      // With the focus cleared the key event goes to the window itself, and the focus is expected
      // to be still null afterwards.
      calculator.Focus()->clearFocus();
    }
    QTest::keyClick(target, c.key, Qt::ControlModifier);
    EXPECT_EQ(calculator.clipboard.content, "0.012");
    EXPECT_EQ(calculator.clipboard.content, copied.clipboard.content);
    EXPECT_EQ(calculator.Readout(), "12E-3.") << "the readout and the state stay";
    EXPECT_EQ(calculator.Announced(), "Copied 0.012");
    EXPECT_EQ(calculator.Focus(), c.focus ? target : nullptr) << "a copy key is no typing";
  }
}

TEST(CalculatorKeyboard, EnterIsEqualsWhateverButtonHasTheFocus) {
  Calculator calculator;
  // The sum 2 + 3 tells the two outcomes apart: "=" shows 5. and leaves the clipboard empty, while
  // Copy would leave 3. on show and fill the clipboard.
  calculator.ClickAll({"Number(2)", "Operator(1)", "Number(3)"});
  QPushButton* copy = calculator.Button("Command2");
  copy->setFocus(Qt::TabFocusReason);
  QTest::keyClick(copy, Qt::Key_Return);
  EXPECT_EQ(calculator.Readout(), "5.");
  EXPECT_EQ(calculator.clipboard.content, "") << "Enter on Copy is '=', not Copy";
}

TEST(CalculatorKeyboard, AScreenReaderIsToldEveryResultThatIsMoreThanTheTypedDigit) {
  struct Step {
    const char* button;
    const char* told;  // what the announcement says after it; "" for nothing new
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"digits and the point are heard as typed",
       {{"Number(1)", ""}, {"Number(2)", ""}, {"Decimal", ""}, {"Number(5)", ""}}},
      {"an operator and equals tell the readout",
       {{"Number(1)", ""}, {"Number(2)", ""}, {"Decimal", ""}, {"Number(5)", ""},
        {"Operator(2)", "12.5"}, {"Number(4)", "12.5"}, {"Operator(4)", "50."}}},
      {"equals again tells it again",
       {{"Number(3)", ""}, {"Operator(4)", "3."}, {"Operator(4)", "3."}}},
      {"the functions, percent and pi",
       {{"Number(9)", ""}, {"Command5(1)", "3."}, {"Command5(2)", "9."}, {"Percent", "0.09"},
        {"Command7", "3.141592654"}, {"Command5(4)", "-3.141592654"}}},
      {"clear and clear entry", {{"Number(9)", ""}, {"CancelEntry", "0."}, {"Cancel", "0."}}},
      {"the memory indicator as it comes and goes, and recall",
       {{"Number(5)", ""}, {"Command8", "Memory indicator on"}, {"Command8", ""},
        {"Command10", "10."}, {"Command11", "Memory indicator off"}}},
      {"copy tells what it put on the clipboard",
       {{"Number(2)", ""}, {"Operator(1)", "2."}, {"Number(3)", ""}, {"Operator(4)", "5."},
        {"Command2", "Copied 5"}}},
      {"the exponent key is entry", {{"Number(2)", ""}, {"Command3", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Calculator calculator;
    std::string last = calculator.Announced();
    EXPECT_EQ(last, "Readout 0.") << "the readout is said as the window opens";
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.button);
      PressSpace(calculator.Button(step.button));
      const std::string told = calculator.Announced();
      if (*step.told) {
        EXPECT_EQ(told, step.told);
      } else {
        EXPECT_EQ(told, last) << "nothing new is said";
      }
      last = told;
    }
  }
}

}  // namespace
