#pragma once

#include "ui/WindowModule.h"

namespace app {

class WindowRegistry;

class InfoWindow final : public ui::WindowModule {
 public:
  explicit InfoWindow(WindowRegistry& registry) : m_registry(registry) {}
  const ui::FormSpec& Spec() const override;
  void Build(ui::Form& form) override;

 private:
  WindowRegistry& m_registry;
};

}  // namespace app
