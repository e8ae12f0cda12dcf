// Build-time tool: draws the stone picture (app::MakeStonePicture) and writes it as C++
// arrays, which the program shows instead of drawing it at start-up.
//
// Usage: stone-pixels OUT.cpp

#include <cstdio>
#include <string>

#include "WholeFile.h"
#include "app/StonePicture.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: stone-pixels OUT.cpp\n");
    return 2;
  }
  const ui::Picture picture = app::MakeStonePicture();
  std::string out =
      "// Generated at build time by tools/stone-pixels.cpp from app::MakeStonePicture.\n"
      "#include <cstdint>\n\nnamespace app::stone_pixels {\n";
  out += "extern const int kWidth = " + std::to_string(picture.width) + ";\n";
  out += "extern const int kHeight = " + std::to_string(picture.height) + ";\n";
  out += "extern const std::uint32_t kPalette[256] = {";
  for (std::size_t i = 0; i < picture.palette.size(); ++i) {
    char hex[32];
    std::snprintf(hex, sizeof hex, "%s0x%08x,", i % 8 == 0 ? "\n    " : " ", picture.palette[i]);
    out += hex;
  }
  out += "\n};\nextern const std::uint8_t kPixels[] = {";
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    out += i % 16 == 0 ? "\n    " : " ";
    out += std::to_string(picture.pixels[i]) + ",";
  }
  out += "\n};\n\n}  // namespace app::stone_pixels\n";

  if (!tools::WriteWholeFile(argv[1], out)) {
    std::fprintf(stderr, "stone-pixels: cannot write '%s'\n", argv[1]);
    return 1;
  }
  return 0;
}
