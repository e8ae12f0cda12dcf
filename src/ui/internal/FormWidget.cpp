#include "ui/internal/FormWidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <algorithm>

#include "ui/Deferred.h"
#include "ui/Keys.h"
#include "ui/internal/Painted.h"
#include "ui/internal/TypedKeys.h"

namespace ui {

QPoint FitWithin(QPoint place, QSize outer, const QRect& area) {
  // Right and bottom edges first, so that a window larger than the area ends at its
  // top-left corner.
  int x = std::min(place.x(), area.left() + area.width() - outer.width());
  int y = std::min(place.y(), area.top() + area.height() - outer.height());
  x = std::max(x, area.left());
  y = std::max(y, area.top());
  return {x, y};
}

FormWidget::FormWidget(const FormFrame& frame, QWidget* parent)
    : QWidget(parent, Qt::Window), m_frame(frame) {}

void FormWidget::Watch(QWidget* control) { control->installEventFilter(this); }

bool LeaveUntilOnScreen(QWidget& control, const std::function<void()>& work) {
  auto* form = dynamic_cast<FormWidget*>(control.window());
  if (form == nullptr || form->OnScreen()) return false;
  form->WhenOnScreen([control = QPointer<QWidget>(&control), work] {
    if (control) work();
  });
  return true;
}

bool OnScreenOnce::Leave(QWidget& control, std::function<void()> work) {
  if (m_left) return true;
  // Asked at every change of a text: once the window is on the screen, at no more cost
  // than this look.
  const auto* form = dynamic_cast<const FormWidget*>(control.window());
  if (form == nullptr || form->OnScreen()) return false;
  // The work runs only while `control`, and so this member of it, still exists.
  m_left = LeaveUntilOnScreen(control, [this, work = std::move(work)] {
    m_left = false;
    work();
  });
  return m_left;
}

void FormWidget::ShowThenFit() {
  m_showingThenFitting = true;
  show();
  m_showingThenFitting = false;
  RunOnScreenWork();
}

void FormWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!m_showingThenFitting) RunOnScreenWork();
}

void FormWidget::RunOnScreenWork() {
  m_onScreen = true;
  // Work may leave more work (a font change that asks for a new fit): it runs at once now.
  std::vector<std::function<void()>> work = std::move(m_onScreenWork);
  m_onScreenWork.clear();
  for (const auto& w : work) w();
}

void FormWidget::CloseFromProgram() {
  m_closingFromProgram = true;
  close();
  m_closingFromProgram = false;
}

bool FormWidget::PressDefaultButton() {
  if (!m_defaultButton || !m_defaultButton->isEnabled()) return false;
  m_defaultButton->click();
  return true;
}

namespace {

Qt::KeyboardModifiers Modifiers(const QKeyEvent& key) {
  return key.modifiers() & ~Qt::KeypadModifier;
}

// Ctrl+C and Ctrl+Insert, and whatever else the desktop copies with (a Copy key).
bool IsCopyKey(const QKeyEvent& key) {
  if (Modifiers(key) == Qt::ControlModifier &&
      (key.key() == Qt::Key_C || key.key() == Qt::Key_Insert))
    return true;
  // The desktop's list, asked for once: asking at every key built it anew each time.
  static const QList<QKeySequence> copyKeys = QKeySequence::keyBindings(QKeySequence::Copy);
  const QKeySequence pressed(QKeyCombination(
      key.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier), Qt::Key(key.key())));
  return copyKeys.contains(pressed);
}

bool IsTextBox(const QObject* control) {
  return qobject_cast<const QPlainTextEdit*>(control) || qobject_cast<const QLineEdit*>(control);
}

}  // namespace

// A window whose preview takes every typed character would keep a focused push button
// from seeing its blank: the blank presses the button first, as a click would.
bool FormWidget::PressedByBlank(QObject* watched, const QKeyEvent& key) {
  auto* button = qobject_cast<QPushButton*>(watched);
  if (!button || !m_keyPreview || key.key() != Qt::Key_Space || key.isAutoRepeat() ||
      Modifiers(key) != Qt::NoModifier || !button->isEnabled())
    return false;
  button->click();
  return true;
}

bool FormWidget::eventFilter(QObject* watched, QEvent* event) {
  // A closed window's controls take no keys, and its preview must not see them either.
  if (event->type() != QEvent::KeyPress || !isEnabled())
    return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (m_copyKey && !IsTextBox(watched) && IsCopyKey(*key)) {
    m_copyKey();
    return true;
  }
  if (PressedByBlank(watched, *key)) {
    // The button may have closed the window.
    if (isEnabled() && m_keyPreview) m_keyPreview(TypedCharacterCode(*key));
    return true;
  }
  int code = TypedCharacterCode(*key);
  if (code >= 0 && m_keyPreview && m_keyPreview(code)) return true;
  if (code == kEnterKey) {
    // Enter presses a focused push button itself, whatever the window's default button.
    if (auto* button = qobject_cast<QPushButton*>(watched)) {
      button->click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
  if (m_copyKey && isEnabled() && IsCopyKey(*event)) {
    m_copyKey();
    event->accept();
    return;
  }
  int code = TypedCharacterCode(*event);
  // Keys sent to the window itself have not been previewed on the way.
  const QWidget* focus = focusWidget();
  if (code >= 0 && m_keyPreview && (focus == nullptr || focus == this) && m_keyPreview(code)) {
    event->accept();
    return;
  }
  if (code == kEnterKey && PressDefaultButton()) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void FormWidget::closeEvent(QCloseEvent* event) {
  if (!m_frame.controlBox && !m_closingFromProgram) {
    // No close box: the window is left through its own way out only, which a close
    // request takes once this event is over (a close cannot start within another).
    event->ignore();
    if (m_closeRequest && isEnabled()) {
      RunAfterCurrentEvent([self = QPointer<FormWidget>(this)] {
        if (self && self->isEnabled() && self->isVisible() && self->m_closeRequest)
          self->m_closeRequest();
      });
    }
    return;
  }
  event->accept();
  if (m_closed) return;
  m_closed = true;
  // The widget lives on until the current event has been handled; its controls must not
  // act meanwhile (a second key press on a closing window's button would reach a module
  // that has already let go of its controls).
  setEnabled(false);
  if (onClosed) onClosed();
}

QRect FormWidget::AvailableArea() const {
  const QScreen* on = QGuiApplication::screenAt(m_frame.outer.topLeft());
  if (on == nullptr) on = QGuiApplication::primaryScreen();
  return on ? on->availableGeometry() : QRect();
}

void FormWidget::PlaceOnScreen(QMargins decorations) {
  const QPoint place = m_frame.outer.topLeft();
  // A window of the program that is already on the screen tells what the window manager
  // really adds (the start screen, without a title bar, tells nothing about the others).
  if (windowFlags() & Qt::WindowTitleHint) {
    for (QWidget* other : QApplication::topLevelWidgets()) {
      if (other == this || !other->isVisible() || !(other->windowFlags() & Qt::WindowTitleHint))
        continue;
      const QRect outer = other->frameGeometry();
      const QRect inner = other->geometry();
      if (outer == inner) continue;
      decorations = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                             outer.right() - inner.right(), outer.bottom() - inner.bottom());
      break;
    }
  }
  const QRect area = AvailableArea();
  move(area.isValid() ? FitWithin(place, size().grownBy(decorations), area) : place);
  m_placeChecked = false;
}

void FormWidget::CheckPlaceOnScreen() {
  m_placeChecked = true;
  const QRect area = AvailableArea();
  if (!area.isValid()) return;
  // Where the guess at the frame was too large the window moved further than it needed
  // to; where it was too small the frame still reaches past the edge. Either way the
  // real frame now decides.
  const QRect outer = frameGeometry();
  const QPoint fitted = FitWithin(m_frame.outer.topLeft(), outer.size(), area);
  if (fitted != outer.topLeft()) move(fitted);
}

void FormWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  // No window of the program is maximized or full screen, whatever a window manager that
  // offers it anyway is asked: the controls stand at fixed places and would sit in one
  // corner of a screen-sized window.
  const Qt::WindowStates state = windowState();
  if (state & (Qt::WindowMaximized | Qt::WindowFullScreen))
    setWindowState(state & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
}

void FormWidget::paintEvent(QPaintEvent*) {
  // The first paint comes once the window manager has framed the window: only now is the
  // frame's real size known.
  if (!m_placeChecked) {
    m_placeChecked = true;
    RunAfterCurrentEvent([self = QPointer<FormWidget>(this)] {
      if (self) self->CheckPlaceOnScreen();
    });
  }
  QPainter painter(this);
  if (m_color.isValid()) painter.fillRect(rect(), m_color);
  if (!m_background.isNull()) painter.drawImage(QPoint(0, 0), m_background);
}

}  // namespace ui
