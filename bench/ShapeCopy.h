#pragma once
// Copies a built window's shape, for its floor (FloorShape.h): each direct child by the
// toolkit class it is, with its place, font, text and colours.

#include "FloorShape.h"

namespace floors {

// `window` is shown; its background is read from what it paints.
WindowShape CopyShape(QWidget& window);

}  // namespace floors
