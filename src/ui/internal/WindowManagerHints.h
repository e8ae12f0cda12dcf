#pragma once
// What the X11 window manager is told about a window beyond what Qt's window flags can
// say. Only src/ui includes this; on other platforms it does nothing.

class QWidget;

namespace ui {

// An ordinary resizable border and no title bar: Qt's flags give a window without a
// title bar no border at all. The window can be moved and resized, not closed,
// minimized or maximized by the window manager. The hints are set on the window's native
// window (which must exist) and set again whenever something, Qt included, rewrites
// them while the window lives.
void KeepBorderWithoutTitle(QWidget* window);

}  // namespace ui
