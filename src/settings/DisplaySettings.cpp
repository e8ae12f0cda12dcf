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
  // The first decimal always shows; each further one always, or only when significant.
  const char placeMark = trailingZeroesChecked ? '0' : '#';
  if (places > 1) {
    pattern.append(static_cast<std::size_t>(places - 1), placeMark);
  } else if (places == 0) {
    pattern.resize(1);  // "0"
  }
  if (scientificChecked) pattern += "E-";
  settings.Pattern = std::move(pattern);
}

}  // namespace settings
