#pragma once
// The start screen, Form8: the first window of the run. Its OK opens the main menu and
// loads the display settings.

#include "ui/WindowModule.h"

namespace app {

class WindowRegistry;

class StartScreenWindow final : public ui::WindowModule {
 public:
  explicit StartScreenWindow(WindowRegistry& registry) : m_registry(registry) {}
  const ui::FormSpec& Description() const override;
  void Build(ui::Form& form) override;

 private:
  WindowRegistry& m_registry;
};

}  // namespace app
