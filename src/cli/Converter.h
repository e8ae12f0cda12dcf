#pragma once
// One request's conversions, phrase after phrase: each read by the names library's phrase
// reader, converted through the engine and rendered as the request asks (Output.h).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Arguments.h"
#include "names/Conversion.h"
#include "names/PhraseReader.h"
#include "settings/DisplaySettings.h"

namespace cli {

// Where a message points a user when no name is close to the one typed.
inline constexpr std::string_view kListHint = "quantora-convert --list shows every unit and its names";

class Converter {
 public:
  // For values from standard input (request.Batch()), the request's phrase is the unit of
  // a line that holds a value alone, and each JSON object takes one line.
  Converter(const Request& request, const settings::DisplaySettings& settings,
            const names::UnitDirectory& directory);

  // Converts `phrase` and appends the output to `out`; returns the status, with the error
  // in `error` when there is one.
  int Convert(std::string_view phrase, std::string& out, std::string& error);

  // How many lines each value prints when the command line names the units wanted (--to,
  // or the "to" of the UNIT after "-"); 0 when each prints a table, or what its own "to"
  // asks for.
  std::size_t LinesPerValue() const { return m_reader.UnitsWanted(); }

  // Why the command line's own names cannot convert anything (the UNIT after "-", or a
  // --to); empty when they can.
  std::string NamesError() const;

 private:
  int Render(const names::Conversion& conversion, std::string& out, std::string& error);

  const Request& m_request;
  const names::UnitDirectory& m_directory;
  std::string m_pattern;
  names::PhraseReader m_reader;
  std::vector<names::Result> m_results;  // kept from value to value
};

}  // namespace cli
