// quantora-convert's command line, from parsing to the printed answer, on any arguments
// (the input split at NUL bytes). Besides not crashing: every answer ends as the program
// promises (a status of 0, 1 or 2; output ending in a line break on success, none on a
// usage error; an error of one line with no control characters, so nothing typed can
// reach the terminal as an escape sequence), and a panel's table and --to agree on what
// a unit shows. No file is read: the settings are the defaults.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "FuzzCheck.h"
#include "cli/Arguments.h"
#include "cli/ConvertCommand.h"
#include "names/PhraseReader.h"
#include "text/Captions.h"

namespace {

using fuzzing::Fail;
using fuzzing::Quoted;

std::string Describe(const std::vector<std::string_view>& args) {
  std::string text = "args";
  for (const std::string_view arg : args) text += " " + Quoted(arg);
  return text;
}

void CheckLine(std::string_view property, std::string_view line,
               const std::vector<std::string_view>& args) {
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F)
      Fail(property, Describe(args) + "\nline " + Quoted(line));
  }
}

// The text on the last line of a table: after the last blank.
std::string_view LastText(std::string_view table) {
  if (!table.empty() && table.back() == '\n') table.remove_suffix(1);
  return table.substr(table.find_last_of(' ') + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const names::UnitDirectory directory;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> args;
  for (std::size_t start = 0; start <= input.size() && args.size() < 32;) {
    const std::size_t end = std::min(input.find('\0', start), input.size());
    args.push_back(input.substr(start, end - start));
    start = end + 1;
  }

  const auto parsed = cli::ParseArguments(args);
  if (const auto* error = std::get_if<cli::UsageError>(&parsed)) {
    if (error->message.empty()) Fail("a usage error says what is wrong", Describe(args));
    CheckLine("a usage error is one printable line", error->message, args);
    return 0;
  }
  const cli::Request& request = std::get<cli::Request>(parsed);
  const cli::Outcome outcome =
      cli::Execute(request, settings::DisplaySettings{}, directory, "1.0");

  CheckLine("an error is one printable line", outcome.error, args);
  switch (outcome.status) {
    case cli::kSuccess:
      if (!outcome.error.empty()) Fail("success prints no error", Describe(args));
      if (outcome.out.empty() || outcome.out.back() != '\n')
        Fail("success prints lines", Describe(args) + "\nout " + Quoted(outcome.out));
      break;
    case cli::kFailure:
      if (outcome.error.empty()) Fail("a failure says why", Describe(args));
      break;
    case cli::kUsage:
      if (outcome.error.empty() || !outcome.out.empty())
        Fail("a usage error prints only the error", Describe(args));
      break;
    default:
      Fail("the status is 0, 1 or 2",
           Describe(args) + "\nstatus " + std::to_string(outcome.status));
  }

  // The table's last line and --to that unit print the same text.
  if (request.action == cli::Action::Convert && !request.Batch() && request.to.empty() &&
      !request.json && outcome.status != cli::kUsage) {
    const names::Reading reading = names::ReadPhrase(directory, request.phrase);
    const auto* conversion = std::get_if<names::Conversion>(&reading);
    if (conversion == nullptr) Fail("a phrase that converted reads as a conversion", Describe(args));
    if (!conversion->targets.empty()) return 0;  // its own "to"
    const auto& panel = conversion->source.Panel();
    cli::Request one = request;
    one.to = {text::NameFromCaption(panel.units[panel.Size() - 1].caption)};
    const cli::Outcome single = cli::Execute(one, settings::DisplaySettings{}, directory, "1.0");
    const std::string_view shown = LastText(outcome.out);
    if (single.out != std::string(shown) + "\n")
      Fail("--to prints the text the table shows",
           Describe(args) + "\ntable " + Quoted(shown) + "\n--to  " + Quoted(single.out));
  }
  return 0;
}
