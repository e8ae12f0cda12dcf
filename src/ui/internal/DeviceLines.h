#pragma once
// Lines on whole device pixels. At a fractional device pixel ratio (1.25, 1.5) a line one
// logical pixel wide starts between two device pixels: as the painter rounds it, one edge
// of an outline comes out twice as thick as the opposite one, or goes missing where the
// widget's clip rounds the other way. These place every edge on device pixels first and
// give every edge the same width. Only src/ui includes this.

#include <QColor>
#include <QRect>
#include <QRectF>
#include <QVector>

class QPainter;

namespace ui {

// The device pixels that a rectangle in the painter's logical coordinates covers: each
// edge rounded to the nearest device pixel, as the toolkit rounds a widget's own area.
QRect DeviceRect(const QPainter& painter, const QRectF& logical);
// The device x or y of a logical one, rounded alike.
int DeviceX(const QPainter& painter, qreal logicalX);
// How many device pixels wide a line of one logical pixel is drawn: the device pixel
// ratio rounded, at least one.
int DeviceLineWidth(const QPainter& painter);

// Fills `device` (device pixels) with the painter's transform set aside.
void FillDevice(QPainter& painter, const QRect& device, QColor colour);
// The same for many rectangles at once.
void FillDevice(QPainter& painter, const QVector<QRect>& device, QColor colour);
// The outline of `device`, `width` device pixels wide, inside it.
void FillDeviceOutline(QPainter& painter, const QRect& device, int width, QColor colour);

}  // namespace ui
