#pragma once
// The settings file's one line: the pattern in double quotes, the decimal places and the
// two flags, separated by commas and ended by CR LF, as in "0.00000",5,0,1.

#include <string>
#include <string_view>

#include "settings/DisplaySettings.h"

namespace settings {

// Reads the four fields of a settings file's content into `settings`. Returns false,
// with the whole record set to the defaults, when the content is short or holds a value
// the program never writes (a flag other than 0 or 1 among them).
bool ParseSettingsText(std::string_view content, DisplaySettings& settings);

// The exact bytes SaveDisplaySettings writes: one line ended by CR LF.
std::string SettingsFileText(const DisplaySettings& settings);

}  // namespace settings
