#pragma once
// The SI prefixes the program knows: the rows of the SI Prefixes window's table, which the
// command line also combines with the SI units of the converter tables ("hPa", "MeV").

#include <string_view>

namespace converters {

struct SIPrefix {
  int power;                // of ten: 3 for kilo
  std::string_view name;    // "kilo"
  std::string_view symbol;  // "k"; UTF-8 "µ" for micro
};

// From tera down to atto, in the order the window shows them.
inline constexpr SIPrefix kSIPrefixes[] = {
    {12, "tera", "T"},  {9, "giga", "G"},    {6, "mega", "M"},   {3, "kilo", "k"},
    {2, "hecto", "h"},  {1, "deka", "da"},   {-1, "deci", "d"},  {-2, "centi", "c"},
    {-3, "milli", "m"}, {-6, "micro", "\u00B5"}, {-9, "nano", "n"}, {-12, "pico", "p"},
    {-15, "femto", "f"}, {-18, "atto", "a"},
};

}  // namespace converters
