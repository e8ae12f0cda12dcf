// Opening each window, from the start of its build until its first paint has been done,
// against a floor: the same widgets, with the same places, fonts, texts, colours and
// pictures, made by plain Qt calls and shown the same way. The floor is copied from the
// real window's widget tree, so it follows every window as it is; the ratio of the two is
// what to watch (goal: at most 1.15 for every window). BM_Pair opens the two by turns and
// reports their ratio; bench/window-open-ratios prints it for every window.
//
// The "threads" counter is the process's thread count after the runs: run BM_Open alone
// (--benchmark_filter=BM_Open) to see that no window starts one.
//
// For instruction counts, OpenOnce and FloorOnce are what callgrind should collect:
//   valgrind --tool=callgrind --toggle-collect='*OpenOnce*' WindowOpenBench
//     --benchmark_filter=BM_Open/Length --benchmark_min_time=0.01
// With QUANTORA_OPEN_ON_CLICK set (window:Length, floor:Length), it waits under an X server
// for a click that opens that window or its floor: bench/open-under-x times click to map.
// With QUANTORA_FLOOR_SHOTS set to a directory, each window and its floor are saved there
// as pictures, to be compared by eye.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QTextDocument>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/WindowId.h"
#include "app/WindowModules.h"
#include "app/WindowRegistry.h"
#include "settings/DisplaySettings.h"
#include "ui/ControlLooks.h"
#include "ui/Fonts.h"
#include "ui/Form.h"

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
  settings::DisplaySettings settings;
};

Program& TheProgram() {
  static Program program;
  return program;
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

// One child of a built window: what plain Qt needs to make it look the same.
struct ChildCopy {
  enum class Kind { Label, MultiLineBox, LineBox, Button, CheckBox, ScrollBar, Frame, Outline };
  Kind kind = Kind::Outline;
  QString name;
  QString accessibleName;
  QString accessibleDescription;
  QRect geometry;
  QFont font;
  QString text;
  std::optional<QPalette> palette;  // where the control has colours of its own
  QColor fill;                      // its own background, where it has one
  Qt::FocusPolicy focus = Qt::NoFocus;
  bool hidden = false;
  // Labels, and the frame style of multi-line boxes.
  Qt::TextFormat format = Qt::AutoText;
  Qt::Alignment alignment;
  bool wordWrap = false;
  int frameStyle = 0;
  // Boxes.
  qreal documentMargin = 4;
  bool lineFrame = true;
  // Buttons, check boxes, scroll bars.
  bool isDefault = false;
  bool checked = false;
  int minimum = 0;
  int maximum = 0;
  int value = 0;
  QColor outline;
};

struct WindowCopy {
  QString title;
  QString name;
  Qt::WindowFlags flags;
  QPoint place;
  QSize size;
  bool fixed = false;
  QColor background;
  QImage picture;  // the picture it shows at its top-left corner beneath its controls, if any
  std::vector<ChildCopy> children;
};

template <typename Widget>
QColor FillOf(const QWidget* child) {
  return ui::PaintedFill(child);
}

ChildCopy CopyChild(QWidget* child) {
  ChildCopy copy;
  copy.name = child->objectName();
  copy.accessibleName = child->accessibleName();
  copy.accessibleDescription = child->accessibleDescription();
  copy.geometry = child->geometry();
  copy.font = child->font();
  copy.focus = child->focusPolicy();
  copy.hidden = child->isHidden();
  if (child->testAttribute(Qt::WA_SetPalette)) copy.palette = child->palette();
  if (auto* label = qobject_cast<const QLabel*>(child)) {
    copy.kind = ChildCopy::Kind::Label;
    copy.text = label->text();
    copy.format = label->textFormat();
    copy.alignment = label->alignment();
    copy.wordWrap = label->wordWrap();
    copy.frameStyle = label->frameStyle();
    copy.fill = FillOf<QLabel>(child);
  } else if (auto* box = qobject_cast<const QPlainTextEdit*>(child)) {
    copy.kind = ChildCopy::Kind::MultiLineBox;
    copy.text = box->toPlainText();
    copy.frameStyle = box->frameStyle();
    copy.documentMargin = box->document()->documentMargin();
  } else if (auto* line = qobject_cast<const QLineEdit*>(child)) {
    copy.kind = ChildCopy::Kind::LineBox;
    copy.lineFrame = line->hasFrame();
    copy.text = line->text();
  } else if (auto* check = qobject_cast<const QCheckBox*>(child)) {
    copy.kind = ChildCopy::Kind::CheckBox;
    copy.text = check->text();
    copy.checked = check->isChecked();
    copy.fill = FillOf<QCheckBox>(child);
  } else if (auto* button = qobject_cast<const QPushButton*>(child)) {
    copy.kind = ChildCopy::Kind::Button;
    copy.text = button->text();
    copy.isDefault = button->isDefault();
  } else if (auto* bar = qobject_cast<const QScrollBar*>(child)) {
    copy.kind = ChildCopy::Kind::ScrollBar;
    copy.minimum = bar->minimum();
    copy.maximum = bar->maximum();
    copy.value = bar->value();
  } else if (auto* frame = qobject_cast<const QGroupBox*>(child)) {
    copy.kind = ChildCopy::Kind::Frame;
    copy.text = frame->title();
    copy.fill = ui::PaintedFill(frame);
  } else {
    // An outline: its colour is that of its top-left pixel.
    copy.kind = ChildCopy::Kind::Outline;
    copy.outline = child->grab().toImage().pixelColor(0, 0);
  }
  return copy;
}

WindowCopy CopyWindow(QWidget* window) {
  WindowCopy copy;
  copy.title = window->windowTitle();
  copy.name = window->objectName();
  copy.flags = window->windowFlags();
  copy.place = window->pos();
  copy.size = window->size();
  copy.fixed = window->minimumSize() == window->maximumSize();
  // The window's own background, without its controls: a colour (that of its bottom-right
  // corner), and where other pixels show, the picture they make.
  QImage back(window->size(), QImage::Format_RGB32);
  window->render(&back, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  const QRgb colour = back.pixel(back.width() - 1, back.height() - 1);
  QRect picture;
  for (int y = 0; y < back.height(); ++y)
    for (int x = 0; x < back.width(); ++x)
      if (back.pixel(x, y) != colour) picture |= QRect(x, y, 1, 1);
  copy.background = QColor(colour);
  if (picture.isValid()) copy.picture = back.copy(QRect(QPoint(0, 0), picture.bottomRight()));
  for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    copy.children.push_back(CopyChild(child));
  return copy;
}

// Unclipped, the style's long semi-transparent lines along a scroll bar are blended on a
// pool of worker threads; clipped, on the calling thread, to the same pixels. The windows
// draw their scroll bars so, and so does the floor: thread hand-offs are not the floor.
class ClippedScrollBarStyle final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    painter->save();
    if (control == CC_ScrollBar) painter->setClipRect(option->rect, Qt::IntersectClip);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    painter->restore();
  }
};

QStyle* FloorScrollBarStyle() {
  static auto* style = [] {
    auto* made = new ClippedScrollBarStyle(QStyleFactory::create(QApplication::style()->name()));
    made->setParent(qApp);
    return made;
  }();
  return style;
}

// What a plain Qt program does to fill a control with a colour of its own.
void Fill(QWidget* widget, QColor colour) {
  if (!colour.isValid()) return;
  QPalette palette = widget->palette();
  palette.setColor(widget->backgroundRole(), colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

QWidget* MakeChild(const ChildCopy& c, QWidget* window) {
  switch (c.kind) {
    case ChildCopy::Kind::Label: {
      auto* label = new QLabel(window);
      label->setTextFormat(c.format);
      label->setText(c.text);
      label->setAlignment(c.alignment);
      label->setWordWrap(c.wordWrap);
      label->setFrameStyle(c.frameStyle);
      return label;
    }
    case ChildCopy::Kind::MultiLineBox: {
      auto* box = new QPlainTextEdit(window);
      box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      box->setTabChangesFocus(true);
      box->setFrameStyle(c.frameStyle);
      box->document()->setDocumentMargin(c.documentMargin);
      if (!c.text.isEmpty()) box->setPlainText(c.text);
      return box;
    }
    case ChildCopy::Kind::LineBox: {
      auto* line = new QLineEdit(window);
      line->setFrame(c.lineFrame);
      line->setText(c.text);
      return line;
    }
    case ChildCopy::Kind::Button: {
      auto* button = new QPushButton(c.text, window);
      button->setDefault(c.isDefault);
      return button;
    }
    case ChildCopy::Kind::CheckBox: {
      auto* check = new QCheckBox(c.text, window);
      check->setChecked(c.checked);
      return check;
    }
    case ChildCopy::Kind::ScrollBar: {
      auto* bar = new QScrollBar(Qt::Horizontal, window);
      bar->setRange(c.minimum, c.maximum);
      bar->setPageStep(1);
      bar->setValue(c.value);
      bar->setStyle(FloorScrollBarStyle());
      return bar;
    }
    case ChildCopy::Kind::Frame: {
      // The toolkit's least costly captioned frame that draws on the calling thread (a
      // QGroupBox has the style scale a border picture, on a pool of worker threads).
      auto* frame = new QFrame(window);
      frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
      auto* caption = new QLabel(c.text, frame);
      caption->setFont(c.font);
      caption->move(caption->fontMetrics().horizontalAdvance(u'x'), 0);
      Fill(caption, c.fill);
      return frame;
    }
    case ChildCopy::Kind::Outline: {
      auto* outline = new QFrame(window);
      outline->setFrameStyle(QFrame::Box | QFrame::Plain);
      QPalette palette = outline->palette();
      palette.setColor(QPalette::WindowText, c.outline);
      outline->setPalette(palette);
      outline->setAttribute(Qt::WA_TransparentForMouseEvents);
      return outline;
    }
  }
  return nullptr;
}

// A window that paints its background itself. Given in its palette, the background would
// give every control of each new window a palette of its own, and the style, which caches
// what it draws per palette, would draw every button afresh: slower than painting it. A
// picture given as a brush would be tiled over the window on Qt's worker threads.
class FloorWindow : public QWidget {
 public:
  FloorWindow(QColor background, QImage picture, Qt::WindowFlags flags)
      : QWidget(nullptr, flags), m_background(background), m_picture(std::move(picture)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    if (!m_picture.isNull()) painter.drawImage(QPoint(0, 0), m_picture);
  }

 private:
  QColor m_background;
  QImage m_picture;
};

std::unique_ptr<QWidget> BuildFloor(const WindowCopy& copy) {
  auto window = std::make_unique<FloorWindow>(copy.background, copy.picture, copy.flags);
  window->setObjectName(copy.name);
  window->setWindowTitle(copy.title);
  for (const ChildCopy& c : copy.children) {
    QWidget* widget = MakeChild(c, window.get());
    widget->setObjectName(c.name);
    if (!c.accessibleName.isEmpty()) widget->setAccessibleName(c.accessibleName);
    if (!c.accessibleDescription.isEmpty()) widget->setAccessibleDescription(c.accessibleDescription);
    widget->setFont(c.font);
    if (c.palette) widget->setPalette(*c.palette);
    Fill(widget, c.fill);
    widget->setFocusPolicy(c.focus);
    widget->setGeometry(c.geometry);
    if (c.hidden) widget->hide();
    if (c.kind == ChildCopy::Kind::Frame) {
      // Its line through the caption's middle, as the window draws it.
      auto* frame = static_cast<QFrame*>(widget);
      auto* caption = frame->findChild<QLabel*>();
      caption->adjustSize();
      const int line = caption->height() / 2;
      frame->setFrameRect(QRect(0, line, c.geometry.width(), c.geometry.height() - line));
    }
  }
  window->move(copy.place);
  if (copy.fixed)
    window->setFixedSize(copy.size);
  else
    window->resize(copy.size);
  return window;
}

// The timed parts, kept out of line so that a profiler can single them out.
[[gnu::noinline]] std::unique_ptr<ui::Form> OpenOnce(ui::WindowModule& module) {
  auto form = std::make_unique<ui::Form>(module.Description());
  module.Build(*form);
  FirstPaint painted(form->Widget());
  form->Show();
  painted.Wait();
  return form;
}

[[gnu::noinline]] std::unique_ptr<QWidget> FloorOnce(const WindowCopy& copy) {
  std::unique_ptr<QWidget> window = BuildFloor(copy);
  FirstPaint painted(window.get());
  window->show();
  painted.Wait();
  return window;
}

std::unique_ptr<ui::WindowModule> ModuleOf(WindowId id) {
  Program& program = TheProgram();
  return app::MakeWindowModule(id, program.registry, program.settings, program.messages,
                               program.clipboard);
}

void OpenWindow(benchmark::State& state, WindowId id) {
  std::unique_ptr<ui::WindowModule> module = ModuleOf(id);
  for (auto _ : state) {
    std::unique_ptr<ui::Form> form = OpenOnce(*module);

    state.PauseTiming();
    module->Closed();
    form.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["threads"] = ThreadCount();
}

// What the window shows once it is up, for its floor to copy; nothing when it never is.
std::optional<WindowCopy> CopyShown(ui::WindowModule& module) {
  std::optional<WindowCopy> copy;
  {
    ui::Form form(module.Description());
    module.Build(form);
    form.Show();
    if (QTest::qWaitForWindowExposed(form.Widget())) {
      copy = CopyWindow(form.Widget());
      if (const char* shots = std::getenv("QUANTORA_FLOOR_SHOTS")) {
        const QString base = QString::fromLocal8Bit(shots) + u'/' + copy->name;
        form.Widget()->grab().save(base + QStringLiteral("-window.png"));
        std::unique_ptr<QWidget> floor = FloorOnce(*copy);
        floor->grab().save(base + QStringLiteral("-floor.png"));
      }
    }
    module.Closed();
  }
  QCoreApplication::processEvents();
  return copy;
}

WindowCopy CopyOf(benchmark::State& state, ui::WindowModule* module) {
  std::optional<WindowCopy> copy = CopyShown(*module);
  if (!copy) {
    state.SkipWithError("never exposed");
    return {};
  }
  return std::move(*copy);
}

void OpenFloor(benchmark::State& state, WindowId id) {
  std::unique_ptr<ui::WindowModule> module = ModuleOf(id);
  const WindowCopy copy = CopyOf(state, module.get());
  for (auto _ : state) {
    std::unique_ptr<QWidget> window = FloorOnce(copy);

    state.PauseTiming();
    window.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["threads"] = ThreadCount();
}

// The window and its floor opened by turns, each iteration one of each in a random
// order, each timed on its own: on a busy machine whose speed drifts, the two medians
// then come from the same moments. Reports them and their ratio as counters.
void OpenPair(benchmark::State& state, WindowId id) {
  std::unique_ptr<ui::WindowModule> module = ModuleOf(id);
  const WindowCopy copy = CopyOf(state, module.get());
  std::vector<double> opened, floors;
  std::minstd_rand coin(static_cast<unsigned>(id) + 1);
  auto time = [](auto&& open) {
    const auto start = std::chrono::steady_clock::now();
    auto shown = open();
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    shown.reset();
    QCoreApplication::processEvents();
    return took.count();
  };
  for (auto _ : state) {
    auto window = [&] {
      auto form = OpenOnce(*module);
      module->Closed();
      return form;
    };
    auto floor = [&] { return FloorOnce(copy); };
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

// Under an X server, for bench/open-under-x: the named window (or its floor) is opened
// and closed once, so that both find their fonts loaded, and then a window with one button
// at the top-left corner of the screen stands ready; a click on it opens the window again,
// as the main menu does. Prints "READY x y" with the button's middle once it is shown.
int ServeClicks(const std::string& what) {
  const std::size_t colon = what.find(':');
  const std::string kind = what.substr(0, colon);
  const std::string name = colon == std::string::npos ? "" : what.substr(colon + 1);
  const Named* chosen = nullptr;
  for (const Named& w : kWindows)
    if (name == w.name) chosen = &w;
  if (chosen == nullptr || (kind != "window" && kind != "floor")) {
    std::fprintf(stderr, "QUANTORA_OPEN_ON_CLICK: window:NAME or floor:NAME\n");
    return 2;
  }
  Program& program = TheProgram();
  std::unique_ptr<ui::WindowModule> module = ModuleOf(chosen->id);
  std::optional<WindowCopy> shown = CopyShown(*module);
  if (!shown) return 1;
  const WindowCopy copy = std::move(*shown);
  std::unique_ptr<QWidget> floor = FloorOnce(copy);
  floor.reset();
  QCoreApplication::processEvents();

  QPushButton button(QStringLiteral("Open"));
  button.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  button.setGeometry(0, 0, 80, 30);
  QObject::connect(&button, &QPushButton::clicked, [&] {
    if (kind == "window") {
      program.registry.Open(chosen->id);
    } else {
      floor = BuildFloor(copy);
      floor->show();
    }
  });
  button.show();
  if (!QTest::qWaitForWindowExposed(&button)) return 1;
  std::printf("READY 40 15\n");
  std::fflush(stdout);
  return QApplication::exec();
}

}  // namespace

// The benchmarks need a QApplication, on the offscreen platform unless another is asked for,
// in the program's own application font.
int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ui::ApplyApplicationFont();
  if (const char* what = std::getenv("QUANTORA_OPEN_ON_CLICK")) return ServeClicks(what);
  // A fixed number of iterations, for counting instructions (bench/window-open-instructions).
  const char* iterations = std::getenv("QUANTORA_BENCH_ITERATIONS");
  for (const Named& w : kWindows) {
    // Each window right after its floor, so that both see the same state of the machine.
    for (auto* b : {benchmark::RegisterBenchmark((std::string("BM_Floor/") + w.name).c_str(),
                                                 OpenFloor, w.id),
                    benchmark::RegisterBenchmark((std::string("BM_Open/") + w.name).c_str(),
                                                 OpenWindow, w.id)}) {
      b->Unit(benchmark::kMicrosecond);
      if (iterations) b->Iterations(std::atoi(iterations));
    }
  }
  for (const Named& w : kWindows) {
    benchmark::RegisterBenchmark((std::string("BM_Pair/") + w.name).c_str(), OpenPair, w.id)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
