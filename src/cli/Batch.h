#pragma once
// quantora-convert - UNIT: one conversion for each line of standard input, as one-value
// runs would make them, written in order.

#include <cstddef>

#include "cli/ConvertCommand.h"
#include "io/Descriptors.h"

namespace cli {

// Lines longer than this are refused without being held whole, so that memory stays
// the same however the input runs. A line end's carriage return does not count.
inline constexpr std::size_t kMaxLine = 64 * 1024;

// Reads lines from `input` (a file descriptor) to its end: each holds a phrase as the
// command line's ("VALUE", "VALUE UNIT", "10 lbs to kg", "5 ft 3 in"), a line end of CR LF
// or LF, the last maybe none. Writes each line's output to `output` in order, and its
// error to `errors` as "quantora-convert: line N: ...":
// - with --to (or a "to" after the UNIT), as many lines as a good line gives for each
//   line, empty for a blank line or one that cannot be converted;
// - with --json, one object a line: {} for a blank line, one with the "line" and its
//   "error" for a line that cannot be converted;
// - otherwise each line's table, or nothing for a blank or bad line, one blank line
//   between the outputs of two lines.
// `flushEachLine` writes every line's output before the next line is read; otherwise
// output goes in blocks. A descriptor opened without blocking is waited for. Returns the
// worst status of any line, or kFailure when the input cannot be read or the output
// written. A UNIT or --to of the command line that names no unit is a usage error before
// anything is read. Once `interruption` (when given) has happened, no more lines are
// read or converted: the output of those converted is written, and the run returns.
int RunBatch(const Prepared& prepared, const names::UnitDirectory& directory, int input,
             int output, int errors, bool flushEachLine,
             const io::Interruption* interruption = nullptr);

}  // namespace cli
