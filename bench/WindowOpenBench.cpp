// Opening each window offscreen, from the start of its build until its first paint has
// been done, against a floor: the same toolkit classes in the same number, places, fonts,
// texts, colours and pictures, made by plain Qt calls and shown the same way
// (FloorShape.h, from the shapes the build copies out of the windows). The ratio of the
// two is what to watch. Every benchmark's name ends in _Offscreen: this is the offscreen
// platform, no X server; bench/open-under-x times the real program under X.
//
// BM_Open_Offscreen and BM_Floor_Offscreen open one window again and again (the first
// opening among them); BM_Pair_Offscreen opens the window and its floor by turns and
// reports their ratio (bench/window-open-ratios-offscreen prints it for every window).
// BM_FirstOpen_Offscreen and BM_FirstFloor_Offscreen time the first opening in the
// process and the second apart, as counters first_us and second_us: run each alone in a
// fresh process (the script does).
//
// The "threads" counter is the process's thread count after the runs: run
// BM_Open_Offscreen alone to see that no window starts one.
//
// For instruction counts, OpenOnce and FloorOnce are what callgrind should collect:
//   valgrind --tool=callgrind --toggle-collect='*OpenOnce*' WindowOpenBench
//     --benchmark_filter=BM_Open_Offscreen/Length$ (QUANTORA_BENCH_ITERATIONS=1: the first
//     opening alone; bench/window-open-instructions-offscreen)
// With QUANTORA_FLOOR_SHOTS set to a directory, each window and its floor are saved there
// as pictures, to be compared by eye.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "FloorShape.h"
#include "QuietProgram.h"
#include "app/WindowId.h"
#include "ui/Fonts.h"
#include "ui/Form.h"

namespace {

using app::WindowId;

// What a closed window leaves to the event loop (its deferred deletions among it) is done
// before the next opening is timed, so that no opening pays for the last one's closing.
void FinishClosing() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bench::QuietProgram& TheProgram() {
  static bench::QuietProgram program;
  return program;
}

// Every window's shape, by its object name, as the build wrote them.
const floors::WindowShape* ShapeOf(const ui::WindowModule& module) {
  static const std::map<QString, floors::WindowShape> shapes =
      floors::ReadShapes(QStringLiteral(QUANTORA_WINDOW_SHAPES));
  const std::string_view name = module.Description().name;
  auto found = shapes.find(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  return found == shapes.end() ? nullptr : &found->second;
}

int ThreadCount() { return static_cast<int>(QDir(QStringLiteral("/proc/self/task")).count()) - 2; }

// Returns once the window has been shown and painted for the first time.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* window) : m_window(window) { window->installEventFilter(this); }
  void Wait() {
    while (!m_painted) QCoreApplication::processEvents(QEventLoop::AllEvents);
    m_window->removeEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == m_window && event->type() == QEvent::Paint) m_painted = true;
    return false;
  }

 private:
  QWidget* m_window;
  bool m_painted = false;
};

// The timed parts, kept out of line so that a profiler can single them out.
[[gnu::noinline]] std::unique_ptr<ui::Form> OpenOnce(ui::WindowModule& module) {
  auto form = std::make_unique<ui::Form>(module.Description());
  module.Build(*form);
  FirstPaint painted(form->Widget());
  form->Show();
  painted.Wait();
  return form;
}

[[gnu::noinline]] std::unique_ptr<QWidget> FloorOnce(const floors::WindowShape& shape) {
  std::unique_ptr<QWidget> window = floors::BuildFloor(shape);
  FirstPaint painted(window.get());
  window->show();
  painted.Wait();
  return window;
}

std::unique_ptr<ui::WindowModule> ModuleOf(WindowId id) { return TheProgram().ModuleOf(id); }

void OpenWindow(benchmark::State& state, WindowId id) {
  std::unique_ptr<ui::WindowModule> module = ModuleOf(id);
  for (auto _ : state) {
    std::unique_ptr<ui::Form> form = OpenOnce(*module);

    state.PauseTiming();
    module->Closed();
    form.reset();
    FinishClosing();
    state.ResumeTiming();
  }
  state.counters["threads"] = ThreadCount();
}

// The window's floor, or an error when the build wrote no shape for it.
const floors::WindowShape* FloorShapeOf(benchmark::State& state, const ui::WindowModule& module) {
  const floors::WindowShape* shape = ShapeOf(module);
  if (shape == nullptr) state.SkipWithError("no shape in " QUANTORA_WINDOW_SHAPES);
  return shape;
}

void OpenFloor(benchmark::State& state, WindowId id) {
  std::unique_ptr<ui::WindowModule> module = ModuleOf(id);
  const floors::WindowShape* shape = FloorShapeOf(state, *module);
  if (shape == nullptr) return;
  for (auto _ : state) {
    std::unique_ptr<QWidget> window = FloorOnce(*shape);

    state.PauseTiming();
    window.reset();
    FinishClosing();
    state.ResumeTiming();
  }
  state.counters["threads"] = ThreadCount();
}

// The first opening in the process and the second, each timed on its own: the first is
// the one a user waits for, with fonts and styles still to be loaded.
template <typename Open>
void FirstAndSecond(benchmark::State& state, Open open) {
  double took[2] = {0, 0};
  for (auto _ : state) {
    for (double& t : took) {
      const auto start = std::chrono::steady_clock::now();
      auto shown = open();
      const std::chrono::duration<double, std::micro> d = std::chrono::steady_clock::now() - start;
      t = d.count();
      shown.reset();
      FinishClosing();
    }
    state.SetIterationTime(took[0] / 1e6);
  }
  state.counters["first_us"] = took[0];
  state.counters["second_us"] = took[1];
}

void FirstOpenWindow(benchmark::State& state, WindowId id) {
  std::unique_ptr<ui::WindowModule> module = ModuleOf(id);
  FirstAndSecond(state, [&] {
    auto form = OpenOnce(*module);
    module->Closed();
    return form;
  });
}

void FirstOpenFloor(benchmark::State& state, WindowId id) {
  std::unique_ptr<ui::WindowModule> module = ModuleOf(id);
  const floors::WindowShape* shape = FloorShapeOf(state, *module);
  if (shape == nullptr) return;
  FirstAndSecond(state, [&] { return FloorOnce(*shape); });
}

// Pictures of the window and its floor, side by side in a directory, to compare by eye.
void SaveShots(const QString& directory) {
  for (const app::WindowId id : app::kAllWindows) {
    std::unique_ptr<ui::WindowModule> module = ModuleOf(id);
    const floors::WindowShape* shape = ShapeOf(*module);
    if (shape == nullptr) continue;
    {
      ui::Form form(module->Description());
      module->Build(form);
      form.Show();
      if (QTest::qWaitForWindowExposed(form.Widget()))
        form.Widget()->grab().save(directory + u'/' + shape->name + QStringLiteral("-window.png"));
      module->Closed();
    }
    std::unique_ptr<QWidget> floor = FloorOnce(*shape);
    floor->grab().save(directory + u'/' + shape->name + QStringLiteral("-floor.png"));
  }
}

// The window and its floor opened by turns, each iteration one of each in a random
// order, each timed on its own: on a busy machine whose speed drifts, the two medians
// then come from the same moments. Reports them and their ratio as counters.
void OpenPair(benchmark::State& state, WindowId id) {
  std::unique_ptr<ui::WindowModule> module = ModuleOf(id);
  const floors::WindowShape* shape = FloorShapeOf(state, *module);
  if (shape == nullptr) return;
  std::vector<double> opened, floors;
  std::minstd_rand coin(static_cast<unsigned>(id) + 1);
  auto time = [](auto&& open) {
    const auto start = std::chrono::steady_clock::now();
    auto shown = open();
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    shown.reset();
    FinishClosing();
    return took.count();
  };
  for (auto _ : state) {
    auto window = [&] {
      auto form = OpenOnce(*module);
      module->Closed();
      return form;
    };
    auto floor = [&] { return FloorOnce(*shape); };
    if (coin() & 1) {
      opened.push_back(time(window));
      floors.push_back(time(floor));
    } else {
      floors.push_back(time(floor));
      opened.push_back(time(window));
    }
  }
  auto median = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
  };
  const double o = median(opened), f = median(floors);
  state.counters["open_us"] = o;
  state.counters["floor_us"] = f;
  state.counters["ratio"] = o / f;
}

struct Named {
  const char* name;
  WindowId id;
};

constexpr Named kWindows[] = {
    {"StartScreen", WindowId::StartScreen}, {"MainMenu", WindowId::MainMenu},
    {"Length", WindowId::Length},           {"Volume", WindowId::Volume},
    {"Mass", WindowId::Mass},               {"Area", WindowId::Area},
    {"Time", WindowId::Time},               {"Temperature", WindowId::Temperature},
    {"Velocity", WindowId::Velocity},       {"EnergyPower", WindowId::EnergyPower},
    {"Pressure", WindowId::Pressure},       {"Calculator", WindowId::Calculator},
    {"Settings", WindowId::Settings},       {"Info", WindowId::Info},
    {"Help", WindowId::Help},               {"SIPrefixes", WindowId::SIPrefixes},
};

}  // namespace

// The benchmarks need a QApplication, on the offscreen platform unless another is asked for,
// in the program's own application font.
int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ui::ApplyApplicationFont();
  if (const char* shots = std::getenv("QUANTORA_FLOOR_SHOTS")) {
    SaveShots(QString::fromLocal8Bit(shots));
    return 0;
  }
  // A fixed number of iterations, for counting instructions
  // (bench/window-open-instructions-offscreen).
  const char* iterations = std::getenv("QUANTORA_BENCH_ITERATIONS");
  auto named = [](const char* kind, const Named& w) {
    return std::string("BM_") + kind + "_Offscreen/" + w.name;
  };
  for (const Named& w : kWindows) {
    // Each window right after its floor, so that both see the same state of the machine.
    for (auto* b : {benchmark::RegisterBenchmark(named("Floor", w).c_str(), OpenFloor, w.id),
                    benchmark::RegisterBenchmark(named("Open", w).c_str(), OpenWindow, w.id)}) {
      b->Unit(benchmark::kMicrosecond);
      if (iterations) b->Iterations(std::atoi(iterations));
    }
  }
  for (const Named& w : kWindows)
    benchmark::RegisterBenchmark(named("Pair", w).c_str(), OpenPair, w.id)
        ->Unit(benchmark::kMicrosecond);
  for (const Named& w : kWindows) {
    for (auto* b :
         {benchmark::RegisterBenchmark(named("FirstFloor", w).c_str(), FirstOpenFloor, w.id),
          benchmark::RegisterBenchmark(named("FirstOpen", w).c_str(), FirstOpenWindow, w.id)})
      b->Unit(benchmark::kMicrosecond)->Iterations(1)->UseManualTime();
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
