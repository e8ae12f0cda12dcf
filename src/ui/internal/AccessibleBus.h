#pragma once
// Calls that reach the program's texts over the accessibility bus, answered before the
// toolkit's bridge sees them. The bridge (Qt 6.4) widens the text of EditableText's
// InsertText to the length the caller gives, with uninitialised characters, and answers
// Text's GetRangeExtents by asking for every offset from start to end, one by one, with a
// loop that never ends when the end is the largest offset there is. Here an insertion
// takes the text as it was sent, a paste takes the clipboard as a box's own paste does,
// and a range is measured over the characters the text holds; every other call goes on
// to the bridge. Only src/ui and tests include this.

#include <QAccessible>
#include <QRect>
#include <QString>

class QAccessibleInterface;
class QAccessibleTextInterface;

namespace ui {

// Puts itself in front of the bridge once the bridge is on the bus, now or when a screen
// reader starts later. Safe to call again.
void GuardAccessibleBus();

// What GetRangeExtents answers for the characters start..end of `text` (both counted, as
// the bridge counts them; an end of -1 is the end of the text), in screen coordinates:
// offsets outside the text take no time and add nothing.
QRect RangeExtents(QAccessibleInterface& text, int start, int end);

// What InsertText does: puts into `box` at `position` the first `length` characters of
// `text`, never more than were sent and without splitting a character (a length that is
// negative or longer than the text takes all of it), as a paste is taken.
void InsertAsSent(QAccessibleInterface& box, int position, const QString& text, int length);

// Whether an insertion into a box through its accessible interface comes from here, with
// the text as it was sent. The bridge's own way in may carry leftover memory, so a box
// takes no other.
bool InsertingAsSent();

// The offset at which a text looks up the word or sentence at `offset`: the caret for -2,
// the end for -1, and for the end itself the last character. Asked at the end, the
// toolkit's own look-up in a one-line text seeks the next boundary for ever.
int ItemOffset(const QAccessibleTextInterface& text, int offset,
               QAccessible::TextBoundaryType boundary);

}  // namespace ui
