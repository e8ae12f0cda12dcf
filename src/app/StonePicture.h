#pragma once
// The square of dark reddish-brown stone behind the logo of the start screen and the Info
// window. It is drawn by code rather than stored, from a fixed seed, so every run and
// every machine gets the same 130 × 129 picture in a 256-colour palette.

#include "ui/Form.h"

namespace app {

inline constexpr int kStonePictureWidth = 130;
inline constexpr int kStonePictureHeight = 129;

// Draws the picture afresh.
ui::Picture MakeStonePicture();

// The picture as drawn at build time, by MakeStonePicture: drawing it costs more than a
// millisecond of the start screen's opening, and its pixels are the same every time.
const ui::Picture& StonePicture();

}  // namespace app
