#pragma once
// The pixels of a window as its backing store holds them, for the tests that read what a
// window draws. (The offscreen screen's grabWindow crops to the window's size in logical
// pixels; the backing store is in device pixels.)

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <cstdlib>
#include <map>

namespace testing_support {

inline QImage Rendered(QWidget* window) {
  window->repaint();
  QCoreApplication::processEvents();
  QPaintDevice* device = window->backingStore()->paintDevice();
  if (device == nullptr || device->devType() != QInternal::Image) return {};
  QImage image = static_cast<QImage*>(device)->convertToFormat(QImage::Format_RGB32);
  image.setDevicePixelRatio(1);
  return image;
}

// The commonest colour of `area`: the background what is drawn there stands on.
inline QRgb CommonestColour(const QImage& image, const QRect& area) {
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
  QRgb commonest = 0;
  int most = 0;
  for (const auto& [colour, count] : counts)
    if (count > most) most = count, commonest = colour;
  return commonest;
}

// Whether a pixel stands out from a background: text, not the background's shading.
inline bool StandsOut(QRgb pixel, QRgb background) {
  return std::abs(qRed(pixel) - qRed(background)) + std::abs(qGreen(pixel) - qGreen(background)) +
             std::abs(qBlue(pixel) - qBlue(background)) > 96;
}

// The lowest row of `area` holding a pixel that stands out from the area's commonest
// colour: the foot of what is drawn there; -1 for none.
inline int LowestInk(const QImage& image, const QRect& area) {
  const QRgb background = CommonestColour(image, area);
  for (int y = area.bottom(); y >= area.top(); --y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (StandsOut(image.pixel(x, y), background)) return y;
  return -1;
}

}  // namespace testing_support
