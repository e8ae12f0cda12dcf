#pragma once
// The program's windows without its services: no message is shown and the clipboard
// holds nothing, so that a benchmark or a build tool can open every window on its own.

#include <memory>
#include <string>
#include <string_view>

#include "app/WindowModules.h"
#include "app/WindowRegistry.h"
#include "settings/DisplaySettings.h"
#include "ui/Dialogs.h"

namespace bench {

class NoMessages final : public ui::MessageBox {
 public:
  void Show(std::string_view, ui::MessageStyle, std::string_view) override {}
};

class NoClipboard final : public ui::Clipboard {
 public:
  void SetText(std::string_view) override {}
  std::string Text() const override { return {}; }
};

struct QuietProgram {
  NoMessages messages;
  NoClipboard clipboard;
  app::WindowRegistry registry{{messages, clipboard, [] {}}};
  settings::DisplaySettings settings;

  std::unique_ptr<ui::WindowModule> ModuleOf(app::WindowId id) {
    return app::MakeWindowModule(id, registry, settings, messages, clipboard);
  }
};

}  // namespace bench
