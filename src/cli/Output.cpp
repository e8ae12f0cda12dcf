/*
 * Formats one finished conversion as an aligned table, as bare texts or as a JSON object. Each
 * function appends to the caller's string, so the output of several conversions can gather in one
 * buffer, and writing it out happens elsewhere. The table and the JSON share the wording of what
 * was converted.
 */
#include "cli/Output.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "numbers/NumericText.h"
#include "text/Characters.h"
#include "text/Json.h"

namespace cli {
namespace {

using text::AppendJsonString;

// The shortest text that reads back as `value`; JSON has no infinities.
void AppendJsonNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char text[32];
  // The shortest form of a double takes at most 24 characters, as "-2.2250738585072014e-308" does,
  // so 32 are enough and the error code is not needed.
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  out.append(text, end);
}

// Width of a text's integer part, by which the texts of a column line up on the point.
// A text without digits ("Overflow", "-Overflow") counts whole.
std::size_t IntegerWidth(std::string_view text) {
  const auto isDigit = [](char c) { return text::IsDigit(c); };
  const auto digitsEnd = std::find_if_not(text.begin() + (text.starts_with('-') ? 1 : 0),
                                          text.end(), isDigit);
  // "-12.5" gives 3, sign included. In "-Overflow" only the sign comes before digitsEnd, so the
  // full length of 9 is returned.
  if (std::none_of(text.begin(), digitsEnd, isDigit)) return text.size();
  return static_cast<std::size_t>(digitsEnd - text.begin());
}

}  // namespace

std::string ConvertedFrom(const names::Conversion& conversion) {
  if (!conversion.Compound())
    return names::InputText(conversion) + " " + std::string(conversion.source.Name());
  std::string from;
  for (const names::Amount& part : conversion.parts) {
    if (!from.empty()) from += ' ';
    from += numbers::GeneralText(part.value) + " " + std::string(part.unit.Name());
  }
  return from;
}

void AppendTable(std::string& out, const names::Conversion& conversion,
                 std::span<const names::Result> results) {
  out += conversion.source.Quantity();
  out += ", from ";
  out += ConvertedFrom(conversion);
  out += ":\n";
  // Both widths must be known before the first row is written, hence two passes over the results.
  std::size_t nameWidth = 0;
  std::size_t integerWidth = 0;
  for (const names::Result& result : results) {
    nameWidth = std::max(nameWidth, result.unit.Name().size());
    integerWidth = std::max(integerWidth, IntegerWidth(result.text));
  }
  for (const names::Result& result : results) {
    const std::string_view name = result.unit.Name();
    out += "  ";
    out += name;
    // With a longest name of 10 and a widest integer part of 4, the name "Miles" and the text
    // "12.5" get 10 - 5 + 2 + 4 - 2 = 9 blanks. As both maxima come from these same results, at
    // least two blanks remain and the unsigned sum cannot wrap.
    out.append(nameWidth - name.size() + 2 + integerWidth - IntegerWidth(result.text), ' ');
    out += result.text;
    out += '\n';
  }
}

void AppendTexts(std::string& out, std::span<const names::Result> results) {
  for (const names::Result& result : results) {
    out += result.text;
    out += '\n';
  }
}

void AppendJson(std::string& out, const names::Conversion& conversion,
                std::span<const names::Result> results, bool oneLine) {
  const char* const separator = oneLine ? " " : "\n  ";
  out += "{\"quantity\": ";
  AppendJsonString(out, conversion.source.Quantity());
  out += ", \"unit\": ";
  AppendJsonString(out, conversion.source.Name());
  out += ", \"input\": ";
  AppendJsonString(out, names::InputText(conversion));
  // "from" appears for compound values only, so readers of the JSON must treat it as optional.
  if (conversion.Compound()) {
    out += ", \"from\": ";
    AppendJsonString(out, ConvertedFrom(conversion));
  }
  out += ", \"results\": [";
  for (std::size_t n = 0; n < results.size(); ++n) {
    if (n > 0) out += ',';
    out += separator;
    out += "{\"unit\": ";
    AppendJsonString(out, results[n].unit.Name());
    out += ", \"text\": ";
    AppendJsonString(out, results[n].text);
    out += ", \"value\": ";
    AppendJsonNumber(out, results[n].value);
    out += '}';
  }
  // On one line, this is the only line break the function itself adds, which keeps one object to a
  // line.
  out += oneLine ? "]}\n" : "\n]}\n";
}

}  // namespace cli
