#pragma once
// What an input method commits into a box, taken as other text from outside the
// keyboard is (ui/internal/InsertableText.h). Only src/ui includes this.

#include <QInputMethodEvent>
#include <memory>

#include "ui/internal/InsertableText.h"

namespace ui {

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
