#pragma once
// The program's windows without its services: no message is shown and the clipboard
// holds nothing, so that a benchmark or a build tool can open every window on its own.

#include <memory>

#include "NoServices.h"
#include "app/WindowModules.h"
#include "app/WindowRegistry.h"
#include "settings/DisplaySettings.h"

namespace bench {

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
