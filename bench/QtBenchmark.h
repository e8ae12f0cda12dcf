#pragma once
// What the benchmarks of real windows share: services that do nothing where a window
// would show a message, use the clipboard or open another window, and a main that runs
// the registered benchmarks inside a QApplication.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ui/Dialogs.h"
#include "ui/WindowModule.h"

namespace bench {

class NoMessages final : public ui::MessageBox {
 public:
  void Show(std::string_view, ui::MessageStyle, std::string_view) override {}
};

class NoClipboard final : public ui::Clipboard {
 public:
  void SetText(std::string_view) override {}
  std::string Text() const override { return {}; }
};

class NoShell final : public ui::Shell {
 public:
  void OpenMainMenu() override {}
  void EndProgram() override {}
};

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
