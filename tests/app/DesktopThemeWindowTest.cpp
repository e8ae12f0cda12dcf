// Every window under a desktop theme other than Qt's own: a dark colour scheme and a 14 pt
// general font, set on the application the way a platform theme sets them (qt6ct's
// "darker" scheme). What the windows fix (their backgrounds, the texts on them, their
// fonts) must not change; what they leave to the desktop must stay readable.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <cmath>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "app/WindowRegistry.h"
#include "support/DesktopTheme.h"
#include "support/TestDoubles.h"
#include "support/Widgets.h"
#include "ui/Fonts.h"

namespace {

using app::WindowId;

using testing_support::Contrast;
using testing_support::DarkerScheme;
using testing_support::DesktopTheme;
using testing_support::LargeGeneralFont;

using app::kAllWindows;

// All sixteen windows open at once, as a fresh program would show them.
class AllWindows {
 public:
  AllWindows() {
    for (WindowId id : kAllWindows) m_registry.Open(id);
    testing_support::ProcessDeferred();
  }
  ~AllWindows() { QCoreApplication::processEvents(); }
  QWidget* Window(WindowId id) const {
    ui::Form* form = m_registry.FormOf(id);
    return form ? form->Widget() : nullptr;
  }

 private:
  testing_support::TemporaryCurrentDirectory m_directory;
  testing_support::RecordingMessageBox m_messages;
  testing_support::MemoryClipboard m_clipboard;
  app::WindowRegistry m_registry{{m_messages, m_clipboard, [] {}}};
};

std::string Name(const QWidget* widget) {
  return (widget->window()->objectName() + "." + widget->objectName()).toStdString();
}

// The controls whose every pixel the window decides: labels and frames (texts, colours,
// fonts and backgrounds all fixed) and the Settings window's teal decimal-places box.
bool PartDrawn(const QWidget* control) {
  return qobject_cast<const QLabel*>(control) || qobject_cast<const QGroupBox*>(control) ||
         qobject_cast<const QLineEdit*>(control);
}

// Each such control as the window shows it, over the window's own background. Where a
// control of the desktop's colours overlaps one (a note's box reaching under a text box),
// that part is blanked out.
std::map<std::string, QImage> RenderPartDrawnControls() {
  AllWindows windows;
  std::map<std::string, QImage> rendered;
  for (WindowId id : kAllWindows) {
    QWidget* window = windows.Window(id);
    const QImage shown = window->grab().toImage();
    const QList<QWidget*> controls = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
      if (!PartDrawn(control) || !control->isVisible()) continue;
      const QRect place = control->geometry();
      QImage image = shown.copy(place);
      QPainter blank(&image);
      for (QWidget* other : controls)
        if (!PartDrawn(other) && other->isVisible() && other->geometry().intersects(place))
          blank.fillRect(other->geometry().intersected(place).translated(-place.topLeft()),
                         Qt::magenta);
      rendered[Name(control)] = image;
    }
  }
  return rendered;
}

TEST(DesktopThemeTest, LabelsTitlesAndFramesRenderAsUnderQtsOwnLook) {
  const std::map<std::string, QImage> plain = RenderPartDrawnControls();
  ASSERT_GT(plain.size(), 120u);
  std::map<std::string, QImage> themed;
  {
    DesktopTheme dark(DarkerScheme(), LargeGeneralFont());
    themed = RenderPartDrawnControls();
  }
  ASSERT_EQ(themed.size(), plain.size());
  for (const auto& [name, image] : plain) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(themed.count(name));
    EXPECT_TRUE(themed.at(name) == image) << "drawn differently under the dark theme";
  }
}

// --- Contrast -----------------------------------------------------------------------------

// The contrast of a text against its own background within `area` of a rendered window:
// the background is the area's commonest colour, the text its farthest from it.
double TextContrast(const QImage& window, const QRect& area) {
  QHash<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[window.pixel(x, y) | 0xff000000u];
  QRgb background = 0;
  int most = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) {
      most = it.value();
      background = it.key();
    }
  double best = 1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    best = std::max(best, Contrast(background, it.key()));
  return best;
}

// Where a control draws its text, in window coordinates, away from frames and bevels.
QRect TextArea(QWidget* control) {
  const QRect place = control->geometry();
  if (auto* check = qobject_cast<QCheckBox*>(control)) {
    QStyleOptionButton option;
    option.initFrom(check);
    option.text = check->text();
    const QRect contents = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    return contents.translated(place.topLeft()).intersected(place);
  }
  if (auto* frame = qobject_cast<QGroupBox*>(control)) {
    const QFontMetrics metrics(frame->font());
    const int left = metrics.horizontalAdvance(u'x');
    return QRect(place.left() + left, place.top(), metrics.horizontalAdvance(frame->title()),
                 metrics.height());
  }
  if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QPlainTextEdit*>(control) ||
      qobject_cast<QLineEdit*>(control))
    return place.adjusted(3, 3, -3, -3);
  if (auto* label = qobject_cast<QLabel*>(control))
    return place.adjusted(label->frameWidth(), label->frameWidth(), -label->frameWidth(),
                          -label->frameWidth());
  return {};
}

void ExpectEveryTextReadable() {
  AllWindows windows;
  for (WindowId id : kAllWindows) {
    QWidget* window = windows.Window(id);
    // Every box shows a text, as a user's typing would leave it.
    for (auto* box : window->findChildren<QPlainTextEdit*>(Qt::FindDirectChildrenOnly))
      QTest::keyClicks(box, "8.5");
    for (auto* box : window->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
      QTest::keyClicks(box, "8");
    const QImage image = window->grab().toImage();
    for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      const QRect area = TextArea(control).intersected(image.rect());
      if (!control->isVisible() || area.isEmpty()) continue;
      SCOPED_TRACE(Name(control));
      EXPECT_GE(TextContrast(image, area), 3.0);
    }
  }
}

TEST(DesktopThemeTest, EveryTextStandsOutFromItsOwnBackground) {
  ExpectEveryTextReadable();
  DesktopTheme dark(DarkerScheme(), LargeGeneralFont());
  ExpectEveryTextReadable();
}

// --- Captions whole -----------------------------------------------------------------------

// The labels whose windows say they wrap onto two lines: at the blank after "/" or "-",
// and the four named ones at their one blank.
bool WrapsOntoTwoLines(const QString& caption) {
  static const QStringList named = {"Nautical Miles:", "Light years:", "Cubic Centimeters:",
                                    "Cubic Decimeters:"};
  return caption.contains(QLatin1String("/ ")) || caption.contains(QLatin1String("- ")) ||
         named.contains(caption);
}

QStringList LinesOf(const QString& caption) {
  if (!WrapsOntoTwoLines(caption)) return {caption};
  qsizetype at = caption.indexOf(QLatin1String("/ "));
  if (at < 0) at = caption.indexOf(QLatin1String("- "));
  if (at < 0) at = caption.indexOf(u' ') - 1;
  return {caption.left(at + 1), caption.mid(at + 2)};
}

// The span of the window's width a label may take: from the nearest control to its left
// on its row (or the window's edge, or the frame it stands in) to the nearest one to its
// right.
std::pair<int, int> RoomFor(QLabel* label) {
  const QRect place = label->geometry();
  int left = 0;
  int right = label->window()->width();
  for (QWidget* other : label->window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (other == label || qobject_cast<QLabel*>(other)) continue;
    const QRect o = other->geometry();
    if (qobject_cast<QGroupBox*>(other)) {
      if (o.contains(place)) {  // within its etched lines
        left = std::max(left, o.left() + 2);
        right = std::min(right, o.right() - 1);
      }
      continue;
    }
    if (o.bottom() < place.top() || o.top() > place.bottom()) continue;
    if (o.right() < place.center().x()) left = std::max(left, o.right() + 1);
    if (o.left() > place.center().x()) right = std::min(right, o.left());
  }
  return {left, right};
}

void ExpectEveryCaptionWhole() {
  AllWindows windows;
  for (WindowId id : kAllWindows) {
    QWidget* window = windows.Window(id);
    for (auto* label : window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      if (label->textFormat() == Qt::RichText || label->text().isEmpty()) continue;
      SCOPED_TRACE(Name(label) + " \"" + label->text().toStdString() + "\"");
      const QFontMetrics metrics(label->font());
      const QRect room = label->contentsRect();
      QStringList lines = LinesOf(label->text());
      if (lines.size() == 1) {
        const auto [left, right] = RoomFor(label);
        // Where even the whole room is too narrow the caption wraps at its blanks.
        const int advance = metrics.horizontalAdvance(label->text());
        if (advance > right - left) {
          lines = label->text().split(u' ', Qt::SkipEmptyParts);
        } else {
          EXPECT_LE(label->geometry().left() + advance, right) << "its text runs into its box";
        }
      }
      for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), room.width()) << line.toStdString();
      if (lines.size() == 1) {
        EXPECT_GE(room.height(), metrics.height());
      } else {
        if (WrapsOntoTwoLines(label->text())) {
          EXPECT_GT(metrics.horizontalAdvance(label->text()), room.width())
              << "it would not wrap as its window says";
        }
        EXPECT_GE(room.height(), (lines.size() - 1) * metrics.lineSpacing() + metrics.height());
      }
    }
    for (auto* button : testing_support::ControlsOf<QPushButton>(window)) {
      SCOPED_TRACE(Name(button));
      const QFontMetrics metrics(button->font());
      QStringList lines = button->text().split(u'\n');
      for (QString& line : lines) {
        line.replace(QLatin1String("&&"), QLatin1String("&"));
        EXPECT_LE(metrics.horizontalAdvance(line), button->width() - 4) << line.toStdString();
      }
      EXPECT_LE(lines.size() * metrics.lineSpacing(), button->height());
    }
    for (auto* check : window->findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly)) {
      SCOPED_TRACE(Name(check));
      const QRect area = TextArea(check);
      EXPECT_LE(QFontMetrics(check->font()).horizontalAdvance(check->text()), area.width());
    }
  }
}

TEST(DesktopThemeTest, CaptionsShowWholeOnOneLineUnlessTheirWindowWrapsThem) {
  ExpectEveryCaptionWhole();
  DesktopTheme dark(DarkerScheme(), LargeGeneralFont());
  ExpectEveryCaptionWhole();
}

// --- Default buttons ----------------------------------------------------------------------

bool ReportedAsDefault(QWidget* button) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
  return face && face->state().defaultButton;
}

TEST(DesktopThemeTest, DefaultButtonsAreDrawnAndReportedAsTheDefault) {
  const std::map<WindowId, const char*> defaults = {
      {WindowId::Settings, "Command1"}, {WindowId::Calculator, "Operator(4)"},
      {WindowId::Info, "Command1"},     {WindowId::Help, "Command2"},
      {WindowId::SIPrefixes, "Command1"}};
  AllWindows windows;
  for (WindowId id : kAllWindows) {
    const auto named = defaults.find(id);
    for (auto* button : windows.Window(id)->findChildren<QPushButton*>()) {
      SCOPED_TRACE(Name(button));
      const bool isDefault = named != defaults.end() && button->objectName() == named->second;
      EXPECT_EQ(button->isDefault(), isDefault);
      EXPECT_EQ(ReportedAsDefault(button), isDefault);
      if (isDefault) {
        const QImage marked = button->grab().toImage();
        button->setDefault(false);
        EXPECT_FALSE(button->grab().toImage() == marked) << "the style does not mark it";
        button->setDefault(true);
      }
    }
  }
}

// --- Frames -------------------------------------------------------------------------------

int ThreadCount() { return static_cast<int>(QDir(QStringLiteral("/proc/self/task")).count()) - 2; }

// The program has no threads of its own, and the toolkit must not start its pool of
// workers for drawing any window either (as it does for a long semi-transparent line).
TEST(DesktopThemeTest, NoWindowStartsAThreadAsItOpensAndPaints) {
  const int threads = ThreadCount();
  {
    AllWindows windows;
    for (WindowId id : kAllWindows) {
      QWidget* window = windows.Window(id);
      ASSERT_NE(window, nullptr);
      SCOPED_TRACE(window->objectName().toStdString());
      window->repaint();
      (void)window->grab();
      testing_support::ProcessDeferred();
      EXPECT_EQ(ThreadCount(), threads) << "painting the window started threads";
    }
  }
  DesktopTheme theme(DarkerScheme(), LargeGeneralFont());
  AllWindows windows;
  for (WindowId id : kAllWindows) (void)windows.Window(id)->grab();
  testing_support::ProcessDeferred();
  EXPECT_EQ(ThreadCount(), threads) << "under a desktop theme";
}

TEST(DesktopThemeTest, EnergyAndPowerFramesStandOutWithCaptionsOnTheirLinesAndStartNoThreads) {
  testing_support::TemporaryCurrentDirectory directory;
  testing_support::RecordingMessageBox messages;
  testing_support::MemoryClipboard clipboard;
  app::WindowRegistry registry{{messages, clipboard, [] {}}};
  const int threads = ThreadCount();
  registry.Open(WindowId::EnergyPower);
  QWidget* window = registry.FormOf(WindowId::EnergyPower)->Widget();
  const QImage image = window->grab().toImage();
  testing_support::ProcessDeferred();
  EXPECT_EQ(ThreadCount(), threads) << "painting the window started threads";

  const QRgb teal = qRgb(0, 128, 128);
  for (auto* frame : window->findChildren<QGroupBox*>()) {
    SCOPED_TRACE(Name(frame));
    const QRect place = frame->geometry();
    // The etched pair on the left edge, half-way down: a dark line and a light one.
    const int middle = place.center().y();
    EXPECT_GE(Contrast(image.pixel(place.left(), middle), teal), 3.0);
    EXPECT_GE(Contrast(image.pixel(place.left() + 1, middle), teal), 3.0);
    // The top line: the first row from the top where the left edge is drawn.
    int line = place.top();
    while (line < middle && image.pixel(place.left(), line) == teal) ++line;
    // The caption stands on it, reaching above and below it, and the line stops short of it.
    const QRect caption = TextArea(frame);
    bool above = false, below = false;
    for (int x = caption.left(); x <= caption.right(); ++x) {
      for (int y = caption.top(); y < line; ++y) above = above || image.pixel(x, y) == qRgb(0, 0, 0);
      for (int y = line + 2; y <= caption.bottom(); ++y) below = below || image.pixel(x, y) == qRgb(0, 0, 0);
    }
    EXPECT_TRUE(above && below) << "the caption does not sit on the top line (row " << line << ")";
    EXPECT_EQ(image.pixel(caption.left() - 1, line), teal) << "the line runs into the caption";
    EXPECT_NE(image.pixel(caption.left() - 10, line), teal) << "the top line is missing";
  }
}

}  // namespace
