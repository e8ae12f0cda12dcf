// The calculator's readout with numbers of every length: a short one as it is, a long one
// smaller, a longer one by its last digits behind "…", none with a glyph cut by the
// border, and the whole number in the tooltip and the description whenever it does not
// fit at the readout's own size.

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "app/WindowRegistry.h"
#include "support/TestDoubles.h"
#include "ui/ControlLooks.h"

namespace {

using app::WindowId;

// The number typed digit by digit: `length` characters with its trailing point.
QString Typed(int length) {
  QString digits;
  for (int i = 0; digits.size() < length - 1; ++i) digits += QChar(u'1' + i % 9);
  return digits + u'.';
}

// Whether any pixel of the columns just inside the left border differs from the white of
// the readout: a glyph drawn there would be cut by the border, or touch it.
bool InkAgainstTheLeftBorder(QLabel* readout) {
  QImage image = readout->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const int line = std::max(1, static_cast<int>(std::lround(image.devicePixelRatio())));
  for (int x = line; x < 2 * line; ++x)
    for (int y = line; y < image.height() - line; ++y)
      if (qGray(image.pixel(x, y)) < 200) return true;
  return false;
}

TEST(Readout, ShowsEveryLengthWholeSmallerOrByItsLastDigitsWithNoGlyphCut) {
  testing_support::RecordingMessageBox messages;
  testing_support::MemoryClipboard clipboard;
  app::WindowRegistry registry{{messages, clipboard, [] {}}};
  registry.Open(WindowId::Calculator);
  QWidget* window = registry.FormOf(WindowId::Calculator)->Widget();
  auto* readout = window->findChild<QLabel*>(QStringLiteral("Readout"));
  ASSERT_NE(readout, nullptr);
  const double ownPoints = readout->font().pointSizeF();

  enum class Shown { Whole, Smaller, LastDigits };
  struct Case {
    int length;
    Shown shown;
  };
  for (const Case c : {Case{10, Shown::Whole}, Case{23, Shown::Whole}, Case{30, Shown::Smaller},
                       Case{60, Shown::LastDigits}}) {
    SCOPED_TRACE(std::to_string(c.length) + " characters");
    testing_support::Click(window->findChild<QWidget*>(QStringLiteral("Cancel")));  // "C"
    const QString number = Typed(c.length);
    QTest::keyClicks(window->focusWidget(), number.chopped(1));
    ASSERT_EQ(readout->text().toStdString(), number.toStdString());

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(readout);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), number.toStdString())
        << "the live text, whole";
    const double points = ui::FittedFont(readout).pointSizeF();
    switch (c.shown) {
      case Shown::Whole:
        EXPECT_EQ(ui::FittedText(readout).toStdString(), number.toStdString());
        EXPECT_EQ(points, ownPoints);
        EXPECT_TRUE(readout->toolTip().isEmpty());
        EXPECT_EQ(accessible->text(QAccessible::Description).toStdString(), "Readout");
        break;
      case Shown::Smaller:
        EXPECT_EQ(ui::FittedText(readout).toStdString(), number.toStdString());
        EXPECT_LT(points, ownPoints);
        EXPECT_GE(points, ownPoints * 0.6);
        break;
      case Shown::LastDigits:
        EXPECT_TRUE(ui::FittedText(readout).startsWith(QChar(0x2026)));
        EXPECT_TRUE(number.endsWith(ui::FittedText(readout).mid(1)));
        EXPECT_GT(ui::FittedText(readout).size(), 20) << "as many digits as the room takes";
        EXPECT_DOUBLE_EQ(points, ownPoints * 0.6);
        break;
    }
    if (c.shown != Shown::Whole) {
      EXPECT_TRUE(readout->toolTip().contains(number));
      EXPECT_EQ(accessible->text(QAccessible::Description).toStdString(),
                "Readout " + number.toStdString());
    }
    EXPECT_FALSE(InkAgainstTheLeftBorder(readout));
  }
}

}  // namespace
