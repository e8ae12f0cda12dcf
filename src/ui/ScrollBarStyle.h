#pragma once
// The style the program's scroll bars are drawn in: the application's own, each bar drawn
// within a clip of its own. A style may draw a long semi-transparent line along a bar
// (Fusion draws the groove's edge so); unclipped, Qt's raster engine hands such a line to
// a pool of worker threads, which no window of the program starts. Clipped, it blends it
// at once, to the same pixels. The benchmarks' plain-Qt floors draw their bars in it too.

#include <QProxyStyle>

namespace ui {

class ClippedScrollBarStyle final : public QProxyStyle {
 public:
  explicit ClippedScrollBarStyle(QStyle* base) : QProxyStyle(base) {}

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;
};

// One for the application, made anew should the application's style change; null when
// that style cannot be made again (the bars then keep the style they have).
QStyle* ScrollBarStyle();

}  // namespace ui
