// quantora-convert: Quantora's converters on the command line.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/Batch.h"
#include "cli/ConvertCommand.h"
#include "quantora/ProgramFacts.h"

namespace {

// Writes all of `text` to `stream` and flushes it; false when any of it failed.
bool WriteAll(std::FILE* stream, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
         std::fflush(stream) == 0;
}

int Finish(cli::Outcome outcome) {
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

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args;
  args.reserve(argc > 1 ? static_cast<std::size_t>(argc - 1) : 0);
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);

  auto prepared = cli::Prepare(args, settings::ProcessEnvironment());
  if (auto* outcome = std::get_if<cli::Outcome>(&prepared)) return Finish(std::move(*outcome));
  const cli::Prepared& ready = std::get<cli::Prepared>(prepared);
  const cli::UnitDirectory directory;
  if (ready.request.Batch()) {
    // Someone typing, or reading as it comes, sees each line's answer at once; a pipe
    // between programs gets blocks unless the program at its end asks otherwise.
    const bool eachLine = ready.request.unbuffered || isatty(STDIN_FILENO) == 1 ||
                          isatty(STDOUT_FILENO) == 1;
    return cli::RunBatch(ready, directory, STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO, eachLine);
  }
  return Finish(cli::Execute(ready.request, ready.settings, directory, quantora::kVersion));
}
