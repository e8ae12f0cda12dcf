#pragma once
// The Info window, Form3: the logo, version and byline. Its OK only closes it.

#include "ui/WindowModule.h"

namespace app {

class WindowRegistry;

class InfoWindow final : public ui::WindowModule {
 public:
  explicit InfoWindow(WindowRegistry& registry) : m_registry(registry) {}
  const ui::FormSpec& Description() const override;
  void Build(ui::Form& form) override;

 private:
  WindowRegistry& m_registry;
};

}  // namespace app
