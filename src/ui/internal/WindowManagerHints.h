#pragma once
// What the X11 window manager is told about a window beyond what Qt's window flags can
// say, and what it draws with. Only src/ui includes this; on other platforms it does
// nothing.

#include <string_view>

class QWidget;

namespace ui {

// An ordinary resizable border and no title bar: Qt's flags give a window without a
// title bar no border at all. The window can be moved and resized, not closed,
// minimized or maximized by the window manager. The hints are set on the window's native
// window (which must exist) and set again whenever something, Qt included, rewrites
// them while the window lives.
void KeepBorderWithoutTitle(QWidget* window);

// No maximize offered, even by a window manager that offers it for every window it lets
// the user resize, whatever the window's hints say of maximizing (openbox): there the
// window gives up being resized, which its fixed contents never need. Elsewhere it stays
// as Qt's flags make it. Kept while the window lives, as KeepBorderWithoutTitle does.
void KeepFromOfferingMaximize(QWidget* window);

// The dots per inch at which the window manager draws its titles: Xft.dpi where the X
// resources set it, else the X screen's own (its size in pixels over its size in
// millimetres), as Xft reckons it. Zero off X11 or where neither can be read.
double WindowManagerFontDpi();

// The value of the resource `name` in X resources as the root window holds them
// ("Xft.dpi:\t96\n..."), where it is a positive number; zero where it is missing or is
// anything else.
double XResourceNumber(std::string_view resources, std::string_view name);

}  // namespace ui
