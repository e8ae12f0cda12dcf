#include "settings/DisplaySettings.h"

#include <algorithm>

namespace settings {

std::string DisplayPattern(int places, bool scientific, bool trailingZeroes) {
  // The scroll bar keeps the places within its range; a value beyond counts as the
  // nearest end rather than growing the pattern without bound.
  places = std::clamp(places, 0, kMaxDecimalPlaces);
  std::string pattern("0.0");
  // The first decimal always shows; each further one always, or only when significant.
  const char placeMark = trailingZeroes ? '0' : '#';
  if (places > 1) {
    pattern.append(static_cast<std::size_t>(places - 1), placeMark);
  } else if (places == 0) {
    pattern.resize(1);  // "0"
  }
  if (scientific) pattern += "E-";
  return pattern;
}

void BuildDisplayPattern(DisplaySettings& settings, bool scientificChecked,
                         bool trailingZeroesChecked) {
  settings.Pattern =
      DisplayPattern(settings.DecimalPlaces, scientificChecked, trailingZeroesChecked);
}

}  // namespace settings
