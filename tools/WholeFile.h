#pragma once
// What the build tools share: writing their output whole.

#include <cstdio>
#include <string_view>

namespace tools {

// Writes `content` to `path`, replacing it; false if any part of that failed.
inline bool WriteWholeFile(const char* path, std::string_view content) {
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace tools
