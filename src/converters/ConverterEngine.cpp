/*
 * Converts one entered value between the boxes of a panel by way of its hub unit: the entry goes
 * through its unit's toHub, and the result through each other box's fromHub. One function rewrites
 * a whole panel's texts in place; the other computes only the requested boxes and leaves no texts
 * behind. Both round the hub value through its general text, so they must stay in step.
 */
#include "converters/ConverterEngine.h"

#include <cstddef>

#include "numbers/NumericText.h"

namespace converters {

void ConvertOnEnter(const ConverterPanel& panel, std::span<std::string> texts, int source,
                    std::string_view pattern, std::span<double> values) {
  const std::size_t count = panel.Size();
  // A mismatched span or an index out of range leaves texts and values untouched.
  if (texts.size() != count || source < 0 || static_cast<std::size_t>(source) >= count ||
      panel.hub < 0 || static_cast<std::size_t>(panel.hub) >= count)
    return;
  const auto i = static_cast<std::size_t>(source);
  const auto k = static_cast<std::size_t>(panel.hub);
  const bool keepValues = values.size() == count;

  const double v = numbers::ParseNumber(texts[i]);
  if (i != k) texts[k] = numbers::GeneralText(panel.units[i].rules.toHub(v));

  // The hub value reaches each box as text, read afresh every time, so every box sees the
  // 15 significant digits the hub shows and never the full double behind them.
  for (const int j : panel.visitOrder) {
    // The source box may be in the visit order; what is written to it here is replaced after the
    // loop. In the Area panel, 2 hectares make the hub 20000, and square kilometers then read
    // 0.02.
    if (j < 0 || static_cast<std::size_t>(j) >= count || static_cast<std::size_t>(j) == k)
      continue;
    const double h = numbers::ParseNumber(texts[k]);
    const double value = panel.units[j].rules.fromHub(h);
    texts[j] = numbers::FormatWithPattern(value, pattern);
    if (keepValues) values[j] = value;
  }

  texts[i] = numbers::GeneralText(v);
  if (keepValues) values[i] = v;
  // The hub takes the pattern only now, since the loop had to read its unpatterned text.
  if (i != k) {
    const double hub = numbers::ParseNumber(texts[k]);
    texts[k] = numbers::FormatWithPattern(hub, pattern);
    if (keepValues) values[k] = hub;
  }
}

void ConvertForBoxes(const ConverterPanel& panel, std::string_view entry, int source,
                     std::span<const int> targets, std::string_view pattern,
                     std::span<BoxResult> results) {
  const std::size_t count = panel.Size();
  const bool valid = source >= 0 && static_cast<std::size_t>(source) < count &&
                     panel.hub >= 0 && static_cast<std::size_t>(panel.hub) < count;
  // A negative index wraps to a huge one here, but i and k are used only when valid.
  const auto i = static_cast<std::size_t>(source);
  const auto k = static_cast<std::size_t>(panel.hub);
  double v = 0;
  double h = 0;
  if (valid) {
    v = numbers::ParseNumber(entry);
    // The hub's text as ConvertOnEnter leaves it before the other boxes read it.
    h = i == k ? v : numbers::ParseNumber(numbers::GeneralText(panel.units[i].rules.toHub(v)));
  }
  for (std::size_t n = 0; n < targets.size() && n < results.size(); ++n) {
    BoxResult& result = results[n];
    const int target = targets[n];
    if (!valid || target < 0 || static_cast<std::size_t>(target) >= count) {
      result = {};
      continue;
    }
    const auto j = static_cast<std::size_t>(target);
    // Tested before the hub case, so a source that is itself the hub keeps general text instead of
    // the pattern.
    if (j == i) {
      result.value = v;
      result.text = numbers::GeneralText(v);
    } else {
      result.value = j == k ? h : panel.units[j].rules.fromHub(h);
      result.text = numbers::FormatWithPattern(result.value, pattern);
    }
  }
}

}  // namespace converters
