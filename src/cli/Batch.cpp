#include "cli/Batch.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

namespace cli {
namespace {

// Input is read, and output written, in blocks of this size.
constexpr std::size_t kBlock = 64 * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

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

  // One line of input, without its line feed; `tooLong` when it was cut at kMaxLine.
  // False when the output can no longer be written.
  bool Line(std::string_view line, bool tooLong) {
    ++m_number;
    if (m_number == 1 && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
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
  std::string pending;  // a line begun in one block and ended in a later one
  bool tooLong = false;
  char block[kBlock];
  for (;;) {
    const ssize_t got = read(input, block, sizeof block);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      run.Flush();
      run.Report("cannot read the standard input: " + std::string(std::strerror(error)));
      return std::max(run.Worst(), kFailure);
    }
    if (got == 0) break;
    std::string_view rest(block, static_cast<std::size_t>(got));
    for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos;
         rest.remove_prefix(end + 1)) {
      const std::string_view piece = rest.substr(0, end);
      bool written;
      if (pending.empty() && !tooLong) {
        written = run.Line(piece, piece.size() > kMaxLine);
      } else {
        if (!tooLong) pending.append(piece.substr(0, kMaxLine + 1 - pending.size()));
        written = run.Line(pending, tooLong || pending.size() > kMaxLine);
        pending.clear();
        tooLong = false;
      }
      if (!written) return run.Worst();
    }
    if (!tooLong) {
      pending.append(rest.substr(0, std::min(rest.size(), kMaxLine + 1 - pending.size())));
      if (pending.size() > kMaxLine) {
        pending.clear();
        tooLong = true;
      }
    }
  }
  // The last line, when nothing ends it.
  if ((!pending.empty() || tooLong) && !run.Line(pending, tooLong)) return run.Worst();
  run.Flush();
  return run.Worst();
}

}  // namespace cli
