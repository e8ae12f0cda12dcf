// The program's icon: a picture at each size a window manager asks a window for, given to
// every window, and made without Qt's picture plugins (decoding one loads them all, the
// SVG renderer among them, before the first window is painted).

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QSet>
#include <QWidget>

#include <gtest/gtest.h>

#include "quantora/ProgramFacts.h"
#include "ui/AppIcon.h"
#include "ui/Form.h"

namespace {

QList<QSize> EmbeddedSizes() {
  QList<QSize> sizes;
  for (int size : quantora::kEmbeddedIconSizes) sizes << QSize(size, size);
  return sizes;
}

// The plugins of Qt's that the process has loaded for pictures and icons.
QStringList PicturePluginsLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return {QStringLiteral("(no /proc/self/maps)")};
  QStringList loaded;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    if (line.contains("/imageformats/") || line.contains("/iconengines/")) {
      const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
      if (!loaded.contains(path)) loaded << path;
    }
  }
  return loaded;
}

TEST(ProgramIconTest, IsTheIconAtEachEmbeddedSize) {
  const QIcon icon = ui::ProgramIcon();
  ASSERT_EQ(icon.availableSizes(), EmbeddedSizes());
  for (const QSize& size : EmbeddedSizes()) {
    SCOPED_TRACE(size.width());
    const QImage picture = icon.pixmap(size).toImage();
    ASSERT_EQ(picture.size(), size);
    // A drawing, not a blank or a flat square: some pixels opaque, others see-through, in
    // more than a couple of colours.
    int opaque = 0;
    int clear = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < size.height(); ++y) {
      for (int x = 0; x < size.width(); ++x) {
        const QRgb pixel = picture.pixel(x, y);
        opaque += qAlpha(pixel) == 255;
        clear += qAlpha(pixel) == 0;
        colours.insert(pixel);
      }
    }
    EXPECT_GT(opaque, size.width() * size.height() / 4);
    EXPECT_GT(clear, 0) << "the corners show what is behind";
    EXPECT_GE(colours.size(), 4);
  }
}

TEST(ProgramIconTest, EveryWindowHasItAndNoPicturePluginIsLoaded) {
  ui::ApplyProgramIcon();
  ui::Form form({"Form1", "Quantora - Main Menu", {2136, 492, 4440, 4848}});
  form.AddLabel("Label13", "Main Menu", {864, 120, 3288, 612});
  form.AddButton("Command1", "Length", {384, 984, 1080, 492});
  form.Show();
  (void)form.Widget()->grab();
  QCoreApplication::processEvents();
  EXPECT_EQ(form.Widget()->windowIcon().availableSizes(), EmbeddedSizes());
  EXPECT_EQ(PicturePluginsLoaded(), QStringList());
}

}  // namespace
