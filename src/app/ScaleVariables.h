#pragma once
// The environment variables by which Qt scales the windows and their fonts, checked
// before Qt reads them: a value out of all sensible range (QT_FONT_DPI=100000 lays every
// font out at a thousand times its size and takes gigabytes; QT_SCALE_FACTOR=0 divides by
// zero, 0.01 makes every window a few pixels wide, and QT_FONT_DPI=1 its fonts a pixel
// high) is left out, with one line to say so, and the program starts at the screen's own
// scale. Plain C++: no Qt.

#include <string>
#include <vector>

#include "settings/SettingsPlace.h"

namespace app {

// The variables are looked up as for finding the settings' place (tests pass their own).
using settings::Environment;

struct IgnoredVariable {
  std::string name;  // to unset before Qt starts
  std::string line;  // what to tell the user, without the program's name
};

// The scale and dpi variables whose values are to be ignored, in a fixed order.
std::vector<IgnoredVariable> HarmfulScaleVariables(const Environment& environment);

}  // namespace app
