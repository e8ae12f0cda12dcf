#pragma once
// Questions to the clipboard and the selection that cost one timeout at most.
//
// On X11 the data of the clipboard and of the selection stays with the program that owns
// them, and Qt waits up to 5 s for that owner's every answer. An owner that has stopped
// (a program stopped in a terminal, a clipboard manager that hangs) answers nothing, and
// Qt asks it again for each question (the formats, then the text, then the URLs...), so
// that one paste or one context menu could hold the window for 15 s. Here the first
// question left unanswered marks that owner: it is not asked again, and the clipboard
// counts as empty, until another program takes the clipboard over or the owner answers a
// question sent without waiting (one goes out at each later try). Only src/ui includes
// this.

#include <QClipboard>

class QMimeData;

namespace ui {

// Whether `source` is data to paste that has formats. For the clipboard's or the
// selection's own data its formats are asked once (waiting, as Qt does, at most one
// timeout), and none from an owner that let the time run out marks the owner, whose data
// then counts as having none without being asked; any other data (a drop) is asked
// directly.
bool HasFormats(const QMimeData* source);

}  // namespace ui
