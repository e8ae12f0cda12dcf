#pragma once
// Telling a screen reader about a result that appears away from the keyboard focus (the
// other boxes of a conversion, the calculator's readout). A screen reader speaks what
// changes at the focus and lets changes elsewhere pass unsaid, so a window says such a
// result once more, in words, through an Announcer: a control that shows nothing and
// that a screen reader meets as a notification, which it speaks as the notification
// appears, wherever the focus is.

#include <string_view>

class QWidget;

namespace ui {

class AnnouncerWidget;

// A handle, like the Form's other controls: it lives as long as its Form.
class Announcer {
 public:
  Announcer() = default;
  explicit Announcer(AnnouncerWidget* widget) : m_widget(widget) {}
  // Said once the current event has been handled, after whatever the event did to the
  // focus, so that the result is the last thing heard; in a window still opening, once
  // it is active. A later announcement within the same event replaces this one. It says
  // what the window's boxes show: their changes later in the same event are not told
  // on their own. Nothing is said while the window is hidden or closing, nor while no
  // assistive technology listens.
  void Announce(std::string_view text);
  explicit operator bool() const { return m_widget != nullptr; }

 private:
  AnnouncerWidget* m_widget = nullptr;
};

// The control behind the handle, a child of `form` named `name`; Form::AddAnnouncer
// makes it.
AnnouncerWidget* MakeAnnouncerWidget(QWidget* form, std::string_view name);

}  // namespace ui
