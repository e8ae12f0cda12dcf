// One Enter conversion in the Length window, the largest panel: the engine alone on its
// eighteen texts (goal: under 10 µs), and the real window offscreen from the key event
// until every box holds its new text and the events that the new texts post (layouts and
// the repaint of the boxes that changed, as Qt schedules it) have run (goal: under 1 ms).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <memory>
#include <string>
#include <vector>

#include "QtBenchmark.h"
#include "converters/ConverterEngine.h"
#include "converters/ConverterTables.h"
#include "converters/ConverterWindow.h"
#include "settings/DisplaySettings.h"
#include "ui/Form.h"

namespace {

using converters::ConvertOnEnter;
using converters::LengthTable;

// Alternating entries, so that every conversion rewrites every box.
constexpr const char* kEntries[] = {"1", "2.5"};

void EngineEnter(benchmark::State& state, int source) {
  const converters::ConverterPanel& panel = LengthTable().panels[0];
  const settings::DisplaySettings settings;
  std::vector<std::string> texts(panel.Size());
  std::size_t n = 0;
  for (auto _ : state) {
    texts[source] = kEntries[n++ & 1];
    ConvertOnEnter(panel, texts, source, settings.Pattern);
    benchmark::DoNotOptimize(texts.data());
  }
}

void BM_LengthEngine_EnterInMiles(benchmark::State& state) { EngineEnter(state, 4); }
void BM_LengthEngine_EnterInTheHub(benchmark::State& state) { EngineEnter(state, 0); }
BENCHMARK(BM_LengthEngine_EnterInMiles);
BENCHMARK(BM_LengthEngine_EnterInTheHub);

// The Length window, shown offscreen, with Enter pressed in Miles; the clock runs until
// the event loop has nothing left to do.
void BM_LengthWindow_EnterInMilesUntilPainted(benchmark::State& state) {
  const settings::DisplaySettings settings;
  bench::NoShell shell;
  converters::ConverterWindow window(LengthTable(), settings, shell);
  ui::Form form(window.Description());
  window.Build(form);
  form.OnClosed([&window] { window.Closed(); });
  form.Show();
  QApplication::processEvents();

  auto* miles = form.Widget()->findChild<QPlainTextEdit*>(QStringLiteral("c(4)"));
  auto* picas = form.Widget()->findChild<QPlainTextEdit*>(QStringLiteral("c(17)"));
  if (miles == nullptr || picas == nullptr) {
    state.SkipWithError("the Length window has no box c(4) or c(17)");
    return;
  }
  miles->setFocus();
  std::size_t n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    miles->setPlainText(QString::fromLatin1(kEntries[n++ & 1]));
    QApplication::processEvents();
    state.ResumeTiming();

    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(miles, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(miles, &release);
    QApplication::processEvents();
    benchmark::DoNotOptimize(picas->document());
  }
  if (picas->toPlainText().isEmpty()) state.SkipWithError("Enter converted nothing");
  form.OnClosed({});
}
BENCHMARK(BM_LengthWindow_EnterInMilesUntilPainted)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunInQApplication(argc, argv); }
