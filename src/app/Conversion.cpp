#include "app/Conversion.h"

#include "search/Reading.h"

namespace app {

std::optional<Conversion> ReadConversion(std::string_view phrase) {
  static const search::Reader reader;  // the unit directory, built on first use
  // Only the box and its entry are used: the window renders the results itself.
  const std::optional<search::Reading> reading = reader.Read(phrase, "0");
  if (!reading) return std::nullopt;
  return Conversion{reading->table, reading->panel, reading->entryBox, reading->entry};
}

}  // namespace app
