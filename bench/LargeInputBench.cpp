// The largest inputs a user can hand the program, and what they cost: a megabyte text
// read as a number and converted, a paste of megabytes into a box, and calculator entries
// of many thousands of digits. The unit tests check what these inputs give and that they
// do not hang; the times are watched here. Goals, in a release build:
//   - reading the number at the start of a megabyte text costs what a short text costs;
//   - Enter in a box holding a number and a megabyte of letters, under 1 ms;
//   - a paste of 10 MB, until the box has laid out and painted its text, under 200 ms;
//   - typing 200,000 digits into the calculator's state and copying them, under 2 s;
//   - one key and its repaint in a readout of 10,000 digits, under 500 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "QtBenchmark.h"

#include "calculator/CalculatorState.h"
#include "calculator/CalculatorWindow.h"
#include "converters/ConverterEngine.h"
#include "converters/ConverterTables.h"
#include "numbers/NumericText.h"
#include "ui/Form.h"

namespace {

const std::string& MegabyteAfterANumber() {
  static const std::string text = "3.5 " + std::string(1 << 20, '7');
  return text;
}

void BM_ParseNumber_AtTheStartOfAMegabyte(benchmark::State& state) {
  const std::string& text = MegabyteAfterANumber();
  for (auto _ : state) benchmark::DoNotOptimize(numbers::ParseNumber(text));
}
BENCHMARK(BM_ParseNumber_AtTheStartOfAMegabyte);

// Enter in the Length window's hub holding a megabyte text: a number and letters after
// it, blanks before it, or a megabyte of digits (the last two read the whole text).
void LengthEnterOn(benchmark::State& state, const std::string& entry) {
  const converters::ConverterPanel& panel = converters::LengthTable().panels[0];
  std::vector<std::string> texts(panel.Size());
  for (auto _ : state) {
    state.PauseTiming();
    texts.assign(panel.Size(), "");
    texts[0] = entry;
    state.ResumeTiming();
    converters::ConvertOnEnter(panel, texts, 0, "0.00000");
    benchmark::DoNotOptimize(texts.data());
  }
}
void BM_LengthEngine_EnterOnANumberAndAMegabyteOfLetters(benchmark::State& state) {
  LengthEnterOn(state, "12" + std::string(1 << 20, 'x'));
}
void BM_LengthEngine_EnterOnAMegabyteOfBlanksAndANumber(benchmark::State& state) {
  LengthEnterOn(state, std::string(1 << 20, ' ') + "12");
}
void BM_LengthEngine_EnterOnAMegabyteOfDigits(benchmark::State& state) {
  LengthEnterOn(state, std::string(1 << 20, '9'));
}
BENCHMARK(BM_LengthEngine_EnterOnANumberAndAMegabyteOfLetters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LengthEngine_EnterOnAMegabyteOfBlanksAndANumber)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LengthEngine_EnterOnAMegabyteOfDigits)->Unit(benchmark::kMillisecond);

// Ctrl+V of 10 MB of "1.5" lines into an empty box, shown offscreen, until the events the
// paste posted have run.
void PasteTenMegabytes(benchmark::State& state, bool multiLine) {
  ui::Form form(ui::FormDescription{
      .name = "Form99", .caption = "Paste", .frame = {0, 0, 6000, 3000}});
  ui::TextBox box =
      form.AddTextBox("box", "Box", {120, 120, 1800, 600}, {.multiLine = multiLine});
  form.Show();
  QApplication::processEvents();
  auto* widget = form.Widget()->findChild<QWidget*>(QStringLiteral("box"));
  if (widget == nullptr) {
    state.SkipWithError("no box");
    return;
  }
  widget->setFocus();
  QApplication::clipboard()->setText(QStringLiteral("1.5\n").repeated(10 << 18));
  for (auto _ : state) {
    state.PauseTiming();
    box.SetText("");
    QApplication::processEvents();
    state.ResumeTiming();
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
  }
  if (box.Text().empty()) state.SkipWithError("the paste put nothing into the box");
  QApplication::clipboard()->clear();
}
void BM_MultiLineBox_PasteTenMegabytes(benchmark::State& state) {
  PasteTenMegabytes(state, true);
}
void BM_OneLineBox_PasteTenMegabytes(benchmark::State& state) {
  PasteTenMegabytes(state, false);
}
BENCHMARK(BM_MultiLineBox_PasteTenMegabytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneLineBox_PasteTenMegabytes)->Unit(benchmark::kMillisecond);

// A hundred thousand digits in whole-number entry, as many in fraction entry, and Copy.
void BM_CalculatorState_TwoHundredThousandDigitsAndCopy(benchmark::State& state) {
  using calculator::CalculatorKey;
  for (auto _ : state) {
    calculator::CalculatorState calculator;
    calculator.Open();
    calculator.Press(CalculatorKey::Digit1);
    for (int i = 1; i < 100000; ++i) calculator.Press(CalculatorKey::Digit0);
    calculator.Press(CalculatorKey::Point);
    for (int i = 0; i < 100000; ++i) calculator.Press(CalculatorKey::Digit7);
    benchmark::DoNotOptimize(calculator.Press(CalculatorKey::Copy));
  }
}
BENCHMARK(BM_CalculatorState_TwoHundredThousandDigitsAndCopy)->Unit(benchmark::kMillisecond);

// One typed "8" in the calculator's readout of 10,000 digits (and up to 10,000 more), shown
// offscreen, with the repaint of the readout.
void BM_CalculatorWindow_KeyAtTenThousandDigits(benchmark::State& state) {
  bench::NoMessages messages;
  bench::NoClipboard clipboard;
  bench::NoShell shell;
  calculator::CalculatorWindow window(messages, clipboard, shell);
  ui::Form form(window.Description());
  window.Build(form);
  form.OnClosed([&window] { window.Closed(); });
  form.Show();
  QApplication::processEvents();
  auto* equals = form.Widget()->findChild<QPushButton*>(QStringLiteral("Operator(4)"));
  auto* clear = form.Widget()->findChild<QPushButton*>(QStringLiteral("Cancel"));
  auto* readout = form.Widget()->findChild<QLabel*>(QStringLiteral("Readout"));
  if (equals == nullptr || clear == nullptr || readout == nullptr) {
    state.SkipWithError("the calculator has no \"=\", \"C\" or readout");
    return;
  }
  const auto type = [equals](char digit) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (digit - '0'), Qt::NoModifier,
                    QString(QChar::fromLatin1(digit)));
    QApplication::sendEvent(equals, &press);
  };
  const auto typeTenThousand = [&] {
    clear->click();
    type('1');
    for (int i = 1; i < 10000; ++i) type('8');
    QApplication::processEvents();
  };
  typeTenThousand();
  int typed = 0;
  for (auto _ : state) {
    if (++typed == 10000) {
      state.PauseTiming();
      typeTenThousand();
      typed = 0;
      state.ResumeTiming();
    }
    type('8');
    readout->repaint();
  }
  form.OnClosed({});
}
BENCHMARK(BM_CalculatorWindow_KeyAtTenThousandDigits)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunInQApplication(argc, argv); }
