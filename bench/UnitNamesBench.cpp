// The names library as its two programs use it: building the directory (each run of
// quantora-convert and each start of the search service does it once), looking names up,
// suggesting names for one that finds nothing, reading whole phrases (as typed, and
// hostile: a megabyte of text, ten thousand words, control characters), and a phrase
// read and converted, as a search answers a query.
//
//   UnitNamesBench --benchmark_filter=Read

#include <benchmark/benchmark.h>

#include <string>
#include <variant>
#include <vector>

#include "names/Conversion.h"
#include "names/PhraseReader.h"
#include "names/UnitDirectory.h"

namespace {

void BM_BuildDirectory(benchmark::State& state) {
  for (auto _ : state) {
    names::UnitDirectory directory;
    benchmark::DoNotOptimize(directory.Units().size());
  }
}
BENCHMARK(BM_BuildDirectory);

void Find(benchmark::State& state, std::string name) {
  const names::UnitDirectory directory;
  for (auto _ : state) benchmark::DoNotOptimize(directory.Find(name).units.size());
}
BENCHMARK_CAPTURE(Find, caption, std::string("Nautical Miles"));
BENCHMARK_CAPTURE(Find, symbol, std::string("km"));
BENCHMARK_CAPTURE(Find, prefixed_symbol, std::string("MeV"));
BENCHMARK_CAPTURE(Find, extra_unit, std::string("imperial gallon"));
BENCHMARK_CAPTURE(Find, wrong_letter_case, std::string("MM"));
BENCHMARK_CAPTURE(Find, megabyte, std::string(1 << 20, 'm'))->Unit(benchmark::kMillisecond);

void Suggest(benchmark::State& state, std::string name) {
  const names::UnitDirectory directory;
  for (auto _ : state) benchmark::DoNotOptimize(directory.Suggest(name, 4).size());
}
BENCHMARK_CAPTURE(Suggest, misspelt, std::string("kilometrs"));
BENCHMARK_CAPTURE(Suggest, short, std::string("k"));
BENCHMARK_CAPTURE(Suggest, megabyte, std::string(1 << 20, 'm'))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Suggest, megabyte_of_blanks, "kilometer" + std::string(1 << 20, ' ') + "s")
    ->Unit(benchmark::kMillisecond);

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// One reader, phrase after phrase, as a service answers query after query.
void Read(benchmark::State& state, std::string phrase) {
  const names::UnitDirectory directory;
  names::PhraseReader reader(directory);
  for (auto _ : state) {
    const names::Reading reading = reader.Read(phrase);
    benchmark::DoNotOptimize(reading.index());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * phrase.size()));
}
BENCHMARK_CAPTURE(Read, value_and_unit, std::string("5 mi"));
BENCHMARK_CAPTURE(Read, to, std::string("3 lb to kg"));
BENCHMARK_CAPTURE(Read, several_words, std::string("1 square feet in square meters"));
BENCHMARK_CAPTURE(Read, compound, std::string("5 ft 3 in in m"));
BENCHMARK_CAPTURE(Read, marks, std::string("5'3\""));
BENCHMARK_CAPTURE(Read, plain_word, std::string("hello"));
BENCHMARK_CAPTURE(Read, unit_alone, std::string("nautical miles"));
BENCHMARK_CAPTURE(Read, unknown_unit, std::string("5 xyzzy"));
BENCHMARK_CAPTURE(Read, megabyte_of_letters, std::string(1 << 20, 'x'))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Read, megabyte_after_a_value, "1 " + std::string(1 << 20, 'x'))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Read, ten_thousand_words, Repeated("mile ", 10000))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Read, ten_thousand_words_after_a_value, "1 " + Repeated("mile ", 10000))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Read, ten_thousand_parts, Repeated("1 m ", 10000))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Read, control_characters, "1 " + Repeated("\x01\x1b[2J\x7f", 1000) + " m");

// A query answered whole: read, every unit of the panel converted and rendered.
void ReadAndConvert(benchmark::State& state, std::string phrase) {
  const names::UnitDirectory directory;
  names::PhraseReader reader(directory);
  std::vector<names::Result> results;
  for (auto _ : state) {
    const names::Reading reading = reader.Read(phrase);
    const auto& conversion = std::get<names::Conversion>(reading);
    if (conversion.targets.empty()) {
      names::ConvertPanel(directory, conversion, "0.00000", results);
    } else {
      names::ConvertTargets(conversion, "0.00000", results);
    }
    benchmark::DoNotOptimize(results.data());
  }
}
BENCHMARK_CAPTURE(ReadAndConvert, panel, std::string("5 mi"));
BENCHMARK_CAPTURE(ReadAndConvert, to, std::string("3 lb to kg"));

}  // namespace

BENCHMARK_MAIN();
