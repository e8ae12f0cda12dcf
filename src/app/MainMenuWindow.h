#pragma once
// The main menu, Form1: one button per window, and Quit.

#include "ui/WindowModule.h"

namespace app {

class WindowRegistry;

class MainMenuWindow final : public ui::WindowModule {
 public:
  explicit MainMenuWindow(WindowRegistry& registry) : m_registry(registry) {}
  const ui::FormSpec& Description() const override;
  void Build(ui::Form& form) override;

 private:
  WindowRegistry& m_registry;
};

}  // namespace app
