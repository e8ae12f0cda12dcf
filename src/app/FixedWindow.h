#pragma once
// The windows with no variables of their own: the start screen, the main menu and the
// Info, Help and SI Prefixes windows. Each is a description and a function that adds its
// controls, whose buttons only open and close windows; one class serves them all.

#include "ui/WindowModule.h"

namespace app {

class WindowRegistry;

class FixedWindow final : public ui::WindowModule {
 public:
  // Adds the window's controls to `form`; its buttons act through `registry`.
  using BuildFunction = void (*)(ui::Form& form, WindowRegistry& registry);

  // `registry` outlives the module.
  FixedWindow(const ui::FormDescription& description, BuildFunction build,
              WindowRegistry& registry)
      : m_description(description), m_build(build), m_registry(registry) {}

  const ui::FormDescription& Description() const override { return m_description; }
  void Build(ui::Form& form) override { m_build(form, m_registry); }

 private:
  const ui::FormDescription m_description;
  const BuildFunction m_build;
  WindowRegistry& m_registry;
};

struct FixedWindowDefinition {
  ui::FormDescription description;
  FixedWindow::BuildFunction build;
};

// Each in the file named after it.
extern const FixedWindowDefinition kStartScreenWindow;  // Form8: the first window of the run
extern const FixedWindowDefinition kMainMenuWindow;     // Form1: one button per window, and Quit
extern const FixedWindowDefinition kInfoWindow;         // Form3: logo, version and byline
extern const FixedWindowDefinition kHelpWindow;         // Form16: how to use the program
extern const FixedWindowDefinition kSIPrefixesWindow;   // Form13: the prefixes, tera to atto

}  // namespace app
