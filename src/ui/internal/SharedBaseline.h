#pragma once
// A one-line box that reads as part of the label before it: its text stands on the
// label's baseline, whatever the two fonts and the screen's dpi make of their heights.
// Only src/ui includes this.

class QLabel;
class QLineEdit;

namespace ui {

// Puts the box's text on the baseline of the label's first line, now and whenever the
// font, size or screen of either changes: by a top margin within the box, or, where the
// box's own top is already too low, by raising the box.
void KeepOnBaselineOf(QLineEdit& box, QLabel& label);

}  // namespace ui
