#include "settings/DisplaySettings.h"

#include <algorithm>
#include <utility>

namespace settings {

void BuildDisplayPattern(DisplaySettings& settings, bool scientificChecked,
                         bool trailingZeroesChecked) {
  // The scroll bar keeps DecimalPlaces within its range; a value beyond counts as the
  // nearest end rather than growing the pattern without bound.
  const int places = std::clamp(settings.DecimalPlaces, 0, kMaxDecimalPlaces);
  std::string pattern("0.0");
  const std::string placeMark(trailingZeroesChecked ? "0" : "#");
  if (places > 1) {
    for (int i = 1; i < places; ++i) pattern += placeMark;
  } else if (places == 0) {
    pattern.resize(1);  // "0"
  }
  if (scientificChecked) pattern += "E-";
  settings.PlaceMark = placeMark;
  settings.Pattern = std::move(pattern);
}

}  // namespace settings
