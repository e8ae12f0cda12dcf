#pragma once
// The windows with no variables of their own: the start screen, the main menu and the
// Info, Help and SI Prefixes windows. Each is a description and a function that adds its
// controls, whose buttons act only through the window registry; one class serves them all.

#include "ui/WindowModule.h"

namespace app {

class WindowRegistry;

// A window's description, and the function that adds its controls to `form`, whose
// buttons act through `registry`.
struct FixedWindowDefinition {
  ui::FormDescription description;
  void (*build)(ui::Form& form, WindowRegistry& registry);
};

class FixedWindow final : public ui::WindowModule {
 public:
  // `window` and `registry` outlive the module.
  FixedWindow(const FixedWindowDefinition& window, WindowRegistry& registry)
      : m_window(window), m_registry(registry) {}

  const ui::FormDescription& Description() const override { return m_window.description; }
  void Build(ui::Form& form) override { m_window.build(form, m_registry); }

 private:
  const FixedWindowDefinition& m_window;
  WindowRegistry& m_registry;
};

// Each in the file named after it.
extern const FixedWindowDefinition kStartScreenWindow;  // Form8: the first window of the run
extern const FixedWindowDefinition kMainMenuWindow;     // Form1: one button per window, and Quit
extern const FixedWindowDefinition kInfoWindow;         // Form3: logo, version and byline
extern const FixedWindowDefinition kHelpWindow;         // Form16: how to use the program
extern const FixedWindowDefinition kSIPrefixesWindow;   // Form13: the prefixes, tera to atto

}  // namespace app
