// The keypad's table as a screen reader and the arrow keys meet it: what each button says
// of itself and its keyboard keys, and where the arrows go on keypads of every shape.

#include "calculator/CalculatorKeypad.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace calculator {
namespace {

const KeypadButton& ByName(std::string_view name) {
  for (const KeypadButton& button : kKeypad)
    if (button.name == name) return button;
  ADD_FAILURE() << "no button " << name;
  return kKeypad[0];
}

TEST(CalculatorKeypad, EachDescriptionSaysWhatTheButtonDoesAndWhichKeysPressIt) {
  struct Case {
    std::string_view name;
    std::string description;
  };
  const Case cases[] = {
      {"Number(7)", "key 7"},                        // the caption says what it does
      {"Operator(0)", "divide, key /"},
      {"Operator(4)", "equals, keys Enter and ="},   // both characters of the map
      {"Decimal", "decimal point, key ."},
      {"CancelEntry", "clear entry"},                 // no character presses it
      {"Command2", "copy the result to the clipboard, keys Ctrl+C and Ctrl+Insert"},
      {"command1", ""},                              // OK says it all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    EXPECT_EQ(KeyDescription(ByName(c.name)), c.description);
  }
}

TEST(CalculatorKeypad, EveryCharacterOfTheKeyboardMapIsNamedByTheButtonItPresses) {
  for (int code = 1; code < 128; ++code) {
    const std::optional<CalculatorKey> key = KeyOfCharacter(code);
    if (!key) continue;
    SCOPED_TRACE(code);
    const std::string name = code == '\r' ? "Enter" : std::string(1, static_cast<char>(code));
    for (const KeypadButton& button : kKeypad) {
      if (button.key != key) continue;
      const std::string description = KeyDescription(button);
      EXPECT_NE(description.find(name), std::string::npos) << description;
    }
  }
}

using Targets = std::array<std::size_t, kArrows.size()>;

TEST(CalculatorKeypad, ArrowsWrapAtEveryEdgeAndALoneButtonKeepsTheFocus) {
  EXPECT_TRUE(ArrowTargets({}).empty());
  const geometry::TwipsRect alone[] = {{0, 0, 480, 480}};
  EXPECT_EQ(ArrowTargets(alone), (std::vector<Targets>{{0, 0, 0, 0}}));

  // Two rows, listed out of order: a wide key below three narrow ones, nearest the first.
  //   1 2 3
  //   0----
  const geometry::TwipsRect rows[] = {
      {0, 600, 1200, 480}, {0, 0, 480, 480}, {600, 0, 480, 480}, {1200, 0, 480, 480}};
  // Up, Down, Left, Right.
  const std::vector<Targets> expected = {
      {2, 2, 0, 0},  // the wide key's middle is over "2"
      {0, 0, 3, 2},
      {0, 0, 1, 3},
      {0, 0, 2, 1},
  };
  EXPECT_EQ(ArrowTargets(rows), expected);
}

TEST(CalculatorKeypad, AMiddleWithinAPixelOfTheNearestCountsAsNearAndTheFirstWins) {
  // A key below the gap between two, 12 twips nearer the right one, as OK stands under
  // "9" and "C"; and one a whole pixel nearer the right.
  struct Case {
    int left;
    std::size_t below;
  };
  for (const Case c : {Case{240, 0}, Case{255, 1}}) {
    SCOPED_TRACE(c.left);
    const geometry::TwipsRect places[] = {
        {0, 0, 480, 480}, {720, 0, 480, 480}, {c.left, 600, 732, 372}};
    EXPECT_EQ(ArrowTargets(places)[2][static_cast<std::size_t>(Arrow::Down)], c.below);
  }
}

}  // namespace
}  // namespace calculator
