// A long, seeded stream of random user events through the real windows: typing, Enter,
// long pastes, clicks on every button and check box, the Settings scroll bar, opening
// windows from the menu and closing them by their buttons and close boxes, and now and
// then Quit, after which a fresh program is started. The controls are found by their
// kind in whatever windows are open, so every window takes part as it is built.
//
// After every event the boxes the program wrote must hold a number text: the clear text,
// a general text or a rendering through the display pattern. Every few hundred events
// the program must still be running with a window on show, every box and label must read
// as a number without fault, and the calculator's readout must hold a ".". The resident
// memory is measured after a warm-up and at the end.
//
//   QUANTORA_SOAK_EVENTS       number of events (default 3000)
//   QUANTORA_SOAK_SEED         seed of the event stream (default 20240611)
//   QUANTORA_SOAK_MAX_RSS_GROWTH  when set, the largest growth of resident memory after
//                              the warm-up that passes, in percent (e.g. 5)
//   QUANTORA_SOAK_TRACE=1      prints resident memory and widget counts as the run goes

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/WindowRegistry.h"
#include "numbers/NumericText.h"
#include "support/TestDoubles.h"

namespace {

using app::WindowId;
using testing_support::Click;
using testing_support::ProcessDeferred;

using app::kAllWindows;

long EnvironmentNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atol(text) : fallback;
}

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}

std::string WithoutLineBreaks(std::string text) {
  std::erase(text, '\n');
  std::erase(text, '\r');
  return text;
}

// A box text the program may have written: the clear text, the general text of a number,
// or a number rendered through one of `patterns`. Subnormal numbers and numbers rounded
// past the largest double do not read back to their own text (a rendering "2E308" reads as
// out of range), so for them a text that starts as a number is enough.
bool IsProgramText(const std::string& boxText, const std::set<std::string>& patterns) {
  const std::string text = WithoutLineBreaks(boxText);
  if (text.empty() || text == " ") return true;
  const double value = numbers::ParseNumber(text);
  if (numbers::GeneralText(value) == text) return true;
  for (const std::string& pattern : patterns) {
    if (numbers::FormatWithPattern(value, pattern) == text) return true;
  }
  const bool startsAsNumber =
      (text[0] >= '0' && text[0] <= '9') ||
      (text.size() > 1 && text[0] == '-' && text[1] >= '0' && text[1] <= '9');
  const bool awkward = !std::isfinite(value) ||
                       (value != 0 && std::fabs(value) < std::numeric_limits<double>::min());
  return startsAsNumber && awkward;
}

std::vector<QWidget*> Boxes(QWidget* window) {
  std::vector<QWidget*> boxes;
  for (QWidget* child : window->findChildren<QWidget*>()) {
    if (qobject_cast<QPlainTextEdit*>(child) || qobject_cast<QLineEdit*>(child))
      boxes.push_back(child);
  }
  return boxes;
}

std::string BoxText(QWidget* box) {
  if (auto* multi = qobject_cast<QPlainTextEdit*>(box)) return multi->toPlainText().toStdString();
  return qobject_cast<QLineEdit*>(box)->text().toStdString();
}

std::vector<std::string> BoxTexts(QWidget* window) {
  std::vector<std::string> texts;
  for (QWidget* box : Boxes(window)) texts.push_back(BoxText(box));
  return texts;
}

// Types `text` one key at a time with the event loop running in between, as a person
// types. A window that a key closes is hidden at once and gets no more keys: events meant
// for it go wherever the focus went, and a closed window's controls are never driven.
void TypeKeys(QWidget* target, const QString& text) {
  const QPointer<QWidget> alive(target);
  for (const QChar ch : text) {
    if (alive.isNull() || !target->isVisible()) return;
    QTest::keyClick(target, ch.toLatin1());
    QCoreApplication::processEvents();
  }
}

bool IsQuit(QAbstractButton* button) {
  return button->text().remove(u'\n').trimmed() == QStringLiteral("Quit");
}

class Soak {
 public:
  explicit Soak(unsigned long seed) : m_random(seed) { Start(); }
  ~Soak() {
    m_registry.reset();
    ProcessDeferred();
  }

  void Run(long events, long warmUp, long checkEvery) {
    // The first fault ends the run: what follows it says little more.
    for (long n = 1; n <= events && !::testing::Test::HasFailure(); ++n) {
      Step();
      if (n % checkEvery == 0 || n == events) Check(n);
      if (n == warmUp) m_residentAfterWarmUp = ResidentKilobytes();
      if (m_trace && n % std::max(1L, events / 20) == 0) {
        std::cout << "soak: event " << n << ": " << ResidentKilobytes() << " kB resident, "
                  << QApplication::allWidgets().size() << " widgets, "
                  << QCoreApplication::instance()->children().size()
                  << " objects under the application\n"
                  << std::flush;
      }
    }
    m_residentAtEnd = ResidentKilobytes();
  }

  long ResidentAfterWarmUp() const { return m_residentAfterWarmUp; }
  long ResidentAtEnd() const { return m_residentAtEnd; }
  long Restarts() const { return m_restarts; }
  long Conversions() const { return m_conversions; }
  long Messages() const { return m_messages; }
  long CheckedTexts() const { return m_checkedTexts; }

 private:
  // A new program: start screen, OK, main menu.
  void Start() {
    m_registry.reset();
    ProcessDeferred();
    m_registry = std::make_unique<app::WindowRegistry>(
        app::WindowRegistry::Services{m_messageBox, m_clipboard, [this] { m_quit = true; }});
    m_quit = false;
    m_registry->Open(WindowId::StartScreen);
    ProcessDeferred();
    auto* ok = m_registry->FormOf(WindowId::StartScreen)
                   ->Widget()
                   ->findChild<QAbstractButton*>(QStringLiteral("Command1"));
    ASSERT_NE(ok, nullptr);
    Click(ok);
    ProcessDeferred();
    ASSERT_TRUE(m_registry->IsOpen(WindowId::MainMenu));
    m_written.clear();
  }

  std::vector<WindowId> OpenWindows() const {
    std::vector<WindowId> open;
    for (WindowId id : kAllWindows) {
      if (ui::Form* form = m_registry->FormOf(id); form && form->Widget()->isVisible())
        open.push_back(id);
    }
    return open;
  }

  template <typename T>
  T Pick(const std::vector<T>& items) {
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(m_random)];
  }
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

  QString TypedText() {
    static const char* const kPieces[] = {
        "0", "1", "2", "5", "7", "9", ".", "E", "e", "-", "+", " ", "00", "12", "3.5",
        "1e308", "-4E-320", "abc", "Overflow", "Undefined", "9.999999999999999", "007"};
    QString text;
    for (int i = 0, n = 1 + Below(6); i < n; ++i)
      text += QString::fromLatin1(kPieces[Below(std::size(kPieces))]);
    return text;
  }

  QString LongText() {
    switch (Below(5)) {
      case 0: return QString::fromStdString(m_clipboard.content);  // the calculator's Copy
      case 1: return QString(100 + Below(5000), u'9');
      case 2: {
        QString text = QStringLiteral("-0.");
        text += QString(Below(3000), u'0');
        return text + QStringLiteral("1E+99999999999");
      }
      case 3: return QString::fromUtf8("\u0661\u0662\u0663 \u00bd 12\u20ac\n3\t4 \xf0\x9f\x98\x80");
      default: {
        QString text;
        for (int i = 0, n = 20 + Below(400); i < n; ++i) text += TypedText();
        return text;
      }
    }
  }

  void Step() {
    if (m_quit || m_registry->Ended() || OpenWindows().empty()) {
      ++m_restarts;
      Start();
      return;
    }
    const WindowId id = Pick(OpenWindows());
    QWidget* window = m_registry->FormOf(id)->Widget();
    const QPointer<QWidget> watched(window);
    ForgetIfReplaced(id, window);
    const std::vector<std::string> before = BoxTexts(window);

    const int action = Below(100);
    bool typing = false;
    if (action < 22) {
      typing = TypeIntoABox(window);
    } else if (action < 37) {
      PressEnterInABox(window);
    } else if (action < 42) {
      typing = PasteIntoABox(window);
    } else if (action < 70) {
      ClickAButton(window);
    } else if (action < 80) {
      typing = TypeAtTheFocus(window);
    } else if (action < 92) {
      MoveAScrollBar(window);
    } else if (action < 95) {
      window->close();  // the close box
    } else {
      TypeSpecialKey(window);
      typing = true;
    }
    QCoreApplication::processEvents();

    if (watched.isNull() || !m_registry->FormOf(id) || m_registry->FormOf(id)->Widget() != window)
      return;
    const std::vector<std::string> after = BoxTexts(window);
    if (after.size() != before.size()) return;
    auto& written = m_written[id];
    written.resize(after.size(), true);
    for (std::size_t j = 0; j < after.size(); ++j) {
      if (after[j] == before[j]) continue;
      written[j] = !typing;
      if (!typing) {
        ++m_checkedTexts;
        std::set<std::string> current{m_registry->DisplaySettings().Pattern};
        EXPECT_TRUE(IsProgramText(after[j], current))
            << "window " << window->objectName().toStdString() << " box " << j << " holds \""
            << after[j] << "\" after an event (was \"" << before[j] << "\")";
      }
    }
  }

  // Boxes of a window that was closed and opened again start empty, as written by it.
  void ForgetIfReplaced(WindowId id, QWidget* window) {
    auto& seen = m_seenWindow[id];
    if (seen.data() != window) {
      seen = window;
      m_written.erase(id);
    }
  }

  bool TypeIntoABox(QWidget* window) {
    const auto boxes = Boxes(window);
    if (boxes.empty()) return false;
    QWidget* box = Pick(boxes);
    box->setFocus(Qt::MouseFocusReason);
    TypeKeys(box, TypedText());
    return true;
  }

  void PressEnterInABox(QWidget* window) {
    const auto boxes = Boxes(window);
    if (boxes.empty()) return;
    QWidget* box = Pick(boxes);
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Below(4) == 0 ? Qt::Key_Enter : Qt::Key_Return);
    ++m_conversions;
  }

  bool PasteIntoABox(QWidget* window) {
    const auto boxes = Boxes(window);
    if (boxes.empty()) return false;
    QGuiApplication::clipboard()->setText(LongText());
    QWidget* box = Pick(boxes);
    box->setFocus(Qt::MouseFocusReason);
    if (Below(3) == 0) {  // replace all
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      QCoreApplication::processEvents();
    }
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    return true;
  }

  void ClickAButton(QWidget* window) {
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
      if (!b->isVisible() || !b->isEnabled()) continue;
      // Quit ends the program; now and then it is pressed and a new program started.
      if (IsQuit(b) && Below(40) != 0) continue;
      buttons.push_back(b);
    }
    if (buttons.empty()) return;
    QAbstractButton* button = Pick(buttons);
    if (Below(10) == 0 && !qobject_cast<QCheckBox*>(button)) {
      button->setFocus(Qt::TabFocusReason);
      QTest::keyClick(button, Qt::Key_Space);
    } else {
      Click(button);
    }
    ProcessDeferred();
  }

  bool TypeAtTheFocus(QWidget* window) {
    static const char kKeys[] = "0123456789+-*/=.Ee%cx \r";
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QString text;
    for (int i = 0, n = 1 + Below(5); i < n; ++i) text += QChar::fromLatin1(kKeys[Below(23)]);
    TypeKeys(target, text);
    ProcessDeferred();
    return true;
  }

  void MoveAScrollBar(QWidget* window) {
    const auto bars = window->findChildren<QScrollBar*>();
    if (bars.empty()) {
      TypeAtTheFocus(window);
      return;
    }
    QScrollBar* bar = bars[Below(bars.size())];
    if (!bar->isVisible()) return;
    static const Qt::Key kKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp,
                                    Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    if (Below(2) == 0) {
      bar->setFocus(Qt::TabFocusReason);
      QTest::keyClick(bar, kKeys[Below(std::size(kKeys))]);
    } else {
      // The arrows at either end, or anywhere in the trough.
      const int x = Below(3) == 0 ? 2 : Below(3) == 0 ? bar->width() - 3 : Below(bar->width());
      QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(x, bar->height() / 2));
    }
  }

  void TypeSpecialKey(QWidget* window) {
    static const Qt::Key kKeys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                                    Qt::Key_Right,     Qt::Key_Home,   Qt::Key_End,
                                    Qt::Key_Tab,       Qt::Key_Escape, Qt::Key_Z};
    const auto boxes = Boxes(window);
    QWidget* target = boxes.empty() ? window : Pick(boxes);
    const Qt::Key key = kKeys[Below(std::size(kKeys))];
    QTest::keyClick(target, key, key == Qt::Key_Z ? Qt::ControlModifier : Qt::NoModifier);
  }

  void Check(long n) {
    SCOPED_TRACE("after event " + std::to_string(n));
    if (m_quit || m_registry->Ended()) return;  // a new program starts at the next event
    const auto open = OpenWindows();
    ASSERT_FALSE(open.empty()) << "no window is on show";

    m_patterns.insert(m_registry->DisplaySettings().Pattern);
    for (WindowId id : open) {
      QWidget* window = m_registry->FormOf(id)->Widget();
      const std::string name = window->objectName().toStdString();
      for (QLabel* label : window->findChildren<QLabel*>()) {
        const std::string text = label->text().toStdString();
        (void)numbers::ParseNumber(text);
        if (label->objectName() == QStringLiteral("Readout")) {
          EXPECT_NE(std::string::npos, text.find('.')) << name << " readout \"" << text << "\"";
        }
      }
      ForgetIfReplaced(id, window);
      const auto texts = BoxTexts(window);
      const auto& written = m_written[id];
      for (std::size_t j = 0; j < texts.size(); ++j) {
        (void)numbers::ParseNumber(texts[j]);
        if (j < written.size() && written[j]) {
          EXPECT_TRUE(IsProgramText(texts[j], m_patterns))
              << name << " box " << j << " holds \"" << texts[j] << "\"";
        }
      }
    }
    // The doubles keep what they were given; the program's own memory is what is measured.
    m_messages += static_cast<long>(m_messageBox.shown.size());
    m_messageBox.shown.clear();
    m_messageBox.shown.shrink_to_fit();
  }

  std::mt19937_64 m_random;
  bool m_trace = EnvironmentNumber("QUANTORA_SOAK_TRACE", 0) != 0;
  testing_support::RecordingMessageBox m_messageBox;
  testing_support::MemoryClipboard m_clipboard;
  std::unique_ptr<app::WindowRegistry> m_registry;
  bool m_quit = false;
  // Per window: which boxes were last changed by the program rather than by typing.
  std::map<WindowId, std::vector<bool>> m_written;
  std::map<WindowId, QPointer<QWidget>> m_seenWindow;
  std::set<std::string> m_patterns;
  long m_restarts = 0;
  long m_conversions = 0;
  long m_messages = 0;
  long m_checkedTexts = 0;
  long m_residentAfterWarmUp = 0;
  long m_residentAtEnd = 0;
};

// The offscreen platform warns at every raise of a window; a million of them say nothing.
QtMessageHandler g_previousHandler = nullptr;

void QuietRaise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QStringLiteral("does not support raise()"))) return;
  if (g_previousHandler) g_previousHandler(type, context, message);
}

TEST(SoakTest, RandomEventsKeepTheProgramRunningAndItsTextsReadable) {
  testing_support::TemporaryCurrentDirectory directory;  // Save Settings writes here
  g_previousHandler = qInstallMessageHandler(QuietRaise);
  const long events = EnvironmentNumber("QUANTORA_SOAK_EVENTS", 3000);
  const auto seed = static_cast<unsigned long>(EnvironmentNumber("QUANTORA_SOAK_SEED", 20240611));
  const long warmUp = std::max(1L, std::min(events / 10, 20000L));
  const long growthLimit = EnvironmentNumber("QUANTORA_SOAK_MAX_RSS_GROWTH", -1);

  Soak soak(seed);
  soak.Run(events, warmUp, 250);
  qInstallMessageHandler(g_previousHandler);

  const long warm = soak.ResidentAfterWarmUp();
  const long end = soak.ResidentAtEnd();
  const double growth = warm > 0 ? 100.0 * static_cast<double>(end - warm) / warm : 0;
  std::cout << "soak: " << events << " events (seed " << seed << "), " << soak.Conversions()
            << " Enter presses, " << soak.CheckedTexts()
            << " box texts written by the program checked, " << soak.Restarts()
            << " restarts, " << soak.Messages() << " messages; resident memory " << warm
            << " kB after " << warmUp << " events, " << end << " kB at the end (" << growth
            << " %)\n";
  if (growthLimit >= 0) {
    EXPECT_LE(growth, static_cast<double>(growthLimit)) << "resident memory grew";
  }
}

}  // namespace
