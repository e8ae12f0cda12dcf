/*
 * Runs an input method's commit string through InsertableText and builds a replacement event only
 * when that changes the text.
 */
#include "ui/internal/InsertedText.h"

#include <QInputMethodEvent>

namespace ui {

std::unique_ptr<QInputMethodEvent> InsertableInputMethodEvent(const QInputMethodEvent& event) {
  const QString commit = event.commitString();
  const QString taken = InsertableText(commit);
  if (taken == commit) return nullptr;
  auto insertable = std::make_unique<QInputMethodEvent>(event.preeditString(), event.attributes());
  // The replacement range goes along unchanged, so the cleaned text replaces the same characters.
  insertable->setCommitString(taken, event.replacementStart(), event.replacementLength());
  return insertable;
}

}  // namespace ui
