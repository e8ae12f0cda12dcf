#pragma once
// The calculator's state machine, free of any toolkit. It holds the readout's text,
// whether the memory indicator "M" is visible, and the eight variables that drive
// the keys. The window forwards each click (or Press() with a CalculatorKey, or
// TypeCharacter() for a typed character), then carries out the returned KeyResult:
// first the message box, if any, then the clipboard text, if any, and only then
// does it refresh the readout and the indicator from the state. The window calls
// Open() each time it loads; a new CalculatorState is as the first opening leaves
// it. Focus, closing and the window's other duties are not handled here.
//
// No number beyond the range of a double (a typed «1E400.», an overflowing product)
// is ever written as a result, to the readout, the memory or the clipboard. The key
// shows "Number out of range" instead and keeps the readout as it was; a function
// key, "%" and MR then go on as after the square-root failure, an operator key goes
// on with the number on show as its first operand, and M+ and Copy do nothing more.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calculator/CalculatorValue.h"
#include "ui/Dialogs.h"

namespace calculator {

struct CalculatorMessage {
  std::string prompt;
  ui::MessageStyle style = ui::MessageStyle::Plain;
  std::string title;

  friend bool operator==(const CalculatorMessage&, const CalculatorMessage&) = default;
};

// What the window must do after a key, besides showing the new readout.
struct KeyResult {
  std::optional<CalculatorMessage> message;
  std::optional<std::string> clipboardText;
};

// The window's thirty-two keys, named after their controls.
enum class CalculatorKey {
  Number0, Number1, Number2, Number3, Number4, Number5, Number6, Number7, Number8, Number9,
  Decimal,      // "."
  Command3,     // "E"
  Cancel,       // "C"
  CancelEntry,  // "CE"
  Operator0,    // "/"
  Operator1,    // "+"
  Operator2,    // "*"
  Operator3,    // "-"
  Operator4,    // "=", the default button
  Percent,      // "%"
  Command5_0,   // "1/x"
  Command5_1,   // "^1/2"
  Command5_2,   // "^2"
  Command5_3,   // "^3"
  Command5_4,   // "- x"
  Command7,     // pi
  Command9,     // "M"
  Command8,     // "M+"
  Command10,    // "MR"
  Command11,    // "MC"
  Command2,     // "Copy"
  Command1,     // "OK": closing is the window's; Press() does nothing with it
};

struct CalculatorKeyControl {
  CalculatorKey key;
  std::string_view control;  // the control (array) name
  int index;                 // index within the control array, -1 for a single control
  std::string_view caption;  // "p" is shown as pi in the "Symbol" font
};

inline constexpr std::array<CalculatorKeyControl, 32> kCalculatorKeys{{
    {CalculatorKey::Number0, "Number", 0, "0"},
    {CalculatorKey::Number1, "Number", 1, "1"},
    {CalculatorKey::Number2, "Number", 2, "2"},
    {CalculatorKey::Number3, "Number", 3, "3"},
    {CalculatorKey::Number4, "Number", 4, "4"},
    {CalculatorKey::Number5, "Number", 5, "5"},
    {CalculatorKey::Number6, "Number", 6, "6"},
    {CalculatorKey::Number7, "Number", 7, "7"},
    {CalculatorKey::Number8, "Number", 8, "8"},
    {CalculatorKey::Number9, "Number", 9, "9"},
    {CalculatorKey::Decimal, "Decimal", -1, "."},
    {CalculatorKey::Command3, "Command3", -1, "E"},
    {CalculatorKey::Cancel, "Cancel", -1, "C"},
    {CalculatorKey::CancelEntry, "CancelEntry", -1, "CE"},
    {CalculatorKey::Operator0, "Operator", 0, "/"},
    {CalculatorKey::Operator1, "Operator", 1, "+"},
    {CalculatorKey::Operator2, "Operator", 2, "*"},
    {CalculatorKey::Operator3, "Operator", 3, "-"},
    {CalculatorKey::Operator4, "Operator", 4, "="},
    {CalculatorKey::Percent, "Percent", -1, "%"},
    {CalculatorKey::Command5_0, "Command5", 0, "1/x"},
    {CalculatorKey::Command5_1, "Command5", 1, "^1/2"},
    {CalculatorKey::Command5_2, "Command5", 2, "^2"},
    {CalculatorKey::Command5_3, "Command5", 3, "^3"},
    {CalculatorKey::Command5_4, "Command5", 4, "- x"},
    {CalculatorKey::Command7, "Command7", -1, "p"},
    {CalculatorKey::Command9, "Command9", -1, "M"},
    {CalculatorKey::Command8, "Command8", -1, "M+"},
    {CalculatorKey::Command10, "Command10", -1, "MR"},
    {CalculatorKey::Command11, "Command11", -1, "MC"},
    {CalculatorKey::Command2, "Command2", -1, "Copy"},
    {CalculatorKey::Command1, "command1", -1, "OK"},
}};

class CalculatorState {
 public:
  CalculatorState() = default;

  // The window's load: resets the entry, the pending operation and the memory, and
  // shows "0." with the indicator hidden. Accumulator, Operand and CapturedReadout
  // keep whatever they held.
  void Open();

  KeyResult Press(CalculatorKey key);
  // A typed character: the digits, Enter (13) and "=" press "=", and "*", "+", "-",
  // ".", "/" press their keys; any other code does nothing.
  KeyResult TypeCharacter(int code);

  KeyResult Digit(int digit);     // 0 to 9
  KeyResult Point();              // "."
  KeyResult Exponent();           // "E"
  KeyResult Cancel();             // "C"
  KeyResult CancelEntry();        // "CE"
  KeyResult OperatorKey(int k);   // 0 "/", 1 "+", 2 "*", 3 "-", 4 "="
  KeyResult Percent();            // "%"
  KeyResult Function(int k);      // 0 "1/x", 1 "^1/2", 2 "^2", 3 "^3", 4 "- x"
  KeyResult Pi();
  KeyResult MemoryClear();        // "MC"
  KeyResult MemoryStore();        // "M"
  KeyResult MemoryAdd();          // "M+"
  KeyResult MemoryRecall();       // "MR"
  KeyResult Copy();

  const std::string& Readout() const { return m_readout; }
  bool MemoryIndicatorVisible() const { return m_memoryIndicatorVisible; }

  const CalculatorValue& Accumulator() const { return m_accumulator; }
  const CalculatorValue& Operand() const { return m_operand; }
  bool FractionEntry() const { return m_fractionEntry; }
  std::int16_t OperandCount() const { return m_operandCount; }
  // "NUMS", "OPS", "Ops" or "CE".
  const std::string& EntryState() const { return m_entryState; }
  // " ", "/", "+", "*", "-", "=", "%" or "2".
  const std::string& PendingOperator() const { return m_pendingOperator; }
  const CalculatorValue& CapturedReadout() const { return m_capturedReadout; }
  // The text "0." means empty.
  const CalculatorValue& MemoryValue() const { return m_memoryValue; }

 private:
  std::optional<CalculatorMessage> ApplyPendingOperator();
  void RaiseOperandCount();
  void CompletePoint();
  std::size_t FirstPoint() const;

  std::string m_readout = "0.";
  bool m_memoryIndicatorVisible = false;

  CalculatorValue m_accumulator;
  CalculatorValue m_operand;
  bool m_fractionEntry = false;
  std::int16_t m_operandCount = 0;
  std::string m_entryState = "NUMS";
  std::string m_pendingOperator = " ";
  CalculatorValue m_capturedReadout;
  CalculatorValue m_memoryValue = CalculatorValue::OfText("0.");
};

}  // namespace calculator
