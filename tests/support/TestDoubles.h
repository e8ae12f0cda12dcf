#pragma once
// Doubles and helpers shared by the tests that build real windows.

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "support/Files.h"
#include "support/Widgets.h"
#include "ui/Dialogs.h"
#include "ui/Form.h"
#include "ui/WindowModule.h"

namespace testing_support {

struct ShownMessage {
  std::string prompt;
  ui::MessageStyle style;
  std::string title;
};

class RecordingMessageBox final : public ui::MessageBox {
 public:
  void Show(std::string_view prompt, ui::MessageStyle style, std::string_view title) override {
    shown.push_back({std::string(prompt), style, std::string(title)});
  }
  std::vector<ShownMessage> shown;
};

class MemoryClipboard final : public ui::Clipboard {
 public:
  void SetText(std::string_view text) override { content = text; }
  std::string Text() const override { return content; }
  std::string content;
};

class RecordingShell final : public ui::Shell {
 public:
  void OpenMainMenu() override { ++mainMenuOpened; }
  void EndProgram() override { ++ended; }
  int mainMenuOpened = 0;
  int ended = 0;
};

inline void Click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Opens `module` on a fresh Form, as the shell does; `open` follows the window until it
// closes by any means.
inline void OpenOnFreshForm(ui::WindowModule& module, std::unique_ptr<ui::Form>& form,
                            bool& open) {
  if (form) form->OnClosed({});
  form = std::make_unique<ui::Form>(module.Description());
  module.Build(*form);
  form->OnClosed([&module, &open] {
    module.Closed();
    open = false;
  });
  form->Show();
  open = true;
}

// Lets deferred work (window destruction, the last-window check) run.
inline void ProcessDeferred() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace testing_support
