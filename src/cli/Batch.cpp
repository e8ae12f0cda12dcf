#include "cli/Batch.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "cli/Converter.h"
#include "text/Characters.h"
#include "text/Json.h"

namespace cli {
namespace {

using text::JsonString;

// Output is written in blocks of this size.
constexpr std::size_t kBlock = 64 * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class BatchRun {
 public:
  BatchRun(const Prepared& prepared, const names::UnitDirectory& directory, int output,
           int errors, bool flushEachLine, const io::Interruption* interruption)
      : m_request(prepared.request),
        m_converter(prepared.request, prepared.settings, directory),
        m_tables(!prepared.request.json && m_converter.LinesPerValue() == 0),
        m_output(output),
        m_errors(errors),
        m_flushEachLine(flushEachLine),
        m_interruption(interruption) {
    m_out.reserve(2 * kBlock);
  }

  int Worst() const { return m_worst; }
  bool Interrupted() const { return m_interruption != nullptr && m_interruption->Happened(); }

  // Whether the command line's own names can convert anything, said when they cannot.
  bool NamesConvert() {
    const std::string error = m_converter.NamesError();
    if (error.empty()) return true;
    Report(error);
    m_worst = kUsage;
    return false;
  }

  // One line of input, without its line feed; `tooLong` when it was cut. False when the
  // output can no longer be written, or the run was interrupted.
  bool Line(std::string_view line, bool tooLong) {
    ++m_number;
    if (m_number == 1 && line.starts_with(kByteOrderMark))
      line.remove_prefix(kByteOrderMark.size());
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    StartOutput();
    if (tooLong || line.size() > kMaxLine) {
      Refuse("longer than " + std::to_string(kMaxLine) + " bytes");
    } else {
      Convert(line);
    }
    return m_flushEachLine || m_out.size() >= kBlock ? Flush() : !Interrupted();
  }

  // Writes what is pending; false, after saying so, when it cannot, and when the run was
  // interrupted (what is pending then stays for Finish).
  bool Flush() {
    if (m_out.empty()) return !Interrupted();
    const int error = io::WriteAll(m_output, m_out, m_interruption);
    if (error == EINTR && Interrupted()) return false;
    if (error != 0) {
      Report("cannot write the output: " + std::string(std::strerror(error)));
      m_worst = std::max(m_worst, kFailure);
      m_out.clear();
      return false;
    }
    m_out.clear();
    return !Interrupted();
  }

  // The output of every line converted, written whatever came.
  void Finish() {
    if (m_out.empty()) return;
    if (const int error = io::WriteAll(m_output, m_out)) {
      Report("cannot write the output: " + std::string(std::strerror(error)));
      m_worst = std::max(m_worst, kFailure);
    }
    m_out.clear();
  }

  void Report(const std::string& message) {
    io::WriteAll(m_errors, "quantora-convert: " + message + "\n");
  }

 private:
  // Tables are set apart by a blank line; other outputs keep one place a line.
  void StartOutput() {
    if (m_tables && m_number > 1) m_out += '\n';
  }

  void Convert(std::string_view line) {
    if (line.find_first_not_of(" \t") == std::string_view::npos) {
      if (m_request.json) {
        m_out += "{}\n";
      } else {
        m_out.append(m_converter.LinesPerValue(), '\n');
      }
      return;
    }
    m_error.clear();
    const int status = m_converter.Convert(line, m_out, m_error);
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
  const bool m_tables;  // each line's output a table
  const int m_output;
  const int m_errors;
  const bool m_flushEachLine;
  const io::Interruption* const m_interruption;
  std::string m_out;
  std::string m_error;
  std::size_t m_number = 0;
  int m_worst = kSuccess;
};

// Reads `input` to its end, handing `run` each line; false when the run must end early.
bool ReadLines(BatchRun& run, int input, const io::Interruption* interruption) {
  // An unfinished line at the start, and what is read after it. A line that fills it all
  // without its line feed is too long even without a carriage return, and the rest of it
  // is passed over as it comes.
  char block[kMaxLine + 2];
  std::size_t kept = 0;
  bool tooLong = false;
  for (;;) {
    const ssize_t got = io::ReadSome(input, block + kept, sizeof block - kept, interruption);
    if (got < 0) {
      if (errno == EINTR && run.Interrupted()) return false;
      const int error = errno;
      run.Flush();
      run.Report("cannot read the standard input: " + std::string(std::strerror(error)));
      return false;
    }
    if (got == 0) break;
    std::string_view rest(block, kept + static_cast<std::size_t>(got));
    for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos;
         rest.remove_prefix(end + 1)) {
      if (!run.Line(rest.substr(0, end), tooLong)) return false;
      tooLong = false;
    }
    if (rest.size() == sizeof block) tooLong = true;
    kept = tooLong ? 0 : rest.size();
    std::memmove(block, rest.data(), kept);
  }
  // The last line, when nothing ends it.
  if ((kept > 0 || tooLong) && !run.Line(std::string_view(block, kept), tooLong)) return false;
  return true;
}

}  // namespace

int RunBatch(const Prepared& prepared, const names::UnitDirectory& directory, int input,
             int output, int errors, bool flushEachLine, const io::Interruption* interruption) {
  BatchRun run(prepared, directory, output, errors, flushEachLine, interruption);
  // A wrong UNIT or --to on the command line is said at once, not on every line.
  if (!run.NamesConvert()) return run.Worst();
  const bool read = ReadLines(run, input, interruption);
  if (read) run.Flush();
  if (!read && !run.Interrupted()) {
    // The input could not be read, or the output written: said already.
    return std::max(run.Worst(), kFailure);
  }
  run.Finish();
  return run.Worst();
}

}  // namespace cli
