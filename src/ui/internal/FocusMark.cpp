#include "ui/internal/FocusMark.h"

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "ui/internal/DeviceLines.h"

namespace ui {
namespace {

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(QColor c) {
  return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

}  // namespace

double ContrastRatio(QColor a, QColor b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor StandingOut(QColor preferred, QColor background) {
  if (ContrastRatio(preferred, background) >= kMarkContrast) return preferred;
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

namespace {

// The dots of the mark just inside `device` (device pixels), `w` device pixels square
// with a gap of `w` between them, from each corner along each edge.
template <typename Dot>
void EachDot(const QRect& device, int w, Dot dot) {
  if (device.width() < w || device.height() < w) return;
  const int left = device.left();
  const int top = device.top();
  const int right = device.left() + device.width() - w;   // the last line's first column
  const int bottom = device.top() + device.height() - w;  // and row
  for (int x = left; x <= right; x += 2 * w) {
    dot(QRect(x, top, std::min(w, right + w - x), w));
    dot(QRect(x, bottom, std::min(w, right + w - x), w));
  }
  for (int y = top + 2 * w; y < bottom; y += 2 * w) {
    dot(QRect(left, y, w, std::min(w, bottom - y)));
    dot(QRect(right, y, w, std::min(w, bottom - y)));
  }
}

}  // namespace

void DrawFocusMark(QPainter& painter, const QRectF& logical, QColor colour,
                   const QRectF& clearOf) {
  const QRect clear = clearOf.isEmpty() ? QRect() : DeviceRect(painter, clearOf);
  QVector<QRect> dots;
  EachDot(DeviceRect(painter, logical), DeviceLineWidth(painter), [&](const QRect& dot) {
    if (!dot.intersects(clear)) dots.push_back(dot);
  });
  FillDevice(painter, dots, colour);
}

void PaintWithFocusMark(QPainter& painter, const QRect& area, const QRectF& mark,
                        QColor preferred, QColor backdrop,
                        const std::function<void(QPainter&)>& paint) {
  const QRect device = DeviceRect(painter, QRectF(area));
  if (device.isEmpty()) return;
  const QTransform& toDevice = painter.deviceTransform();
  const qreal scale = toDevice.m11();
  // The picture has the screen's pixel ratio, and its origin where the area's device
  // pixels begin, so that `paint` lands on the same device pixels, as alike, as it would
  // on the screen.
  QImage picture(device.size(), QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(scale);
  picture.fill(backdrop);
  {
    QPainter into(&picture);
    into.setRenderHints(painter.renderHints());
    into.setFont(painter.font());
    into.setPen(painter.pen());
    into.setBrush(painter.brush());
    into.setBrushOrigin(painter.brushOrigin());
    into.setTransform(painter.worldTransform() *
                      QTransform::fromTranslate((toDevice.dx() - device.left()) / scale,
                                                (toDevice.dy() - device.top()) / scale));
    // Clipped as the screen's painter is: an unclipped long semi-transparent line (the
    // groove's edge a style draws) would go to the toolkit's pool of worker threads.
    into.setClipRect(area);
    paint(into);
  }
  EachDot(DeviceRect(painter, mark).translated(-device.topLeft()), DeviceLineWidth(painter),
          [&](const QRect& dot) {
            for (int y = dot.top(); y <= dot.bottom(); ++y)
              for (int x = dot.left(); x <= dot.right(); ++x)
                if (picture.rect().contains(x, y))
                  picture.setPixel(x, y, StandingOut(preferred, picture.pixel(x, y)).rgb());
          });
  picture.setDevicePixelRatio(1);
  painter.save();
  painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
  painter.drawImage(device.topLeft(), picture);
  painter.restore();
}

QColor SelectionStandingOut(QColor highlight, QColor base) {
  if (ContrastRatio(highlight, base) >= kMarkContrast) return highlight;
  // A little beyond the least, which the screen's eight bits a channel could round under.
  constexpr double kWanted = kMarkContrast + 0.1;
  float hue = 0;
  float saturation = 0;
  float lightness = 0;
  float alpha = 0;
  highlight.getHslF(&hue, &saturation, &lightness, &alpha);
  hue = std::max(hue, 0.0f);  // -1 for a grey, which has none
  // The nearest lightness either way that stands out; lighter where both are as near.
  for (int step = 1; step <= 100; ++step) {
    for (const int sign : {1, -1}) {
      const float l = lightness + static_cast<float>(sign * step) / 100.0f;
      if (l < 0.0f || l > 1.0f) continue;
      const QColor tried = QColor::fromHslF(hue, saturation, l);
      if (ContrastRatio(tried, base) >= kWanted) return tried;
    }
  }
  return StandingOut(base, base);  // black or white
}

}  // namespace ui
