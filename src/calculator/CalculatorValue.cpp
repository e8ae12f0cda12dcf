/*
 * Makes a value of one kind through the factory functions and reads it back as text or as a
 * number. Text is the common form: an integer or a double is written out first and its number
 * parsed from that text, so the two readings agree.
 */
#include "calculator/CalculatorValue.h"

#include <charconv>

#include "numbers/NumericText.h"

namespace calculator {

CalculatorValue CalculatorValue::OfInteger(std::int16_t value) {
  CalculatorValue result;
  result.m_content.emplace<std::int16_t>(value);
  return result;
}

CalculatorValue CalculatorValue::OfDouble(double value) {
  CalculatorValue result;
  result.m_content.emplace<double>(value);
  return result;
}

CalculatorValue CalculatorValue::OfText(std::string text) {
  CalculatorValue result;
  result.m_content.emplace<std::string>(std::move(text));
  return result;
}

CalculatorValue::Kind CalculatorValue::Holds() const {
  // The cases are positions in the variant's type list, so reordering that list means renumbering
  // them.
  switch (m_content.index()) {
    case 1: return Kind::Integer;
    case 2: return Kind::Double;
    case 3: return Kind::Text;
    default: return Kind::Nothing;
  }
}

std::string CalculatorValue::Text() const {
  if (const auto* integer = std::get_if<std::int16_t>(&m_content)) {
    // The longest text, "-32768", takes 6 characters, so to_chars cannot run out of room.
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, *integer).ptr;
    return std::string(digits, end);
  }
  if (const auto* real = std::get_if<double>(&m_content)) return numbers::GeneralText(*real);
  if (const auto* text = std::get_if<std::string>(&m_content)) return *text;
  return {};
}

double CalculatorValue::Number() const {
  // A text is read in place: it may be a long typed entry.
  if (const auto* text = std::get_if<std::string>(&m_content)) return numbers::ParseNumber(*text);
  return numbers::ParseNumber(Text());
}

}  // namespace calculator
