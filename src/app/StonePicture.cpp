#include "app/StonePicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace app {
namespace {

// Only +, -, *, / and sqrt are used below: they round the same way on every IEEE machine,
// so the picture does not depend on the maths library.

constexpr std::uint32_t kSeed = 0x51A7E5u;
constexpr int kWidth = kStonePictureWidth;
constexpr int kHeight = kStonePictureHeight;

std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t salt) {
  std::uint32_t h = kSeed ^ salt;
  h ^= static_cast<std::uint32_t>(x) * 0x8DA6B343u;
  h ^= static_cast<std::uint32_t>(y) * 0xD8163841u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

// A value in [0, 1) from the top 24 bits of a hash.
double Unit(std::uint32_t h) { return static_cast<double>(h >> 8) * (1.0 / 16777216.0); }

double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }

double Lerp(double a, double b, double t) { return a + (b - a) * t; }

// Random values on a lattice of 2^shift pixels, smoothly interpolated between its points.
// The lattice values are drawn once, not per pixel.
class ValueNoise {
 public:
  ValueNoise(int shift, std::uint32_t salt) : m_shift(shift) {
    m_columns = ((kWidth + 16) >> shift) + 2;
    const int rows = ((kHeight + 16) >> shift) + 2;
    m_values.resize(static_cast<size_t>(m_columns) * rows);
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < m_columns; ++x)
        m_values[static_cast<size_t>(y) * m_columns + x] = Unit(Hash(x, y, salt));
    const int cell = 1 << shift;
    for (int i = 0; i < cell; ++i) m_weights.push_back(Smooth(static_cast<double>(i) / cell));
  }

  // px, py: 0 to the picture's size plus 16.
  double At(int px, int py) const {
    const int cx = px >> m_shift;
    const int cy = py >> m_shift;
    const int mask = (1 << m_shift) - 1;
    const double fx = m_weights[static_cast<size_t>(px & mask)];
    const double fy = m_weights[static_cast<size_t>(py & mask)];
    const double* row = &m_values[static_cast<size_t>(cy) * m_columns + cx];
    const double top = Lerp(row[0], row[1], fx);
    const double bottom = Lerp(row[m_columns], row[m_columns + 1], fx);
    return Lerp(top, bottom, fy);
  }

 private:
  int m_shift;
  int m_columns = 0;
  std::vector<double> m_values;
  std::vector<double> m_weights;
};

// Stones of irregular shape around one jittered seed point per cell: for a pixel, the
// distance to the joint between its nearest and second-nearest stone, and the nearest
// stone's own shade.
class Stones {
 public:
  static constexpr int kCell = 34;

  Stones() {
    for (int gy = 0; gy < kRows; ++gy) {
      for (int gx = 0; gx < kColumns; ++gx) {
        Seed& s = m_seeds[static_cast<size_t>(gy) * kColumns + gx];
        // Cells from -1 so that every pixel has a full ring of neighbours.
        s.x = (gx - 1 + 0.15 + 0.7 * Unit(Hash(gx, gy, 0x2000u))) * kCell;
        s.y = (gy - 1 + 0.15 + 0.7 * Unit(Hash(gx, gy, 0x2001u))) * kCell;
        s.shade = Unit(Hash(gx, gy, 0x2002u));
      }
    }
  }

  struct Sample {
    double joint;
    double shade;
  };

  // x, y: 0 to the picture's size plus 16.
  Sample At(double x, double y) const {
    const int cx = static_cast<int>(x) / kCell + 1;
    const int cy = static_cast<int>(y) / kCell + 1;
    double nearest = 1e18;
    double second = 1e18;
    double shade = 0;
    for (int gy = cy - 1; gy <= cy + 1; ++gy) {
      for (int gx = cx - 1; gx <= cx + 1; ++gx) {
        const Seed& s = m_seeds[static_cast<size_t>(gy) * kColumns + gx];
        const double dx = s.x - x;
        const double dy = s.y - y;
        const double d = dx * dx + dy * dy;
        // Without branches: which seed is nearest is anyone's guess, every time.
        shade = d < nearest ? s.shade : shade;
        second = std::min(second, std::max(nearest, d));
        nearest = std::min(nearest, d);
      }
    }
    return {std::sqrt(second) - std::sqrt(nearest), shade};
  }

 private:
  struct Seed {
    double x, y, shade;
  };
  static constexpr int kColumns = (kWidth + 16) / kCell + 3;
  static constexpr int kRows = (kHeight + 16) / kCell + 3;
  std::array<Seed, static_cast<size_t>(kColumns) * kRows> m_seeds{};
};

std::uint32_t Argb(int r, int g, int b) {
  return 0xFF000000u | (static_cast<std::uint32_t>(r) << 16) |
         (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

// From the dark joints between the stones up to the brightest grain.
std::array<std::uint32_t, 256> StonePalette() {
  struct Stop {
    int at;
    int r, g, b;
  };
  constexpr Stop kStops[] = {
      {0, 18, 7, 5}, {90, 62, 26, 19}, {160, 100, 46, 34}, {220, 140, 76, 56}, {255, 176, 112, 86},
  };
  std::array<std::uint32_t, 256> palette{};
  for (int i = 0; i < 256; ++i) {
    int s = 0;
    while (kStops[s + 1].at < i) ++s;
    const Stop& a = kStops[s];
    const Stop& b = kStops[s + 1];
    const int span = b.at - a.at;
    const int t = i - a.at;
    palette[static_cast<size_t>(i)] = Argb(a.r + (b.r - a.r) * t / span,
                                           a.g + (b.g - a.g) * t / span,
                                           a.b + (b.b - a.b) * t / span);
  }
  return palette;
}

}  // namespace

ui::Picture MakeStonePicture() {
  // Mottling: octaves of value noise from coarse to fine, each half as strong as the last.
  const ValueNoise octaves[] = {{5, 0x1000u}, {4, 0x1001u}, {3, 0x1002u}, {2, 0x1003u},
                                {1, 0x1004u}};
  constexpr double kOctaveWeights[] = {16.0 / 31, 8.0 / 31, 4.0 / 31, 2.0 / 31, 1.0 / 31};
  // The joints wander rather than run straight, and some are deeper than others.
  const ValueNoise warpX(4, 0x4000u);
  const ValueNoise warpY(4, 0x4001u);
  const ValueNoise depth(5, 0x4002u);
  const Stones stones;

  ui::Picture picture;
  picture.width = kWidth;
  picture.height = kHeight;
  picture.palette = StonePalette();
  picture.pixels.resize(static_cast<size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      double mottle = 0;
      for (size_t o = 0; o < std::size(octaves); ++o) mottle += kOctaveWeights[o] * octaves[o].At(x, y);
      const double wx = 8 + x + 10.0 * (warpX.At(x + 8, y + 8) - 0.5);
      const double wy = 8 + y + 10.0 * (warpY.At(x + 8, y + 8) - 0.5);
      const Stones::Sample stone = stones.At(wx, wy);
      const double deep = depth.At(x, y);
      const double grain = Unit(Hash(x, y, 0x3000u));
      double tone = 0.22 + 0.50 * mottle + 0.14 * stone.shade + 0.12 * grain;
      const double width = 1.0 + 2.0 * deep;
      if (stone.joint < width)
        tone *= 1.0 - (0.25 + 0.5 * deep) * (1.0 - Smooth(stone.joint / width));
      if (tone < 0) tone = 0;
      if (tone > 1) tone = 1;
      picture.pixels[static_cast<size_t>(y) * kWidth + x] =
          static_cast<std::uint8_t>(tone * 255.0 + 0.5);
    }
  }
  return picture;
}

}  // namespace app
