// The lines the windows draw themselves (the main menu's outline, the converters' frames,
// the calculator readout's border), in the pixels of the rendered window: each edge as
// wide as the opposite one and none missing. tests/CMakeLists.txt runs these again at
// scale factors 1.25, 1.5 and 2 and at 120 and 144 dpi, where a line one logical pixel
// wide falls between device pixels.

#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/WindowRegistry.h"
#include "support/Rendered.h"
#include "support/TestDoubles.h"
#include "ui/ControlLooks.h"

namespace {

using app::WindowId;
using Colour = std::function<bool(QRgb)>;

double Ratio(QWidget* window) { return window->devicePixelRatioF(); }

// How wide a line of `colour` lies across one edge of `control`: the first run of it
// along a line through the point `along` (0 to 1) of the edge, met going inwards from
// `outside` device pixels outside the control's edge to `inside` device pixels within it.
// A control within that touches the line from inside is not part of it.
enum class Edge { Top, Bottom, Left, Right };
int Across(const QImage& image, QWidget* control, Edge edge, double along, int outside,
           int inside, const Colour& colour) {
  const double r = Ratio(control->window());
  const QRect g(control->mapTo(control->window(), QPoint(0, 0)), control->size());
  const int left = static_cast<int>(std::lround(g.left() * r));
  const int top = static_cast<int>(std::lround(g.top() * r));
  const int right = static_cast<int>(std::lround((g.left() + g.width()) * r));
  const int bottom = static_cast<int>(std::lround((g.top() + g.height()) * r));
  int count = 0;
  bool ended = false;
  auto look = [&](int x, int y) {
    const bool on = image.rect().contains(x, y) && colour(image.pixel(x, y));
    if (on && !ended) ++count;
    if (!on && count > 0) ended = true;
  };
  const int x = left + static_cast<int>((right - left) * along);
  const int y = top + static_cast<int>((bottom - top) * along);
  switch (edge) {
    case Edge::Top:
      for (int i = top - outside; i < top + inside; ++i) look(x, i);
      break;
    case Edge::Bottom:
      for (int i = bottom + outside - 1; i >= bottom - inside; --i) look(x, i);
      break;
    case Edge::Left:
      for (int i = left - outside; i < left + inside; ++i) look(i, y);
      break;
    case Edge::Right:
      for (int i = right + outside - 1; i >= right - inside; --i) look(i, y);
      break;
  }
  return count;
}

int Distance(QRgb a, QColor b) {
  return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) +
         std::abs(qBlue(a) - b.blue());
}
Colour Near(QColor wanted) {
  return [wanted](QRgb pixel) { return Distance(pixel, wanted) <= 24; };
}

struct Widths {
  int top, bottom, left, right;
};

void ExpectEqualEdges(const char* what, Widths w, double ratio) {
  SCOPED_TRACE(std::string(what) + " at device pixel ratio " + std::to_string(ratio));
  const int expected = std::max(1, static_cast<int>(std::lround(ratio)));
  for (int width : {w.top, w.bottom, w.left, w.right}) {
    EXPECT_GE(width, 1) << "an edge is missing";
    EXPECT_LE(std::abs(width - expected), 1) << "an edge of " << width << " pixels";
  }
  const int widest = std::max({w.top, w.bottom, w.left, w.right});
  const int narrowest = std::min({w.top, w.bottom, w.left, w.right});
  EXPECT_LE(widest - narrowest, 0) << "top " << w.top << ", bottom " << w.bottom << ", left "
                                   << w.left << ", right " << w.right;
}

class LinesAtEveryScale : public ::testing::Test {
 protected:
  QWidget* Open(WindowId id) {
    m_registry.Open(id);
    QWidget* window = m_registry.FormOf(id)->Widget();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    return window;
  }

  testing_support::RecordingMessageBox m_messages;
  testing_support::MemoryClipboard m_clipboard;
  app::WindowRegistry m_registry{{m_messages, m_clipboard, [] {}}};
};

TEST_F(LinesAtEveryScale, TheMainMenusOutlineHasFourEqualEdges) {
  QWidget* menu = Open(WindowId::MainMenu);
  QWidget* outline = menu->findChild<QWidget*>(QStringLiteral("Shape1"));
  ASSERT_NE(outline, nullptr);
  const QImage image = testing_support::Rendered(menu);
  const double r = Ratio(menu);
  const int reach = static_cast<int>(std::ceil(4 * r));
  // Between the buttons: 0.33 of the width falls between the first two columns, 0.3 of
  // the height between the first two rows.
  const Widths w{Across(image, outline, Edge::Top, 0.33, reach, reach, Near(Qt::white)),
                 Across(image, outline, Edge::Bottom, 0.33, reach, reach, Near(Qt::white)),
                 Across(image, outline, Edge::Left, 0.3, reach, reach, Near(Qt::white)),
                 Across(image, outline, Edge::Right, 0.3, reach, reach, Near(Qt::white))};
  ExpectEqualEdges("the main menu's outline", w, r);
}

TEST_F(LinesAtEveryScale, EveryFrameHasFourEqualEdgesOfEachLine) {
  QWidget* window = Open(WindowId::EnergyPower);
  const auto frames = window->findChildren<QGroupBox*>();
  ASSERT_FALSE(frames.isEmpty());
  const QImage image = testing_support::Rendered(window);
  const double r = Ratio(window);
  for (QGroupBox* frame : frames) {
    const QColor back = ui::PaintedFill(frame);
    const int lineY = frame->fontMetrics().ascent() - frame->fontMetrics().capHeight() / 2;
    // The two lines, and a pixel more: the boxes within stand close to the edges.
    const int reach = 2 * std::max(1, static_cast<int>(std::lround(r))) + 1;
    const int topReach = static_cast<int>(std::ceil((lineY + 4) * r));
    for (const auto& [name, colour] :
         {std::pair{"dark line", ui::EtchShadow(back)}, std::pair{"light line", ui::EtchLight(back)}}) {
      SCOPED_TRACE(frame->objectName().toStdString() + ", " + name);
      // Right of its caption, and beside the controls within it.
      const Widths w{Across(image, frame, Edge::Top, 0.97, 0, topReach, Near(colour)),
                     Across(image, frame, Edge::Bottom, 0.9, 0, reach, Near(colour)),
                     Across(image, frame, Edge::Left, 0.5, 0, reach, Near(colour)),
                     Across(image, frame, Edge::Right, 0.5, 0, reach, Near(colour))};
      ExpectEqualEdges(name, w, r);
    }
  }
}

TEST_F(LinesAtEveryScale, TheCalculatorReadoutsBorderHasFourEqualEdges) {
  QWidget* calculator = Open(WindowId::Calculator);
  auto* readout = calculator->findChild<QLabel*>(QStringLiteral("Readout"));
  ASSERT_NE(readout, nullptr);
  const QImage image = testing_support::Rendered(calculator);
  const double r = Ratio(calculator);
  const int outside = static_cast<int>(std::ceil(2 * r));
  const int inside = static_cast<int>(std::lround(r)) + 1;
  // Clear of the text at the right end and of the memory indicator at the left.
  const Widths w{Across(image, readout, Edge::Top, 0.5, outside, inside, Near(Qt::black)),
                 Across(image, readout, Edge::Bottom, 0.5, outside, inside, Near(Qt::black)),
                 Across(image, readout, Edge::Left, 0.5, outside, inside, Near(Qt::black)),
                 Across(image, readout, Edge::Right, 0.5, outside, inside, Near(Qt::black))};
  ExpectEqualEdges("the readout's border", w, r);
}

}  // namespace
