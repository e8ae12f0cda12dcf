#include "calculator/CalculatorState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numbers/NumericText.h"

namespace calculator {
namespace {

constexpr std::string_view kTyping = "NUMS";          // a number is being typed
constexpr std::string_view kAfterOperator = "OPS";    // an operator key was pressed
constexpr std::string_view kAfterFunction = "Ops";    // "%", a function key, pi or MR
constexpr std::string_view kAfterCancelEntry = "CE";
constexpr std::string_view kEmptyMemory = "0.";

constexpr std::string_view kOperatorCaptions[] = {"/", "+", "*", "-", "="};

CalculatorMessage DivideByZero() {
  return {"Can't divide by zero", ui::MessageStyle::Exclamation, "Calculator"};
}

CalculatorMessage SquareRootOfNegative() {
  return {"Can't take square root of a negative number", ui::MessageStyle::Plain,
          std::string(ui::kProgramTitle)};
}

CalculatorMessage OutOfRange() {
  return {"Number out of range", ui::MessageStyle::Exclamation, "Calculator"};
}

KeyResult WithMessage(CalculatorMessage message) {
  KeyResult result;
  result.message = std::move(message);
  return result;
}

}  // namespace

void CalculatorState::Open() {
  m_fractionEntry = false;
  m_operandCount = 0;
  m_entryState = kTyping;
  m_pendingOperator = " ";
  m_memoryValue = CalculatorValue::OfText(std::string(kEmptyMemory));
  m_readout = "0.";
  m_memoryIndicatorVisible = false;
}

KeyResult CalculatorState::Press(CalculatorKey key) {
  const int k = static_cast<int>(key);
  if (key >= CalculatorKey::Number0 && key <= CalculatorKey::Number9) {
    return Digit(k - static_cast<int>(CalculatorKey::Number0));
  }
  if (key >= CalculatorKey::Operator0 && key <= CalculatorKey::Operator4) {
    return OperatorKey(k - static_cast<int>(CalculatorKey::Operator0));
  }
  if (key >= CalculatorKey::Command5_0 && key <= CalculatorKey::Command5_4) {
    return Function(k - static_cast<int>(CalculatorKey::Command5_0));
  }
  switch (key) {
    case CalculatorKey::Decimal: return Point();
    case CalculatorKey::Command3: return Exponent();
    case CalculatorKey::Cancel: return Cancel();
    case CalculatorKey::CancelEntry: return CancelEntry();
    case CalculatorKey::Percent: return Percent();
    case CalculatorKey::Command7: return Pi();
    case CalculatorKey::Command9: return MemoryStore();
    case CalculatorKey::Command8: return MemoryAdd();
    case CalculatorKey::Command10: return MemoryRecall();
    case CalculatorKey::Command11: return MemoryClear();
    case CalculatorKey::Command2: return Copy();
    default: return {};
  }
}

KeyResult CalculatorState::TypeCharacter(int code) {
  KeyResult result;
  if (code >= '0' && code <= '9') result = Digit(code - '0');
  switch (code) {
    case 13:
    case '=': return OperatorKey(4);
    case '*': return OperatorKey(2);
    case '+': return OperatorKey(1);
    case '-': return OperatorKey(3);
    case '.': return Point();
    case '/': return OperatorKey(0);
    default: return result;
  }
}

KeyResult CalculatorState::Digit(int digit) {
  if (digit < 0 || digit > 9) return {};
  if ((m_readout == "0." && !m_fractionEntry) || m_entryState != kTyping) {
    m_readout = ".";
    m_fractionEntry = false;
  }
  const char d = static_cast<char>('0' + digit);
  if (m_fractionEntry) {
    m_readout.push_back(d);
  } else {
    // Usually the first point is the trailing one, so this only moves it along.
    m_readout.resize(FirstPoint());
    m_readout.push_back(d);
    m_readout.push_back('.');
  }
  m_entryState = kTyping;
  return {};
}

KeyResult CalculatorState::Point() {
  if (m_entryState != kTyping) m_readout = "0.";
  m_fractionEntry = true;
  m_entryState = kTyping;
  return {};
}

KeyResult CalculatorState::Exponent() {
  if (m_entryState != kTyping) return {};
  if (m_fractionEntry) {
    m_readout.push_back('E');
  } else {
    m_readout.resize(FirstPoint());
    m_readout += "E.";
  }
  return {};
}

KeyResult CalculatorState::Cancel() {
  m_readout = "0.";
  m_accumulator = CalculatorValue::OfInteger(0);
  m_operand = CalculatorValue::OfInteger(0);
  m_fractionEntry = false;
  m_operandCount = 0;
  m_entryState = kTyping;
  m_pendingOperator = " ";
  return {};
}

KeyResult CalculatorState::CancelEntry() {
  m_readout = "0.";
  m_fractionEntry = false;
  m_entryState = kAfterCancelEntry;
  return {};
}

KeyResult CalculatorState::OperatorKey(int k) {
  if (k < 0 || k > 4) return {};
  const std::string_view caption = kOperatorCaptions[k];
  KeyResult result;

  m_capturedReadout = CalculatorValue::OfText(m_readout);
  if (m_entryState == kTyping) RaiseOperandCount();

  if (m_operandCount == 1) {
    // "-" right after "E" in whole-number entry is the exponent's sign, but only
    // while the number is still being typed ("5", "E", "=", "-" subtracts).
    if (caption == "-" && m_entryState == kTyping && m_readout.find("E.") != std::string::npos) {
      m_readout.resize(FirstPoint());
      m_readout += "-.";
      --m_operandCount;
      return result;
    }
    m_accumulator = CalculatorValue::OfText(m_readout);
    if (!std::isfinite(m_accumulator.Number())) result.message = OutOfRange();
  } else if (m_operandCount == 2) {
    m_operand = m_capturedReadout;
    result.message = ApplyPendingOperator();
    m_readout = m_accumulator.Text();
    m_operandCount = 1;
  }

  CompletePoint();
  m_entryState = kAfterOperator;
  m_pendingOperator = caption;
  return result;
}

std::optional<CalculatorMessage> CalculatorState::ApplyPendingOperator() {
  const std::string& pending = m_pendingOperator;
  // A pending "=" takes the new number; so do the no-operations " " (nothing
  // pending) and "2" (after pi or MR), or their result would be lost.
  if (pending == "=" || pending == " " || pending == "2") {
    m_accumulator = m_operand;
    if (!std::isfinite(m_accumulator.Number())) return OutOfRange();
    return std::nullopt;
  }

  const double a = m_accumulator.Number();
  const double b = m_operand.Number();
  double value;
  if (pending == "/") {
    if (b == 0) return DivideByZero();
    value = a / b;
  } else if (pending == "+") {
    value = a + b;
  } else if (pending == "-") {
    value = a - b;
  } else if (pending == "*" || pending == "%") {
    value = a * b;
  } else {
    return std::nullopt;
  }

  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(value)) {
    // The number on show stays, and the next step works with what is on show.
    m_accumulator = m_capturedReadout;
    return OutOfRange();
  }
  m_accumulator = CalculatorValue::OfDouble(value);
  return std::nullopt;
}

KeyResult CalculatorState::Percent() {
  KeyResult result;
  const double x = numbers::ParseNumber(m_readout);
  if (std::isfinite(x)) {
    m_readout = numbers::GeneralText(x / 100);
  } else {
    result.message = OutOfRange();
  }
  m_entryState = kAfterFunction;
  m_pendingOperator = "%";
  m_operandCount = 1;
  CompletePoint();
  return result;
}

KeyResult CalculatorState::Function(int k) {
  if (k < 0 || k > 4) return {};
  KeyResult result;
  // A function key right after another one (or "%", pi, MR) works on the operand
  // already counted, so counting it again would lose a result.
  const bool alreadyCounted = m_entryState == kAfterFunction;

  const double x = numbers::ParseNumber(m_readout);
  std::optional<double> value;
  if (!std::isfinite(x)) {
    result.message = OutOfRange();
  } else {
    switch (k) {
      case 0:
        if (x == 0) {
          result.message = DivideByZero();
        } else {
          value = std::pow(x, -1.0);
        }
        break;
      case 1:
        if (x >= 0) {
          value = std::pow(x, 0.5);
        } else {
          result.message = SquareRootOfNegative();
        }
        break;
      case 2: value = std::pow(x, 2.0); break;
      case 3: value = std::pow(x, 3.0); break;
      default: value = x * -1; break;
    }
    if (value && !std::isfinite(*value)) {
      value.reset();
      result.message = OutOfRange();
    }
  }
  if (value) m_readout = numbers::GeneralText(*value);

  m_entryState = kAfterFunction;
  if (!alreadyCounted) RaiseOperandCount();
  CompletePoint();
  return result;
}

KeyResult CalculatorState::Pi() {
  m_readout = numbers::GeneralText(3.141592654);
  m_entryState = kAfterFunction;
  m_pendingOperator = "2";
  m_operandCount = 1;
  return {};
}

KeyResult CalculatorState::MemoryClear() {
  m_memoryValue = CalculatorValue::OfText(std::string(kEmptyMemory));
  m_memoryIndicatorVisible = false;
  return {};
}

KeyResult CalculatorState::MemoryStore() {
  m_memoryValue = CalculatorValue::OfText(m_readout);
  m_memoryIndicatorVisible = true;
  return {};
}

KeyResult CalculatorState::MemoryAdd() {
  const double shown = numbers::ParseNumber(m_readout);
  const double sum =
      m_memoryValue.Text() == kEmptyMemory ? shown : m_memoryValue.Number() + shown;
  // A failed M+ stores nothing, so the memory and its indicator stay as they were.
  if (!std::isfinite(shown) || !std::isfinite(sum)) return WithMessage(OutOfRange());
  m_memoryValue = CalculatorValue::OfDouble(sum);
  m_memoryIndicatorVisible = true;
  return {};
}

KeyResult CalculatorState::MemoryRecall() {
  KeyResult result;
  const double recalled = m_memoryValue.Number();
  if (std::isfinite(recalled)) {
    m_readout = numbers::GeneralText(recalled);
  } else {
    result.message = OutOfRange();
  }
  m_entryState = kAfterFunction;
  m_pendingOperator = "2";
  m_operandCount = 1;
  CompletePoint();
  return result;
}

KeyResult CalculatorState::Copy() {
  const double shown = numbers::ParseNumber(m_readout);
  if (!std::isfinite(shown)) return WithMessage(OutOfRange());
  KeyResult result;
  result.clipboardText = numbers::GeneralText(shown);
  return result;
}

void CalculatorState::RaiseOperandCount() {
  // A calculation holds two operands at most: a number typed over a function key's
  // result on the second operand takes that result's place instead of counting a third,
  // which would leave every later operator key computing nothing.
  if (m_operandCount < 2) ++m_operandCount;
}

void CalculatorState::CompletePoint() {
  if (m_readout.find('.') == std::string::npos) m_readout.push_back('.');
}

std::size_t CalculatorState::FirstPoint() const {
  // Every readout holds a point; the whole text counts as its part before the point
  // should one ever be missing.
  return std::min(m_readout.find('.'), m_readout.size());
}

}  // namespace calculator
