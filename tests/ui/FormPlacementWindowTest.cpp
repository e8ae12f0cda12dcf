// Where a window opens and what states it takes, on whatever screen the tests run: the
// default offscreen screen, where every place fits, and (a second run) a 512 × 384 one,
// the size of a 1024 × 768 screen at scale factor 2, where most do not.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>

#include <gtest/gtest.h>

#include "support/Faces.h"
#include "support/TestDoubles.h"
#include "ui/Fonts.h"
#include "ui/Form.h"
#include "ui/internal/FormWidget.h"

namespace {

TEST(FitWithin, MovesJustEnoughAndNeverResizes) {
  const QRect area(0, 0, 800, 600);
  struct Case {
    const char* name;
    QPoint place;
    QSize outer;
    QPoint expected;
  };
  const Case cases[] = {
      {"fits", {100, 50}, {300, 200}, {100, 50}},
      {"past the right edge", {600, 50}, {300, 200}, {500, 50}},
      {"past the bottom edge", {100, 500}, {300, 200}, {100, 400}},
      {"past both", {700, 550}, {300, 200}, {500, 400}},
      {"left of the area", {-20, 10}, {300, 200}, {0, 10}},
      {"wider than the area", {100, 50}, {900, 200}, {0, 50}},
      {"larger than the area", {100, 50}, {900, 700}, {0, 0}},
      {"exactly the area", {0, 0}, {800, 600}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ui::FitWithin(c.place, c.outer, area), c.expected);
  }
  // An area that does not start at the origin (a panel on the left, a second screen).
  EXPECT_EQ(ui::FitWithin({1900, 10}, {300, 200}, QRect(1024, 30, 1024, 738)), QPoint(1748, 30));
}

ui::FormDescription Window(const char* name, geometry::TwipsRect frame,
                           ui::FrameKind kind = ui::FrameKind::Sizable) {
  return {.name = name, .caption = "Quantora - Test", .frame = frame, .kind = kind};
}

std::unique_ptr<ui::Form> Shown(const ui::FormDescription& description) {
  auto form = std::make_unique<ui::Form>(description);
  form->AddButton("Command1", "OK", {120, 120, 1092, 492});
  form->Show();
  testing_support::ProcessDeferred();
  return form;
}

// The program's own window places and sizes, from the smallest to those that fill a
// small screen.
TEST(FormPlacement, AWindowOpensAtItsPlaceOrMovedOntoTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const geometry::TwipsRect frames[] = {
      {276, 372, 7176, 4956},   // start screen
      {2136, 492, 4440, 4848},  // main menu
      {3768, 732, 3828, 4560},  // calculator
      {60, 348, 7440, 6108},    // Help
      {1116, 396, 4776, 5412},  // SI Prefixes
      {7000, 5000, 3000, 2000}, // a place far to the bottom right
  };
  for (const geometry::TwipsRect& frame : frames) {
    SCOPED_TRACE(frame.left);
    auto form = Shown(Window("Form1", frame));
    QWidget* window = form->Widget();
    const QRect outer = window->frameGeometry();
    const QPoint asked(std::lround(frame.left / 15.0), std::lround(frame.top / 15.0));
    EXPECT_EQ(outer.topLeft(), ui::FitWithin(asked, outer.size(), area));
    if (outer.width() <= area.width() && outer.height() <= area.height()) {
      EXPECT_TRUE(area.contains(outer)) << "the frame lies off the screen";
    }
    EXPECT_LE(window->width(), std::lround(frame.width / 15.0)) << "it was resized";
  }
}

// Run only on the small screen (tests/ui/small-screen.json, the small_screen. tests).
TEST(SmallScreen, TheProgramsWindowsMoveOntoIt) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  if (area.width() > 600) GTEST_SKIP() << "runs on the small screen (tests/ui/small-screen.json)";
  // SI Prefixes asks for 74, 26 and, with its title bar, reaches past the bottom edge:
  // it moves up just enough. Help is taller than the screen: its top goes to the
  // screen's top, and it keeps its place across, where it fits.
  auto prefixes = Shown(Window("Form13", {1116, 396, 4776, 5412 + 600}));
  QRect outer = prefixes->Widget()->frameGeometry();
  EXPECT_EQ(outer.left(), 74);
  EXPECT_EQ(outer.bottom(), area.bottom());
  auto help = Shown(Window("Form16", {60, 348, 7440, 6108}, ui::FrameKind::FixedDialog));
  outer = help->Widget()->frameGeometry();
  EXPECT_EQ(outer.topLeft(), QPoint(4, area.top()));
  // A window that lies wholly off the screen comes back onto it.
  auto lost = Shown(Window("Form2", {9000, 9000, 3000, 2000}));
  EXPECT_TRUE(area.contains(lost->Widget()->frameGeometry()));
}

TEST(FormPlacement, AMaximizeOrFullScreenRequestLeavesTheWindowAsItWas) {
  for (ui::FrameKind kind : {ui::FrameKind::Sizable, ui::FrameKind::FixedDialog}) {
    auto form = Shown(Window("Form2", {96, 336, 4000, 3000}, kind));
    QWidget* window = form->Widget();
    const QRect normal = window->geometry();
    window->showMaximized();
    testing_support::ProcessDeferred();
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->geometry(), normal);
    window->showFullScreen();
    testing_support::ProcessDeferred();
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_EQ(window->geometry(), normal);
    window->showMinimized();  // minimizing stays the user's to choose
    testing_support::ProcessDeferred();
    EXPECT_TRUE(window->isMinimized());
  }
}

// A platform theme may set the application's font at any time, qt6ct after the first
// windows are up: the controls keep the fonts their windows give them.
TEST(FormFonts, ControlsKeepTheirFontsWhenTheApplicationFontChanges) {
  const QFont before = QApplication::font();
  ui::Form form(Window("Form7", {1212, 816, 5796, 4092}));
  form.AddButton("OK", "OK", {1800, 3240, 1092, 492});
  form.AddLabel("Label1", "Decimal places:", {1800, 1560, 1812, 372},
                {.font = {ui::faces::kArial, 12}});
  form.AddCheckBox("Check1", " Use Scientific Notation", {1920, 2160, 2292, 492}, ui::kTeal);
  form.Show();
  struct Expected {
    const char* name;
    QString family;
    double points;
  };
  const Expected expected[] = {{"OK", ui::faces::kLiberationSans, 8.25},
                               {"Label1",
                                testing_support::ShownFace(ui::faces::kArial,
                                                           ui::faces::kLiberationSans),
                                12},
                               {"Check1", ui::faces::kLiberationSans, 8.25}};
  for (const QFont& general : {QFont(ui::faces::kDejaVuSans, 14),
                               QFont(ui::faces::kDejaVuSerif, 6, QFont::Bold, true)}) {
    QApplication::setFont(general);
    QCoreApplication::processEvents();
    for (const Expected& e : expected) {
      SCOPED_TRACE(e.name);
      QWidget* control = form.Widget()->findChild<QWidget*>(QString::fromLatin1(e.name));
      ASSERT_NE(control, nullptr);
      EXPECT_EQ(control->font().families().value(0), e.family);
      EXPECT_DOUBLE_EQ(control->font().pointSizeF(), e.points);
      EXPECT_FALSE(control->font().italic());
      EXPECT_EQ(control->font().weight(), QFont::Normal);
    }
  }
  QApplication::setFont(before);
}

}  // namespace
