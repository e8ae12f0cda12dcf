#include "ui/AppIcon.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdint>

// The icon's pixels, generated at build time (tools/icon-pixels.cpp).
namespace ui::icon_pixels {
extern const int kCount;
extern const int kSizes[];
extern const std::uint32_t* const kPixels[];
}  // namespace ui::icon_pixels

namespace ui {

QIcon ProgramIcon() {
  QIcon icon;
  for (int i = 0; i < icon_pixels::kCount; ++i) {
    const int size = icon_pixels::kSizes[i];
    // The image reads the pixels where they are; the pixmap takes its own copy.
    const QImage image(reinterpret_cast<const uchar*>(icon_pixels::kPixels[i]), size, size,
                       size * 4, QImage::Format_ARGB32_Premultiplied);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

void ApplyProgramIcon() { QApplication::setWindowIcon(ProgramIcon()); }

}  // namespace ui
