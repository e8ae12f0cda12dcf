/*
 * Converts twips to whole logical pixels, with one dpi value for the whole run.
 */
#include "ui/Pixels.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace ui {

using geometry::TwipsRect;
using geometry::kTwipsPerInch;

namespace {

// Read at the first call and then kept; with no screen at that moment, 96 stays.
double LogicalDpi() {
  static const double dpi = [] {
    const QScreen* screen = QGuiApplication::primaryScreen();
    double d = screen ? screen->logicalDotsPerInch() : 96.0;
    return d > 0 ? d : 96.0;
  }();
  return dpi;
}

}  // namespace

int TwipsToPixels(int twips) {
  return static_cast<int>(std::lround(twips * LogicalDpi() / kTwipsPerInch));
}

QRect TwipsToPixels(const TwipsRect& r) {
  // Edges are converted, not sizes, so that neighbouring controls keep their gaps.
  int left = TwipsToPixels(r.left);
  int top = TwipsToPixels(r.top);
  // At 96 dpi, left 20 and width 20 give edges 1 and 3, so 2 pixels.
  int right = TwipsToPixels(r.left + r.width);
  int bottom = TwipsToPixels(r.top + r.height);
  return QRect(left, top, right - left, bottom - top);
}

}  // namespace ui
