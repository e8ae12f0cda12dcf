/*
 * Converts phrases one at a time with a pattern and a phrase reader prepared once in the
 * constructor. Convert has the phrase read, turns a refusal into an error text and passes a good
 * reading to Render, which computes the results and appends them as JSON, a table or plain texts.
 * The request and the directory are held by reference and must outlive the Converter.
 */
#include "cli/Converter.h"

#include <cmath>
#include <variant>

#include "cli/ConvertCommand.h"
#include "cli/Output.h"

namespace cli {

Converter::Converter(const Request& request, const settings::DisplaySettings& settings,
                     const names::UnitDirectory& directory)
    : m_request(request),
      m_directory(directory),
      m_pattern(DisplayPattern(request, settings)),
      m_reader(directory, request.to, request.Batch() ? std::string_view(request.phrase) : "") {}

std::string Converter::NamesError() const {
  const auto& refusal = m_reader.NamesRefusal();
  return refusal ? names::Explain(m_directory, *refusal, kListHint) : std::string();
}

// Output is appended, never cleared, so a batch can collect many lines in one string. A usage
// error returns before Render and leaves `out` untouched.
int Converter::Convert(std::string_view phrase, std::string& out, std::string& error) {
  const names::Reading reading = m_reader.Read(phrase);
  if (const auto* refusal = std::get_if<names::Refusal>(&reading)) {
    error = names::Explain(m_directory, *refusal, kListHint);
    return kUsage;
  }
  const auto& conversion = std::get<names::Conversion>(reading);
  // Lines keep to the command line's count of lines a value, so that output stays
  // aligned with input.
  if (m_request.Batch() && LinesPerValue() > 0 && conversion.targets.size() > LinesPerValue()) {
    // With one unit wanted on the command line LinesPerValue() is 1, so a reading with two targets
    // is refused.
    error = "the command line names the units wanted of every line; a line cannot add its own";
    return kUsage;
  }
  return Render(conversion, out, error);
}

int Converter::Render(const names::Conversion& conversion, std::string& out, std::string& error) {
  if (conversion.targets.empty()) {
    names::ConvertPanel(m_directory, conversion, m_pattern, m_results);
  } else {
    names::ConvertTargets(conversion, m_pattern, m_results);
  }
  if (m_request.json) {
    AppendJson(out, conversion, m_results, m_request.Batch());
  } else if (conversion.targets.empty()) {
    AppendTable(out, conversion, m_results);
  } else {
    AppendTexts(out, m_results);
  }

  // The results are already in `out` by now; this only settles the status and the error. With
  // three results that are not finite, the first is named and followed by "and 2 more".
  std::size_t beyond = 0;  // the units shown as Overflow
  std::string_view first;
  for (const names::Result& result : m_results) {
    if (std::isfinite(result.value)) continue;
    if (beyond++ == 0) first = result.unit.Name();
  }
  if (beyond == 0) return kSuccess;
  error = "beyond the range of numbers, shown as Overflow: " + std::string(first);
  if (beyond > 1) error += " and " + std::to_string(beyond - 1) + " more";
  return kFailure;
}

}  // namespace cli
