// A window's scroll bar is drawn as the application's style draws one, to the pixel, and
// shows the focus when the keyboard brought it there.

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <memory>

#include <gtest/gtest.h>

#include "support/TestDoubles.h"
#include "ui/Form.h"

namespace {

TEST(ScrollBar, IsDrawnAsTheStyleDrawsOneAndShowsTheKeyboardsFocus) {
  ui::Form form({.name = "Form1", .caption = "Bar", .frame = {0, 0, 6000, 3000}});
  ui::ScrollBar handle =
      form.AddScrollBar("HScroll1", "Decimal places", {240, 240, 3252, 252}, 0, 10);
  handle.SetValue(5);
  form.AddButton("Command1", "OK", {240, 900, 1092, 492});
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()));
  auto* bar = testing_support::Find<QScrollBar>(form, "HScroll1");
  ASSERT_NE(bar, nullptr);
  testing_support::Find(form, "Command1")->setFocus(Qt::MouseFocusReason);

  // The same bar beside it, as the application's style draws one by itself.
  const std::unique_ptr<QStyle> plain(QStyleFactory::create(QApplication::style()->name()));
  ASSERT_NE(plain, nullptr);
  auto* same = new QScrollBar(Qt::Horizontal, form.Widget());
  same->setStyle(plain.get());
  same->setRange(0, 10);
  same->setPageStep(1);  // a step a page: the thumb is a tenth of the groove
  same->setValue(5);
  same->setPalette(bar->palette());
  same->setFocusPolicy(Qt::NoFocus);
  same->setGeometry(bar->geometry().translated(0, bar->height() * 2));
  same->show();
  const QImage drawn = bar->grab().toImage();
  EXPECT_EQ(drawn, same->grab().toImage());

  QTest::keyClick(form.Widget()->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(form.Widget()->focusWidget(), bar);
  EXPECT_NE(bar->grab().toImage(), drawn) << "the focus frame";
}

}  // namespace
