#include "search/Reading.h"

#include <charconv>
#include <cmath>

#include "cli/UnitNames.h"
#include "converters/ConverterEngine.h"
#include "numbers/NumericText.h"
#include "text/Captions.h"

// STAND-IN until the shared reader of whole phrases is merged: it reads "VALUE UNIT" and
// "VALUE UNIT to UNIT" with the command line's unit directory as it stands. Replaced by
// an adapter over that reader; nothing else depends on how this file reads.

namespace search {
namespace {

double ScaleByPowerOfTen(double value, int power) {
  if (power == 0) return value;
  const double scale = std::pow(10.0, power < 0 ? -power : power);
  return power > 0 ? value * scale : value / scale;
}

std::string ExactText(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

std::string Trimmed(std::string_view text) {
  const auto begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  const auto end = text.find_last_not_of(' ');
  return std::string(text.substr(begin, end - begin + 1));
}

}  // namespace

struct Reader::Units {
  cli::UnitDirectory directory;
};

Reader::Reader() : m_units(std::make_unique<Units>()) {}
Reader::~Reader() = default;

std::optional<Reading> Reader::Read(std::string_view phrase, std::string_view pattern) const {
  const std::string whole = Trimmed(phrase);
  std::string_view rest = whole;
  const std::size_t length = numbers::NumberLength(rest);
  if (length == 0) return std::nullopt;
  const std::optional<double> number = numbers::ParseWholeNumber(rest.substr(0, length));
  if (!number || !std::isfinite(*number)) return std::nullopt;
  rest.remove_prefix(length);
  std::string unitText = Trimmed(rest);
  std::string targetText;
  if (const auto to = unitText.find(" to "); to != std::string::npos) {
    targetText = Trimmed(std::string_view(unitText).substr(to + 4));
    unitText = Trimmed(std::string_view(unitText).substr(0, to));
  }
  if (unitText.empty()) return std::nullopt;
  const cli::Lookup sources = m_units->directory.Find(unitText);
  if (sources.units.size() != 1) return std::nullopt;
  const cli::NamedUnit& source = sources.units.front();
  std::optional<cli::NamedUnit> target;
  if (!targetText.empty()) {
    for (const cli::NamedUnit& candidate : m_units->directory.Find(targetText).units)
      if (candidate.unit.SamePanel(source.unit)) target = candidate;
    if (!target) return std::nullopt;
  }

  Reading reading;
  reading.table = source.unit.table;
  reading.panel = source.unit.panel;
  reading.typed = numbers::GeneralText(*number) + " " + cli::UnitName(source);
  reading.entryBox = static_cast<int>(source.unit.unit);
  reading.entry = source.Prefixed() ? ExactText(ScaleByPowerOfTen(*number, source.power))
                                    : numbers::GeneralText(*number);
  reading.sourceBox = source.Prefixed() ? -1 : reading.entryBox;
  const converters::ConverterPanel& panel = reading.Panel();
  std::vector<std::string> texts(panel.Size());
  std::vector<double> values(panel.Size());
  texts[static_cast<std::size_t>(reading.entryBox)] = reading.entry;
  converters::ConvertOnEnter(panel, texts, reading.entryBox, pattern, values);
  // The box a prefixed unit is typed into is a result like any other.
  if (source.Prefixed())
    texts[static_cast<std::size_t>(reading.entryBox)] =
        numbers::FormatWithPattern(values[static_cast<std::size_t>(reading.entryBox)], pattern);
  for (std::size_t j = 0; j < panel.Size(); ++j)
    reading.boxes.push_back({text::NameFromCaption(panel.units[j].caption), texts[j], values[j],
                             static_cast<int>(j)});
  if (target) {
    const UnitValue& box = reading.boxes[target->unit.unit];
    if (target->Prefixed()) {
      const double value = ScaleByPowerOfTen(box.value, -target->power);
      reading.target = UnitValue{cli::UnitName(*target),
                                 numbers::FormatWithPattern(value, pattern), value, -1};
    } else {
      reading.target = box;
    }
  }
  return reading;
}

}  // namespace search
