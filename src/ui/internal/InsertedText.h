#pragma once
// Text that comes into a box from outside the keyboard: pasted, dropped, committed by an
// input method or inserted through the accessibility interface. Every way in takes the
// same text: its control characters gone (a NUL cuts short what a screen reader is told
// of the box, for good), cut to the paste limit. Only src/ui includes this.

#include <QInputMethodEvent>
#include <QString>
#include <memory>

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

// Hands `event` to `deliver` (a box's own handling of it) with its commit string made
// insertable, and takes over whether it was accepted.
template <class Deliver>
void DeliverInsertable(QInputMethodEvent* event, Deliver deliver) {
  const auto insertable = InsertableInputMethodEvent(*event);
  if (!insertable) return deliver(event);
  deliver(insertable.get());
  event->setAccepted(insertable->isAccepted());
}

}  // namespace ui
