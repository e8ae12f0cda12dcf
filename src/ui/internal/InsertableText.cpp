#include "ui/internal/InsertableText.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "ui/Form.h"  // kPasteLimit

namespace ui {
namespace {

bool IsControl(QChar ch) {
  const char16_t c = ch.unicode();
  if (c == u'\t' || c == u'\n' || c == u'\r') return false;
  return c < 0x20 || (c >= 0x7f && c < 0xa0);
}

QString CutToPasteLimit(QString text) {
  if (text.size() <= kPasteLimit) return text;
  QString cut = LeftWhole(text, kPasteLimit);  // a copy, so that the megabytes go now
  text = QString();
#if defined(__GLIBC__)
  // The transfer took tens of megabytes that glibc would keep for blocks of that size,
  // which nothing here needs again: they go back to the system.
  ::malloc_trim(0);
#endif
  return cut;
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

QString InsertableText(QString text) {
  return WithoutControlCharacters(CutToPasteLimit(std::move(text)));
}

QString LeftWhole(const QString& text, qsizetype n) {
  if (text.size() <= n) return text;
  if (n > 0 && text.at(n - 1).isHighSurrogate()) --n;
  return text.left(n);
}

}  // namespace ui
