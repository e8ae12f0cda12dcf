// Opening each window, from the start of its build until its first paint has been done,
// against a floor: the same widgets, with the same places, fonts and texts, made by plain
// Qt calls and shown the same way. The floor is copied from the real window's widget tree,
// so it follows every window as it is; the ratio of the two is what to watch (goal: at
// most 1.15 for every window).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/WindowId.h"
#include "app/WindowModules.h"
#include "app/WindowRegistry.h"
#include "numbers/DisplaySettings.h"
#include "ui/Form.h"
#include "ui/FormWidget.h"

namespace {

using app::WindowId;

class NoMessages final : public ui::MessageBox {
 public:
  void Show(std::string_view, ui::MessageStyle, std::string_view) override {}
};

class NoClipboard final : public ui::Clipboard {
 public:
  void SetText(std::string_view) override {}
  std::string Text() const override { return {}; }
};

struct Program {
  NoMessages messages;
  NoClipboard clipboard;
  app::WindowRegistry registry{{messages, clipboard, [] {}}};
  numbers::DisplaySettings settings;
};

Program& TheProgram() {
  static Program program;
  return program;
}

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

// One child of a built window, as plain Qt would make it.
struct ChildCopy {
  enum class Kind { Label, MultiLineBox, LineBox, Button, CheckBox, ScrollBar, Frame, Other };
  Kind kind = Kind::Other;
  QRect geometry;
  QFont font;
  QString text;
};

std::vector<ChildCopy> CopyChildren(const QWidget* window) {
  std::vector<ChildCopy> copies;
  for (const QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    ChildCopy copy;
    copy.geometry = child->geometry();
    copy.font = child->font();
    if (auto* label = qobject_cast<const QLabel*>(child)) {
      copy.kind = ChildCopy::Kind::Label;
      copy.text = label->text();
    } else if (qobject_cast<const QPlainTextEdit*>(child)) {
      copy.kind = ChildCopy::Kind::MultiLineBox;
    } else if (qobject_cast<const QLineEdit*>(child)) {
      copy.kind = ChildCopy::Kind::LineBox;
    } else if (auto* check = qobject_cast<const QCheckBox*>(child)) {
      copy.kind = ChildCopy::Kind::CheckBox;
      copy.text = check->text();
    } else if (auto* button = qobject_cast<const QPushButton*>(child)) {
      copy.kind = ChildCopy::Kind::Button;
      copy.text = button->text();
    } else if (qobject_cast<const QScrollBar*>(child)) {
      copy.kind = ChildCopy::Kind::ScrollBar;
    } else if (auto* frame = qobject_cast<const QGroupBox*>(child)) {
      copy.kind = ChildCopy::Kind::Frame;
      copy.text = frame->title();
    }
    copies.push_back(std::move(copy));
  }
  return copies;
}

std::unique_ptr<QWidget> BuildFloor(const std::vector<ChildCopy>& children, QSize size,
                                    const QString& title) {
  auto window = std::make_unique<QWidget>();
  window->setWindowTitle(title);
  for (const ChildCopy& c : children) {
    QWidget* widget = nullptr;
    switch (c.kind) {
      case ChildCopy::Kind::Label: {
        auto* label = new QLabel(c.text, window.get());
        label->setWordWrap(true);
        widget = label;
        break;
      }
      case ChildCopy::Kind::MultiLineBox: {
        auto* box = new QPlainTextEdit(window.get());
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        widget = box;
        break;
      }
      case ChildCopy::Kind::LineBox: widget = new QLineEdit(window.get()); break;
      case ChildCopy::Kind::Button: widget = new QPushButton(c.text, window.get()); break;
      case ChildCopy::Kind::CheckBox: widget = new QCheckBox(c.text, window.get()); break;
      case ChildCopy::Kind::ScrollBar:
        widget = new QScrollBar(Qt::Horizontal, window.get());
        break;
      case ChildCopy::Kind::Frame: widget = new QGroupBox(c.text, window.get()); break;
      case ChildCopy::Kind::Other: widget = new QWidget(window.get()); break;
    }
    widget->setFont(c.font);
    widget->setGeometry(c.geometry);
  }
  window->resize(size);
  return window;
}

void OpenWindow(benchmark::State& state, WindowId id) {
  Program& program = TheProgram();
  std::unique_ptr<ui::WindowModule> module = app::MakeWindowModule(
      id, program.registry, program.settings, program.messages, program.clipboard);
  for (auto _ : state) {
    auto form = std::make_unique<ui::Form>(module->Description());
    module->Build(*form);
    FirstPaint painted(form->Widget());
    form->Show();
    painted.Wait();

    state.PauseTiming();
    module->Closed();
    form.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

void OpenFloor(benchmark::State& state, WindowId id) {
  Program& program = TheProgram();
  std::unique_ptr<ui::WindowModule> module = app::MakeWindowModule(
      id, program.registry, program.settings, program.messages, program.clipboard);
  std::vector<ChildCopy> children;
  QSize size;
  QString title;
  {
    ui::Form form(module->Description());
    module->Build(form);
    form.Show();
    if (!QTest::qWaitForWindowExposed(form.Widget())) state.SkipWithError("never exposed");
    children = CopyChildren(form.Widget());
    size = form.Widget()->size();
    title = form.Widget()->windowTitle();
    module->Closed();
  }
  QCoreApplication::processEvents();
  for (auto _ : state) {
    std::unique_ptr<QWidget> window = BuildFloor(children, size, title);
    FirstPaint painted(window.get());
    window->show();
    painted.Wait();

    state.PauseTiming();
    window.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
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

// The benchmarks need a QApplication, on the offscreen platform unless another is asked for.
int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  for (const Named& w : kWindows) {
    // Each window right after its floor, so that both see the same state of the machine.
    benchmark::RegisterBenchmark((std::string("BM_Floor/") + w.name).c_str(), OpenFloor, w.id)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("BM_Open/") + w.name).c_str(), OpenWindow, w.id)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
