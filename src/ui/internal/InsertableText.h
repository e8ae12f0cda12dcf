#pragma once
// What a box takes of text that comes from outside the keyboard: pasted, dropped,
// committed by an input method or inserted through the accessibility interface. Every
// way in takes the same text: its control characters gone (a NUL cuts short what a
// screen reader is told of the box, for good), cut to the paste limit. Only src/ui
// includes this.

#include <QString>

namespace ui {

// `text` less its control characters (NUL, the other C0 and C1 controls, DEL), tabs and
// line breaks kept.
QString WithoutControlCharacters(QString text);

// What a box takes of `text` from outside: without control characters and cut to
// kPasteLimit (ui/Form.h) without splitting a character.
QString InsertableText(QString text);

// The first `n` UTF-16 code units of `text`, one fewer where the last of them would be the
// first half of a character.
QString LeftWhole(const QString& text, qsizetype n);

}  // namespace ui
