/*
 * Copies the palette and pixel arrays that are linked in from elsewhere into one ui::Picture on
 * the first call, and returns a reference to that same object on each later call.
 */
#include <algorithm>
#include <cstdint>

#include "app/StonePicture.h"

// Generated at build time by tools/stone-pixels.cpp, from MakeStonePicture.
namespace app::stone_pixels {
extern const int kWidth;
extern const int kHeight;
extern const std::uint32_t kPalette[256];
extern const std::uint8_t kPixels[];
}  // namespace app::stone_pixels

namespace app {

const ui::Picture& StonePicture() {
  static const ui::Picture picture = [] {
    ui::Picture built;
    built.width = stone_pixels::kWidth;
    built.height = stone_pixels::kHeight;
    std::copy_n(stone_pixels::kPalette, built.palette.size(), built.palette.begin());
    // kPixels is declared without a length, so the count comes from the dimensions, and the cast
    // widens the product before it can overflow int.
    built.pixels.assign(stone_pixels::kPixels,
                        stone_pixels::kPixels + static_cast<std::size_t>(built.width) * built.height);
    return built;
  }();
  return picture;
}

}  // namespace app
