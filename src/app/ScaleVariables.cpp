#include "app/ScaleVariables.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace app {
namespace {

// Beyond these the windows would be larger than any screen, or too small to read: below
// half their size the smallest captions are under 6 pixels high and a window's buttons
// narrower than a finger's width on a touch pad's pointer.
constexpr double kLeastScale = 0.5;
constexpr double kMostScale = 10;
// Fonts at a dpi below half the 96 they are laid out for would be smaller than at the
// least scale.
constexpr long kLeastDpi = 48;
constexpr long kMostDpi = 1000;

// A whole number, as Qt reads QT_FONT_DPI; none for anything else.
std::optional<long> WholeNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || end != text.c_str() + text.size()) return std::nullopt;
  return value;
}

// A finite decimal number, as Qt reads a scale factor; none for anything else.
std::optional<double> Number(std::string_view text) {
  const std::string copy(text);
  if (copy.empty() || copy.find_first_not_of("0123456789.+-eE") != std::string::npos)
    return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  if (errno != 0 || end != copy.c_str() + copy.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

bool SaneScale(std::string_view text) {
  const std::optional<double> value = Number(text);
  return value && *value >= kLeastScale && *value <= kMostScale;
}

// "1.5", or a list of them, each perhaps for a named screen: "1;2", "HDMI-1=1.5;DP-1=2".
bool SaneScreenScales(const std::string& value) {
  std::size_t begin = 0;
  while (begin <= value.size()) {
    std::size_t end = value.find(';', begin);
    if (end == std::string::npos) end = value.size();
    std::string_view entry(value.data() + begin, end - begin);
    if (const std::size_t equals = entry.rfind('='); equals != std::string_view::npos)
      entry.remove_prefix(equals + 1);
    // A trailing ";" leaves an empty last entry, which Qt passes over.
    if (!(entry.empty() && end == value.size() && begin > 0) && !SaneScale(entry)) return false;
    begin = end + 1;
  }
  return true;
}

bool KnownRoundingPolicy(const std::string& value) {
  for (const char* policy : {"Round", "Ceil", "Floor", "RoundPreferFloor", "PassThrough"})
    if (value == policy) return true;
  return false;
}

}  // namespace

std::vector<IgnoredVariable> HarmfulScaleVariables(const Environment& environment) {
  std::vector<IgnoredVariable> ignored;
  const auto check = [&](const char* name, bool (*sane)(const std::string&),
                         const char* expected) {
    const char* value = environment(name);
    if (value == nullptr || *value == '\0' || sane(value)) return;
    ignored.push_back({name, std::string(name) + " is '" + value + "', not " + expected +
                                 "; it is ignored"});
  };
  check("QT_FONT_DPI",
        [](const std::string& v) {
          const std::optional<long> dpi = WholeNumber(v);
          return dpi && *dpi >= kLeastDpi && *dpi <= kMostDpi;
        },
        "a dpi from 48 to 1000");
  check("QT_SCALE_FACTOR", [](const std::string& v) { return SaneScale(v); },
        "a scale factor from 0.5 to 10");
  check("QT_SCREEN_SCALE_FACTORS", SaneScreenScales,
        "a list of scale factors from 0.5 to 10");
  check("QT_SCALE_FACTOR_ROUNDING_POLICY", KnownRoundingPolicy,
        "Round, Ceil, Floor, RoundPreferFloor or PassThrough");
  return ignored;
}

}  // namespace app
