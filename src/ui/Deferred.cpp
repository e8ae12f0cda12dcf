/*
 * Posts work to the event loop through a zero-delay timer.
 */
#include "ui/Deferred.h"

#include <QCoreApplication>
#include <QTimer>

namespace ui {

// Work still pending when the application object dies is dropped.
void RunAfterCurrentEvent(std::function<void()> work) {
  QTimer::singleShot(0, QCoreApplication::instance(), std::move(work));
}

}  // namespace ui
