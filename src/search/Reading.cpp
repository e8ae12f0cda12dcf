#include "search/Reading.h"

#include <charconv>
#include <cmath>

#include "names/Conversion.h"
#include "names/PhraseReader.h"
#include "names/UnitDirectory.h"

namespace search {
namespace {

// The text that reads back as exactly `value`, for the window's box to read.
std::string ExactText(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

UnitValue ValueOf(const names::Result& result) {
  return {std::string(result.unit.Name()), result.text, result.value,
          result.unit.InWindows() ? static_cast<int>(result.unit.Box().index) : -1};
}

// The value as given, each part with its unit: "5 Miles", "1 hPa", "5 Feet 3 Inches".
std::string Typed(const names::Conversion& conversion) {
  std::string typed;
  for (const names::Amount& part : conversion.parts) {
    if (!typed.empty()) typed += ' ';
    typed += conversion.Compound() ? ExactText(part.value) : names::InputText(conversion);
    typed += ' ';
    typed += part.unit.Name();
  }
  return typed;
}

// The result of one unit the conversion does not name, converted as a target is.
UnitValue Converted(const names::Conversion& conversion, const names::Unit& unit,
                    std::string_view pattern) {
  names::Conversion asked = conversion;
  asked.targets = {unit};
  std::vector<names::Result> results;
  names::ConvertTargets(asked, pattern, results);
  return ValueOf(results.front());
}

}  // namespace

struct Reader::Units {
  names::UnitDirectory directory;
  names::PhraseReader reader{directory};  // keeps its working space from phrase to phrase
  std::vector<names::Result> results;
};

Reader::Reader() : m_units(std::make_unique<Units>()) {}
Reader::~Reader() = default;

std::optional<Reading> Reader::Read(std::string_view phrase, std::string_view pattern) const {
  names::Reading read = m_units->reader.Read(phrase);
  const auto* conversion = std::get_if<names::Conversion>(&read);
  if (conversion == nullptr) return std::nullopt;  // not a conversion, or none that can be made
  const names::Unit& source = conversion->source;
  const bool ownBox = source.InWindows() && !conversion->Compound();

  Reading reading;
  reading.table = source.Box().table;
  reading.panel = source.Box().panel;
  reading.typed = Typed(*conversion);
  reading.entryBox = static_cast<int>(source.Box().index);
  // Typed into the source's box as the user typed it; anything else as its box's value.
  reading.entry = ownBox ? conversion->parts.front().valueText
                         : ExactText(source.ToBox(conversion->value));
  reading.sourceBox = ownBox ? reading.entryBox : -1;

  std::vector<names::Result>& results = m_units->results;
  names::ConvertPanel(m_units->directory, *conversion, pattern, results);
  for (const names::Result& result : results) reading.boxes.push_back(ValueOf(result));
  if (!conversion->targets.empty()) {
    names::ConvertTargets(*conversion, pattern, results);
    reading.target = ValueOf(results.front());
  }
  if (const names::Unit counterpart = source.Counterpart())
    reading.counterpart = Converted(*conversion, counterpart, pattern);
  return reading;
}

}  // namespace search
