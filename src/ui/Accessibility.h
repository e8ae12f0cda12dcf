#pragma once
// What a screen reader is told beyond the names and descriptions the controls carry:
// every Form is a window, a control may leave its reading to another, and rich text is
// read the way it looks. Only src/ui and tests include this.

#include <QString>

class QWidget;

namespace ui {

// Makes every Form report itself as a window (AT-SPI "frame", not "filler"), leaving out
// of its accessible children the controls given to ReadByAnother. Safe to call again.
void InstallFormAccessibility();

// The control is still drawn, but a screen reader does not meet it on its own: another
// control's accessible name already says what it shows (the logo's second half).
void ReadByAnother(QWidget& control);
bool IsReadByAnother(const QWidget& control);

// Rich text as it is read aloud: its plain text, with each raised run introduced by "^"
// ("10^12", never "1012"), the cells of a table row joined by blanks and one line per
// paragraph or row.
QString SpokenText(const QString& html);

}  // namespace ui
