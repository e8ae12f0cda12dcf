#pragma once
// What the program's text boxes tell screen readers of their changes: only the box that
// has the focus tells of them, and none while its window is hidden or closing.
//
// A screen reader speaks a change of selection wherever it happens ("Text unselected."
// for each box whose leftover selection a conversion or Clear replaces), and it drops
// whatever does not concern the focus once too many events are waiting, among them the
// notification that says a conversion's results (ui/Announcer.h): a conversion would
// otherwise send some sixty changes of text, caret and selection from boxes nobody is
// reading. Screen readers ask for a box's text afresh whenever they read it (unlike its
// name and description, which they keep, and whose changes are always told). Only src/ui
// and tests include this.

class QWidget;

namespace ui {

// Installs the filter, once; every Form does so as it is made.
void InstallAccessibleEventFilter();

// Whether an assistive technology listens: the toolkit's accessibility is active, as
// it becomes when a screen reader starts (and tells as it does). Nothing is worth
// announcing to nobody.
bool Listening();

// Until the current event is over, the boxes of `window` tell nothing of their changes:
// an announcement says what they show ("1E+300 Parsecs. ..."), and the focused box would
// otherwise be heard first on its own ("1E+300").
void SaidByAnnouncement(const QWidget* window);

// While it lives, `box` tells nothing of its selection or caret: a box that selects its
// text as the focus arrives, before the focus itself is reported, would otherwise have
// that selection spoken once on its own and once with the focus.
class QuietSelection {
 public:
  explicit QuietSelection(const QWidget* box);
  ~QuietSelection();
  QuietSelection(const QuietSelection&) = delete;
  QuietSelection& operator=(const QuietSelection&) = delete;

 private:
  const QWidget* m_previous;
};

// While it lives, `box` tells nothing of its changes at all: it is given back the text it
// holds.
class QuietText {
 public:
  explicit QuietText(const QWidget* box);
  ~QuietText();
  QuietText(const QuietText&) = delete;
  QuietText& operator=(const QuietText&) = delete;

 private:
  const QWidget* m_previous;
};

}  // namespace ui
