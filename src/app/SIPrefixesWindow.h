#pragma once
// The SI Prefixes window, Form13: the table of prefixes from tera to atto.

#include "ui/WindowModule.h"

namespace app {

class WindowRegistry;

class SIPrefixesWindow final : public ui::WindowModule {
 public:
  explicit SIPrefixesWindow(WindowRegistry& registry) : m_registry(registry) {}
  const ui::FormSpec& Description() const override;
  void Build(ui::Form& form) override;

 private:
  WindowRegistry& m_registry;
};

}  // namespace app
