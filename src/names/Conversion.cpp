#include "names/Conversion.h"

#include <charconv>
#include <cmath>

#include "converters/ConverterEngine.h"
#include "numbers/NumericText.h"

namespace names {
namespace {

// The text that reads back as exactly `value`, for the engine to parse.
std::string ExactText(double value) {
  if (!std::isfinite(value)) return numbers::GeneralText(value);  // "Overflow" reads back
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// Whether the source box shows the value as typed, as the window's box typed into does.
bool TypedIntoItsBox(const Conversion& conversion) {
  return conversion.source.InWindows() && !conversion.Compound();
}

}  // namespace

std::string InputText(const Conversion& conversion) {
  return numbers::GeneralText(conversion.value);
}

void ConvertPanel(const UnitDirectory& directory, const Conversion& conversion,
                  std::string_view pattern, std::vector<Result>& results) {
  const Unit& source = conversion.source;
  const converters::ConverterPanel& panel = source.Panel();
  const std::size_t box = source.Box().index;
  std::vector<std::string> texts(panel.Size());
  std::vector<double> values(panel.Size());
  texts[box] = ExactText(source.ToBox(conversion.value));
  converters::ConvertOnEnter(panel, texts, static_cast<int>(box), pattern, values);
  if (!TypedIntoItsBox(conversion)) texts[box] = numbers::FormatWithPattern(values[box], pattern);

  const std::span<const UnitData> units = directory.PanelUnits(source.Box());
  results.resize(panel.Size());
  for (std::size_t j = 0; j < panel.Size(); ++j)
    results[j] = {Unit(&units[j]), std::move(texts[j]), values[j]};
}

void ConvertTargets(const Conversion& conversion, std::string_view pattern,
                    std::vector<Result>& results) {
  const Unit& source = conversion.source;
  const converters::ConverterPanel& panel = source.Panel();
  const int box = static_cast<int>(source.Box().index);
  std::vector<int> boxes;
  boxes.reserve(conversion.targets.size());
  for (const Unit& target : conversion.targets) boxes.push_back(static_cast<int>(target.Box().index));
  std::vector<converters::BoxResult> found(boxes.size());
  converters::ConvertForBoxes(panel, ExactText(source.ToBox(conversion.value)), box, boxes,
                              pattern, found);

  results.resize(boxes.size());
  for (std::size_t t = 0; t < boxes.size(); ++t) {
    const Unit& target = conversion.targets[t];
    Result& result = results[t];
    result.unit = target;
    if (target == source && !conversion.Compound()) {
      // The unit typed shows the number as it was read, as its box does after Enter.
      result.value = conversion.value;
      result.text = InputText(conversion);
    } else if (target.InWindows() && boxes[t] != box) {
      result.value = found[t].value;
      result.text = std::move(found[t].text);
    } else {
      // A unit of no box of its own, or the box typed into, which is then a result.
      result.value = target.FromBox(found[t].value);
      result.text = numbers::FormatWithPattern(result.value, pattern);
    }
  }
}

}  // namespace names
