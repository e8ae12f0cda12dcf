#pragma once
// The SI prefixes the program knows, yotta to yocto. The SI Prefixes window shows those
// from tera to atto; the command line combines all of them with the SI units of the
// converter tables ("hPa", "MeV", "Ym").

#include <span>
#include <string_view>

namespace converters {

struct SIPrefix {
  int power;                // of ten: 3 for kilo
  std::string_view name;    // "kilo"
  std::string_view symbol;  // "k"; UTF-8 "µ" for micro
};

// From the largest down to the smallest.
inline constexpr SIPrefix kSIPrefixes[] = {
    {24, "yotta", "Y"},  {21, "zetta", "Z"},  {18, "exa", "E"},      {15, "peta", "P"},
    {12, "tera", "T"},   {9, "giga", "G"},    {6, "mega", "M"},      {3, "kilo", "k"},
    {2, "hecto", "h"},   {1, "deka", "da"},   {-1, "deci", "d"},     {-2, "centi", "c"},
    {-3, "milli", "m"},  {-6, "micro", "\u00B5"}, {-9, "nano", "n"}, {-12, "pico", "p"},
    {-15, "femto", "f"}, {-18, "atto", "a"},  {-21, "zepto", "z"},   {-24, "yocto", "y"},
};

// The rows of the SI Prefixes window's table: tera down to atto.
inline constexpr std::span<const SIPrefix> kSIPrefixTable =
    std::span(kSIPrefixes).subspan(4, 14);
static_assert(kSIPrefixTable.front().power == 12 && kSIPrefixTable.back().power == -18);

}  // namespace converters
