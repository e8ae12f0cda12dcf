// Looking up the names quantora-convert is given: building the directory (each run of the
// program does it once), a caption, a symbol, a prefixed symbol (which makes the prefixed
// names the first time), a name in the wrong letter case, and a megabyte of a name, found
// and suggested for (which the unit tests only guard against hanging).

#include <benchmark/benchmark.h>

#include <string>

#include "cli/UnitNames.h"

namespace {

void BM_BuildDirectory(benchmark::State& state) {
  for (auto _ : state) {
    cli::UnitDirectory directory;
    benchmark::DoNotOptimize(directory.Units().size());
  }
}
BENCHMARK(BM_BuildDirectory);

void BM_BuildDirectoryAndFindAPrefixedSymbol(benchmark::State& state) {
  for (auto _ : state) {
    cli::UnitDirectory directory;
    benchmark::DoNotOptimize(directory.Find("hPa").units.size());
  }
}
BENCHMARK(BM_BuildDirectoryAndFindAPrefixedSymbol);

void Find(benchmark::State& state, std::string name) {
  const cli::UnitDirectory directory;
  directory.Find("hPa");  // the prefixed names made once
  for (auto _ : state) benchmark::DoNotOptimize(directory.Find(name).units.size());
}
BENCHMARK_CAPTURE(Find, caption, std::string("Nautical Miles"));
BENCHMARK_CAPTURE(Find, symbol, std::string("km"));
BENCHMARK_CAPTURE(Find, prefixed_symbol, std::string("MeV"));
BENCHMARK_CAPTURE(Find, wrong_letter_case, std::string("MM"));
BENCHMARK_CAPTURE(Find, megabyte, std::string(1 << 20, 'm'))->Unit(benchmark::kMillisecond);

void Closest(benchmark::State& state, std::string name) {
  const cli::UnitDirectory directory;
  for (auto _ : state) benchmark::DoNotOptimize(directory.Closest(name, 4).size());
}
BENCHMARK_CAPTURE(Closest, misspelt, std::string("kilometrs"));
BENCHMARK_CAPTURE(Closest, megabyte, std::string(1 << 20, 'm'))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Closest, megabyte_of_blanks, "kilometer" + std::string(1 << 20, ' ') + "s")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
