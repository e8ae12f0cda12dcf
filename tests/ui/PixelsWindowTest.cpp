// Twips to pixels on screens of 96, 120 and 144 dpi. The default run is at the offscreen
// screen's 96 dpi; tests/CMakeLists.txt runs these tests again at 120 and 144 dpi, once
// with Qt scaling the screen (the program's pixels stay those of 96 dpi and Qt multiplies
// them) and once with that scaling off (the program's own pixels follow the dpi), and
// names the dpi in QUANTORA_TEST_DPI.

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "geometry/Twips.h"
#include "support/TestDoubles.h"
#include "ui/Form.h"
#include "ui/Pixels.h"
#include "ui/internal/FormWidget.h"

namespace {

struct Screen {
  int logicalDpi;           // what the program's pixels are counted in
  double devicePixelRatio;  // what Qt multiplies them by
  double Dpi() const { return logicalDpi * devicePixelRatio; }
};

Screen TheScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return {static_cast<int>(std::lround(screen->logicalDotsPerInch())),
          screen->devicePixelRatio()};
}

struct Case {
  const char* name;
  geometry::TwipsRect twips;
  QRect at96;
  QRect at120;
  QRect at144;
};

// Each edge is rounded to the nearest pixel, halves away from zero; a size is the
// difference of its edges.
const Case kCases[] = {
    {"an inch by half an inch", {0, 0, 1440, 720}, {0, 0, 96, 48}, {0, 0, 120, 60},
     {0, 0, 144, 72}},
    {"the main menu's Length button", {384, 984, 1080, 492}, {26, 66, 72, 32},
     {32, 82, 90, 41}, {38, 98, 108, 50}},
    {"the main menu's frame", {2136, 492, 4440, 4848}, {142, 33, 296, 323},
     {178, 41, 370, 404}, {214, 49, 444, 485}},
    {"half a pixel rounds up", {6, 5, 30, 30}, {0, 0, 2, 2}, {1, 0, 2, 3}, {1, 1, 3, 3}},
    {"less than a pixel can round to nothing", {7, 7, 7, 7}, {0, 0, 1, 1}, {1, 1, 0, 0},
     {1, 1, 0, 0}},
};

QRect Expected(const Case& c, int dpi) {
  switch (dpi) {
    case 96: return c.at96;
    case 120: return c.at120;
    case 144: return c.at144;
  }
  ADD_FAILURE() << "no expected pixels at " << dpi << " dpi";
  return {};
}

TEST(TwipsToPixels, ControlsAndWindowsTakeTheirPlacesAtTheScreensDpi) {
  const Screen screen = TheScreen();
  if (const char* wanted = std::getenv("QUANTORA_TEST_DPI")) {
    ASSERT_EQ(std::lround(screen.Dpi()), std::atoi(wanted))
        << "the run's environment did not give the screen its dpi";
  }
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const QRect expected = Expected(c, screen.logicalDpi);
    EXPECT_EQ(ui::TwipsToPixels(c.twips), expected);

    ui::Form form({.name = "Form1", .caption = "Pixels", .frame = c.twips});
    EXPECT_EQ(static_cast<ui::FormWidget*>(form.Widget())->Frame().outer, expected) << "the window's frame";
    form.AddButton("Command1", "OK", c.twips);
    const QWidget* button = testing_support::Find<QPushButton>(form, "Command1");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), expected) << "the button";
    // On the screen itself, within the rounding of the pixels the program counts in.
    const double inch = screen.Dpi() / geometry::kTwipsPerInch;
    EXPECT_NEAR(button->width() * screen.devicePixelRatio, c.twips.width * inch,
                screen.devicePixelRatio);
    EXPECT_NEAR(button->height() * screen.devicePixelRatio, c.twips.height * inch,
                screen.devicePixelRatio);
  }
}

TEST(TwipsToPixels, ControlsSideBySideInTwipsStaySideBySideInPixels) {
  // Edges are rounded, not sizes: whatever the rounding, a control that begins where its
  // neighbour ends in twips begins where it ends in pixels, with no gap or overlap.
  for (int left = 0; left < 600; left += 37) {
    for (int width : {1, 7, 13, 492, 1092}) {
      const QRect first = ui::TwipsToPixels(geometry::TwipsRect{left, 0, width, 100});
      const QRect next = ui::TwipsToPixels(geometry::TwipsRect{left + width, 0, 200, 100});
      EXPECT_EQ(first.left() + first.width(), next.left())
          << "left " << left << ", width " << width;
    }
  }
}

}  // namespace
