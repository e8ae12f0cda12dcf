#include "converters/ConverterEngine.h"

#include <cstddef>

#include "numbers/NumericText.h"

namespace converters {

void ConvertOnEnter(const ConverterPanel& panel, std::span<std::string> texts, int source,
                    std::string_view pattern) {
  const std::size_t count = panel.Size();
  if (texts.size() != count || source < 0 || static_cast<std::size_t>(source) >= count ||
      panel.hub < 0 || static_cast<std::size_t>(panel.hub) >= count)
    return;
  const auto i = static_cast<std::size_t>(source);
  const auto k = static_cast<std::size_t>(panel.hub);

  const double v = numbers::ParseNumber(texts[i]);
  if (i != k) texts[k] = numbers::GeneralText(panel.units[i].toHub(v));

  // The hub value reaches each box as text, read afresh every time, so every box sees the
  // 15 significant digits the hub shows and never the full double behind them.
  for (const int j : panel.visitOrder) {
    if (j < 0 || static_cast<std::size_t>(j) >= count || static_cast<std::size_t>(j) == k)
      continue;
    const double h = numbers::ParseNumber(texts[k]);
    texts[j] = numbers::FormatWithPattern(panel.units[j].fromHub(h), pattern);
  }

  texts[i] = numbers::GeneralText(v);
  if (i != k) texts[k] = numbers::FormatWithPattern(numbers::ParseNumber(texts[k]), pattern);
}

}  // namespace converters
