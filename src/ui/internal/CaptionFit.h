#pragma once
// A caption beside the box it labels ends a little before the box: where the installed
// face is wider than the named one, or the screen's dpi rounds the font up, the text
// would otherwise run up to the box's edge or under it. Only src/ui includes this.

class QLabel;

namespace ui {

// The room a caption leaves before its box, in pixels.
inline constexpr int kCaptionGap = 2;

// Narrows the label to end kCaptionGap pixels before `boxLeft` (in the label's parent's
// pixels) where it reaches further, and where its text then no longer fits (a word wider
// than the room, or more lines than its height holds), sets it in a smaller font: the
// largest, in steps of a quarter point, down to 80 % of its own, that fits.
void FitCaptionBefore(QLabel& label, int boxLeft);

}  // namespace ui
