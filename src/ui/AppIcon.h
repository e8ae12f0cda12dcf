#pragma once

namespace ui {

// Gives every window of the program its icon: the one the icon theme holds under the
// program's desktop id once it is installed, else the copy compiled into the program.
// Call once, after the application object exists and before the first window opens.
void ApplyProgramIcon();

}  // namespace ui
