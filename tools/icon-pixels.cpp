// Build-time tool: writes the rendered icon sizes as C++ arrays of premultiplied ARGB32
// pixels, so that the program sets its window icon without decoding a picture. Decoding
// one at start-up would load every image-format plugin, the SVG one among them.
//
// Usage: icon-pixels OUT.cpp SIZE=PICTURE.png...

#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "WholeFile.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: icon-pixels OUT.cpp SIZE=PICTURE.png...\n");
    return 2;
  }
  std::string out =
      "// Generated at build time by tools/icon-pixels.cpp from the rendered icon sizes.\n"
      "#include <cstdint>\n\nnamespace ui::icon_pixels {\n";
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) {
    const std::string argument = argv[i];
    const std::size_t equals = argument.find('=');
    const int size = equals == std::string::npos ? 0 : std::atoi(argument.substr(0, equals).c_str());
    const QImage picture(QString::fromStdString(argument.substr(equals + 1)));
    if (size <= 0 || picture.width() != size || picture.height() != size) {
      std::fprintf(stderr, "icon-pixels: '%s' is not a picture of that size\n", argv[i]);
      return 1;
    }
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    out += "static const std::uint32_t kPixels" + std::to_string(size) + "[] = {";
    for (int y = 0; y < size; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(pixels.constScanLine(y));
      for (int x = 0; x < size; ++x) {
        char hex[32];
        std::snprintf(hex, sizeof hex, "%s0x%08x", (x % 8 == 0) ? "\n    " : " ", row[x]);
        out += hex;
        out += ',';
      }
    }
    out += "\n};\n";
    sizes.push_back(size);
  }
  out += "extern const int kCount = " + std::to_string(sizes.size()) + ";\n";
  out += "extern const int kSizes[] = {";
  for (int size : sizes) out += std::to_string(size) + ", ";
  out += "};\nextern const std::uint32_t* const kPixels[] = {";
  for (int size : sizes) out += "kPixels" + std::to_string(size) + ", ";
  out += "};\n\n}  // namespace ui::icon_pixels\n";

  if (!tools::WriteWholeFile(argv[1], out)) {
    std::fprintf(stderr, "icon-pixels: cannot write '%s'\n", argv[1]);
    return 1;
  }
  return 0;
}
