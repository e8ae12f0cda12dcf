#pragma once
// Twips to the screen's logical pixels: 15 twips to a pixel at 96 dpi, following the
// screen's logical dpi (Qt scales logical pixels to device pixels on high-dpi screens).

#include <QRect>

#include "geometry/Twips.h"

namespace ui {

int TwipsToPixels(int twips);
QRect TwipsToPixels(const geometry::TwipsRect& rect);

}  // namespace ui
