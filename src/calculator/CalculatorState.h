#pragma once
// src/calculator: the calculator. This file is its state machine, where every key's rule
// is (Press); CalculatorValue.h is the variable its steps pass numbers in, and
// CalculatorWindow.h the window, which only hands keys to the state and shows its results.
//
// The calculator's state machine, free of any toolkit. It holds the readout's text,
// whether the memory indicator "M" is visible, and the eight variables that drive
// the keys. The window passes each key to Press() (a typed character first goes
// through KeyOfCharacter()), then carries out the returned KeyResult: first the
// message, if any, then the clipboard text, if any, and only then does it refresh
// the readout and the indicator from the state. The window calls Open() each time it
// loads; a new CalculatorState is as the first opening leaves it. Focus, closing, the
// OK key and the window's other duties are not handled here. The eight variables are
// private: what they hold shows only in what the next keys do to the readout.
//
// No number beyond the range of a double (a typed «1E400.», an overflowing product)
// is ever written as a result, to the readout, the memory or the clipboard. The key
// reports OutOfRange instead and keeps the readout as it was; a function key, "%" and
// MR then go on as after the square-root failure, an operator key goes on with the
// number on show as its first operand, and M+ and Copy do nothing more.

#include <cstdint>
#include <optional>
#include <string>

#include "calculator/CalculatorValue.h"

namespace calculator {

// The keys that act on the state, by meaning. The window's OK key closes the window
// and is none of these.
enum class CalculatorKey {
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Point,
  Exponent,
  Clear,
  ClearEntry,
  Divide,
  Add,
  Multiply,
  Subtract,  // also the exponent's minus sign
  Equals,
  Percent,
  Reciprocal,
  SquareRoot,
  Square,
  Cube,
  ChangeSign,
  Pi,
  MemoryStore,
  MemoryAdd,
  MemoryRecall,
  MemoryClear,
  Copy,
};
inline constexpr int kCalculatorKeyCount = static_cast<int>(CalculatorKey::Copy) + 1;

// The key a typed character presses: the digits, ".", "*", "+", "-", "/", and both "="
// and Enter (carriage return) for Equals. Any other character presses none.
std::optional<CalculatorKey> KeyOfCharacter(int code);

// The failures a key reports; the window decides how each is worded and shown.
enum class CalculatorMessage {
  DivideByZero,          // "/" by an operand that reads as 0, or "1/x" of 0
  SquareRootOfNegative,
  OutOfRange,            // a number beyond the range of a double
};

// What the window must do after a key, besides showing the new readout.
struct KeyResult {
  std::optional<CalculatorMessage> message;
  std::optional<std::string> clipboardText;
};

class CalculatorState {
 public:
  CalculatorState() = default;

  // The window's load: resets the entry, the pending operation and the memory, and
  // shows "0." with the indicator hidden. Accumulator, Operand and CapturedReadout
  // keep whatever they held.
  void Open();

  // A value outside the enumeration does nothing.
  KeyResult Press(CalculatorKey key);

  const std::string& Readout() const { return m_readout; }
  bool MemoryIndicatorVisible() const { return m_memoryIndicatorVisible; }

 private:
  // Where number entry stands, which decides what the next digit, "." and "E" do.
  enum class Entry {
    Typing,          // a number is being typed; also after opening, "C" and "."
    AfterOperator,   // an operator key was pressed
    AfterFunction,   // "%", a function key, pi or MR replaced the readout
    AfterClearEntry,
  };

  // The operation that the next complete operand is applied with.
  enum class Operation {
    None,  // nothing pending: after opening and "C"
    Divide,
    Add,
    Multiply,
    Subtract,
    Equals,    // takes the next operand as the result
    Percent,   // multiplies, like Multiply
    Recalled,  // after pi or MR; takes the next operand, like None
  };

  void Digit(int digit);
  void Point();
  void Exponent();
  void Clear();
  void ClearEntry();
  KeyResult OperatorKey(CalculatorKey key);
  KeyResult Percent();
  KeyResult Function(CalculatorKey key);
  void Pi();
  void MemoryClear();
  void MemoryStore();
  KeyResult MemoryAdd();
  KeyResult MemoryRecall();
  KeyResult Copy() const;

  std::optional<CalculatorMessage> ApplyPendingOperator();
  // The readout becomes the calculation's one operand, with `next` pending: what "%", pi
  // and MR leave.
  void BecomeSingleOperand(Operation next);
  void RaiseOperandCount();
  void CompletePoint();
  std::size_t FirstPoint() const;

  std::string m_readout = "0.";
  bool m_memoryIndicatorVisible = false;

  CalculatorValue m_accumulator;
  CalculatorValue m_operand;
  bool m_fractionEntry = false;
  std::int16_t m_operandCount = 0;
  Entry m_entryState = Entry::Typing;
  Operation m_pendingOperator = Operation::None;
  CalculatorValue m_capturedReadout;
  CalculatorValue m_memoryValue = CalculatorValue::OfText("0.");  // the text "0." means empty
};

}  // namespace calculator
