#pragma once

class QIcon;

namespace ui {

// The program's icon, at each size a window manager asks a window for, from pixels
// compiled into the program: nothing is decoded, no plugin is loaded and no icon theme
// is searched, so setting it costs the first window nothing worth measuring. Desktops
// that show the installed theme's icon find it through the desktop id instead.
QIcon ProgramIcon();

// Gives every window of the program that icon. Call once, after the application object
// exists and before the first window opens.
void ApplyProgramIcon();

}  // namespace ui
