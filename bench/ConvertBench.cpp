// quantora-convert as a user waits for it, spawned as a shell spawns it, against Debian's
// units(1) doing the same:
//
// - Start-up: one conversion, from spawning the process until it has exited, for
//   `quantora-convert 1 mile --to km`, `units -t '1 mile' km` and /bin/true, the least
//   any process costs. Goals: at most half the time of units, and within 2 ms of
//   /bin/true. The three run interleaved in random order, each repetition a batch of
//   runs, so that a busy moment of the machine falls on all of them alike; compare the
//   medians:
//
//     ConvertBench --benchmark_filter=start --benchmark_enable_random_interleaving=true
//                  --benchmark_repetitions=30 --benchmark_report_aggregates_only=true
//
// - Many values through one process, as a pipeline sends them: quantora-convert with "-"
//   reading one value a line from standard input, against `units -t` reading the same
//   conversions (a "VALUE UNIT" line and the unit wanted, for each). Reports the time
//   per line and the peak resident memory of the process, at 10^4 and 10^6 lines, so
//   that memory that grows with the input shows. Goals: at least ten times the lines per
//   second of units, and the same memory for 10^6 lines as for 10^4:
//
//     ConvertBench --benchmark_filter=lines --benchmark_repetitions=5
//                  --benchmark_report_aggregates_only=true
//
// QUANTORA_CONVERT in the environment names another quantora-convert to time.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A scratch directory for the input files, removed at the end.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "quantora-batch-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) m_path = pattern;
  }
  ~Scratch() {
    std::error_code ignored;
    if (!m_path.empty()) fs::remove_all(m_path, ignored);
  }
  const fs::path& Path() const { return m_path; }

 private:
  fs::path m_path;
};

// `lines` values of every size, the same each run; `suffix` after each, then a line end.
fs::path WriteValues(const fs::path& directory, const std::string& name, int lines,
                     const std::string& suffix) {
  const fs::path file = directory / name;
  std::ofstream out(file, std::ios::binary);
  std::mt19937 random(20240611);
  std::uniform_real_distribution<double> value(0, 1000);
  char text[32];
  for (int i = 0; i < lines; ++i) {
    const int length = std::snprintf(text, sizeof text, "%.6g", value(random));
    out.write(text, length);
    out << suffix << '\n';
  }
  return file;
}

struct Run {
  bool ok = false;
  long maxResidentKiB = 0;
};

// Runs the command with `input` on its standard input and its output thrown away.
Run RunOnce(const std::vector<std::string>& command, const fs::path& input) {
  std::vector<char*> argv;
  for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  Run run;
  if (spawned != 0) return run;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return run;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.maxResidentKiB = usage.ru_maxrss;
  return run;
}

void Start(benchmark::State& state, std::vector<std::string> command) {
  for (auto _ : state) {
    if (!RunOnce(command, "/dev/null").ok) {
      state.SkipWithError(("failed: " + command.front()).c_str());
      return;
    }
  }
}

void Lines(benchmark::State& state, std::vector<std::string> command, fs::path input, int lines) {
  long peak = 0;
  for (auto _ : state) {
    const Run run = RunOnce(command, input);
    if (!run.ok) {
      state.SkipWithError(("failed: " + command.front()).c_str());
      return;
    }
    peak = std::max(peak, run.maxResidentKiB);
  }
  state.counters["us_per_line"] = benchmark::Counter(
      static_cast<double>(lines) * 1e-6,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["peak_KiB"] = static_cast<double>(peak);
}

}  // namespace

int main(int argc, char** argv) {
  const char* convert = std::getenv("QUANTORA_CONVERT");
  const std::string program = convert != nullptr ? convert : QUANTORA_CONVERT;
  Scratch scratch;
  if (scratch.Path().empty()) return 1;

  constexpr int kFew = 10000;
  constexpr int kMany = 1000000;
  const fs::path fewValues = WriteValues(scratch.Path(), "few", kFew, "");
  const fs::path manyValues = WriteValues(scratch.Path(), "many", kMany, "");
  const fs::path manyWithUnit = WriteValues(scratch.Path(), "many-units", kMany, " mile");
  // units -t: "You have" and "You want" alternate, a line each.
  const fs::path unitsPairs = WriteValues(scratch.Path(), "units", kMany / 10, " mile\nkm");

  const struct {
    const char* name;
    std::vector<std::string> command;
    fs::path input;
    int lines;
  } runs[] = {
      {"lines: quantora-convert - mile --to km, 10^4 values",
       {program, "-", "mile", "--to", "km"},
       fewValues,
       kFew},
      {"lines: quantora-convert - mile --to km, 10^6 values",
       {program, "-", "mile", "--to", "km"},
       manyValues,
       kMany},
      {"lines: quantora-convert - --to km, 10^6 'VALUE mile' lines",
       {program, "-", "--to", "km"},
       manyWithUnit,
       kMany},
      {"lines: quantora-convert --json - mile --to km, 10^6 values",
       {program, "--json", "-", "mile", "--to", "km"},
       manyValues,
       kMany},
      {"lines: quantora-convert - mile (every unit), 10^4 values",
       {program, "-", "mile"},
       fewValues,
       kFew},
      {"lines: units -t, 10^5 'VALUE mile' and 'km' pairs",
       {"units", "-t"},
       unitsPairs,
       kMany / 10},
  };
  for (const auto& r : runs) {
    benchmark::RegisterBenchmark(r.name, Lines, r.command, r.input, r.lines)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  }

  const struct {
    const char* name;
    std::vector<std::string> command;
  } starts[] = {
      {"start: quantora-convert 1 mile --to km", {program, "1", "mile", "--to", "km"}},
      {"start: units -t '1 mile' km", {"units", "-t", "1 mile", "km"}},
      {"start: /bin/true", {"/bin/true"}},
  };
  for (const auto& s : starts) {
    benchmark::RegisterBenchmark(s.name, Start, s.command)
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
