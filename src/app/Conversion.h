#pragma once
// A conversion to open the program on (quantora --convert, or the desktop search asking a
// running program): which converter window, which box, and the text typed into it before
// Enter. Read from a phrase as quantora-convert and the desktop search read it. Plain C++:
// start-up reads it before Qt is loaded.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "converters/ConverterPanel.h"

namespace app {

struct Conversion {
  const converters::ConverterWindowTable* table = nullptr;
  std::size_t panel = 0;
  int box = 0;
  std::string entry;  // "5" for "5 mi"; "100" in Pascals for "1 hPa"
};

// Nothing when `phrase` is not a conversion ("hello", "5", "mi").
std::optional<Conversion> ReadConversion(std::string_view phrase);

}  // namespace app
