#include "cli/Batch.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "text/Characters.h"
#include "text/Json.h"

namespace cli {
namespace {

using text::IsBlank;
using text::JsonString;

// Output is written in blocks of this size.
constexpr std::size_t kBlock = 64 * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Writes all of `text`; false, with errno set, when it cannot.
bool WriteAll(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(descriptor, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

class BatchRun {
 public:
  BatchRun(const Prepared& prepared, const UnitDirectory& directory, int output, int errors,
           bool flushEachLine)
      : m_request(prepared.request),
        m_converter(prepared.request, prepared.settings, directory,
                    Converter::Layout::OneLine),
        m_output(output),
        m_errors(errors),
        m_flushEachLine(flushEachLine) {
    m_out.reserve(2 * kBlock);
  }

  int Worst() const { return m_worst; }

  // Whether the command line's own names can convert anything, said when they cannot.
  bool NamesConvert() {
    const std::string error = m_converter.NamesError();
    if (error.empty()) return true;
    Report(error);
    m_worst = kUsage;
    return false;
  }

  // One line of input, without its line feed; `tooLong` when it was cut at kMaxLine.
  // False when the output can no longer be written.
  bool Line(std::string_view line, bool tooLong) {
    ++m_number;
    if (m_number == 1 && line.starts_with(kByteOrderMark))
      line.remove_prefix(kByteOrderMark.size());
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (tooLong) {
      Refuse("longer than " + std::to_string(kMaxLine) + " bytes");
    } else {
      Convert(Trim(line));
    }
    return m_flushEachLine || m_out.size() >= kBlock ? Flush() : true;
  }

  // Writes what is pending; false, after saying so, when it cannot.
  bool Flush() {
    if (m_out.empty()) return true;
    if (!WriteAll(m_output, m_out)) {
      Report("cannot write the output: " + std::string(std::strerror(errno)));
      m_worst = std::max(m_worst, kFailure);
      return false;
    }
    m_out.clear();
    return true;
  }

  void Report(const std::string& message) {
    WriteAll(m_errors, "quantora-convert: " + message + "\n");
  }

 private:
  void Convert(std::string_view line) {
    if (line.empty()) {
      if (m_request.json) {
        m_out += "{}\n";
      } else {
        m_out.append(m_converter.LinesPerValue(), '\n');
      }
      return;
    }
    // VALUE, then UNIT after the first blank; or "5ft" alone.
    std::size_t blank = 0;
    while (blank < line.size() && !IsBlank(line[blank])) ++blank;
    std::string_view value = line.substr(0, blank);
    std::string_view unit = Trim(line.substr(blank));
    if (unit.empty()) {
      if (const std::optional<GluedValue> glued = SplitGluedValue(value)) {
        value = glued->value;
        unit = glued->unit;
      }
    }
    m_error.clear();
    const int status = m_converter.Convert(value, unit, m_out, m_error);
    if (status == kSuccess) return;
    m_worst = std::max(m_worst, status);
    if (status == kUsage) {
      Refuse(m_error);
    } else {
      Report("line " + std::to_string(m_number) + ": " + m_error);
    }
  }

  // A line that gives no conversion: its place in the output kept, its reason told.
  void Refuse(const std::string& reason) {
    m_worst = std::max(m_worst, kUsage);
    Report("line " + std::to_string(m_number) + ": " + reason);
    if (m_request.json) {
      m_out += "{\"line\": " + std::to_string(m_number) + ", \"error\": " + JsonString(reason) +
               "}\n";
    } else {
      m_out.append(m_converter.LinesPerValue(), '\n');
    }
  }

  const Request& m_request;
  Converter m_converter;
  const int m_output;
  const int m_errors;
  const bool m_flushEachLine;
  std::string m_out;
  std::string m_error;
  std::size_t m_number = 0;
  int m_worst = kSuccess;
};

}  // namespace

int RunBatch(const Prepared& prepared, const UnitDirectory& directory, int input, int output,
             int errors, bool flushEachLine) {
  BatchRun run(prepared, directory, output, errors, flushEachLine);
  // A wrong UNIT or --to on the command line is said at once, not on every line.
  if (!run.NamesConvert()) return run.Worst();
  // An unfinished line at the start, and what is read after it; a line that fills it all
  // is too long, and the rest of it is passed over as it comes.
  char block[kMaxLine + 1];
  std::size_t kept = 0;
  bool tooLong = false;
  for (;;) {
    const ssize_t got = read(input, block + kept, sizeof block - kept);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      run.Flush();
      run.Report("cannot read the standard input: " + std::string(std::strerror(error)));
      return std::max(run.Worst(), kFailure);
    }
    if (got == 0) break;
    std::string_view rest(block, kept + static_cast<std::size_t>(got));
    for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos;
         rest.remove_prefix(end + 1)) {
      if (!run.Line(rest.substr(0, end), tooLong)) return run.Worst();
      tooLong = false;
    }
    if (rest.size() == sizeof block) tooLong = true;
    kept = tooLong ? 0 : rest.size();
    std::memmove(block, rest.data(), kept);
  }
  // The last line, when nothing ends it.
  if ((kept > 0 || tooLong) && !run.Line(std::string_view(block, kept), tooLong))
    return run.Worst();
  run.Flush();
  return run.Worst();
}

}  // namespace cli
