#include "calculator/CalculatorState.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "numbers/NumericText.h"
#include "text/Characters.h"

namespace calculator {
namespace {

constexpr std::string_view kEmptyMemory = "0.";

KeyResult WithMessage(CalculatorMessage message) {
  KeyResult result;
  result.message = message;
  return result;
}

bool IsIn(CalculatorKey key, CalculatorKey first, CalculatorKey last) {
  return key >= first && key <= last;
}

}  // namespace

std::optional<CalculatorKey> KeyOfCharacter(int code) {
  if (text::IsDigit(code)) {
    return static_cast<CalculatorKey>(static_cast<int>(CalculatorKey::Digit0) + code - '0');
  }
  switch (code) {
    case '\r':
    case '=': return CalculatorKey::Equals;
    case '*': return CalculatorKey::Multiply;
    case '+': return CalculatorKey::Add;
    case '-': return CalculatorKey::Subtract;
    case '.': return CalculatorKey::Point;
    case '/': return CalculatorKey::Divide;
    default: return std::nullopt;
  }
}

void CalculatorState::Open() {
  m_fractionEntry = false;
  m_operandCount = 0;
  m_entryState = Entry::Typing;
  m_pendingOperator = Operation::None;
  m_memoryValue = CalculatorValue::OfText(std::string(kEmptyMemory));
  m_readout = "0.";
  m_memoryIndicatorVisible = false;
}

KeyResult CalculatorState::Press(CalculatorKey key) {
  if (IsIn(key, CalculatorKey::Digit0, CalculatorKey::Digit9)) {
    Digit(static_cast<int>(key) - static_cast<int>(CalculatorKey::Digit0));
    return {};
  }
  if (IsIn(key, CalculatorKey::Divide, CalculatorKey::Equals)) return OperatorKey(key);
  if (IsIn(key, CalculatorKey::Reciprocal, CalculatorKey::ChangeSign)) return Function(key);
  switch (key) {
    case CalculatorKey::Point: Point(); break;
    case CalculatorKey::Exponent: Exponent(); break;
    case CalculatorKey::Clear: Clear(); break;
    case CalculatorKey::ClearEntry: ClearEntry(); break;
    case CalculatorKey::Percent: return Percent();
    case CalculatorKey::Pi: Pi(); break;
    case CalculatorKey::MemoryStore: MemoryStore(); break;
    case CalculatorKey::MemoryAdd: return MemoryAdd();
    case CalculatorKey::MemoryRecall: return MemoryRecall();
    case CalculatorKey::MemoryClear: MemoryClear(); break;
    case CalculatorKey::Copy: return Copy();
    default: break;
  }
  return {};
}

void CalculatorState::Digit(int digit) {
  if ((m_readout == "0." && !m_fractionEntry) || m_entryState != Entry::Typing) {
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
  m_entryState = Entry::Typing;
}

void CalculatorState::Point() {
  if (m_entryState != Entry::Typing) m_readout = "0.";
  m_fractionEntry = true;
  m_entryState = Entry::Typing;
}

void CalculatorState::Exponent() {
  if (m_entryState != Entry::Typing) return;
  if (m_fractionEntry) {
    m_readout.push_back('E');
  } else {
    m_readout.resize(FirstPoint());
    m_readout += "E.";
  }
}

void CalculatorState::Clear() {
  m_readout = "0.";
  m_accumulator = CalculatorValue::OfInteger(0);
  m_operand = CalculatorValue::OfInteger(0);
  m_fractionEntry = false;
  m_operandCount = 0;
  m_entryState = Entry::Typing;
  m_pendingOperator = Operation::None;
}

void CalculatorState::ClearEntry() {
  m_readout = "0.";
  m_fractionEntry = false;
  m_entryState = Entry::AfterClearEntry;
}

KeyResult CalculatorState::OperatorKey(CalculatorKey key) {
  KeyResult result;

  m_capturedReadout = CalculatorValue::OfText(m_readout);
  if (m_entryState == Entry::Typing) RaiseOperandCount();

  if (m_operandCount == 1) {
    // "-" right after "E" in whole-number entry is the exponent's sign, but only
    // while the number is still being typed ("5", "E", "=", "-" subtracts).
    if (key == CalculatorKey::Subtract && m_entryState == Entry::Typing &&
        m_readout.find("E.") != std::string::npos) {
      m_readout.resize(FirstPoint());
      m_readout += "-.";
      --m_operandCount;
      return result;
    }
    m_accumulator = CalculatorValue::OfText(m_readout);
    if (!std::isfinite(m_accumulator.Number())) result.message = CalculatorMessage::OutOfRange;
  } else if (m_operandCount == 2) {
    m_operand = m_capturedReadout;
    result.message = ApplyPendingOperator();
    m_readout = m_accumulator.Text();
    m_operandCount = 1;
  }

  CompletePoint();
  m_entryState = Entry::AfterOperator;
  switch (key) {
    case CalculatorKey::Divide: m_pendingOperator = Operation::Divide; break;
    case CalculatorKey::Add: m_pendingOperator = Operation::Add; break;
    case CalculatorKey::Multiply: m_pendingOperator = Operation::Multiply; break;
    case CalculatorKey::Subtract: m_pendingOperator = Operation::Subtract; break;
    default: m_pendingOperator = Operation::Equals; break;
  }
  return result;
}

std::optional<CalculatorMessage> CalculatorState::ApplyPendingOperator() {
  const double a = m_accumulator.Number();
  const double b = m_operand.Number();
  double value;
  switch (m_pendingOperator) {
    case Operation::Equals:
    case Operation::None:
    case Operation::Recalled:
      // A pending "=" takes the new number; so do the no-operations, or the number
      // would be lost.
      m_accumulator = m_operand;
      if (!std::isfinite(m_accumulator.Number())) return CalculatorMessage::OutOfRange;
      return std::nullopt;
    case Operation::Divide:
      if (b == 0) return CalculatorMessage::DivideByZero;
      value = a / b;
      break;
    case Operation::Add: value = a + b; break;
    case Operation::Subtract: value = a - b; break;
    case Operation::Multiply:
    case Operation::Percent: value = a * b; break;
    default: return std::nullopt;
  }

  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(value)) {
    // The number on show stays, and the next step works with what is on show.
    m_accumulator = m_capturedReadout;
    return CalculatorMessage::OutOfRange;
  }
  m_accumulator = CalculatorValue::OfDouble(value);
  return std::nullopt;
}

// "%" has two halves: the key itself, here, shows the readout divided by 100 and leaves
// "%" pending; the pending "%" then multiplies the first operand by the next number, like
// "*", when the next operator key applies it (ApplyPendingOperator above).
KeyResult CalculatorState::Percent() {
  KeyResult result;
  const double x = numbers::ParseNumber(m_readout);
  if (std::isfinite(x)) {
    m_readout = numbers::GeneralText(x / 100);
  } else {
    result.message = CalculatorMessage::OutOfRange;
  }
  BecomeSingleOperand(Operation::Percent);
  return result;
}

KeyResult CalculatorState::Function(CalculatorKey key) {
  KeyResult result;
  // A function key right after another one (or "%", pi, MR) works on the operand
  // already counted, so counting it again would lose a result.
  const bool alreadyCounted = m_entryState == Entry::AfterFunction;

  const double x = numbers::ParseNumber(m_readout);
  std::optional<double> value;
  if (!std::isfinite(x)) {
    result.message = CalculatorMessage::OutOfRange;
  } else {
    switch (key) {
      case CalculatorKey::Reciprocal:
        if (x == 0) {
          result.message = CalculatorMessage::DivideByZero;
        } else {
          value = std::pow(x, -1.0);
        }
        break;
      case CalculatorKey::SquareRoot:
        if (x >= 0) {
          value = std::pow(x, 0.5);
        } else {
          result.message = CalculatorMessage::SquareRootOfNegative;
        }
        break;
      case CalculatorKey::Square: value = std::pow(x, 2.0); break;
      case CalculatorKey::Cube: value = std::pow(x, 3.0); break;
      default: value = x * -1; break;  // ChangeSign
    }
    if (value && !std::isfinite(*value)) {
      value.reset();
      result.message = CalculatorMessage::OutOfRange;
    }
  }
  if (value) m_readout = numbers::GeneralText(*value);

  m_entryState = Entry::AfterFunction;
  if (!alreadyCounted) RaiseOperandCount();
  CompletePoint();
  return result;
}

void CalculatorState::Pi() {
  m_readout = numbers::GeneralText(3.141592654);
  BecomeSingleOperand(Operation::Recalled);
}

void CalculatorState::MemoryClear() {
  m_memoryValue = CalculatorValue::OfText(std::string(kEmptyMemory));
  m_memoryIndicatorVisible = false;
}

void CalculatorState::MemoryStore() {
  m_memoryValue = CalculatorValue::OfText(m_readout);
  m_memoryIndicatorVisible = true;
}

KeyResult CalculatorState::MemoryAdd() {
  const double shown = numbers::ParseNumber(m_readout);
  const double sum =
      m_memoryValue.Text() == kEmptyMemory ? shown : m_memoryValue.Number() + shown;
  // A failed M+ stores nothing, so the memory and its indicator stay as they were.
  if (!std::isfinite(shown) || !std::isfinite(sum)) return WithMessage(CalculatorMessage::OutOfRange);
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
    result.message = CalculatorMessage::OutOfRange;
  }
  BecomeSingleOperand(Operation::Recalled);
  return result;
}

KeyResult CalculatorState::Copy() const {
  const double shown = numbers::ParseNumber(m_readout);
  if (!std::isfinite(shown)) return WithMessage(CalculatorMessage::OutOfRange);
  KeyResult result;
  result.clipboardText = numbers::GeneralText(shown);
  return result;
}

void CalculatorState::BecomeSingleOperand(Operation next) {
  m_entryState = Entry::AfterFunction;
  m_pendingOperator = next;
  m_operandCount = 1;
  CompletePoint();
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
