// The calculator window through real widgets: mouse clicks on its keys, key events typed
// at whatever has the focus, the message boxes, the clipboard, closing and reopening.

#include "calculator/CalculatorWindow.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/Faces.h"
#include "support/ReadingAids.h"
#include "support/TestDoubles.h"
#include "ui/Controls.h"
#include "ui/FormWidget.h"
#include "ui/Pixels.h"

namespace {

using calculator::CalculatorKey;
using calculator::CalculatorState;
using calculator::Entry;
using calculator::Operation;
using testing_support::AccessibleDescription;
using testing_support::AccessibleName;
using testing_support::Click;
using testing_support::Find;
using testing_support::ProcessDeferred;

struct Message {
  std::string prompt;
  ui::MessageStyle style;
  std::string title;
};

const Message kDivideByZero{"Can't divide by zero", ui::MessageStyle::Exclamation, "Calculator"};
const Message kSquareRootOfNegative{"Can't take square root of a negative number",
                                    ui::MessageStyle::Plain, "Quantora"};
const Message kOutOfRange{"Number out of range", ui::MessageStyle::Exclamation, "Calculator"};

struct KeyFacts {
  const char* name;
  const char* caption;  // as shown, and the accessible name
  geometry::TwipsRect place;
  bool italic;
  const char* description;
  std::optional<CalculatorKey> key;  // none for OK
};

// In reading order, the order of the keyboard focus.
const KeyFacts kKeys[] = {
    {"Number(7)", "7", {120, 600, 480, 480}, false, "", CalculatorKey::Digit7},
    {"Number(8)", "8", {720, 600, 480, 480}, false, "", CalculatorKey::Digit8},
    {"Number(9)", "9", {1320, 600, 480, 480}, false, "", CalculatorKey::Digit9},
    {"Cancel", "C", {2040, 600, 480, 480}, false, "clear", CalculatorKey::Clear},
    {"CancelEntry", "CE", {2640, 600, 480, 480}, false, "clear entry", CalculatorKey::ClearEntry},
    {"Command5(0)", "1/x", {3240, 600, 480, 480}, false, "reciprocal", CalculatorKey::Reciprocal},
    {"Number(4)", "4", {120, 1200, 480, 480}, false, "", CalculatorKey::Digit4},
    {"Number(5)", "5", {720, 1200, 480, 480}, false, "", CalculatorKey::Digit5},
    {"Number(6)", "6", {1320, 1200, 480, 480}, false, "", CalculatorKey::Digit6},
    {"Operator(1)", "+", {2040, 1200, 480, 480}, false, "add", CalculatorKey::Add},
    {"Operator(3)", "-", {2640, 1200, 480, 480}, false, "subtract", CalculatorKey::Subtract},
    {"Command5(1)", "^1/2", {3240, 1200, 480, 480}, false, "square root",
     CalculatorKey::SquareRoot},
    {"Number(1)", "1", {120, 1800, 480, 480}, false, "", CalculatorKey::Digit1},
    {"Number(2)", "2", {720, 1800, 480, 480}, false, "", CalculatorKey::Digit2},
    {"Number(3)", "3", {1344, 1800, 480, 480}, false, "", CalculatorKey::Digit3},
    {"Operator(2)", "*", {2040, 1800, 480, 480}, false, "multiply", CalculatorKey::Multiply},
    {"Operator(0)", "/", {2640, 1800, 480, 480}, false, "divide", CalculatorKey::Divide},
    {"Command5(2)", "^2", {3240, 1800, 480, 480}, false, "square", CalculatorKey::Square},
    {"Number(0)", "0", {120, 2400, 1080, 480}, false, "", CalculatorKey::Digit0},
    {"Decimal", ".", {1320, 2400, 480, 480}, false, "decimal point", CalculatorKey::Point},
    {"Operator(4)", "=", {2052, 2400, 480, 480}, false, "equals", CalculatorKey::Equals},
    {"Percent", "%", {2640, 2400, 480, 480}, false, "percent", CalculatorKey::Percent},
    {"Command5(3)", "^3", {3240, 2400, 480, 480}, false, "cube", CalculatorKey::Cube},
    {"Command5(4)", "- x", {120, 3000, 480, 480}, false, "change sign", CalculatorKey::ChangeSign},
    {"Command7", "π", {720, 3000, 480, 480}, false, "pi", CalculatorKey::Pi},
    {"Command9", "M", {1320, 3000, 480, 480}, false, "memory store", CalculatorKey::MemoryStore},
    {"Command8", "M+", {2040, 3000, 480, 480}, false, "memory add", CalculatorKey::MemoryAdd},
    {"Command10", "MR", {2640, 3000, 480, 480}, false, "memory recall",
     CalculatorKey::MemoryRecall},
    {"Command11", "MC", {3240, 3000, 480, 480}, false, "memory clear",
     CalculatorKey::MemoryClear},
    {"Command3", "E", {144, 3840, 852, 372}, true, "exponent", CalculatorKey::Exponent},
    {"command1", "OK", {1560, 3840, 732, 372}, false, "", std::nullopt},
    {"Command2", "Copy", {2880, 3840, 852, 372}, true, "copy the result to the clipboard",
     CalculatorKey::Copy},
};

// The object name of a key given by its caption ("pi" for the pi key).
std::string KeyName(std::string_view caption) {
  if (caption == "pi") caption = "π";
  for (const KeyFacts& k : kKeys) {
    if (k.caption == caption) return k.name;
  }
  ADD_FAILURE() << "no key with the caption " << caption;
  return {};
}

// Ink is what is drawn in the text colour on the readout's white.
bool IsInk(QRgb pixel) { return qGray(pixel) < 128; }

class CalculatorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(); }

  void Open() {
    testing_support::OpenOnFreshForm(window, form, open);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
  }

  void Reopen() {
    ASSERT_FALSE(open);
    ProcessDeferred();
    form.reset();
    Open();
  }

  QPushButton* Key(std::string_view caption) {
    const std::string name = KeyName(caption);
    auto* key = Find<QPushButton>(*form, name.c_str());
    EXPECT_NE(key, nullptr) << name;
    return key;
  }
  QLabel* Readout() { return Find<QLabel>(*form, "Readout"); }
  QLabel* Indicator() { return Find<QLabel>(*form, "Label1"); }
  std::string Shown() { return Readout()->text().toStdString(); }
  bool IndicatorShown() { return Indicator()->isVisible(); }

  void ClickKey(std::string_view caption) {
    QPushButton* key = Key(caption);
    ASSERT_NE(key, nullptr);
    Click(key);
  }
  void ClickKeys(std::initializer_list<std::string_view> captions) {
    for (auto caption : captions) ClickKey(caption);
  }

  // Key events go where a keyboard's go: to the widget that has the focus, which the
  // window itself moves between keys.
  void TypeKey(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key);
  }
  void TypeCharacter(char ch) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, ch);
  }

  QWidget* Focused() { return QApplication::focusWidget(); }

  void ExpectMessages(const std::vector<Message>& expected) {
    ASSERT_EQ(messages.shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(messages.shown[i].prompt, expected[i].prompt);
      EXPECT_EQ(messages.shown[i].style, expected[i].style);
      EXPECT_EQ(messages.shown[i].title, expected[i].title);
    }
  }

  testing_support::RecordingMessageBox messages;
  testing_support::MemoryClipboard clipboard;
  testing_support::RecordingShell shell;
  calculator::CalculatorWindow window{messages, clipboard, shell};
  std::unique_ptr<ui::Form> form;
  bool open = false;
};

TEST_F(CalculatorWindowTest, LaysOutTheReadoutIndicatorAndKeys) {
  QWidget* w = form->Widget();
  EXPECT_EQ(w->objectName().toStdString(), "form9");
  EXPECT_EQ(w->windowTitle().toStdString(), "Calculator");
  EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "the frame is fixed";

  QLabel* readout = Readout();
  ASSERT_NE(readout, nullptr);
  EXPECT_EQ(readout->text().toStdString(), "0.");
  EXPECT_EQ(readout->geometry(), ui::TwipsToPixels(geometry::TwipsRect{120, 108, 3612, 372}));
  EXPECT_TRUE(readout->alignment() & Qt::AlignRight);
  EXPECT_FALSE(readout->wordWrap());
  // White behind the text: a pixel inside the border, away from the digits.
  const QImage shown = readout->grab().toImage();
  EXPECT_EQ(QColor(shown.pixel(3, shown.height() / 2)), QColor(255, 255, 255));
  EXPECT_EQ(readout->palette().color(QPalette::WindowText), QColor(0, 0, 0));
  EXPECT_NE(readout->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(readout->font().family(), testing_support::ShownFace("MS Sans Serif", "Liberation Sans"));
  EXPECT_DOUBLE_EQ(readout->font().pointSizeF(), 12);
  EXPECT_TRUE(readout->font().bold());
  EXPECT_EQ(readout->accessibleDescription().toStdString(), "Readout");

  QLabel* indicator = Indicator();
  ASSERT_NE(indicator, nullptr);
  EXPECT_EQ(indicator->text().toStdString(), "M");
  EXPECT_TRUE(indicator->isHidden());
  EXPECT_EQ(indicator->geometry(), ui::TwipsToPixels(geometry::TwipsRect{156, 108, 372, 372}));
  EXPECT_EQ(indicator->palette().color(QPalette::WindowText), QColor(192, 0, 0));
  EXPECT_FALSE(indicator->autoFillBackground());
  EXPECT_EQ(indicator->font().family(), testing_support::ShownFace("System", "Liberation Sans"));
  EXPECT_TRUE(indicator->font().bold());
  EXPECT_EQ(indicator->accessibleDescription().toStdString(), "Memory indicator");

  std::vector<std::string> expectedOrder;
  for (const KeyFacts& k : kKeys) {
    SCOPED_TRACE(k.name);
    expectedOrder.push_back(k.name);
    auto* key = Find<ui::WrapButton>(*form, k.name);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->text().toStdString(), k.caption);
    EXPECT_EQ(AccessibleName(key), k.caption);
    EXPECT_EQ(AccessibleDescription(key), k.description);
    EXPECT_EQ(key->geometry(), ui::TwipsToPixels(k.place));
    const QFont font = key->font();
    if (std::string_view(k.name) == "Command7") {
      EXPECT_EQ(font.family(), testing_support::ShownFace("Symbol", "DejaVu Sans"));
      EXPECT_DOUBLE_EQ(font.pointSizeF(), 16.2);
    } else {
      EXPECT_EQ(font.family(), testing_support::ShownFace("System", "Liberation Sans"));
      EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.6);
      EXPECT_TRUE(font.bold());
      EXPECT_EQ(font.italic(), k.italic);
    }
  }
  EXPECT_EQ(static_cast<ui::FormWidget*>(w)->DefaultButton(), Key("="));

  // The first key has the focus, and Tab walks the keys in reading order.
  std::vector<std::string> order;
  QWidget* at = Focused();
  for (std::size_t i = 0; i < std::size(kKeys) && at; ++i) {
    order.push_back(at->objectName().toStdString());
    QTest::keyClick(at, Qt::Key_Tab);
    at = Focused();
  }
  EXPECT_EQ(order, expectedOrder);

  for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    EXPECT_TRUE(w->rect().contains(child->geometry()))
        << child->objectName().toStdString() << " lies outside the client area";
  }
}

// One click and what follows it.
struct Step {
  std::string key;
  std::string readout;
  std::optional<Message> message = std::nullopt;
  std::optional<std::string> clipboard = std::nullopt;
  std::optional<bool> indicator = std::nullopt;  // not checked when empty
};

struct Case {
  const char* name;
  std::vector<Step> steps;
};

const Case kClickCases[] = {
    {"LeadingZeros", {{"0", "0."}, {"0", "0."}, {"7", "7."}}},
    {"FractionEntry",
     {{"1", "1."}, {"2", "12."}, {".", "12."}, {"3", "12.3"}, {".", "12.3"}, {"4", "12.34"}}},
    {"PointFirst", {{".", "0."}, {"5", "0.5"}}},
    {"ExponentInFraction", {{"1", "1."}, {".", "1."}, {"5", "1.5"}, {"E", "1.5E"}, {"3", "1.5E3"}}},
    {"ExponentInWholeNumber", {{"1", "1."}, {"2", "12."}, {"E", "12E."}, {"3", "12E3."}}},
    {"ExponentFirst", {{"E", "0E."}, {"5", "0E5."}}},
    {"AfterOperator", {{"2", "2."}, {"+", "2."}, {"E", "2."}, {".", "0."}, {"7", "0.7"}}},
    {"CancelKeepsMemory",
     {{"5", "5."}, {"M", "5.", {}, {}, true}, {"C", "0.", {}, {}, true}, {"MR", "5."}}},
    {"CancelEntryKeepsPendingOperation",
     {{"2", "2."}, {"+", "2."}, {"3", "3."}, {"CE", "0."}, {"4", "4."}, {"=", "6."}}},
    {"Addition", {{"2", "2."}, {"+", "2."}, {"3", "3."}, {"=", "5."}}},
    {"Chain",
     {{"2", "2."}, {"+", "2."}, {"3", "3."}, {"+", "5."}, {"4", "4."}, {"=", "9."}}},
    {"PendingEqualsTakesNewNumber",
     {{"7", "7."}, {"+", "7."}, {"2", "2."}, {"=", "9."}, {"5", "5."}, {"=", "5."}}},
    {"EqualsWithoutSecondNumber", {{"3", "3."}, {"*", "3."}, {"=", "3."}}},
    {"Division", {{"1", "1."}, {"0", "10."}, {"/", "10."}, {"4", "4."}, {"=", "2.5"}}},
    {"ExponentSignAndCopy",
     {{"1", "1."},
      {"2", "12."},
      {"E", "12E."},
      {"-", "12E-."},
      {"3", "12E-3."},
      {"=", "12E-3."},
      {"Copy", "12E-3.", {}, "0.012"}}},
    {"MinusAfterExponentInSecondOperandSubtracts",
     {{"5", "5."}, {"+", "5."}, {"1", "1."}, {"2", "12."}, {"E", "12E."}, {"-", "17."}}},
    {"DivisionByZero",
     {{"6", "6."}, {"/", "6."}, {"0", "0."}, {"=", "6.", kDivideByZero}, {"+", "6."}}},
    {"SquareRoot", {{"9", "9."}, {"^1/2", "3."}}},
    {"SquareRootOfNegative",
     {{"4", "4."}, {"- x", "-4."}, {"^1/2", "-4.", kSquareRootOfNegative}}},
    {"ReciprocalOfZero", {{"0", "0."}, {"1/x", "0.", kDivideByZero}}},
    {"PowersAndReciprocal", {{"3", "3."}, {"^3", "27."}, {"1/x", "0.037037037037037"}}},
    {"Percent", {{"5", "5."}, {"0", "50."}, {"%", "0.5"}}},
    {"PendingPercentMultiplies",
     {{"2", "2."}, {"+", "2."}, {"3", "3."}, {"=", "5."}, {"5", "5."}, {"0", "50."},
      {"%", "0.5"}, {"2", "2."}, {"0", "20."}, {"0", "200."}, {"=", "1000."}}},
    {"PiDropsPendingAddition",
     {{"5", "5."}, {"+", "5."}, {"pi", "3.141592654"}, {"=", "3.141592654"}}},
    {"PiAsFirstOperand",
     {{"pi", "3.141592654"}, {"+", "3.141592654"}, {"1", "1."}, {"=", "4.141592654"}}},
    {"FunctionOnSecondOperand",
     {{"5", "5."}, {"+", "5."}, {"9", "9."}, {"^1/2", "3."}, {"=", "8."}}},
    {"FunctionRightAfterOperator",
     {{"5", "5."}, {"+", "5."}, {"^1/2", "2.23606797749979"}, {"=", "7.23606797749979"}}},
    {"EqualsAfterCancelEntry",
     {{"2", "2."}, {"+", "2."}, {"3", "3."}, {"CE", "0."}, {"=", "0."}}},
    {"MemoryAddTwice",
     {{"5", "5.", {}, {}, false}, {"M+", "5.", {}, {}, true}, {"M+", "5.", {}, {}, true},
      {"MR", "10."}}},
    {"MemoryStoreThenAdd",
     {{"5", "5."}, {"M", "5."}, {"C", "0."}, {"3", "3."}, {"M+", "3."}, {"MR", "8."}}},
    {"StoredZeroCountsAsEmpty",
     {{"0", "0.", {}, {}, false}, {"M", "0.", {}, {}, true}, {"7", "7."}, {"M+", "7."},
      {"MR", "7."}}},
    {"MemoryClearHidesIndicator",
     {{"4", "4."}, {"M", "4.", {}, {}, true}, {"MC", "4.", {}, {}, false}, {"MR", "0."}}},
    {"StoreKeepsTyping", {{"5", "5."}, {"M", "5."}, {"3", "53."}}},
    {"CopyResult",
     {{"2", "2."}, {"+", "2."}, {"3", "3."}, {"=", "5."}, {"Copy", "5.", {}, "5"}}},
    {"FunctionTwiceKeepsResult", {{"1", "1."}, {"6", "16."}, {"^1/2", "4."}, {"^1/2", "2."},
                                  {"=", "2."}}},
    {"SquareTwiceOnSecondOperand",
     {{"2", "2."}, {"+", "2."}, {"3", "3."}, {"^2", "9."}, {"^2", "81."}, {"=", "83."},
      {"+", "83."}, {"1", "1."}, {"=", "84."}}},
    {"NumberAfterPiIsFirstOperand", {{"pi", "3.141592654"}, {"7", "7."}, {"+", "7."},
                                     {"1", "1."}, {"=", "8."}}},
    {"OutOfRangeKeepsReadout",
     {{"1", "1."}, {"E", "1E."}, {"4", "1E4."}, {"0", "1E40."}, {"0", "1E400."},
      {"^2", "1E400.", kOutOfRange}}},
};

TEST_F(CalculatorWindowTest, ClickedKeysShowEachReadoutMessageAndClipboard) {
  for (const Case& c : kClickCases) {
    SCOPED_TRACE(c.name);
    ClickKey("C");
    ClickKey("MC");
    messages.shown.clear();
    clipboard.content = "untouched";
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const Step& step = c.steps[i];
      SCOPED_TRACE("key " + std::to_string(i + 1) + " \"" + step.key + "\"");
      const std::string clipboardBefore = clipboard.content;
      ClickKey(step.key);
      EXPECT_EQ(Shown(), step.readout);
      if (step.message) {
        ExpectMessages({*step.message});
      } else {
        ExpectMessages({});
      }
      messages.shown.clear();
      EXPECT_EQ(clipboard.content, step.clipboard.value_or(clipboardBefore));
      if (step.indicator) {
        EXPECT_EQ(IndicatorShown(), *step.indicator);
      }
    }
  }
}

TEST_F(CalculatorWindowTest, MemoryIndicatorIsDrawnOverTheReadout) {
  ClickKeys({"5", "M"});
  ASSERT_TRUE(IndicatorShown());
  const QPoint inside = Indicator()->geometry().center();
  EXPECT_EQ(form->Widget()->childAt(inside), Indicator());
}

struct TypedCase {
  const char* name;
  const char* typed;  // "\r" is Return
  std::vector<std::string> readouts;
  std::vector<Message> messages = {};
};

const TypedCase kTypedCases[] = {
    {"AdditionWithEnter", "2+3\r", {"2.", "2.", "3.", "5."}},
    {"LowercaseEDoesNothing", "12e", {"1.", "12.", "12."}},
    {"UppercaseEDoesNothing", "12E", {"1.", "12.", "12."}},
    {"EqualsSign", "7*6=", {"7.", "7.", "6.", "42."}},
    {"Subtraction", "9-4=", {"9.", "9.", "4.", "5."}},
    {"DivisionAndPoint", "1.5/4\r", {"1.", "1.", "1.5", "1.5", "4.", "0.375"}},
    {"OtherCharactersDoNothing", "3x% c", {"3.", "3.", "3.", "3.", "3."}},
    {"DivisionByZero", "6/0\r", {"6.", "6.", "0.", "6."}, {kDivideByZero}},
};

TEST_F(CalculatorWindowTest, TypedCharactersActAsTheirKeys) {
  for (const TypedCase& c : kTypedCases) {
    SCOPED_TRACE(c.name);
    ClickKey("C");
    messages.shown.clear();
    const std::string typed = c.typed;
    ASSERT_EQ(typed.size(), c.readouts.size());
    for (std::size_t i = 0; i < typed.size(); ++i) {
      SCOPED_TRACE("character " + std::to_string(i + 1));
      if (typed[i] == '\r') {
        TypeKey(Qt::Key_Return);
      } else {
        TypeCharacter(typed[i]);
      }
      EXPECT_EQ(Shown(), c.readouts[i]);
      EXPECT_EQ(Focused(), Key("="));
    }
    ExpectMessages(c.messages);
  }
}

TEST_F(CalculatorWindowTest, KeypadEnterActsAsEquals) {
  ClickKeys({"4", "*", "5"});
  TypeKey(Qt::Key_Enter);
  EXPECT_EQ(Shown(), "20.");
}

// After a click on any key, one typed character, even one that does nothing, leaves the
// focus on "=", so that Enter then presses "=".
TEST_F(CalculatorWindowTest, EveryTypedCharacterMovesTheFocusToEquals) {
  CalculatorState expected;
  expected.Open();
  for (const KeyFacts& k : kKeys) {
    if (!k.key) continue;  // OK closes the window
    SCOPED_TRACE(k.name);
    QPushButton* key = Key(k.caption);
    ASSERT_NE(key, nullptr);
    Click(key);
    expected.Press(*k.key);
    EXPECT_EQ(Focused(), key) << "a click focuses the key";
    EXPECT_EQ(Shown(), expected.Readout());

    TypeCharacter('x');
    EXPECT_EQ(Focused(), Key("="));
    EXPECT_EQ(Shown(), expected.Readout());

    TypeKey(Qt::Key_Return);
    expected.Press(CalculatorKey::Equals);
    EXPECT_EQ(Shown(), expected.Readout());
    EXPECT_EQ(IndicatorShown(), expected.MemoryIndicatorVisible());
  }
}

// "1E400." cannot be read as a double, so each "=" on it shows one message: a second
// "=" from the same Enter would show a second one. A focused key pressed by the same Enter
// would change the readout ("2.", "0.") or close the window.
TEST_F(CalculatorWindowTest, OneEnterActsAsEqualsOnceWhateverHasTheFocus) {
  for (const char* focused : {"2", "=", "C", "CE", "M+", "OK"}) {
    SCOPED_TRACE(focused);
    ClickKeys({"C", "1", "E", "4", "0", "0"});
    ASSERT_EQ(Shown(), "1E400.");
    messages.shown.clear();
    Key(focused)->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(Focused(), Key(focused));

    TypeKey(Qt::Key_Return);
    ExpectMessages({kOutOfRange});
    EXPECT_EQ(Shown(), "1E400.");
    EXPECT_TRUE(open);
    EXPECT_EQ(Focused(), Key("="));
    EXPECT_EQ(window.State().PendingOperator(), Operation::Equals);
  }
  // And a digit key that has the focus is not pressed by Enter after a calculation.
  ClickKeys({"C", "7", "+", "2"});
  ASSERT_EQ(Focused(), Key("2"));
  TypeKey(Qt::Key_Return);
  EXPECT_EQ(Shown(), "9.");
  EXPECT_EQ(shell.mainMenuOpened, 0);
}

TEST_F(CalculatorWindowTest, CloseBoxClosesWithoutTheMainMenu) {
  form->Widget()->close();
  EXPECT_FALSE(open);
  EXPECT_EQ(shell.mainMenuOpened, 0);
}

TEST_F(CalculatorWindowTest, OkClosesAndOpensTheMainMenu) {
  ClickKey("OK");
  EXPECT_FALSE(open);
  EXPECT_EQ(shell.mainMenuOpened, 1);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CalculatorWindowTest, StateOutlivesTheWindowAndOpeningResetsTheEntry) {
  ClickKeys({"2", "+", "3", "=", "M", "*", "4"});
  ASSERT_EQ(Shown(), "4.");
  ASSERT_TRUE(IndicatorShown());
  form->Widget()->close();
  Reopen();

  EXPECT_EQ(Shown(), "0.");
  EXPECT_FALSE(IndicatorShown());
  const CalculatorState& state = window.State();
  EXPECT_EQ(state.Accumulator().Text(), "5.");
  EXPECT_EQ(state.Operand().Text(), "3.");
  EXPECT_EQ(state.CapturedReadout().Text(), "5.");
  EXPECT_EQ(state.OperandCount(), 0);
  EXPECT_EQ(state.PendingOperator(), Operation::None);
  EXPECT_EQ(state.EntryState(), Entry::Typing);

  // The new window's keys work, and the memory was cleared.
  ClickKey("MR");
  EXPECT_EQ(Shown(), "0.");
  ClickKeys({"6", "-", "1"});
  TypeKey(Qt::Key_Return);
  EXPECT_EQ(Shown(), "5.");

  ClickKey("OK");
  Reopen();
  EXPECT_EQ(Shown(), "0.");
  EXPECT_EQ(window.State().Accumulator().Text(), "5");  // the double 5 this time
}

// A number wider than the readout shows its newest digits at the right, and the label
// keeps the whole number for a screen reader. Typing it stays quick.
TEST_F(CalculatorWindowTest, TenThousandTypedDigitsStayResponsiveAndShowTheirEnd) {
  using Clock = std::chrono::steady_clock;
  const int kDigits = 10000;
  const QRect readoutPlace = Readout()->geometry();
  const auto start = Clock::now();
  for (int i = 0; i < kDigits - 10; ++i) {
    TypeCharacter(i == 0 ? '1' : '8');
    if (i % 100 == 0) QCoreApplication::processEvents();
  }
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(60));
  // At full length a key and the repaint it causes still take a moment only.
  Clock::duration slowest{};
  for (int i = 0; i < 10; ++i) {
    const auto keyStart = Clock::now();
    TypeCharacter('8');
    Readout()->repaint();
    slowest = std::max(slowest, Clock::now() - keyStart);
  }
  EXPECT_LT(slowest, std::chrono::milliseconds(500));

  const std::string shown = Shown();
  ASSERT_EQ(shown.size(), static_cast<std::size_t>(kDigits) + 1);
  EXPECT_EQ(shown.substr(0, 3), "188");
  EXPECT_EQ(shown.substr(shown.size() - 2), "8.");
  EXPECT_EQ(Readout()->geometry(), readoutPlace);
  EXPECT_EQ(AccessibleName(Readout()), shown);

  // The rightmost ink is the trailing point, low on the line, and not a cut "8"; the
  // newest digits fill the label to within a digit of its left edge, behind an ellipsis
  // clear of it.
  const QImage image = Readout()->grab().toImage();
  const QRect inner = Readout()->contentsRect();
  int rightmost = -1;
  int leftmost = -1;
  int tallest = 0;
  int rightmostHeight = 0;
  for (int x = inner.left(); x <= inner.right(); ++x) {
    int top = -1;
    int bottom = -1;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
      if (!IsInk(image.pixel(x, y))) continue;
      if (top < 0) top = y;
      bottom = y;
    }
    if (top < 0) continue;
    if (leftmost < 0) leftmost = x;
    rightmost = x;
    rightmostHeight = bottom - top + 1;
    tallest = std::max(tallest, bottom - top + 1);
  }
  ASSERT_GE(rightmost, 0) << "nothing drawn";
  EXPECT_GT(tallest, 6);
  EXPECT_LT(rightmostHeight * 2, tallest) << "the right edge cuts through a digit";
  EXPECT_LE(leftmost, inner.left() + Readout()->fontMetrics().horizontalAdvance(u'8'));
  EXPECT_GT(leftmost, inner.left());

  // Still a working calculator.
  TypeKey(Qt::Key_Return);
  ClickKey("C");
  ClickKeys({"4", "+", "4", "="});
  EXPECT_EQ(Shown(), "8.");
}

}  // namespace
