// The label that fits a long text (the calculator's readout) at its edges: a text exactly
// as wide as its room keeps the label's own size, and a text cut behind the "…" never
// starts with half a character.

#include <QFont>
#include <QFontMetricsF>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "ui/Fonts.h"
#include "ui/internal/FittingLabel.h"

namespace {

// The width a line of `text` needs in `font`: its advance, or its ink where that reaches
// further on either side.
qreal Needed(const QFont& font, const QString& text) {
  const QFontMetricsF metrics(font);
  const QRectF ink = metrics.boundingRect(text);
  return std::max({metrics.horizontalAdvance(text), ink.right(), ink.width()}) -
         std::min<qreal>(0, ink.left());
}

// A right-aligned label in a plain window, so that it fits its text at once: a window of
// the program's leaves that until it is on the screen.
struct Fixture {
  explicit Fixture(QFont font = ui::MakeFont({ui::faces::kMsSansSerif, 12, true}),
                   bool wholePixels = true) {
    // Whole-pixel metrics, so that a text can be exactly as wide as a room.
    if (wholePixels) font.setHintingPreference(QFont::PreferFullHinting);
    label->setFont(font);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->resize(200, 30);
    window.show();  // a hidden label is resized, and so fitted, only when it shows
  }
  // Makes the label's text room exactly `width` pixels wide.
  void RoomOf(int width) {
    label->resize(label->width() + width - label->TextRoom().width(), label->height());
    ASSERT_EQ(label->TextRoom().width(), width);
  }

  QWidget window;
  ui::FittingLabel* label = new ui::FittingLabel(&window);
};

TEST(FittingLabel, ATextExactlyAsWideAsItsRoomKeepsTheLabelsOwnSize) {
  Fixture f;
  const QString text = QStringLiteral("1234567890.");
  f.label->SetWholeText(text);
  const qreal needed = Needed(f.label->font(), text);
  ASSERT_EQ(needed, std::round(needed)) << "the hinted font's metrics are whole pixels";
  const double own = f.label->font().pointSizeF();

  f.RoomOf(static_cast<int>(needed));
  EXPECT_EQ(f.label->ShownText(), text);
  EXPECT_EQ(f.label->ShownFont().pointSizeF(), own);
  EXPECT_TRUE(f.label->toolTip().isEmpty());

  f.RoomOf(static_cast<int>(needed) - 1);
  EXPECT_EQ(f.label->ShownText(), text);
  EXPECT_LT(f.label->ShownFont().pointSizeF(), own) << "a pixel less: a smaller size";
  EXPECT_FALSE(f.label->toolTip().isEmpty());
}

// A text too wide for the label's own size is drawn whole at the largest quarter point
// that fits, for every room between the label's own size and the smallest (in the
// readout's font as it is drawn, whose widths grow with its size).
TEST(FittingLabel, ATextTooWideIsDrawnAtTheLargestQuarterPointThatFits) {
  Fixture f(ui::MakeFont({ui::faces::kMsSansSerif, 12, true}), false);
  const QString text = QStringLiteral("123456789012345678.");
  f.label->SetWholeText(text);
  const QFont own = f.label->font();
  const auto at = [&](double points) {
    QFont font = own;
    font.setPointSizeF(points);
    return Needed(font, text);
  };
  const int full = static_cast<int>(std::ceil(at(own.pointSizeF())));
  for (int room = full - 1; at(own.pointSizeF() * 0.6) <= room - 4; room -= 5) {
    SCOPED_TRACE("a room of " + std::to_string(room) + " pixels");
    f.RoomOf(room);
    const double points = f.label->ShownFont().pointSizeF();
    EXPECT_EQ(f.label->ShownText(), text);
    EXPECT_EQ(points * 4, std::round(points * 4)) << points << " is a quarter point";
    EXPECT_LE(at(points), room);
    EXPECT_GT(at(points + 0.25), room) << "a quarter point more would fit: " << points;
  }
}

TEST(FittingLabel, WhatIsShownBehindTheEllipsisNeverStartsWithHalfACharacter) {
  // A character beyond the Basic Multilingual Plane, a surrogate pair, whose glyph is
  // wider than the box that half of it would be drawn as: a room may take that half
  // where it cannot take the whole.
  QFont font(QString::fromLatin1(ui::faces::kDejaVuSans));
  font.setPointSizeF(20);
  Fixture f(font);
  const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
  const QString text = face.repeated(40);
  f.label->SetWholeText(text);
  for (int room = 10; room <= 300; ++room) {
    SCOPED_TRACE("a room of " + std::to_string(room) + " pixels");
    f.RoomOf(room);
    const QString shown = f.label->ShownText();
    ASSERT_TRUE(shown.startsWith(QChar(0x2026)));
    ASSERT_TRUE(text.endsWith(shown.mid(1)));
    if (shown.size() > 1) {
      EXPECT_FALSE(shown.at(1).isLowSurrogate());
    }
  }
}

}  // namespace
