#pragma once
// The Help window, Form16: how to use the program. Its OK brings the main menu back.

#include "ui/WindowModule.h"

namespace app {

class WindowRegistry;

class HelpWindow final : public ui::WindowModule {
 public:
  explicit HelpWindow(WindowRegistry& registry) : m_registry(registry) {}
  const ui::FormSpec& Description() const override;
  void Build(ui::Form& form) override;

 private:
  WindowRegistry& m_registry;
};

}  // namespace app
