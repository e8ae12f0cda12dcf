// The names library's phrase reader, as the desktop's search and quantora-convert use it,
// on any text. Besides not crashing or hanging: a text without a digit is no conversion
// at all (what a search passes over at once); a refusal explains itself in one printable
// line; a conversion's units are of one quantity and convert to texts that are their
// numbers through the pattern; and a reader that has read other phrases reads this one as
// a fresh one does.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "FuzzCheck.h"
#include "names/Conversion.h"
#include "names/PhraseReader.h"
#include "numbers/NumericText.h"

namespace {

using fuzzing::Fail;
using fuzzing::Quoted;

constexpr std::string_view kPattern = "0.00000";

// What a reading says, to compare two readings of one phrase: a refusal's kind and what
// its message is made of, or the conversion.
std::string Summary(const names::Reading& reading) {
  if (const auto* refusal = std::get_if<names::Refusal>(&reading)) {
    std::string text = "refused " + std::to_string(static_cast<int>(refusal->kind)) + " " +
                       refusal->subject;
    for (const auto* units : {&refusal->units, &refusal->others})
      for (const names::Unit& unit : *units) text += " " + std::string(unit.Name());
    for (const names::Suggestion& name : refusal->otherCase) text += " " + name.name;
    if (refusal->suggestFrom.quantity) text += " from " + std::string(refusal->suggestFrom.quantity.Name());
    return text;
  }
  const auto& conversion = std::get<names::Conversion>(reading);
  std::string text = numbers::GeneralText(conversion.value) + " " +
                     std::string(conversion.source.Name());
  for (const names::Unit& target : conversion.targets) text += " > " + std::string(target.Name());
  return text;
}

void CheckRefusal(const names::UnitDirectory& directory, const names::Refusal& refusal,
                  std::string_view phrase) {
  if (std::none_of(phrase.begin(), phrase.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
      !refusal.NotAConversion())
    Fail("a text without a digit is no conversion at all", Quoted(phrase));
  const std::string message = names::Explain(directory, refusal, "hint");
  if (message.empty() || message.size() > 1000)
    Fail("a refusal says why, briefly", Quoted(phrase) + "\nmessage " + Quoted(message));
  for (const char c : message) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F)
      Fail("a refusal is one printable line", Quoted(phrase) + "\nmessage " + Quoted(message));
  }
}

void CheckConversion(const names::UnitDirectory& directory, const names::Conversion& conversion,
                     std::string_view phrase) {
  if (!conversion.source || conversion.parts.empty() || !std::isfinite(conversion.value))
    Fail("a conversion has a source and a value", Quoted(phrase));
  for (const names::Amount& part : conversion.parts)
    if (!part.unit.SamePanel(conversion.source)) Fail("a compound is of one quantity", Quoted(phrase));
  for (const names::Unit& target : conversion.targets)
    if (!target.SamePanel(conversion.source)) Fail("a unit wanted is of the quantity", Quoted(phrase));

  std::vector<names::Result> results;
  if (conversion.targets.empty()) {
    names::ConvertPanel(directory, conversion, kPattern, results);
    if (results.size() != conversion.source.Panel().Size())
      Fail("the panel gives every box", Quoted(phrase));
  } else {
    names::ConvertTargets(conversion, kPattern, results);
    if (results.size() != conversion.targets.size()) Fail("each unit wanted gives a result", Quoted(phrase));
  }
  const std::string typed = names::InputText(conversion);
  for (const names::Result& result : results) {
    if (result.text != typed && result.text != numbers::FormatWithPattern(result.value, kPattern))
      Fail("a result's text is its number through the pattern, or the value as typed",
           Quoted(phrase) + "\ntext " + Quoted(result.text));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built once: what does not depend on the input. The reader keeps its working space
  // from one phrase to the next, as a service's does.
  static const names::UnitDirectory directory;
  static names::PhraseReader reader(directory);
  const std::string_view phrase(reinterpret_cast<const char*>(data), size);

  const names::Reading reading = reader.Read(phrase);
  if (const auto* refusal = std::get_if<names::Refusal>(&reading)) {
    CheckRefusal(directory, *refusal, phrase);
  } else {
    CheckConversion(directory, std::get<names::Conversion>(reading), phrase);
  }
  const names::Reading fresh = names::ReadPhrase(directory, phrase);
  if (Summary(fresh) != Summary(reading))
    Fail("a reader reads a phrase as a fresh one does",
         Quoted(phrase) + "\nreused " + Quoted(Summary(reading)) + "\nfresh  " +
             Quoted(Summary(fresh)));
  return 0;
}
