// The character a key press types (ui/internal/TypedKeys.h).
#include "ui/internal/TypedKeys.h"

#include <QKeyEvent>
#include <QString>

#include "ui/Keys.h"

namespace ui {

int TypedCharacterCode(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kEnterKey;
    case Qt::Key_Backspace:
      return kBackspaceKey;
    case Qt::Key_Escape:
      return kEscapeKey;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return -1;
    default:
      break;
  }
  const QString text = event.text();
  if (text.isEmpty()) return -1;
  const char16_t ch = text.at(0).unicode();
  // Ctrl+V and the like arrive with control characters; they are commands, not typing.
  if (ch < 32 || ch == 127) return -1;
  return ch;
}

}  // namespace ui
