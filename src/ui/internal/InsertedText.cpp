#include "ui/internal/InsertedText.h"

#include <QInputMethodEvent>

#include "ui/internal/Paste.h"

namespace ui {
namespace {

bool IsControl(QChar ch) {
  const char16_t c = ch.unicode();
  if (c == u'\t' || c == u'\n' || c == u'\r') return false;
  return c < 0x20 || (c >= 0x7f && c < 0xa0);
}

}  // namespace

QString WithoutControlCharacters(QString text) {
  qsizetype first = 0;
  while (first < text.size() && !IsControl(text.at(first))) ++first;
  if (first == text.size()) return text;  // the common case: nothing to take out, no copy
  QString kept = text.left(first);
  kept.reserve(text.size());
  for (qsizetype i = first + 1; i < text.size(); ++i)
    if (!IsControl(text.at(i))) kept += text.at(i);
  return kept;
}

std::unique_ptr<QInputMethodEvent> InsertableInputMethodEvent(const QInputMethodEvent& event) {
  const QString commit = event.commitString();
  const QString taken = InsertableText(commit);
  if (taken == commit) return nullptr;
  auto insertable = std::make_unique<QInputMethodEvent>(event.preeditString(), event.attributes());
  insertable->setCommitString(taken, event.replacementStart(), event.replacementLength());
  return insertable;
}

}  // namespace ui
