// Every unit label of every converter, in the pixels of the rendered window: its caption
// ends at least 2 pixels before the box it labels, and is drawn at all. tests/
// CMakeLists.txt runs this again at scale factors 1.25 to 2 and at 120 and 144 dpi.

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "app/WindowRegistry.h"
#include "support/Rendered.h"
#include "support/TestDoubles.h"

namespace {

using app::WindowId;
using testing_support::LowestInk;

QRect Device(const QRect& logical, double r) {
  const auto at = [r](int v) { return static_cast<int>(std::lround(v * r)); };
  return QRect(QPoint(at(logical.left()), at(logical.top())),
               QPoint(at(logical.left() + logical.width()) - 1,
                      at(logical.top() + logical.height()) - 1));
}

// The rightmost column of `area` holding a pixel that stands out from the area's
// commonest colour (the background the caption stands on); -1 for none.
int RightmostInk(const QImage& image, const QRect& area) {
  const QRgb background = testing_support::CommonestColour(image, area);
  for (int x = area.right(); x >= area.left(); --x)
    for (int y = area.top(); y <= area.bottom(); ++y)
      if (testing_support::StandsOut(image.pixel(x, y), background)) return x;
  return -1;
}

// "Decimal places:" and the digit after it read as one line: the digit's foot stands on
// the foot of the label's "D" (neither has a descender), within a pixel.
TEST(CaptionsAtEveryScale, TheSettingsDigitStandsOnItsLabelsBaseline) {
  testing_support::RecordingMessageBox messages;
  testing_support::MemoryClipboard clipboard;
  app::WindowRegistry registry{{messages, clipboard, [] {}}};
  registry.Open(WindowId::Settings);
  QWidget* window = registry.FormOf(WindowId::Settings)->Widget();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  auto* label = window->findChild<QLabel*>(QStringLiteral("Label1"));
  auto* box = window->findChild<QWidget*>(QStringLiteral("decimal"));
  ASSERT_NE(label, nullptr);
  ASSERT_NE(box, nullptr);
  window->setFocus();  // no caret in the box, which would reach below the digit
  const double r = window->devicePixelRatioF();
  const QImage image = testing_support::Rendered(window);
  QRect letterD = Device(label->geometry(), r);
  letterD.setWidth(static_cast<int>(label->fontMetrics().horizontalAdvance(u'D') * r * 0.8));
  const int labelFoot = LowestInk(image, letterD.intersected(image.rect()));
  const int digitFoot = LowestInk(image, Device(box->geometry(), r).intersected(image.rect()));
  ASSERT_GE(labelFoot, 0);
  ASSERT_GE(digitFoot, 0);
  EXPECT_LE(std::abs(digitFoot - labelFoot), std::max(1L, std::lround(r)))
      << "the label's baseline is at device row " << labelFoot << ", the digit's at "
      << digitFoot;
}

TEST(CaptionsAtEveryScale, EveryConverterCaptionEndsTwoPixelsBeforeItsBox) {
  testing_support::RecordingMessageBox messages;
  testing_support::MemoryClipboard clipboard;
  app::WindowRegistry registry{{messages, clipboard, [] {}}};
  int checked = 0;
  for (WindowId id : {WindowId::Length, WindowId::Volume, WindowId::Mass, WindowId::Area,
                      WindowId::Time, WindowId::Temperature, WindowId::Velocity,
                      WindowId::EnergyPower, WindowId::Pressure}) {
    registry.Open(id);
    QWidget* window = registry.FormOf(id)->Widget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const double r = window->devicePixelRatioF();
    const QImage image = testing_support::Rendered(window);
    for (const char* array : {"c", "d"}) {
      for (int i = 0;; ++i) {
        const QString index = QStringLiteral("(%1)").arg(i);
        auto* label = window->findChild<QLabel*>(QLatin1String(array) + "Label" + index);
        auto* box = window->findChild<QPlainTextEdit*>(QLatin1String(array) + index);
        if (label == nullptr || box == nullptr) break;
        SCOPED_TRACE(window->objectName().toStdString() + " " + label->text().toStdString());
        const QRect boxArea = Device(box->geometry(), r);
        // The caption's rows, from the label's start up to the box's first column.
        QRect area = Device(label->geometry(), r);
        area.setRight(boxArea.left() - 1);
        area = area.intersected(image.rect());
        const int ink = RightmostInk(image, area);
        ASSERT_GE(ink, 0) << "no caption drawn";
        EXPECT_LE(ink, boxArea.left() - 1 - std::lround(2 * r))
            << "the caption ends at device column " << ink << ", the box starts at "
            << boxArea.left();
        ++checked;
      }
    }
    registry.Close(id);
  }
  EXPECT_EQ(checked, 18 + 14 + 10 + 12 + 12 + 4 + 8 + 8 + 6 + 10);
}

}  // namespace
