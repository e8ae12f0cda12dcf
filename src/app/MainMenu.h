#pragma once
// The main menu's buttons, for the window itself and for the tools that drive the program
// from outside (the window facts the build writes).

#include <span>

#include "app/WindowId.h"
#include "geometry/Twips.h"

namespace app {

struct MainMenuButton {
  const char* name;
  const char* caption;
  geometry::TwipsRect place;
  bool quits;       // Quit ends the program; every other button opens a window
  WindowId opens;
};

// In reading order, which is also the order of the keyboard focus.
std::span<const MainMenuButton> MainMenuButtons();

}  // namespace app
