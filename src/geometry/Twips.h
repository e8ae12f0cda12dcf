#pragma once
// Places and sizes of windows and controls, in twips (1440 to the inch). Plain C++ with
// no toolkit behind it, so that the logic libraries' tables can hold their windows'
// layout; the window adapter turns twips into pixels (ui/Pixels.h).

namespace geometry {

struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

inline constexpr int kTwipsPerInch = 1440;

}  // namespace geometry
