#pragma once
// A window of the program as the shell sees it: a long-lived object that holds the window's
// own variables for the whole run, and builds its controls on a fresh Form each time the
// window opens.

#include "ui/Form.h"

namespace ui {

// What a window may ask of the shell.
class Shell {
 public:
  virtual ~Shell() = default;
  virtual void OpenMainMenu() = 0;
  virtual void EndProgram() = 0;
};

class WindowModule {
 public:
  virtual ~WindowModule() = default;
  virtual const FormDescription& Description() const = 0;
  // Adds the controls to a new, not yet shown Form, then runs the window's load step.
  virtual void Build(Form& form) = 0;
  // The Form and its controls are gone: drop every handle to them.
  virtual void Closed() {}
};

}  // namespace ui
