// The desktop search's own work for one query, in the process: what the service does
// between a call's arrival and its answer (bench/search-service-compare times the calls
// over D-Bus). Building the search once at start, a conversion of each kind, and what is
// no conversion, a megabyte and ten thousand terms among them.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "search/DesktopSearch.h"

namespace {

void BM_BuildTheSearch(benchmark::State& state) {
  for (auto _ : state) {
    search::DesktopSearch desktopSearch("0.00000");
    benchmark::DoNotOptimize(desktopSearch.Find("5 mi").size());
  }
}
BENCHMARK(BM_BuildTheSearch)->Unit(benchmark::kMicrosecond);

void Find(benchmark::State& state, std::vector<std::string> terms) {
  const search::DesktopSearch desktopSearch("0.00000");
  desktopSearch.Find(terms);
  for (auto _ : state) benchmark::DoNotOptimize(desktopSearch.Find(terms).size());
}
BENCHMARK_CAPTURE(Find, five_miles, std::vector<std::string>{"5", "mi"});
BENCHMARK_CAPTURE(Find, pounds_to_kilograms, std::vector<std::string>{"3", "lb", "to", "kg"});
BENCHMARK_CAPTURE(Find, prefixed, std::vector<std::string>{"1", "hPa"});
BENCHMARK_CAPTURE(Find, hello, std::vector<std::string>{"hello"});
BENCHMARK_CAPTURE(Find, five_thousand_characters, std::vector<std::string>(1000, "word"));
BENCHMARK_CAPTURE(Find, ten_thousand_terms, std::vector<std::string>(10000, "5"));
BENCHMARK_CAPTURE(Find, megabyte_term, std::vector<std::string>{"5", std::string(1 << 20, 'm')});

void BM_Describe(benchmark::State& state) {
  const search::DesktopSearch desktopSearch("0.00000");
  const std::string id = desktopSearch.Find("5 mi").front().id;
  for (auto _ : state) benchmark::DoNotOptimize(desktopSearch.Describe(id));
}
BENCHMARK(BM_Describe);

}  // namespace

BENCHMARK_MAIN();
