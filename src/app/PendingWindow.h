/*
 * Fills a form with nothing but exit buttons, taken from a list given at construction. Build
 * stores the form's address for the click handlers, and Closed clears it. The shell is held by
 * reference and must outlive the module.
 */
#pragma once
// TEMPORARY stand-in for windows still being built: caption, place and exit buttons.

#include "numbers/DisplaySettings.h"
#include "ui/WindowModule.h"

namespace app {

class PendingWindow final : public ui::WindowModule {
 public:
  // An action of 2 ends the program without closing the form first; 1 closes it, then opens the
  // main menu; other values only close it.
  struct Exit { const char* name; const char* caption; ui::TwipsRect place; int action; };
  PendingWindow(ui::FormSpec spec, std::vector<Exit> exits, ui::Shell& shell)
      : m_spec(std::move(spec)), m_exits(std::move(exits)), m_shell(shell) {}
  const ui::FormSpec& Spec() const override { return m_spec; }
  void Build(ui::Form& form) override {
    m_form = &form;
    for (const Exit& e : m_exits) {
      ui::Button b = form.AddButton(e.name, e.caption, e.place);
      b.OnClick([this, a = e.action] {
        if (a == 2) { m_shell.EndProgram(); return; }
        m_form->Close();
        if (a == 1) m_shell.OpenMainMenu();
      });
    }
  }
  void Closed() override { m_form = nullptr; }
  numbers::DisplaySettings settings;

 private:
  ui::FormSpec m_spec;
  std::vector<Exit> m_exits;
  ui::Shell& m_shell;
  ui::Form* m_form = nullptr;
};

}  // namespace app
