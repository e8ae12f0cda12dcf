#pragma once
// Runs the built quantora-convert as a separate process, as a shell or a script would,
// and collects what it wrote and how it ended.

#include <filesystem>
#include <string>
#include <vector>

#include "support/RunProgram.h"

namespace cli_testing {

using testing_support::ProgramResult;
using testing_support::RunProgram;

// The program under test, built beside the tests.
inline const char* ConvertProgram() { return QUANTORA_CONVERT; }

// Runs quantora-convert with `args` in `directory`, its standard output sent to
// `outputFile` when one is given (e.g. /dev/full).
inline ProgramResult RunConvert(const std::vector<std::string>& args,
                                const std::filesystem::path& directory = {},
                                const char* outputFile = nullptr) {
  testing_support::RunOptions options;
  options.directory = directory;
  if (outputFile != nullptr) options.standardOutput = outputFile;
  return RunProgram(ConvertProgram(), args, options);
}

}  // namespace cli_testing
