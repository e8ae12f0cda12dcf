#pragma once
// src/ui/internal: the Qt widgets behind the adapter's handles, and their helpers, which
// only src/ui and its own tests reach. This file is the window behind a Form; TextBoxes.h
// the two text boxes, with what comes into them from outside in InsertedText.h and
// Paste.h and their reading aids in ReadingAids.h; Painted.h how controls are drawn, and
// DeviceLines.h their lines; FittingLabel.h the readout that fits a long number, and
// CaptionFit.h the captions fitted beside their boxes; Accessibility.h,
// BoxAccessibility.h and AccessibleEvents.h what a screen reader is told; ReadingText.h
// the texts that open to be read; ClipboardGuard.h the clipboard's owner that never
// answers; WindowManagerHints.h what the window manager is told.
//
// The top-level Qt window behind a Form.

#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>
#include <vector>

namespace ui {

class WrapButton;

// Does `work` at once, or, while the window `control` is in is a Form not yet on the
// screen, once it is (FormWidget::WhenOnScreen). Returns true when it was left for then.
bool LeaveUntilOnScreen(QWidget& control, const std::function<void()>& work);

// For work a control asks for again and again while its window is built (at each font,
// size and text set), of which only the last counts: left once, until the window is on
// the screen. A member of the control.
class OnScreenOnce {
 public:
  // True when `work` is left for then, now or by an earlier call: nothing to do now.
  bool Leave(QWidget& control, std::function<void()> work);

 private:
  bool m_left = false;
};

// Where a window of outer size `outer` asked for at `place` goes within the screen area
// `area`: at its place when it fits, else moved (never resized) just enough to lie within
// the area; one larger than the area goes to the area's top-left corner.
QPoint FitWithin(QPoint place, QSize outer, const QRect& area);

// The frame a window asks for. The Form sizes and places the window by it when it shows.
struct FormFrame {
  QRect outer;             // the outer frame's place and size, in pixels
  bool fixedSize = false;  // not resizable by the user
  bool controlBox = true;  // false: no title-bar buttons, and only the program closes it
};

class FormWidget : public QWidget {
 public:
  explicit FormWidget(const FormFrame& frame, QWidget* parent = nullptr);

  const FormFrame& Frame() const { return m_frame; }

  void SetBackgroundImage(QImage image) { m_background = std::move(image); update(); }
  // Painted rather than set in the palette (see Filled in ui/internal/Painted.h).
  void SetBackgroundColor(QColor color) { m_color = color; update(); }
  void SetDefaultButton(WrapButton* button) { m_defaultButton = button; }
  WrapButton* DefaultButton() const { return m_defaultButton; }
  void SetKeyPreview(std::function<bool(int)> handler) { m_keyPreview = std::move(handler); }
  void SetCopyKey(std::function<void()> handler) { m_copyKey = std::move(handler); }
  // Watches a control's key presses for the key preview and for Enter on push buttons.
  void Watch(QWidget* control);
  // Lets the next close through although the window has no control box.
  void CloseFromProgram();
  // What a close request from outside does to a window without a control box (a window
  // manager may offer a close button or Alt+F4 for it anyway): run once the request has
  // been handled, as the window's own way out. Without it such a request is refused.
  void SetCloseRequest(std::function<void()> handler) { m_closeRequest = std::move(handler); }
  // Moves the window's outer frame to its place (Frame().outer), or as near it as keeps
  // the frame on the screen it is on. `decorations` is what the window manager is
  // expected to add around the client area; once the window is on the screen, its real
  // frame is checked once.
  void PlaceOnScreen(QMargins decorations);

  std::function<void()> onClosed;

  // Work a control leaves until its window is on the screen: fitting captions to the
  // fonts they are drawn in (loading those fonts, the first time) would hold up the map
  // of the window, and would be done again for each change of font, size or text made
  // while the window is built. Form::Show runs it once the window is mapped, before it is
  // first painted; a window shown otherwise runs it as it is shown.
  void WhenOnScreen(std::function<void()> work) { m_onScreenWork.push_back(std::move(work)); }
  bool OnScreen() const { return m_onScreen; }
  // Shows the window, then does the work left for it.
  void ShowThenFit();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void RunOnScreenWork();
  bool PressDefaultButton();
  bool PressedByBlank(QObject* watched, const QKeyEvent& key);
  QRect AvailableArea() const;
  void CheckPlaceOnScreen();

  const FormFrame m_frame;
  bool m_closingFromProgram = false;
  bool m_closed = false;
  bool m_placeChecked = true;
  bool m_onScreen = false;
  bool m_showingThenFitting = false;
  std::vector<std::function<void()>> m_onScreenWork;
  QImage m_background;
  QColor m_color;
  WrapButton* m_defaultButton = nullptr;
  std::function<bool(int)> m_keyPreview;
  std::function<void()> m_copyKey;
  std::function<void()> m_closeRequest;
};

}  // namespace ui
