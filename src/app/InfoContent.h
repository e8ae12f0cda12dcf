#pragma once
// What the start screen and the Info, Help and SI Prefixes windows show. The help text and
// the prefix table are rich text rather than pictures, so they stay sharp at any scale and
// a screen reader can read them.

#include <string>

#include "ui/Form.h"

namespace app {

// Places of the logo, version and byline, which the start screen and the Info window set
// at slightly different spots.
struct ProductLabelPlaces {
  geometry::TwipsRect logoSquare;  // over the stone picture: the opening letter, in white
  geometry::TwipsRect logoRest;    // to its right: the rest of the name, in black
  geometry::TwipsRect version;
  geometry::TwipsRect byline;
};

// The stone picture, the logo reading «Quantora», "Version " and the program's version,
// and the byline.
void AddProductLabels(ui::Form& form, const ProductLabelPlaces& places);

const std::string& HelpTextHtml();
const std::string& PrefixTableHtml();

}  // namespace app
