#pragma once
// The calculator's keypad as data: every button once, with its object name, caption,
// place, font and what a screen reader says after the caption, and the rule by which the
// arrow keys move the focus across the buttons as they stand. The window builds its
// buttons from this table and its tests read it; the key a button presses is the state's
// (calculator/CalculatorState.h).

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/CalculatorState.h"
#include "geometry/Twips.h"

namespace calculator {

enum class KeyFont {
  Window,  // the window's "System" 9.6 pt bold
  Symbol,  // "Symbol" 16.2 pt, in which the caption "p" shows as pi
  Italic,  // the window's font, italic
};

struct KeypadButton {
  std::optional<CalculatorKey> key;  // none for OK, which closes the window
  std::string_view name;             // object name, e.g. "Number(7)"
  std::string_view caption;
  geometry::TwipsRect place;
  // What the button does, where its caption does not say it; the keyboard keys that
  // press it are added to it (KeyDescription).
  std::string_view meaning;
  KeyFont font = KeyFont::Window;
};

using Key = CalculatorKey;

// In reading order, which is also the order of the keyboard focus. "3", "=" and "E"
// stand slightly off the grid. The digits' captions say what they do.
inline constexpr KeypadButton kKeypad[] = {
    {Key::Digit7, "Number(7)", "7", {120, 600, 480, 480}, ""},
    {Key::Digit8, "Number(8)", "8", {720, 600, 480, 480}, ""},
    {Key::Digit9, "Number(9)", "9", {1320, 600, 480, 480}, ""},
    {Key::Clear, "Cancel", "C", {2040, 600, 480, 480}, "clear"},
    {Key::ClearEntry, "CancelEntry", "CE", {2640, 600, 480, 480}, "clear entry"},
    {Key::Reciprocal, "Command5(0)", "1/x", {3240, 600, 480, 480}, "reciprocal"},
    {Key::Digit4, "Number(4)", "4", {120, 1200, 480, 480}, ""},
    {Key::Digit5, "Number(5)", "5", {720, 1200, 480, 480}, ""},
    {Key::Digit6, "Number(6)", "6", {1320, 1200, 480, 480}, ""},
    {Key::Add, "Operator(1)", "+", {2040, 1200, 480, 480}, "add"},
    {Key::Subtract, "Operator(3)", "-", {2640, 1200, 480, 480}, "subtract"},
    {Key::SquareRoot, "Command5(1)", "^1/2", {3240, 1200, 480, 480}, "square root"},
    {Key::Digit1, "Number(1)", "1", {120, 1800, 480, 480}, ""},
    {Key::Digit2, "Number(2)", "2", {720, 1800, 480, 480}, ""},
    {Key::Digit3, "Number(3)", "3", {1344, 1800, 480, 480}, ""},
    {Key::Multiply, "Operator(2)", "*", {2040, 1800, 480, 480}, "multiply"},
    {Key::Divide, "Operator(0)", "/", {2640, 1800, 480, 480}, "divide"},
    {Key::Square, "Command5(2)", "^2", {3240, 1800, 480, 480}, "square"},
    {Key::Digit0, "Number(0)", "0", {120, 2400, 1080, 480}, ""},
    {Key::Point, "Decimal", ".", {1320, 2400, 480, 480}, "decimal point"},
    {Key::Equals, "Operator(4)", "=", {2052, 2400, 480, 480}, "equals"},
    {Key::Percent, "Percent", "%", {2640, 2400, 480, 480}, "percent"},
    {Key::Cube, "Command5(3)", "^3", {3240, 2400, 480, 480}, "cube"},
    {Key::ChangeSign, "Command5(4)", "- x", {120, 3000, 480, 480}, "change sign"},
    {Key::Pi, "Command7", "p", {720, 3000, 480, 480}, "pi", KeyFont::Symbol},
    {Key::MemoryStore, "Command9", "M", {1320, 3000, 480, 480}, "memory store"},
    {Key::MemoryAdd, "Command8", "M+", {2040, 3000, 480, 480}, "memory add"},
    {Key::MemoryRecall, "Command10", "MR", {2640, 3000, 480, 480}, "memory recall"},
    {Key::MemoryClear, "Command11", "MC", {3240, 3000, 480, 480}, "memory clear"},
    {Key::Exponent, "Command3", "E", {144, 3840, 852, 372}, "exponent", KeyFont::Italic},
    {std::nullopt, "command1", "OK", {1560, 3840, 732, 372}, ""},
    {Key::Copy, "Command2", "Copy", {2880, 3840, 852, 372}, "copy the result to the clipboard",
     KeyFont::Italic},
};
static_assert(std::size(kKeypad) == kCalculatorKeyCount + 1, "every key once, and OK");

// The keys the window itself copies with, wherever the focus is: Copy's keyboard keys.
inline constexpr std::array<std::string_view, 2> kCopyKeys = {"Ctrl+C", "Ctrl+Insert"};

// What a screen reader says after the button's caption: its meaning, then the keyboard
// keys that press it ("divide, key /"; "key 7" for a digit; "" for a button without
// either).
std::string KeyDescription(const KeypadButton& button);

enum class Arrow { Up, Down, Left, Right };
inline constexpr std::array kArrows = {Arrow::Up, Arrow::Down, Arrow::Left, Arrow::Right};

// For each place, the index of the place each arrow key moves to, as they stand:
//  - the places form rows (places whose tops are level); Left and Right go to the next
//    place along the row, from the end of a row round to its other end;
//  - Up and Down go to the row above or below, from the top row round to the bottom one
//    and back, onto the place whose middle is nearest; places whose middles lie within a
//    pixel of each other count as equally near, and the first of them in reading order
//    wins (the OK key stands centred under the gap between "9" and "C").
// Wrapping keeps every button within four presses of "=". A row of one place, or a
// keypad of one row, leaves a place its own target.
std::vector<std::array<std::size_t, kArrows.size()>> ArrowTargets(
    std::span<const geometry::TwipsRect> places);

}  // namespace calculator
