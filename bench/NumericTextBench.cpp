// The numeric text services run for every box of every conversion; each should cost
// about what one std::to_chars of 15 digits costs.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "numbers/NumericText.h"

namespace {

// Values of every kind a converter meets: converter results, whole numbers, tiny and
// huge magnitudes, negatives.
const std::vector<double>& Values() {
  // Built on the first call and kept for the rest of the run. The benchmarks call this before
  // their loops start, so building the list is not in their times.
  static const std::vector<double> values = [] {
    std::vector<double> v = {63360,
                             5280,
                             0.868390349467478,
                             1609344000000060000.0,
                             16093440000000.6,
                             1.21483385827e18,
                             1.0 / 86400,
                             0.5,
                             -2,
                             0,
                             1.0 / 3,
                             4561920};
    // The seed is fixed, so that successive runs of one build measure the same values and their
    // times can be compared.
    std::mt19937_64 random(1234);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> decade(-12, 20);
    // The 12 values above stay at the front and 1012 random ones follow.
    while (v.size() < 1024) {
      // Magnitudes run from 1e-12 to just under 1e21: a mantissa of 2.5 with decade -3 gives
      // 0.0025.
      double x = mantissa(random) * std::pow(10.0, decade(random));
      // The low bit of one more draw makes about half of them negative.
      if (random() & 1) x = -x;
      v.push_back(x);
    }
    return v;
  }();
  return values;
}

const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t;
    // Text i is value i written out, so parsing is measured over the same spread of numbers as
    // formatting.
    for (double x : Values()) t.push_back(numbers::GeneralText(x));
    return t;
  }();
  return texts;
}

void BM_ToCharsBaseline(benchmark::State& state) {
  const auto& values = Values();
  std::size_t i = 0;
  char buffer[64];
  for (auto _ : state) {
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, values[i],
                                      std::chars_format::general, 15);
    benchmark::DoNotOptimize(result.ptr);
    // Makes the compiler treat the characters in the buffer as read; otherwise it could drop the
    // writes, as only the end pointer is used.
    benchmark::ClobberMemory();
    i = (i + 1) % values.size();
  }
}
BENCHMARK(BM_ToCharsBaseline);

void BM_ParseNumber(benchmark::State& state) {
  const auto& texts = Texts();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(numbers::ParseNumber(texts[i]));
    i = (i + 1) % texts.size();
  }
}
BENCHMARK(BM_ParseNumber);

void BM_GeneralText(benchmark::State& state) {
  const auto& values = Values();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(numbers::GeneralText(values[i]));
    i = (i + 1) % values.size();
  }
}
BENCHMARK(BM_GeneralText);

void BM_FormatWithPattern(benchmark::State& state) {
  const auto& values = Values();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(numbers::FormatWithPattern(values[i], "0.00000"));
    i = (i + 1) % values.size();
  }
}
BENCHMARK(BM_FormatWithPattern);

}  // namespace

BENCHMARK_MAIN();
