#pragma once
// What a screen reader is told beyond the names and descriptions the controls carry:
// every Form is a window, a control may leave its reading to another, and rich text is
// read the way it looks. Only src/ui and tests include this.

#include <QString>
#include <vector>

class QTextDocument;
class QWidget;

namespace ui {

// Makes every Form report itself as a window (AT-SPI "frame", not "filler"), leaving out
// of its accessible children the controls given to ReadByAnother. Safe to call again.
void InstallFormAccessibility();

// The Form reports itself as a dialog (AT-SPI "dialog"): a screen reader reads the texts
// of its labels as the window opens, before the control that has the focus.
void ReadAsDialog(QWidget& form);

// The control is still drawn, but a screen reader does not meet it on its own: another
// control's accessible name already says what it shows (the logo's second half).
void ReadByAnother(QWidget& control);
bool IsReadByAnother(const QWidget& control);

// Rich text as it is read aloud: its plain text, with each raised run introduced by "^"
// ("10^12", never "1012"), the cells of a table row joined by blanks and one line per
// paragraph or row.
QString SpokenText(const QString& html);

// The lines of a laid-out rich text as SpokenText reads them, each with the blocks of the
// document it reads (a table row reads several).
struct SpokenLine {
  QString text;
  int firstBlock = 0;
  int lastBlock = 0;
};
std::vector<SpokenLine> SpokenLines(const QTextDocument& document);

}  // namespace ui
