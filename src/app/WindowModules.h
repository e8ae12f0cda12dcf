#pragma once
// Makes the module of each window; the one place that knows every window's class.

#include <memory>

#include "app/WindowId.h"
#include "numbers/DisplaySettings.h"
#include "ui/Dialogs.h"
#include "ui/WindowModule.h"

namespace app {

class WindowRegistry;

std::unique_ptr<ui::WindowModule> MakeWindowModule(WindowId id, WindowRegistry& registry,
                                                   ui::MessageBox& messages,
                                                   ui::Clipboard& clipboard);

// The display settings record held by the Settings window's module.
numbers::DisplaySettings& SettingsOf(ui::WindowModule& settingsModule);

}  // namespace app
