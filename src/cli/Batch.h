#pragma once
// quantora-convert - UNIT: one conversion for each line of standard input, as one-value
// runs would make them, written in order.

#include <cstddef>

#include "cli/ConvertCommand.h"

namespace cli {

// Lines longer than this are refused without being held whole, so that memory stays
// the same however the input runs.
inline constexpr std::size_t kMaxLine = 64 * 1024;

// Reads lines from `input` (a file descriptor) to its end: each holds "VALUE" or
// "VALUE UNIT", a line end of CR LF or LF, the last maybe none. Writes each line's
// output to `output` (a blank line for a blank one; for a line that cannot be converted
// as many empty lines as a good one gives, or with --json an object with its "error"),
// and its error to `errors` as "quantora-convert: line N: ...". `flushEachLine` writes
// every line's output before the next line is read; otherwise output goes in blocks.
// Returns the worst status of any line, or kFailure when the input cannot be read or
// the output written. A UNIT or --to of the command line that names no unit is a usage
// error before anything is read.
int RunBatch(const Prepared& prepared, const UnitDirectory& directory, int input, int output,
             int errors, bool flushEachLine);

}  // namespace cli
