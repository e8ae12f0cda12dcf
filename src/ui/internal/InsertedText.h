#pragma once
// Text that comes into a box from outside the keyboard: pasted, dropped, committed by an
// input method or inserted through the accessibility interface. Every way in takes the
// same text: its control characters gone (a NUL cuts short what a screen reader is told
// of the box, for good), cut to the paste limit. Only src/ui includes this.

#include <QString>
#include <memory>

class QInputMethodEvent;

namespace ui {

// `text` less its control characters (NUL, the other C0 and C1 controls, DEL), tabs and
// line breaks kept.
QString WithoutControlCharacters(QString text);

// What a box takes of `text` from outside: without control characters and cut to
// kPasteLimit (ui/Form.h) without splitting a character.
QString InsertableText(QString text);

// An input method's event with its commit string made insertable; null when it needs no
// change, and `event` can be used as it is.
std::unique_ptr<QInputMethodEvent> InsertableInputMethodEvent(const QInputMethodEvent& event);

}  // namespace ui
