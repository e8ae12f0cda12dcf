// A window's background picture: drawn at the top left at its own size, each window the
// picture it was given, however many windows show pictures one after another.

#include <QColor>
#include <QImage>
#include <QTest>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "ui/Form.h"

namespace {

// A picture of one colour, `width` by `height`.
ui::Picture Plain(int width, int height, std::uint32_t argb) {
  ui::Picture picture{width, height, std::vector<std::uint8_t>(
                                         static_cast<std::size_t>(width) * height, 7)};
  picture.palette[7] = argb;
  return picture;
}

QColor ShownAt(ui::Form& form, int x, int y) {
  return QColor(form.Widget()->grab().toImage().pixel(x, y));
}

TEST(BackgroundPicture, EachWindowShowsThePictureItWasGiven) {
  struct Case {
    const char* name;
    ui::Picture picture;
    QColor colour;
  };
  const Case cases[] = {
      {"a red square", Plain(40, 40, 0xFFC00000u), QColor(0xC0, 0, 0)},
      {"a green square of the same size", Plain(40, 40, 0xFF00C000u), QColor(0, 0xC0, 0)},
      {"a wider one", Plain(60, 40, 0xFF00C000u), QColor(0, 0xC0, 0)},
      {"the red one again", Plain(40, 40, 0xFFC00000u), QColor(0xC0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::Form form({.name = "Form1", .caption = "", .frame = {0, 0, 4000, 3000},
                   .background = ui::kWhite});
    form.SetBackgroundPicture(c.picture);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()));
    EXPECT_EQ(ShownAt(form, 1, 1), c.colour);
    EXPECT_EQ(ShownAt(form, c.picture.width - 1, c.picture.height - 1), c.colour);
    EXPECT_EQ(ShownAt(form, c.picture.width + 1, 1), QColor(Qt::white)) << "not stretched";
  }
  // One pixel that differs is a picture of its own.
  ui::Picture dotted = Plain(40, 40, 0xFFC00000u);
  dotted.pixels[5 * 40 + 5] = 8;
  dotted.palette[8] = 0xFF0000C0u;
  ui::Form form({.name = "Form1", .caption = "", .frame = {0, 0, 4000, 3000}});
  form.SetBackgroundPicture(dotted);
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()));
  EXPECT_EQ(ShownAt(form, 5, 5), QColor(0, 0, 0xC0));
}

}  // namespace
