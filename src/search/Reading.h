#pragma once
// A phrase read as a conversion: what the desktop search shows for it and what the
// program opens for it. The phrase is read and converted by the names library, as
// quantora-convert reads its arguments; this file only carries the result in the form
// both need.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "converters/ConverterPanel.h"

namespace search {

// One unit of the converted value: its name as the window names its box ("Kilometers")
// or as the command line prints it ("hPa"), the text its box would show, the number.
struct UnitValue {
  std::string name;
  std::string text;
  double value = 0;
  int box = -1;  // the panel's box that shows this unit, or -1 for a unit beyond the boxes
};

struct Reading {
  const converters::ConverterWindowTable* table = nullptr;
  std::size_t panel = 0;  // of table->panels
  // The value as the user gave it, with the source unit's name: "5 Miles", "1 hPa".
  std::string typed;
  // What Enter is pressed on to show the conversion in the window: the box and the text
  // typed into it ("5" in Miles; 1 hPa as "100" in Pascals).
  int entryBox = 0;
  std::string entry;
  // The source unit's box, or -1 when the source is beyond the boxes (a prefixed or an
  // extra unit, or a compound value).
  int sourceBox = -1;
  std::vector<UnitValue> boxes;     // every box of the panel, in index order
  std::optional<UnitValue> target;  // the unit after "to" or "in", when one is named
  // The unit an extra unit is shown in first ("11 st" in kilograms), as its table says;
  // none for the windows' units, whose counterparts EverydayUnits.h gives.
  std::optional<UnitValue> counterpart;

  const converters::ConverterPanel& Panel() const { return table->panels[panel]; }
};

// Reads `phrase` ("5 mi", "3 lb to kg") and converts it, the results rendered through
// the display pattern `pattern`; nothing when it is not a conversion, or one that cannot
// be made. One reader serves one thread: it keeps its working space between phrases.
class Reader {
 public:
  Reader();
  ~Reader();
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  std::optional<Reading> Read(std::string_view phrase, std::string_view pattern) const;

 private:
  struct Units;
  std::unique_ptr<Units> m_units;  // built once
};

}  // namespace search
