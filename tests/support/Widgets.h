#pragma once
// Finding a window's controls through Qt's own API: by object name, by class, by
// accessible name, and the default button. The adapter's control classes are its own
// (src/ui/internal); to the tests its controls are the Qt widgets they derive from.

#include <QList>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "ui/Form.h"

namespace testing_support {

// The control of `form` with the object name `name`, of class T; null if there is none.
template <typename T = QWidget>
T* Find(ui::Form& form, const char* name) {
  return form.Widget()->findChild<T*>(QString::fromLatin1(name));
}

// The controls of class T that stand on `window` itself, not within another control.
template <typename T = QWidget>
QList<T*> ControlsOf(const QWidget* window) {
  return window->findChildren<T*>(Qt::FindDirectChildrenOnly);
}

// The control of class T that a screen reader calls `name`; null if there is none.
template <typename T = QWidget>
T* ByAccessibleName(const QWidget* window, const QString& name) {
  for (T* control : window->findChildren<T*>())
    if (control->accessibleName() == name) return control;
  return nullptr;
}

// The button Enter presses where no other button has the focus; null if there is none.
inline QPushButton* DefaultButton(const QWidget* window) {
  for (QPushButton* button : window->findChildren<QPushButton*>())
    if (button->isDefault()) return button;
  return nullptr;
}

}  // namespace testing_support
