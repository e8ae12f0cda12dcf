// The calculator window through real widgets: mouse clicks on its keys, key events typed
// at whatever has the focus, the message boxes, the clipboard, closing and reopening.
// What the keys compute is the state's and is tested with it; these tests show that each
// control and character reaches its key and that the window shows what the key returns.

#include "calculator/CalculatorWindow.h"

#include "calculator/CalculatorKeypad.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/Deadline.h"
#include "support/Faces.h"
#include "support/ReadingAids.h"
#include "support/TestDoubles.h"
#include "support/Widgets.h"
#include "ui/Fonts.h"
#include "ui/Pixels.h"

namespace {

using calculator::CalculatorKey;
using calculator::CalculatorState;
using testing_support::AccessibleDescription;
using testing_support::AccessibleName;
using testing_support::Click;
using testing_support::Find;
using testing_support::ProcessDeferred;
using testing_support::ShownFace;
namespace faces = ui::faces;

struct Message {
  std::string prompt;
  ui::MessageStyle style;
  std::string title;
};

const Message kDivideByZero{"Can't divide by zero", ui::MessageStyle::Exclamation, "Calculator"};
const Message kSquareRootOfNegative{"Can't take square root of a negative number",
                                    ui::MessageStyle::Plain, "Quantora"};
const Message kOutOfRange{"Number out of range", ui::MessageStyle::Exclamation, "Calculator"};

using calculator::KeyFont;
using calculator::kKeypad;

// The object name of a key given by its caption ("pi" for the pi key).
std::string KeyName(std::string_view caption) {
  if (caption == "pi") caption = "p";
  for (const calculator::KeypadButton& k : kKeypad) {
    if (k.caption == caption) return std::string(k.name);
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
  EXPECT_EQ(w->objectName().toStdString(), window.Description().name);
  EXPECT_EQ(w->windowTitle().toStdString(), window.Description().caption);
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
  EXPECT_EQ(readout->font().family(), ShownFace(faces::kMsSansSerif, faces::kLiberationSans));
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
  EXPECT_EQ(indicator->font().family(), ShownFace(faces::kSystem, faces::kLiberationSans));
  EXPECT_TRUE(indicator->font().bold());
  EXPECT_EQ(indicator->accessibleDescription().toStdString(), "Memory indicator");

  std::vector<std::string> expectedOrder;
  for (const calculator::KeypadButton& k : kKeypad) {
    const std::string name(k.name);
    SCOPED_TRACE(name);
    expectedOrder.push_back(name);
    auto* key = Find<QPushButton>(*form, name.c_str());
    ASSERT_NE(key, nullptr);
    const std::string caption = k.font == KeyFont::Symbol
                                    ? ui::SymbolFontText(k.caption).toStdString()
                                    : std::string(k.caption);
    EXPECT_EQ(key->text().toStdString(), caption);
    EXPECT_EQ(AccessibleName(key), caption);
    EXPECT_EQ(AccessibleDescription(key), calculator::KeyDescription(k));
    EXPECT_EQ(key->geometry(), ui::TwipsToPixels(k.place));
    const QFont font = key->font();
    if (k.font == KeyFont::Symbol) {
      EXPECT_EQ(font.family(), ShownFace(faces::kSymbol, faces::kDejaVuSans));
      EXPECT_DOUBLE_EQ(font.pointSizeF(), 16.2);
    } else {
      EXPECT_EQ(font.family(), ShownFace(faces::kSystem, faces::kLiberationSans));
      EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.6);
      EXPECT_TRUE(font.bold());
      EXPECT_EQ(font.italic(), k.font == KeyFont::Italic);
    }
  }
  EXPECT_EQ(Key("pi")->text().toStdString(), "π") << "the Symbol font's p is pi";
  EXPECT_EQ(testing_support::DefaultButton(w), Key("="));

  // The first key has the focus, and Tab walks the keys in reading order.
  std::vector<std::string> order;
  QWidget* at = Focused();
  for (std::size_t i = 0; i < std::size(kKeypad) && at; ++i) {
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

// Clicks on the keys, from a cleared calculator with an empty memory, and what the window
// shows after the last of them.
struct ClickCase {
  const char* name;
  std::vector<std::string_view> clicks;
  std::string readout;
  bool indicator = false;
  std::optional<Message> message = std::nullopt;
  std::optional<std::string> clipboard = std::nullopt;  // untouched when empty
};

// Each key's click presses its own key, once: the last readout tells it from every other
// key and from a second press. The rules themselves are the state's, tested with it.
const ClickCase kClickCases[] = {
    {"Number(0)", {"5", "0"}, "50."},
    {"Number(1)", {"5", "1"}, "51."},
    {"Number(2)", {"5", "2"}, "52."},
    {"Number(3)", {"5", "3"}, "53."},
    {"Number(4)", {"5", "4"}, "54."},
    {"Number(5)", {"5", "5"}, "55."},
    {"Number(6)", {"5", "6"}, "56."},
    {"Number(7)", {"5", "7"}, "57."},
    {"Number(8)", {"5", "8"}, "58."},
    {"Number(9)", {"5", "9"}, "59."},
    {"Decimal", {"5", ".", "2"}, "5.2"},
    {"Command3 exponent", {"5", "E"}, "5E."},
    {"Cancel", {"5", "+", "3", "C", "2", "="}, "2."},
    {"CancelEntry", {"5", "+", "3", "CE", "2", "="}, "7."},
    {"Operator(0) divide", {"6", "/", "2", "="}, "3."},
    {"Operator(1) add", {"6", "+", "2", "="}, "8."},
    {"Operator(2) multiply", {"6", "*", "2", "="}, "12."},
    {"Operator(3) subtract", {"6", "-", "2", "="}, "4."},
    // A pending "=" takes the next number, where "+" would add it.
    {"Operator(4) equals", {"6", "+", "2", "=", "3", "="}, "3."},
    {"Percent", {"5", "0", "%"}, "0.5"},
    {"Command5(0) reciprocal", {"8", "1/x"}, "0.125"},
    {"Command5(1) square root", {"9", "^1/2"}, "3."},
    {"Command5(2) square", {"3", "^2"}, "9."},
    {"Command5(3) cube", {"2", "^3"}, "8."},
    {"Command5(4) change of sign", {"4", "- x"}, "-4."},
    {"Command7 pi", {"pi"}, "3.141592654"},
    // M stores where M+ would add.
    {"Command9 memory store", {"2", "M+", "C", "5", "M", "MR"}, "5.", true},
    {"Command8 memory add", {"2", "M", "C", "3", "M+", "MR"}, "5.", true},
    {"Command10 memory recall", {"5", "M", "C", "MR"}, "5.", true},
    {"Command11 memory clear", {"5", "M", "MC", "MR"}, "0.", false},
    {"Command2 copy", {"1", "2", "Copy"}, "12.", false, std::nullopt, "12"},
    // The window words each failure the key reports.
    {"the division-by-zero message", {"6", "/", "0", "="}, "6.", false, kDivideByZero},
    {"the square-root message", {"4", "- x", "^1/2"}, "-4.", false, kSquareRootOfNegative},
    {"the out-of-range message", {"1", "E", "4", "0", "0", "^2"}, "1E400.", false, kOutOfRange},
};

TEST_F(CalculatorWindowTest, EachClickedKeyPressesItsKeyOnce) {
  for (const ClickCase& c : kClickCases) {
    SCOPED_TRACE(c.name);
    ClickKeys({"C", "MC"});
    messages.shown.clear();
    clipboard.content = "untouched";
    for (const std::string_view caption : c.clicks) ClickKey(caption);
    EXPECT_EQ(Shown(), c.readout);
    EXPECT_EQ(IndicatorShown(), c.indicator);
    if (c.message) {
      ExpectMessages({*c.message});
    } else {
      ExpectMessages({});
    }
    EXPECT_EQ(clipboard.content, c.clipboard.value_or("untouched"));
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

// Every character of the keyboard map, typed at whatever has the focus; which character
// presses which key is the logic's, tested with it.
const TypedCase kTypedCases[] = {
    {"Digits", "1234567890",
     {"1.", "12.", "123.", "1234.", "12345.", "123456.", "1234567.", "12345678.", "123456789.",
      "1234567890."}},
    {"AdditionWithEnter", "2+3\r", {"2.", "2.", "3.", "5."}},
    {"MultiplicationWithTheEqualsSign", "7*6=", {"7.", "7.", "6.", "42."}},
    {"Subtraction", "9-4=", {"9.", "9.", "4.", "5."}},
    {"DivisionAndPoint", "1.5/4\r", {"1.", "1.", "1.5", "1.5", "4.", "0.375"}},
    {"OtherCharactersDoNothing", "3eEx% c", {"3.", "3.", "3.", "3.", "3.", "3.", "3."}},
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
  for (const calculator::KeypadButton& k : kKeypad) {
    if (!k.key) continue;  // OK closes the window
    SCOPED_TRACE(std::string(k.name));
    QPushButton* key = Find<QPushButton>(*form, std::string(k.name).c_str());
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
// would change the readout ("2.", "0."), close the window, or (M+) leave the number being
// typed, so that "E" would still go into it.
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
    ClickKey("E");
    EXPECT_EQ(Shown(), "1E400.") << "an operator key ended the entry";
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

// The window keeps its state for the whole run and opens it anew each time: the readout,
// the indicator and the memory start afresh, and the first operand stays (a pending "%"
// in the new window multiplies it).
TEST_F(CalculatorWindowTest, StateOutlivesTheWindowAndOpeningResetsTheEntry) {
  ClickKeys({"2", "+", "3", "=", "M", "*", "4"});
  ASSERT_EQ(Shown(), "4.");
  ASSERT_TRUE(IndicatorShown());
  form->Widget()->close();
  Reopen();

  EXPECT_EQ(Shown(), "0.");
  EXPECT_FALSE(IndicatorShown());
  ClickKey("MR");
  EXPECT_EQ(Shown(), "0.") << "the memory was emptied";
  ClickKeys({"5", "0", "%", "2"});
  TypeKey(Qt::Key_Return);
  EXPECT_EQ(Shown(), "10.") << "the first operand, 5, was kept";

  ClickKey("OK");
  Reopen();
  EXPECT_EQ(Shown(), "0.");
  EXPECT_FALSE(IndicatorShown());
}

// A number wider than the readout shows its newest digits at the right, and the label
// keeps the whole number for a screen reader.
TEST_F(CalculatorWindowTest, TenThousandTypedDigitsShowTheirEnd) {
  const int kDigits = 10000;
  const QRect readoutPlace = Readout()->geometry();
  EXPECT_TRUE(testing_support::EndsWithinHangDeadline([&] {
    for (int i = 0; i < kDigits; ++i) {
      TypeCharacter(i == 0 ? '1' : '8');
      if (i % 100 == 0) QCoreApplication::processEvents();
    }
    Readout()->repaint();
  }));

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
