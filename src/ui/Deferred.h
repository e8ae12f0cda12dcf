#pragma once
// Runs work once the current event has been handled to its end.

#include <functional>

namespace ui {

void RunAfterCurrentEvent(std::function<void()> work);

}  // namespace ui
