// A one-line box that reads as part of the label before it: its text stands on the
// label's baseline as the window opens and again after the label's font changes, in the
// pixels drawn.

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "support/Rendered.h"
#include "support/TestDoubles.h"
#include "ui/Form.h"

namespace {

using testing_support::LowestInk;

TEST(SharedBaseline, TheBoxsTextStandsOnTheLabelsBaselineAfterTheLabelChanges) {
  ui::Form form({.name = "Form1", .caption = "Baseline", .frame = {0, 0, 6000, 3000}});
  ui::Label label = form.AddLabel("Label1", "Decimal places:", {240, 600, 1812, 372},
                                  {.font = {ui::faces::kArial, 12}});
  ui::TextBox box = form.AddTextBox("decimal", "Decimal places number", {2040, 624, 372, 384},
                                    {.font = {ui::faces::kTimesNewRoman, 12},
                                     .multiLine = false,
                                     .border = false,
                                     .opaque = false,
                                     .background = ui::kTeal});
  form.PutOnBaselineOf(box, label);
  box.SetText("5");
  form.Show();
  QWidget* window = form.Widget();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  window->setFocus();  // no caret in the box, which would reach below the digit
  auto* caption = testing_support::Find<QLabel>(form, "Label1");
  auto* digit = testing_support::Find<QLineEdit>(form, "decimal");
  ASSERT_NE(caption, nullptr);
  ASSERT_NE(digit, nullptr);
  for (const double points : {12.0, 20.0, 9.0}) {
    SCOPED_TRACE(std::to_string(points) + " points");
    QFont font = caption->font();
    font.setPointSizeF(points);
    caption->setFont(font);
    const QImage image = testing_support::Rendered(window);
    // The foot of the label's "D" and of the digit: neither has a descender.
    QRect letterD = caption->geometry();
    letterD.setWidth(static_cast<int>(caption->fontMetrics().horizontalAdvance(u'D') * 0.8));
    const int labelFoot = LowestInk(image, letterD.intersected(image.rect()));
    const int digitFoot = LowestInk(image, digit->geometry().intersected(image.rect()));
    ASSERT_GE(labelFoot, 0);
    ASSERT_GE(digitFoot, 0);
    EXPECT_LE(std::abs(digitFoot - labelFoot), 1)
        << "the label's baseline is at row " << labelFoot << ", the digit's at " << digitFoot;
  }
}

}  // namespace
