#include "ui/FormWidget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

#include "ui/Controls.h"
#include "ui/Keys.h"

namespace ui {

FormWidget::FormWidget(bool controlBox, QWidget* parent)
    : QWidget(parent, Qt::Window), m_controlBox(controlBox) {}

void FormWidget::Watch(QWidget* control) { control->installEventFilter(this); }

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

bool FormWidget::eventFilter(QObject* watched, QEvent* event) {
  // A closed window's controls take no keys, and its preview must not see them either.
  if (event->type() != QEvent::KeyPress || !isEnabled())
    return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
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
  if (!m_controlBox && !m_closingFromProgram) {
    event->ignore();  // no close box: the window is left through its own buttons only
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

void FormWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (m_color.isValid()) painter.fillRect(rect(), m_color);
  if (!m_background.isNull()) painter.drawImage(QPoint(0, 0), m_background);
}

}  // namespace ui
