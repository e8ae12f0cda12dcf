#pragma once
// The calculator window, form9: a readout, the memory indicator and thirty-two keys over
// a CalculatorState, with Ctrl+C and Ctrl+Insert for Copy, and a screen reader told each
// result. The state belongs to this long-lived object, so it outlives every closing of
// the window; each opening runs the state's load step again.

#include "calculator/CalculatorState.h"
#include "ui/Dialogs.h"
#include "ui/WindowModule.h"

namespace calculator {

class CalculatorWindow final : public ui::WindowModule {
 public:
  CalculatorWindow(ui::MessageBox& messages, ui::Clipboard& clipboard, ui::Shell& shell);

  const ui::FormDescription& Description() const override;
  void Build(ui::Form& form) override;
  void Closed() override;

  const CalculatorState& State() const { return m_state; }

 private:
  bool CharacterTyped(int code);
  void OkClicked();
  // Message box first, then the clipboard, then the readout and the indicator, and what
  // a screen reader is told of them.
  void Press(CalculatorKey key);
  void Refresh();

  ui::MessageBox& m_messages;
  ui::Clipboard& m_clipboard;
  ui::Shell& m_shell;
  CalculatorState m_state;

  // Handles to the open window's controls; empty while it is closed.
  ui::Form* m_form = nullptr;
  ui::Label m_readout;
  ui::Label m_memoryIndicator;
  ui::Button m_equals;
  ui::Announcer m_announcer;
};

}  // namespace calculator
