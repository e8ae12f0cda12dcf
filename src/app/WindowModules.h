#pragma once
// Makes the module of each window; the one place that knows every window's class.

#include <memory>
#include <optional>

#include "app/WindowId.h"
#include "converters/ConverterPanel.h"
#include "settings/DisplaySettings.h"
#include "ui/Dialogs.h"
#include "ui/WindowModule.h"

namespace app {

class WindowRegistry;

// `settings` is the run's one display settings record, which the Settings window edits
// and the converters read.
std::unique_ptr<ui::WindowModule> MakeWindowModule(WindowId id, WindowRegistry& registry,
                                                   settings::DisplaySettings& settings,
                                                   ui::MessageBox& messages,
                                                   ui::Clipboard& clipboard);

// The converter window that shows `table`; nothing for a table no window shows.
std::optional<WindowId> ConverterWindowOf(const converters::ConverterWindowTable& table);

}  // namespace app
