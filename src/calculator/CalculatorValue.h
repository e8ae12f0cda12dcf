#pragma once
// One variable of the calculator: it holds nothing (never assigned), a 16-bit
// integer, a double or a text. Numbers travel between the calculator's steps as
// text, so every value also has a text and a number read back from that text.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace calculator {

class CalculatorValue {
 public:
  enum class Kind { Nothing, Integer, Double, Text };

  CalculatorValue() = default;  // holds nothing
  static CalculatorValue OfInteger(std::int16_t value);
  static CalculatorValue OfDouble(double value);
  static CalculatorValue OfText(std::string text);

  Kind Holds() const;

  // "" for nothing, the decimal digits of an integer, the general text of a
  // double, or the text itself.
  std::string Text() const;
  // The number at the start of Text(); 0 when it has none.
  double Number() const;

  friend bool operator==(const CalculatorValue&, const CalculatorValue&) = default;

 private:
  std::variant<std::monostate, std::int16_t, double, std::string> m_content;
};

}  // namespace calculator
