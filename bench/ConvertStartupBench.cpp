// One conversion on the command line as a user waits for it: from spawning the process
// until it has exited, for `quantora-convert 1 mile --to km`, Debian's `units -t '1 mile'
// km` and /bin/true, the least any process costs. Goals: at most half the time of units,
// and within 2 ms of /bin/true.
//
// The three run interleaved in random order, each repetition a batch of runs, so that a
// busy moment of the machine falls on all of them alike; compare the medians:
//
//   ConvertStartupBench --benchmark_enable_random_interleaving=true
//                       --benchmark_repetitions=30 --benchmark_report_aggregates_only=true
//
// QUANTORA_CONVERT in the environment names another quantora-convert to time.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the command with its output thrown away; false when it could not run or failed.
bool RunOnce(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Spawn(benchmark::State& state, std::vector<std::string> command) {
  if (!RunOnce(command)) {
    state.SkipWithError(("cannot run " + command.front()).c_str());
    return;
  }
  for (auto _ : state) {
    if (!RunOnce(command)) {
      state.SkipWithError(("failed: " + command.front()).c_str());
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* convert = std::getenv("QUANTORA_CONVERT");
  const std::string program = convert != nullptr ? convert : QUANTORA_CONVERT;
  const struct {
    const char* name;
    std::vector<std::string> command;
  } commands[] = {
      {"quantora-convert 1 mile --to km", {program, "1", "mile", "--to", "km"}},
      {"units -t '1 mile' km", {"units", "-t", "1 mile", "km"}},
      {"/bin/true", {"/bin/true"}},
  };
  for (const auto& c : commands) {
    benchmark::RegisterBenchmark(c.name, Spawn, c.command)
        ->Iterations(20)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
