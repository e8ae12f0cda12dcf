#pragma once
// Services that do nothing where a window would show a message, use the clipboard or open
// another window, for the benchmarks and build tools that open windows on their own.

#include <string>
#include <string_view>

#include "ui/Dialogs.h"
#include "ui/WindowModule.h"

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

class NoShell final : public ui::Shell {
 public:
  void OpenMainMenu() override {}
  void EndProgram() override {}
};

}  // namespace bench
