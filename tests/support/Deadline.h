#pragma once
// The one time limit a unit test puts on its work: far beyond what the slowest build
// (sanitizers, no optimisation) takes on a loaded machine, and well inside ctest's 60 s,
// so that it fails on a hang or on work gone quadratic in a large input, never on a slow
// run. How fast the work is belongs to the benchmarks in bench/.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace testing_support {

inline constexpr std::chrono::seconds kHangDeadline{20};

// Runs `work` and says whether it ended within kHangDeadline.
template <typename Work>
::testing::AssertionResult EndsWithinHangDeadline(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  if (took < kHangDeadline) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "took " << took.count() << " s, as long as a hang (" << kHangDeadline.count()
         << " s)";
}

}  // namespace testing_support
