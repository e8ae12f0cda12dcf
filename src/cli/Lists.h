#pragma once
// What quantora-convert --list and --list-names print: every quantity with its units and
// the names each answers to, as text or JSON, and every name one a line for completion.

#include <string>

#include "cli/Arguments.h"
#include "cli/ConvertCommand.h"
#include "names/UnitDirectory.h"

namespace cli {

std::string RenderList(const names::UnitDirectory& directory);
std::string RenderListJson(const names::UnitDirectory& directory);

// Every name, or with the request's phrase those of its unit's quantity.
Outcome ListNames(const Request& request, const names::UnitDirectory& directory);

}  // namespace cli
