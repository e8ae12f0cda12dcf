// quantora-convert - ...: any bytes on standard input, under one of a few command lines
// (the first byte chooses). Besides not crashing: the output keeps one line (or, with
// two --to, two) for every line of input, tables one blank line apart, JSON Lines one
// object a line, and every error is one printable line "quantora-convert: line N: ..."
// with N a line of the input.

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "cli/Batch.h"

namespace {

using fuzzing::Fail;
using fuzzing::Quoted;

// A file in memory holding `content`, read from its start.
int MemoryFile(std::string_view content) {
  const int descriptor = memfd_create("quantora-batch-fuzz", 0);
  if (descriptor < 0) return -1;
  for (std::size_t at = 0; at < content.size();) {
    const ssize_t written = write(descriptor, content.data() + at, content.size() - at);
    if (written <= 0) break;
    at += static_cast<std::size_t>(written);
  }
  lseek(descriptor, 0, SEEK_SET);
  return descriptor;
}

std::string ReadAll(int descriptor) {
  lseek(descriptor, 0, SEEK_SET);
  std::string content;
  char block[65536];
  for (ssize_t got; (got = read(descriptor, block, sizeof block)) > 0;)
    content.append(block, static_cast<std::size_t>(got));
  return content;
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    lines.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const names::UnitDirectory directory;
  if (size == 0) return 0;
  struct CommandLine {
    std::vector<std::string> args;
    std::size_t linesPerInput;  // 0: a table, as many as its panel has
  };
  static const CommandLine kCommandLines[] = {
      {{"-", "mile", "--to", "km"}, 1},
      {{"-", "--to", "m", "--to", "hPa"}, 2},
      {{"--json", "-", "--to", "C"}, 1},
      {{"--decimals", "10", "-"}, 0},
      {{"-", "lb", "to", "kg"}, 1},
  };
  const CommandLine& line = kCommandLines[data[0] % std::size(kCommandLines)];
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);

  std::vector<std::string_view> args(line.args.begin(), line.args.end());
  cli::Prepared prepared;
  const auto parsed = cli::ParseArguments(args);
  prepared.request = std::get<cli::Request>(parsed);

  const int in = MemoryFile(input);
  const int out = MemoryFile({});
  const int errors = MemoryFile({});
  if (in < 0 || out < 0 || errors < 0) return 0;
  const int status = cli::RunBatch(prepared, directory, in, out, errors, data[0] & 0x80);
  const std::string output = ReadAll(out);
  const std::string reported = ReadAll(errors);
  close(in);
  close(out);
  close(errors);

  if (status < 0 || status > 2) Fail("the status is 0, 1 or 2", Quoted(input));
  // How many lines the input holds: a last one without a line end counts.
  std::size_t inputLines = static_cast<std::size_t>(std::count(input.begin(), input.end(), '\n'));
  if (!input.empty() && input.back() != '\n') ++inputLines;
  if (line.linesPerInput > 0 &&
      static_cast<std::size_t>(std::count(output.begin(), output.end(), '\n')) !=
          inputLines * line.linesPerInput)
    Fail("each input line gives its lines of output", Quoted(input) + "\nout " + Quoted(output));
  // Tables are set apart by one blank line, and hold none themselves.
  const std::vector<std::string_view> outputLines = Lines(output);
  if (line.linesPerInput == 0 && !prepared.request.json &&
      static_cast<std::size_t>(std::count(outputLines.begin(), outputLines.end(), "")) !=
          (inputLines > 0 ? inputLines - 1 : 0))
    Fail("a blank line between the outputs of two lines", Quoted(input) + "\nout " + Quoted(output));
  if (!output.empty() && output.back() != '\n') Fail("output ends with a line end", Quoted(input));
  if (prepared.request.json)
    for (const std::string_view object : Lines(output))
      if (object.empty() || object.front() != '{' || object.back() != '}')
        Fail("JSON Lines hold one object a line", Quoted(input) + "\nline " + Quoted(object));
  for (const std::string_view error : Lines(reported)) {
    constexpr std::string_view kStart = "quantora-convert: line ";
    if (!error.starts_with(kStart)) Fail("an error names its line", Quoted(error));
    const std::size_t number = std::stoul(std::string(error.substr(kStart.size(), 12)));
    if (number == 0 || number > inputLines)
      Fail("an error names a line of the input", Quoted(error));
    for (const char c : error) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte == 0x7F) Fail("an error is one printable line", Quoted(error));
    }
  }
  if ((status == 0) != reported.empty())
    Fail("errors are told exactly when the status says so", Quoted(input));
  return 0;
}
