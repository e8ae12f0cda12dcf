// The calculator's rules, each as what the user sees after a sequence of keys: the
// readout, the message, the clipboard text and the memory indicator.

#include "calculator/CalculatorState.h"

#include "calculator/CalculatorKeypad.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "support/Deadline.h"

namespace calculator {

void PrintTo(const CalculatorValue& value, std::ostream* os) {
  static constexpr const char* kKinds[] = {"nothing", "integer", "double", "text"};
  *os << kKinds[static_cast<int>(value.Holds())] << " \"" << value.Text() << "\"";
}

void PrintTo(CalculatorMessage message, std::ostream* os) {
  static constexpr const char* kNames[] = {"DivideByZero", "SquareRootOfNegative",
                                           "OutOfRange"};
  *os << kNames[static_cast<int>(message)];
}

namespace {

constexpr CalculatorMessage kDivideByZero = CalculatorMessage::DivideByZero;
constexpr CalculatorMessage kSquareRootOfNegative = CalculatorMessage::SquareRootOfNegative;
constexpr CalculatorMessage kOutOfRange = CalculatorMessage::OutOfRange;

// A typed character, through the keyboard map as the window uses it.
KeyResult Type(CalculatorState& state, int code) {
  const std::optional<CalculatorKey> key = KeyOfCharacter(code);
  return key ? state.Press(*key) : KeyResult{};
}

// One key and what follows it. A key is a button caption ("pi" for the pi key), "open"
// for the window's load, or "type X" for a typed character: "type 2", "type Enter",
// "type #27" (by code).
struct Step {
  std::string key;
  std::string readout;
  std::optional<CalculatorMessage> message = std::nullopt;  // none expected when empty
  std::optional<std::string> clipboard = std::nullopt;      // none expected when empty
  std::optional<bool> indicator = std::nullopt;              // not checked when empty
};

// A key sequence from the window's opening, and what the user sees after each key.
struct Case {
  std::string name;
  std::vector<Step> steps;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

KeyResult PressKey(CalculatorState& state, std::string_view key) {
  if (key == "open") {
    state.Open();
    return {};
  }
  if (key.starts_with("type ")) {
    const std::string_view typed = key.substr(5);
    if (typed == "Enter") return Type(state, 13);
    if (typed.size() > 1 && typed[0] == '#') {
      return Type(state, std::stoi(std::string(typed.substr(1))));
    }
    if (typed.size() == 1) return Type(state, static_cast<unsigned char>(typed[0]));
    ADD_FAILURE() << "bad typed key " << key;
    return {};
  }
  // The keys by their buttons' captions.
  const std::string_view caption = key == "pi" ? "p" : std::string_view(key);
  for (const KeypadButton& button : kKeypad) {
    if (button.caption == caption && button.key) return state.Press(*button.key);
  }
  ADD_FAILURE() << "no key " << key;
  return {};
}

// Presses each step's key and compares the readout, the message, the clipboard text and
// (where the step gives it) the memory indicator with what the step expects.
void RunSteps(CalculatorState& state, const std::vector<Step>& steps) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    SCOPED_TRACE("key " + std::to_string(i + 1) + " \"" + step.key + "\"");
    const KeyResult result = PressKey(state, step.key);
    EXPECT_EQ(state.Readout(), step.readout);
    EXPECT_EQ(result.message, step.message);
    EXPECT_EQ(result.clipboardText, step.clipboard);
    if (step.indicator) {
      EXPECT_EQ(state.MemoryIndicatorVisible(), *step.indicator);
    }
  }
}

class CalculatorSequenceTest : public testing::TestWithParam<Case> {};

TEST_P(CalculatorSequenceTest, ShowsEachReadout) {
  CalculatorState state;
  state.Open();
  RunSteps(state, GetParam().steps);
}

// What a key leaves behind (a pending operation, a first operand, the place of the next
// digit) is seen in what the keys after it show.
const Case kCases[] = {
    // Number entry.
    {"OpeningShowsZeroWithoutIndicator", {{"open", "0.", {}, {}, false}}},
    {"LeadingZerosLeaveZeroOnShow", {{"0", "0."}, {"0", "0."}, {"7", "7."}}},
    {"PointSwitchesToAppending",
     {{"1", "1."}, {"2", "12."}, {".", "12."}, {"3", "12.3"}, {".", "12.3"}, {"4", "12.34"}}},
    {"PointRightAfterOpening", {{".", "0."}, {"5", "0.5"}}},
    {"ExponentInFractionEntryIsAppended",
     {{"1", "1."}, {".", "1."}, {"5", "1.5"}, {"E", "1.5E"}, {"3", "1.5E3"}}},
    {"ExponentInWholeNumberEntryGoesBeforePoint",
     {{"1", "1."}, {"2", "12."}, {"E", "12E."}, {"3", "12E3."}}},
    {"ExponentRightAfterOpening", {{"E", "0E."}, {"5", "0E5."}}},
    {"ExponentIsNotCheckedForForm",
     {{"1", "1."}, {"2", "12."}, {"E", "12E."}, {"E", "12EE."}, {".", "12EE."}, {"3", "12EE.3"}}},
    {"AfterOperatorExponentDoesNothingAndPointStartsNumber",
     {{"5", "5."}, {"+", "5."}, {"E", "5."}, {".", "0."}, {"3", "0.3"}}},
    {"AfterOperatorDigitStartsNumber", {{"5", "5."}, {"+", "5."}, {"7", "7."}, {"2", "72."}}},
    {"CancelKeepsMemoryAndIndicator",
     {{"5", "5."}, {"M", "5.", {}, {}, true}, {"C", "0.", {}, {}, true}, {"MR", "5."}}},
    {"CancelClearsCalculation",
     {{"2", "2."}, {"+", "2."}, {"3", "3."}, {"C", "0."}, {"4", "4."}, {"=", "4."}}},
    // After "C" the number is typed anew in whole-number entry ("E" goes before the
    // point), and as the first operand ("-" after "E" is its exponent's sign).
    {"CancelStartsANewCalculation",
     {{"1", "1."}, {".", "1."}, {"5", "1.5"}, {"+", "1.5"}, {"C", "0."}, {"E", "0E."},
      {"-", "0E-."}}},
    // The pending "%" multiplies the first operand, which "C" set to 0.
    {"CancelZeroesTheFirstOperand",
     {{"2", "2."}, {"+", "2."}, {"3", "3."}, {"=", "5."}, {"C", "0."}, {"5", "5."}, {"0", "50."},
      {"%", "0.5"}, {"2", "2."}, {"=", "0."}}},
    // With nothing pending, the number typed over the square becomes the result.
    {"CancelDropsThePendingOperation",
     {{"2", "2."}, {"*", "2."}, {"C", "0."}, {"4", "4."}, {"^2", "16."}, {"3", "3."},
      {"=", "3."}}},
    {"CancelEntryKeepsPendingOperation",
     {{"2", "2."}, {"+", "2."}, {"3", "3."}, {"CE", "0."}, {"4", "4."}, {"=", "6."}}},

    // Operations.
    {"Addition", {{"2", "2."}, {"+", "2."}, {"3", "3."}, {"=", "5."}}},
    {"ChainedAddition",
     {{"2", "2."}, {"+", "2."}, {"3", "3."}, {"+", "5."}, {"4", "4."}, {"=", "9."}}},
    {"EqualsAloneMakesTheNumberTheFirstOperand",
     {{"5", "5."}, {"=", "5."}, {"*", "5."}, {"3", "3."}, {"=", "15."}}},
    {"SecondEqualsLeavesResult",
     {{"7", "7."}, {"+", "7."}, {"2", "2."}, {"=", "9."}, {"=", "9."}}},
    {"PendingEqualsTakesNewNumber",
     {{"7", "7."}, {"+", "7."}, {"2", "2."}, {"=", "9."}, {"5", "5."}, {"=", "5."}}},
    {"PendingEqualsTakesTheTypedTextUnchanged",
     {{"7", "7."}, {"+", "7."}, {"2", "2."}, {"=", "9."}, {"1", "1."}, {"2", "12."},
      {"E", "12E."}, {"=", "12E."}}},
    {"EqualsWithoutSecondNumberReplacesOperator",
     {{"3", "3."}, {"*", "3."}, {"=", "3."}, {"4", "4."}, {"=", "4."}}},
    {"ResultWithPointGainsNoPoint",
     {{"1", "1."}, {"0", "10."}, {"/", "10."}, {"4", "4."}, {"=", "2.5"}}},
    {"Subtraction", {{"3", "3."}, {"-", "3."}, {"8", "8."}, {"=", "-5."}}},
    {"ExponentSignInFirstOperand",
     {{"1", "1."}, {"2", "12."}, {"E", "12E."}, {"-", "12E-."}, {"3", "12E-3."}, {"=", "12E-3."},
      {"Copy", "12E-3.", {}, "0.012"}, {"*", "12E-3."}, {"2", "2."}, {"=", "0.024"}}},
    // The sign leaves the number being typed: the next digit goes before the point, and
    // a second "E" and "-" give the exponent a second sign.
    {"ExponentSignKeepsTheNumberBeingTyped",
     {{"1", "1."}, {"E", "1E."}, {"-", "1E-."}, {"3", "1E-3."}}},
    {"ExponentSignLeavesTheFirstOperandUncounted",
     {{"1", "1."}, {"E", "1E."}, {"-", "1E-."}, {"E", "1E-E."}, {"-", "1E-E-."}}},
    {"MinusAfterExponentInSecondOperandSubtracts",
     {{"5", "5."}, {"+", "5."}, {"1", "1."}, {"2", "12."}, {"E", "12E."}, {"-", "17."},
      {"2", "2."}, {"=", "15."}}},
    {"MinusAfterExponentInFractionEntrySubtracts",
     {{"1", "1."}, {".", "1."}, {"5", "1.5"}, {"E", "1.5E"}, {"-", "1.5E"}, {"2", "2."},
      {"=", "-0.5"}}},
    // After the message "=" goes on as an operator key: "E" does nothing, and the pending
    // "=" takes the next number.
    {"DivisionByZero",
     {{"6", "6."}, {"/", "6."}, {"0", "0."}, {"=", "6.", kDivideByZero}, {"E", "6."},
      {"5", "5."}, {"=", "5."}}},
    {"DivisionByZeroGoesOnWithKeyPressed",
     {{"6", "6."}, {"/", "6."}, {"0", "0."}, {"+", "6.", kDivideByZero}, {"1", "1."},
      {"=", "7."}}},
    {"ZeroTestReadsOperandText",
     {{"5", "5."}, {"/", "5."}, {"0", "0."}, {"E", "0E."}, {"5", "0E5."},
      {"=", "5.", kDivideByZero}}},
    {"SquareRoot", {{"9", "9."}, {"^1/2", "3."}}},
    {"SquareRootOfAFractionAndOfZero",
     {{".", "0."}, {"2", "0.2"}, {"5", "0.25"}, {"^1/2", "0.5"}, {"C", "0."}, {"^1/2", "0."}}},
    {"SquareRootOfNegative",
     {{"4", "4."}, {"- x", "-4."}, {"^1/2", "-4.", kSquareRootOfNegative}, {"+", "-4."},
      {"1", "1."}, {"=", "-3."}}},
    {"SquareAndCube", {{"3", "3."}, {"^2", "9."}, {"C", "0."}, {"2", "2."}, {"^3", "8."}}},
    {"Reciprocal", {{"8", "8."}, {"1/x", "0.125"}}},
    {"ReciprocalOfACubeShowsFifteenDigits",
     {{"3", "3."}, {"^3", "27."}, {"1/x", "0.037037037037037"}}},
    {"Percent", {{"5", "5."}, {"0", "50."}, {"%", "0.5"}, {"E", "0.5"}}},
    {"PendingPercentMultipliesAccumulator",
     {{"2", "2."}, {"+", "2."}, {"3", "3."}, {"=", "5."}, {"5", "5."}, {"0", "50."},
      {"%", "0.5"}, {"2", "2."}, {"0", "20."}, {"0", "200."}, {"=", "1000."}}},
    {"PiDropsPendingOperation",
     {{"5", "5."}, {"+", "5."}, {"pi", "3.141592654"}, {"=", "3.141592654"}}},
    {"NumberTypedOverPiIsTakenAsIt",
     {{"5", "5."}, {"+", "5."}, {"pi", "3.141592654"}, {"7", "7."}, {"=", "7."}}},
    {"PiAsFirstOperand",
     {{"pi", "3.141592654"}, {"+", "3.141592654"}, {"1", "1."}, {"=", "4.141592654"}}},
    {"FunctionOnSecondOperand",
     {{"5", "5."}, {"+", "5."}, {"9", "9."}, {"^1/2", "3."}, {"=", "8."}}},
    {"FunctionRightAfterOperator",
     {{"5", "5."}, {"+", "5."}, {"^1/2", "2.23606797749979"}, {"=", "7.23606797749979"}}},
    // After "CE" nothing has been typed, so "=" takes "0." as a new first operand.
    {"EqualsAfterCancelEntryStartsNewCalculation",
     {{"2", "2."}, {"+", "2."}, {"3", "3."}, {"CE", "0."}, {"=", "0."}, {"+", "0."},
      {"4", "4."}, {"=", "4."}}},

    // Memory and clipboard.
    {"MemoryAddTwiceAndRecall",
     {{"5", "5.", {}, {}, false}, {"M+", "5.", {}, {}, true}, {"M+", "5.", {}, {}, true},
      {"MR", "10."}}},
    {"MemoryStoreKeepsTyping",
     {{"5", "5."}, {"M", "5.", {}, {}, true}, {"3", "53."}, {"MR", "5."}}},
    {"MemoryAddToStoredText",
     {{"5", "5."}, {"M", "5."}, {"C", "0."}, {"3", "3."}, {"M+", "3."}, {"MR", "8."}}},
    // The stored text "0." is the empty memory's, so M+ replaces it.
    {"StoredZeroCountsAsEmpty",
     {{"0", "0.", {}, {}, false}, {"M", "0.", {}, {}, true}, {"7", "7."},
      {"M+", "7.", {}, {}, true}, {"MR", "7."}}},
    {"EmptyMemoryRecallsZero", {{"7", "7."}, {"MR", "0."}}},
    {"RecalledNumberIsTheFirstOperand",
     {{"5", "5."}, {"M", "5."}, {"C", "0."}, {"MR", "5."}, {"+", "5."}, {"2", "2."},
      {"=", "7."}}},
    {"RecallDropsPendingOperation",
     {{"7", "7."}, {"+", "7."}, {"MR", "0."}, {"3", "3."}, {"=", "3."}}},
    {"MemoryClearEmptiesAndHides",
     {{"5", "5."}, {"M+", "5.", {}, {}, true}, {"MC", "5.", {}, {}, false}, {"MR", "0."}}},
    {"CopyPutsGeneralText",
     {{"2", "2."}, {"+", "2."}, {"3", "3."}, {"=", "5."}, {"Copy", "5.", {}, "5"}}},
    {"CopyChangesNothing",
     {{"1", "1."}, {".", "1."}, {"Copy", "1.", {}, "1"}, {"5", "1.5"}}},

    // Mended counting of operands.
    {"FunctionTwiceOnFirstOperand",
     {{"1", "1."}, {"6", "16."}, {"^1/2", "4."}, {"^1/2", "2."}, {"=", "2."}}},
    {"FunctionTwiceOnSecondOperand",
     {{"2", "2."}, {"+", "2."}, {"3", "3."}, {"^2", "9."}, {"^2", "81."}, {"=", "83."},
      {"+", "83."}, {"1", "1."}, {"=", "84."}}},
    // A function key right after "%" works on the operand "%" counted: its result is
    // the first operand, which "=" takes, and the pending "%" multiplies nothing.
    {"FunctionAfterPercentMakesTheFirstOperand",
     {{"2", "2."}, {"+", "2."}, {"3", "3."}, {"=", "5."}, {"5", "5."}, {"0", "50."},
      {"%", "0.5"}, {"^2", "0.25"}, {"=", "0.25"}}},
    {"NumberTypedAfterPiIsTaken",
     {{"pi", "3.141592654"}, {"7", "7."}, {"+", "7."}, {"1", "1."}, {"=", "8."}}},
    {"NumberTypedAfterFunctionOnFirstOperandIsTaken",
     {{"4", "4."}, {"^2", "16."}, {"7", "7."}, {"*", "7."}, {"2", "2."}, {"=", "14."}}},
    {"MinusAfterExponentOnceEnteredSubtracts",
     {{"5", "5."}, {"E", "5E."}, {"=", "5E."}, {"-", "5E."}, {"2", "2."}, {"=", "3."}}},

    // Results that cannot be shown.
    {"ReciprocalOfZero", {{"1/x", "0.", kDivideByZero}, {"E", "0."}}},
    {"ReciprocalOfZeroSecondOperand",
     {{"5", "5."}, {"+", "5."}, {"0", "0."}, {"1/x", "0.", kDivideByZero}, {"=", "5."}}},
    {"CubeOverflow",
     {{"9", "9."}, {"E", "9E."}, {"3", "9E3."}, {"0", "9E30."}, {"0", "9E300."},
      {"^3", "9E300.", kOutOfRange}, {"^2", "9E300.", kOutOfRange}, {"=", "9E300."},
      {"/", "9E300."}, {"3", "3."}, {"=", "3E+300."}}},
    {"ProductOverflowKeepsNumberOnShow",
     {{"1", "1."}, {"E", "1E."}, {"2", "1E2."}, {"0", "1E20."}, {"0", "1E200."}, {"*", "1E200."},
      {"3", "3."}, {"E", "3E."}, {"2", "3E2."}, {"0", "3E20."}, {"0", "3E200."},
      {"=", "3E200.", kOutOfRange}, {"/", "3E200."}, {"2", "2."}, {"=", "1.5E+200"}}},
    // The pending "%" multiplies the first operand, which is now the number on show.
    {"AfterAnOverflowTheNumberOnShowIsTheFirstOperand",
     {{"1", "1."}, {"E", "1E."}, {"2", "1E2."}, {"0", "1E20."}, {"0", "1E200."}, {"*", "1E200."},
      {"3", "3."}, {"E", "3E."}, {"2", "3E2."}, {"0", "3E20."}, {"0", "3E200."},
      {"=", "3E200.", kOutOfRange}, {"%", "3E+198."}, {"2", "2."}, {"=", "6E+200."}}},
    {"SumOverflow",
     {{"1", "1."}, {"E", "1E."}, {"3", "1E3."}, {"0", "1E30."}, {"8", "1E308."},
      {"+", "1E308."}, {"- x", "-1E+308."}, {"- x", "1E+308."}, {"=", "1E+308.", kOutOfRange}}},
    {"TypedNumberBeyondRange",
     {{"1", "1."}, {"E", "1E."}, {"4", "1E4."}, {"0", "1E40."}, {"0", "1E400."},
      {"+", "1E400.", kOutOfRange}, {"1", "1."}, {"=", "1.", kOutOfRange}, {"+", "1."},
      {"2", "2."}, {"=", "3."}}},
    {"TypedNumberBeyondRangeTakenByEquals",
     {{"5", "5."}, {"=", "5."}, {"1", "1."}, {"E", "1E."}, {"4", "1E4."}, {"0", "1E40."},
      {"0", "1E400."}, {"=", "1E400.", kOutOfRange}}},
    // M+ stores nothing, so MR recalls the empty memory.
    {"ReadoutBeyondRangeForOtherKeys",
     {{"1", "1."}, {"E", "1E."}, {"4", "1E4."}, {"0", "1E40."}, {"0", "1E400."},
      {"1/x", "1E400.", kOutOfRange}, {"^2", "1E400.", kOutOfRange},
      {"- x", "1E400.", kOutOfRange}, {"Copy", "1E400.", kOutOfRange},
      {"M+", "1E400.", kOutOfRange, {}, false}, {"%", "1E400.", kOutOfRange}, {"MR", "0."}}},
    {"MemoryAddOverflow",
     {{"1", "1."}, {"E", "1E."}, {"3", "1E3."}, {"0", "1E30."}, {"8", "1E308."},
      {"M+", "1E308.", {}, {}, true}, {"M+", "1E308.", kOutOfRange, {}, true},
      {"MR", "1E+308."}}},
    {"RecallOfStoredTextBeyondRange",
     {{"1", "1."}, {"E", "1E."}, {"4", "1E4."}, {"0", "1E40."}, {"0", "1E400."}, {"M", "1E400."},
      {"C", "0."}, {"MR", "0.", kOutOfRange}, {"M+", "0.", kOutOfRange}}},

    // The keyboard.
    {"TypedSumWithEnter",
     {{"type 2", "2."}, {"type +", "2."}, {"type 3", "3."}, {"type Enter", "5."}}},
    {"TypedLowercaseEDoesNothing", {{"type 1", "1."}, {"type 2", "12."}, {"type e", "12."}}},
    {"TypedOperators",
     {{"type 8", "8."}, {"type *", "8."}, {"type 6", "6."}, {"type -", "48."}, {"type 8", "8."},
      {"type /", "40."}, {"type 4", "4."}, {"type =", "10."}}},
    {"TypedPoint", {{"type 1", "1."}, {"type .", "1."}, {"type 5", "1.5"}}},
    {"TypedMinusIsExponentSign",
     {{"type 1", "1."}, {"type 2", "12."}, {"E", "12E."}, {"type -", "12E-."}, {"type 3", "12E-3."},
      {"type Enter", "12E-3."}}},
    // The pending "+" is still there for the 3 typed after them.
    {"OtherTypedCharactersDoNothing",
     {{"5", "5."}, {"+", "5."}, {"type E", "5."}, {"type %", "5."}, {"type #27", "5."},
      {"type #8", "5."}, {"type #10", "5."}, {"type #0", "5."}, {"type #-1", "5."},
      {"type #1000", "5."}, {"type #304", "5."}, {"type c", "5."}, {"3", "3."}, {"=", "8."}}},

    // The state outlives the window: each opening resets the entry, the pending
    // operation and the memory, and keeps the first operand.
    {"OpeningAgainStartsANewEntryAndEmptiesTheMemory",
     {{"1", "1."}, {".", "1."}, {"5", "1.5"}, {"M", "1.5", {}, {}, true}, {"+", "1.5"},
      {"open", "0.", {}, {}, false}, {"E", "0E."}, {"-", "0E-."}, {"MR", "0."}}},
    {"OpeningAgainDropsThePendingOperation",
     {{"2", "2."}, {"*", "2."}, {"open", "0."}, {"4", "4."}, {"^2", "16."}, {"3", "3."},
      {"=", "3."}}},
    {"OpeningAgainKeepsTheFirstOperand",
     {{"2", "2."}, {"+", "2."}, {"3", "3."}, {"=", "5."}, {"open", "0."}, {"5", "5."},
      {"0", "50."}, {"%", "0.5"}, {"2", "2."}, {"=", "10."}}},
};

INSTANTIATE_TEST_SUITE_P(Keys, CalculatorSequenceTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& row) { return row.param.name; });

TEST(CalculatorValueTest, TextAndNumberOfEachKind) {
  EXPECT_EQ(CalculatorValue().Text(), "");
  EXPECT_EQ(CalculatorValue().Number(), 0);
  EXPECT_EQ(CalculatorValue::OfInteger(0).Text(), "0");
  EXPECT_EQ(CalculatorValue::OfInteger(-32768).Text(), "-32768");
  EXPECT_EQ(CalculatorValue::OfInteger(-32768).Number(), -32768);
  EXPECT_EQ(CalculatorValue::OfDouble(63360).Text(), "63360");
  EXPECT_EQ(CalculatorValue::OfDouble(0.1 + 0.2).Text(), "0.3");
  // The number goes through the text, so a double is cut to 15 significant digits.
  EXPECT_EQ(CalculatorValue::OfDouble(0.1 + 0.2).Number(), 0.3);
  EXPECT_EQ(CalculatorValue::OfText("12E-3.").Text(), "12E-3.");
  EXPECT_EQ(CalculatorValue::OfText("12E-3.").Number(), 0.012);
  EXPECT_EQ(CalculatorValue::OfText("abc").Number(), 0);
  EXPECT_NE(CalculatorValue::OfText("5"), CalculatorValue::OfDouble(5));
}

// Every character code, the ones a keyboard never types included.
TEST(CalculatorKeysTest, TypedCharactersPressTheirKeysAndNoOthers) {
  struct Typed {
    int code;
    CalculatorKey key;
  };
  constexpr Typed kTyped[] = {
      {'0', CalculatorKey::Digit0}, {'1', CalculatorKey::Digit1}, {'2', CalculatorKey::Digit2},
      {'3', CalculatorKey::Digit3}, {'4', CalculatorKey::Digit4}, {'5', CalculatorKey::Digit5},
      {'6', CalculatorKey::Digit6}, {'7', CalculatorKey::Digit7}, {'8', CalculatorKey::Digit8},
      {'9', CalculatorKey::Digit9}, {'\r', CalculatorKey::Equals}, {'=', CalculatorKey::Equals},
      {'*', CalculatorKey::Multiply}, {'+', CalculatorKey::Add}, {'-', CalculatorKey::Subtract},
      {'.', CalculatorKey::Point},   {'/', CalculatorKey::Divide},
  };
  const auto expected = [&](int code) -> std::optional<CalculatorKey> {
    for (const Typed& t : kTyped)
      if (t.code == code) return t.key;
    return std::nullopt;
  };
  for (int code = -300; code <= 70000; ++code) {
    ASSERT_EQ(KeyOfCharacter(code), expected(code)) << "code " << code;
  }
}

TEST(CalculatorStateTest, KeysOutsideTheEnumerationDoNothing) {
  CalculatorState state;
  state.Open();
  RunSteps(state, {{"1", "1."}, {"+", "1."}, {"2", "2."}, {"M", "2.", {}, {}, true}});
  for (const int value : {kCalculatorKeyCount, kCalculatorKeyCount + 1, 99, -1}) {
    SCOPED_TRACE(value);
    const KeyResult result = state.Press(static_cast<CalculatorKey>(value));
    EXPECT_FALSE(result.message);
    EXPECT_FALSE(result.clipboardText);
    EXPECT_EQ(state.Readout(), "2.");
    EXPECT_TRUE(state.MemoryIndicatorVisible());
  }
  // The 2 is still being typed, the "+" still pending and the memory still holds 2.
  RunSteps(state, {{"3", "23."}, {"=", "24."}, {"MR", "2."}});
}

// Before the window first opens it, the state is as an opening leaves it: a first operand
// in whole-number entry ("-" after "E" is its sign), an empty memory, and 0 as the first
// operand that a pending "%" multiplies.
TEST(CalculatorStateTest, NewStateIsAsAfterOpening) {
  CalculatorState state;
  EXPECT_EQ(state.Readout(), "0.");
  EXPECT_FALSE(state.MemoryIndicatorVisible());
  RunSteps(state, {{"E", "0E."}, {"-", "0E-."}, {"MR", "0."}, {"5", "5."}, {"0", "50."},
                   {"%", "0.5"}, {"2", "2."}, {"=", "0."}});
}

// A number typed over a function key's result on the second operand replaces that result;
// it is not a third operand, and operator keys go on computing however often it happens.
TEST(CalculatorStateTest, ANumberTypedOverAFunctionResultReplacesTheSecondOperand) {
  CalculatorState state;
  state.Open();
  RunSteps(state,
           {{"2", "2."}, {"+", "2."}, {"3", "3."}, {"^2", "9."}, {"5", "5."}, {"=", "7."}});
  long long expected = 7;
  for (int i = 0; i < 40000; ++i) {
    for (const CalculatorKey key : {CalculatorKey::Add, CalculatorKey::Digit3,
                                    CalculatorKey::Square, CalculatorKey::Digit5,
                                    CalculatorKey::Equals})
      state.Press(key);
    expected += 5;
    ASSERT_EQ(state.Readout(), std::to_string(expected) + ".") << "round " << i + 1;
  }
  RunSteps(state, {{"2", "2."}, {"+", "2."}, {"3", "3."}, {"=", "5."}});
}

// A hundred thousand digits, in whole-number entry and in fraction entry, each in its
// place, without a hang.
TEST(CalculatorStateTest, LongEntriesKeepEveryDigit) {
  constexpr int kDigits = 100000;
  CalculatorState state;
  state.Open();
  EXPECT_TRUE(testing_support::EndsWithinHangDeadline([&] {
    state.Press(CalculatorKey::Digit1);
    for (int i = 1; i < kDigits; ++i) state.Press(CalculatorKey::Digit0);
    ASSERT_EQ(state.Readout().size(), kDigits + 1u);
    EXPECT_EQ(state.Readout().front(), '1');
    EXPECT_EQ(state.Readout().find('.'), static_cast<std::size_t>(kDigits));
    // 1E99999 is far beyond a double.
    EXPECT_EQ(state.Press(CalculatorKey::Add).message, kOutOfRange);
    EXPECT_EQ(state.Readout().size(), kDigits + 1u);

    state.Press(CalculatorKey::Point);
    for (int i = 0; i < kDigits; ++i) state.Press(CalculatorKey::Digit7);
    EXPECT_EQ(state.Readout().size(), kDigits + 2u);
    EXPECT_EQ(state.Readout().substr(0, 4), "0.77");
    const KeyResult copied = state.Press(CalculatorKey::Copy);
    EXPECT_EQ(copied.clipboardText, "0.777777777777778");
  }));
}

TEST(CalculatorStateTest, MillionRandomKeysKeepAPointInTheReadout) {
  std::mt19937 random(20240605);
  CalculatorState state;
  state.Open();
  int divideByZero = 0, squareRoot = 0, outOfRange = 0, copies = 0;
  for (int i = 0; i < 1'000'000; ++i) {
    const unsigned pick = random() % 40;
    KeyResult result;
    if (pick < kCalculatorKeyCount) {
      result = state.Press(static_cast<CalculatorKey>(pick));
    } else if (pick < 39) {
      result = Type(state, static_cast<int>(random() % 128));
    } else {
      state.Open();
    }
    const std::string& readout = state.Readout();
    ASSERT_NE(readout.find('.'), std::string::npos) << "after key " << i;
    ASSERT_EQ(readout.find("Overflow"), std::string::npos) << readout;
    ASSERT_EQ(readout.find("Undefined"), std::string::npos) << readout;
    if (result.clipboardText) {
      ++copies;
      ASSERT_FALSE(result.clipboardText->empty());
      ASSERT_EQ(result.clipboardText->find("Overflow"), std::string::npos);
      ASSERT_EQ(result.clipboardText->find("Undefined"), std::string::npos);
    }
    if (result.message) {
      if (*result.message == kDivideByZero) {
        ++divideByZero;
      } else if (*result.message == kSquareRootOfNegative) {
        ++squareRoot;
      } else {
        ASSERT_EQ(*result.message, kOutOfRange);
        ++outOfRange;
      }
    }
  }
  // The walk reached every failure, so the checks above saw them.
  EXPECT_GT(divideByZero, 0);
  EXPECT_GT(squareRoot, 0);
  EXPECT_GT(outOfRange, 0);
  EXPECT_GT(copies, 0);
}

}  // namespace
}  // namespace calculator
