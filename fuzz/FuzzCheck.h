#pragma once
// Property checks for the fuzz targets. A broken property prints what was seen and aborts,
// so libFuzzer keeps the input that broke it as a crash artifact.

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzzing {

// The shortest text that reads back as exactly `value`, for messages only.
inline std::string Repr(double value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  std::string result(text, end);
  result += " (bits 0x";
  char bits[24];
  const auto bitsEnd =
      std::to_chars(bits, bits + sizeof bits, std::bit_cast<std::uint64_t>(value), 16).ptr;
  result.append(bits, bitsEnd);
  result += ')';
  return result;
}

// Shows control bytes as \xNN so that a failing text is visible as it was.
inline std::string Quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out("\"");
  const std::size_t shown = text.size() < 300 ? text.size() : 300;
  for (std::size_t i = 0; i < shown; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 32 && c < 127 && c != '"' && c != '\\') {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  out += '"';
  if (shown < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

[[noreturn]] inline void Fail(std::string_view property, const std::string& detail) {
  std::fprintf(stderr, "\nproperty broken: %.*s\n%s\n", static_cast<int>(property.size()),
               property.data(), detail.c_str());
  std::abort();
}

// Equal as the program sees numbers: NaN equals NaN, and the sign of zero counts.
inline bool SameNumber(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return a == b && std::signbit(a) == std::signbit(b);
}

}  // namespace fuzzing
