/*
 * Maps logical coordinates to whole device pixels and fills rectangles there. Positions and line
 * widths are worked out first, under the painter's own transform; the fills then take device
 * pixels and swap that transform out between save and restore, so the caller's painter state comes
 * back unchanged.
 */
#include "ui/internal/DeviceLines.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// Sets the painter up to draw in device pixels: what the toolkit adds beyond the world
// transform (the widget's offset in its window, the device pixel ratio) is undone.
void DrawInDevicePixels(QPainter& painter) {
  // The reset must come first: deviceTransform() then holds only the toolkit's part, and its
  // inverse cancels exactly that.
  painter.resetTransform();
  painter.setWorldTransform(painter.deviceTransform().inverted());
}

}  // namespace

QRect DeviceRect(const QPainter& painter, const QRectF& logical) {
  const QRectF mapped = painter.deviceTransform().mapRect(logical);
  const int left = static_cast<int>(std::lround(mapped.left()));
  const int top = static_cast<int>(std::lround(mapped.top()));
  const int right = static_cast<int>(std::lround(mapped.right()));
  const int bottom = static_cast<int>(std::lround(mapped.bottom()));
  // QRect's corners are inclusive, hence the - 1. At ratio 1.25, logical 1 to 2 maps to 1.25 and
  // 2.5, rounds to 1 and 3, and covers columns 1 and 2; a neighbour starting at 2 begins at column
  // 3, without gap or overlap.
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

int DeviceX(const QPainter& painter, qreal logicalX) {
  return static_cast<int>(std::lround(painter.deviceTransform().map(QPointF(logicalX, 0)).x()));
}

int DeviceLineWidth(const QPainter& painter) {
  // The horizontal scale alone decides: 1.25 gives 1, 1.5 gives 2.
  const qreal scale = painter.deviceTransform().m11();
  return std::max(1, static_cast<int>(std::lround(scale)));
}

void FillDevice(QPainter& painter, const QRect& device, QColor colour) {
  if (device.isEmpty()) return;
  painter.save();
  DrawInDevicePixels(painter);
  painter.fillRect(device, colour);
  painter.restore();
}

void FillDevice(QPainter& painter, const QVector<QRect>& device, QColor colour) {
  if (device.isEmpty()) return;
  painter.save();
  DrawInDevicePixels(painter);
  for (const QRect& r : device) painter.fillRect(r, colour);
  painter.restore();
}

void FillDeviceOutline(QPainter& painter, const QRect& device, int width, QColor colour) {
  if (device.isEmpty()) return;
  const int w = std::min({width, device.width(), device.height()});
  painter.save();
  DrawInDevicePixels(painter);
  const int l = device.left();
  const int t = device.top();
  const int r = device.left() + device.width();   // one past the last column
  const int b = device.top() + device.height();  // one past the last row
  painter.fillRect(QRect(l, t, r - l, w), colour);
  painter.fillRect(QRect(l, b - w, r - l, w), colour);
  // The sides skip the rows of the top and bottom bars: 6 rows at width 1 leave 4, so a
  // translucent colour is not laid twice at the corners.
  painter.fillRect(QRect(l, t + w, w, b - t - 2 * w), colour);
  painter.fillRect(QRect(r - w, t + w, w, b - t - 2 * w), colour);
  painter.restore();
}

}  // namespace ui
