// quantora-convert: Quantora's converters on the command line.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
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

volatile std::sig_atomic_t g_signal = 0;
int g_wake[2] = {-1, -1};

extern "C" void NoteSignal(int signal) {
  const int saved = errno;
  g_signal = signal;
  const char byte = 0;
  if (::write(g_wake[1], &byte, 1) < 0) {
    // The pipe is full: a wake-up is pending already.
  }
  errno = saved;
}

// SIGINT and SIGTERM end a run of many values in good order: the lines converted so far
// are written first. The handler goes back to the default once it ran, so that a second
// signal ends the program at once, as it would have the first time.
io::Interruption CatchEndingSignals() {
  if (::pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0) return {};
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  action.sa_flags = SA_RESETHAND;  // and no SA_RESTART: a blocked call returns
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  return {g_wake[0], &g_signal};
}

// Ends as the signal would have ended the program, now that the output is written.
int EndBySignal(int signal) {
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  return 128 + signal;
}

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
  const names::UnitDirectory directory;
  if (ready.request.Batch()) {
    // Someone typing, or reading as it comes, sees each line's answer at once; a pipe
    // between programs gets blocks unless the program at its end asks otherwise.
    const bool eachLine = ready.request.unbuffered || isatty(STDIN_FILENO) == 1 ||
                          isatty(STDOUT_FILENO) == 1;
    const io::Interruption interruption = CatchEndingSignals();
    const int status = cli::RunBatch(ready, directory, STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO,
                                     eachLine, &interruption);
    return g_signal != 0 ? EndBySignal(g_signal) : status;
  }
  return Finish(cli::Execute(ready.request, ready.settings, directory, quantora::kVersion));
}
