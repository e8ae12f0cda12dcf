#pragma once
// The message box and the clipboard, behind small interfaces so that tests can put
// recording doubles in place of the real, modal Qt implementations.

#include <string>
#include <string_view>

#include "quantora/ProgramFacts.h"

namespace ui {

inline constexpr std::string_view kProgramTitle = quantora::kName;

enum class MessageStyle {
  Plain,        // an OK button, no icon
  Exclamation,  // an OK button and the exclamation-mark icon (style value 48)
};

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  // Shows the message and returns when the user has closed it.
  virtual void Show(std::string_view prompt, MessageStyle style = MessageStyle::Plain,
                    std::string_view title = kProgramTitle) = 0;
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(std::string_view text) = 0;
  virtual std::string Text() const = 0;
};

// The real implementations, over Qt.
MessageBox& SystemMessageBox();
Clipboard& SystemClipboard();

}  // namespace ui
