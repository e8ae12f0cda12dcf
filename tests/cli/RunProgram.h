#pragma once
// Runs the built quantora-convert as a separate process, as a shell or a script would,
// and collects what it wrote and how it ended. Its settings come from a configuration
// directory of the test's own, never from the user's.

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/Files.h"
#include "support/RunProgram.h"

namespace cli_testing {

using testing_support::ProgramResult;
using testing_support::RunProgram;

// The program under test, built beside the tests.
inline const char* ConvertProgram() { return QUANTORA_CONVERT; }

// An empty configuration directory, the same for every run that names none.
inline const std::filesystem::path& EmptyConfigHome() {
  static const testing_support::TemporaryDirectory home("quantora-cli-config");
  return home.Path();
}

// This process's environment with XDG_CONFIG_HOME set to `configHome`.
inline std::vector<std::string> EnvironmentWithConfigHome(const std::filesystem::path& configHome) {
  std::vector<std::string> environment;
  for (char** variable = environ; *variable != nullptr; ++variable)
    if (std::strncmp(*variable, "XDG_CONFIG_HOME=", 16) != 0) environment.emplace_back(*variable);
  environment.push_back("XDG_CONFIG_HOME=" + configHome.string());
  return environment;
}

struct ConvertOptions {
  std::filesystem::path directory;   // where it runs; empty: this process's own
  std::filesystem::path configHome;  // its XDG_CONFIG_HOME; empty: an empty one
  const char* outputFile = nullptr;  // its standard output, when not collected
  std::filesystem::path inputFile;   // its standard input; empty: /dev/null
};

inline ProgramResult RunConvert(const std::vector<std::string>& args,
                                const ConvertOptions& convert) {
  testing_support::RunOptions options;
  options.directory = convert.directory;
  options.environment =
      EnvironmentWithConfigHome(convert.configHome.empty() ? EmptyConfigHome() : convert.configHome);
  if (convert.outputFile != nullptr) options.standardOutput = convert.outputFile;
  options.standardInput = convert.inputFile;
  return RunProgram(ConvertProgram(), args, options);
}

// Runs quantora-convert with `args` in `directory`, its standard output sent to
// `outputFile` when one is given (e.g. /dev/full).
inline ProgramResult RunConvert(const std::vector<std::string>& args,
                                const std::filesystem::path& directory = {},
                                const char* outputFile = nullptr) {
  return RunConvert(args, ConvertOptions{directory, {}, outputFile, {}});
}

}  // namespace cli_testing
