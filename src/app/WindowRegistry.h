#pragma once
// src/app: the shell. main.cpp starts the program (its options in CommandLine.h, the
// display in DisplayChoice.h, the scale variables in ScaleVariables.h); this file is the
// window registry; WindowModules.h makes each window's module; FixedWindow.h is the one
// class of the shell's own windows (start screen, main menu, Info, Help, SI Prefixes),
// whose controls *Window.cpp add and whose texts InfoContent.h holds.
//
// The shell: every window of the program, with the rules by which windows open and close
// and the program ends. A window's module (its own variables) is made on first use and
// kept for the whole run; its Form (its controls) exists only while it is open.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "app/Conversion.h"
#include "app/WindowId.h"
#include "settings/DisplaySettings.h"
#include "ui/Dialogs.h"
#include "ui/WindowModule.h"

namespace app {

class WindowRegistry final : public ui::Shell {
 public:
  struct Services {
    ui::MessageBox& messages;
    ui::Clipboard& clipboard;
    std::function<void()> quit;  // ends the event loop
  };

  explicit WindowRegistry(Services services);
  ~WindowRegistry() override;

  // Shows the window, building it first unless it is open; an open window is brought to
  // the front with its contents as they were.
  void Open(WindowId id);
  void Close(WindowId id);
  bool IsOpen(WindowId id) const;
  ui::Form* FormOf(WindowId id) const;
  // The window's object name, caption and frame, as its module gives them; builds nothing.
  const ui::FormDescription& Description(WindowId id) { return Module(id).Description(); }

  void OpenMainMenu() override { Open(WindowId::MainMenu); }

  // Loads the display settings from the settings file: the start screen's OK does, once.
  void LoadSettings();
  // Opens the converter window of `conversion` with its entry typed into its box and
  // converted, as Enter does. Started this way, or while the start screen still waits for
  // its OK, the program leaves the start screen as OK would (closed, the settings loaded)
  // but goes to the converter instead of the main menu.
  void OpenConversion(const Conversion& conversion);
  // The window the user would come back to: the start screen while it waits, else the
  // main menu.
  void BringForward();
  // All windows disappear at once; nothing is saved.
  void EndProgram() override;
  bool Ended() const { return m_ended; }

  // The one display settings record of the run: the start screen's OK loads it, the
  // Settings window edits it and every converter reads it.
  settings::DisplaySettings& DisplaySettings() { return m_displaySettings; }

 private:
  ui::WindowModule& Module(WindowId id);
  void Closed(WindowId id);

  Services m_services;
  settings::DisplaySettings m_displaySettings;
  std::array<std::unique_ptr<ui::WindowModule>, kWindowCount> m_modules;
  std::array<std::unique_ptr<ui::Form>, kWindowCount> m_forms;
  std::vector<std::unique_ptr<ui::Form>> m_closing;  // destroyed after the current event
  bool m_ended = false;
  bool m_settingsLoaded = false;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);  // for deferred work
};

}  // namespace app
