#pragma once
// What a paste or a drop puts into a text box: plain text only, and no more of it than a
// value can need, and each way a paste comes into the boxes (Paste.cpp). Only src/ui
// includes this.

#include <QString>

#include "ui/Form.h"  // kPasteLimit

class QMimeData;

namespace ui {

// What a paste or drop of `source` puts into a box: its plain text, cut to kPasteLimit
// without splitting a character. Empty when there is nothing to insert: no data at all
// (the X11 clipboard with no owner, or one that does not answer), no text (an image), or
// an empty text.
QString PastedText(const QMimeData* source);

// Whether `source` holds text. The formats are asked for first, and once: an X11
// clipboard owner that does not answer costs each request for them a 5 s wait, and
// hasText() alone asks twice (for text, then for URLs). An owner known not to answer is
// not asked at all (ui/internal/ClipboardGuard.h).
bool HoldsText(const QMimeData* source);

}  // namespace ui
