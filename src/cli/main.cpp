// quantora-convert: Quantora's converters on the command line.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ConvertCommand.h"
#include "quantora/ProgramFacts.h"

namespace {

// Writes all of `text` to `stream` and flushes it; false when any of it failed.
bool WriteAll(std::FILE* stream, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
         std::fflush(stream) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args;
  args.reserve(argc > 1 ? static_cast<std::size_t>(argc - 1) : 0);
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);

  cli::Outcome outcome = cli::Run(args, quantora::kVersion);
  int status = outcome.status;
  errno = 0;  // what the run left there (a missing settings.qu) is no reason of the write's
  if (!outcome.out.empty() && !WriteAll(stdout, outcome.out)) {
    // A full disk or a closed pipe must not pass for a conversion done.
    const int error = errno;
    outcome.error = "cannot write the output";
    if (error != 0) outcome.error += std::string(": ") + std::strerror(error);
    status = cli::kFailure;
  }
  if (!outcome.error.empty()) {
    const std::string line = "quantora-convert: " + outcome.error + "\n";
    WriteAll(stderr, line);
  }
  return status;
}
