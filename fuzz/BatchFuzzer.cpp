// quantora-convert - ...: any bytes on standard input, under one of a few command lines
// (the first byte chooses; its top bit writes each line's output at once). Besides not crashing: the output keeps one line (or, with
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

// A file in memory, made once: what a run is given to read, or what it writes into.
// Emptying a file frees its pages, which costs more than a small run; a file written into
// is only emptied once it has grown, and what a run wrote is read from where it started.
class MemoryFile {
 public:
  MemoryFile() : m_descriptor(memfd_create("quantora-batch-fuzz", 0)) {}
  int Descriptor() const { return m_descriptor; }

  // Holds `content` alone, to be read from its start.
  bool Hold(std::string_view content) {
    if (m_descriptor < 0) return false;
    for (std::size_t at = 0; at < content.size();) {
      const ssize_t written =
          pwrite(m_descriptor, content.data() + at, content.size() - at, static_cast<off_t>(at));
      if (written <= 0) return false;
      at += static_cast<std::size_t>(written);
    }
    lseek(m_descriptor, 0, SEEK_SET);
    return ftruncate(m_descriptor, static_cast<off_t>(content.size())) == 0;
  }

  // Ready to be written into: what is written from here on is NewContent(). Only this
  // writes into the file, so where the last run ended is where the next one starts.
  bool Mark() {
    if (m_descriptor < 0) return false;
    constexpr off_t kGrown = 1 << 20;
    m_mark = m_end;
    if (m_mark > kGrown) {
      if (ftruncate(m_descriptor, 0) != 0) return false;
      m_mark = m_end = lseek(m_descriptor, 0, SEEK_SET);
    }
    return m_mark >= 0;
  }

  std::string NewContent() {
    m_end = lseek(m_descriptor, 0, SEEK_END);
    std::string content(m_end > m_mark ? static_cast<std::size_t>(m_end - m_mark) : 0, '\0');
    for (std::size_t at = 0; at < content.size();) {
      const ssize_t got = pread(m_descriptor, content.data() + at, content.size() - at,
                                m_mark + static_cast<off_t>(at));
      if (got <= 0) break;
      at += static_cast<std::size_t>(got);
    }
    return content;
  }

 private:
  int m_descriptor;
  off_t m_mark = 0;
  off_t m_end = 0;
};

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    lines.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

// A command line, read and made ready once.
struct CommandLine {
  CommandLine(std::vector<std::string_view> args, std::size_t lines,
              const names::UnitDirectory& directory)
      : prepared{std::get<cli::Request>(cli::ParseArguments(args)), {}},
        batch(prepared, directory),
        linesPerInput(lines) {}
  cli::Prepared prepared;
  cli::Batch batch;
  std::size_t linesPerInput;  // 0: a table, as many as its panel has
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built once: what does not depend on the input.
  static const names::UnitDirectory directory;
  static CommandLine commandLines[] = {
      {{"-", "mile", "--to", "km"}, 1, directory},
      {{"-", "--to", "m", "--to", "hPa"}, 2, directory},
      {{"--json", "-", "--to", "C"}, 1, directory},
      {{"--decimals", "10", "-"}, 0, directory},
      {{"-", "lb", "to", "kg"}, 1, directory},
  };
  static MemoryFile in;
  static MemoryFile out;
  static MemoryFile errors;
  if (size == 0) return 0;
  CommandLine& line = commandLines[(data[0] & 0x7F) % std::size(commandLines)];
  const cli::Prepared& prepared = line.prepared;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);

  if (!in.Hold(input) || !out.Mark() || !errors.Mark()) return 0;
  const int status = line.batch.Run(in.Descriptor(), out.Descriptor(), errors.Descriptor(),
                                    data[0] & 0x80);
  const std::string output = out.NewContent();
  const std::string reported = errors.NewContent();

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
