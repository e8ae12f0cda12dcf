#include "calculator/CalculatorKeypad.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>

namespace calculator {
namespace {

// A pixel at 96 dpi: places that differ by less look the same on the screen.
constexpr int kTwipsPerPixel = 15;

// The keyboard's names of the characters that press `key`, in the order of their codes.
std::vector<std::string> CharactersOf(CalculatorKey key) {
  std::vector<std::string> names;
  for (int code = 1; code < 128; ++code) {
    if (KeyOfCharacter(code) != key) continue;
    names.push_back(code == '\r' ? std::string("Enter") : std::string(1, static_cast<char>(code)));
  }
  return names;
}

std::vector<std::string> KeysOf(const KeypadButton& button) {
  if (!button.key) return {};
  if (*button.key == CalculatorKey::Copy) return {kCopyKeys.begin(), kCopyKeys.end()};
  return CharactersOf(*button.key);
}

int Middle(const geometry::TwipsRect& place) { return 2 * place.left + place.width; }  // doubled

}  // namespace

std::string KeyDescription(const KeypadButton& button) {
  std::string description(button.meaning);
  const std::vector<std::string> keys = KeysOf(button);
  if (keys.empty()) return description;
  if (!description.empty()) description += ", ";
  description += keys.size() == 1 ? "key " : "keys ";
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i > 0) description += i + 1 == keys.size() ? " and " : ", ";
    description += keys[i];
  }
  return description;
}

std::vector<std::array<std::size_t, kArrows.size()>> ArrowTargets(
    std::span<const geometry::TwipsRect> places) {
  // The rows from the top, each from the left: indexes into `places`.
  std::map<int, std::vector<std::size_t>> byTop;
  for (std::size_t i = 0; i < places.size(); ++i) byTop[places[i].top].push_back(i);
  std::vector<std::vector<std::size_t>> rows;
  for (auto& [top, row] : byTop) {
    std::stable_sort(row.begin(), row.end(),
                     [&](std::size_t a, std::size_t b) { return places[a].left < places[b].left; });
    rows.push_back(std::move(row));
  }

  // The place of `row` whose middle is nearest that of `from`, the first of those within
  // a pixel of the nearest.
  const auto nearest = [&](const std::vector<std::size_t>& row, std::size_t from) {
    const auto distance = [&](std::size_t i) {
      return std::abs(Middle(places[i]) - Middle(places[from]));
    };
    int best = std::numeric_limits<int>::max();
    for (std::size_t i : row) best = std::min(best, distance(i));
    for (std::size_t i : row)
      if (distance(i) < best + 2 * kTwipsPerPixel) return i;  // middles are doubled
    return from;
  };

  std::vector<std::array<std::size_t, kArrows.size()>> targets(places.size());
  const std::size_t rowCount = rows.size();
  for (std::size_t r = 0; r < rowCount; ++r) {
    const std::vector<std::size_t>& row = rows[r];
    const std::size_t length = row.size();
    const std::vector<std::size_t>& above = rows[(r + rowCount - 1) % rowCount];
    const std::vector<std::size_t>& below = rows[(r + 1) % rowCount];
    for (std::size_t c = 0; c < length; ++c) {
      const std::size_t at = row[c];
      auto& to = targets[at];
      to[static_cast<std::size_t>(Arrow::Up)] = nearest(above, at);
      to[static_cast<std::size_t>(Arrow::Down)] = nearest(below, at);
      to[static_cast<std::size_t>(Arrow::Left)] = row[(c + length - 1) % length];
      to[static_cast<std::size_t>(Arrow::Right)] = row[(c + 1) % length];
    }
  }
  return targets;
}

}  // namespace calculator
