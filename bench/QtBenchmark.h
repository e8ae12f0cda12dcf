#pragma once
// What the benchmarks of real windows share: services that do nothing (NoServices.h), and
// a main that runs the registered benchmarks inside a QApplication.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "NoServices.h"

namespace bench {

// Runs the benchmarks in a QApplication, on the offscreen platform unless another is
// asked for.
inline int RunInQApplication(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
