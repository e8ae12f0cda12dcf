#pragma once
// Places and sizes of windows and controls, in twips (1440 to the inch). Qt-free, so
// that the rule tables of the logic libraries can hold their layout.

namespace ui {

struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

inline constexpr int kTwipsPerInch = 1440;

}  // namespace ui
