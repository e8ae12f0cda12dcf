#include "ui/internal/AccessibleEvents.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include "ui/Deferred.h"

namespace ui {
namespace {

const QWidget* g_quiet = nullptr;
const QWidget* g_quietText = nullptr;
const QWidget* g_announcing = nullptr;  // the window whose announcement says its boxes
bool g_listening = false;

// Told by the toolkit as its accessibility comes and goes. Installed before main(), so
// that it hears the first change, whenever that comes.
class ListenerWatch final : public QAccessible::ActivationObserver {
 public:
  ListenerWatch() { QAccessible::installActivationObserver(this); }
  void accessibilityActiveChanged(bool active) override { g_listening = active; }
};
const ListenerWatch g_listenerWatch;

bool IsTextBox(const QObject* object) {
  return qobject_cast<const QPlainTextEdit*>(object) || qobject_cast<const QLineEdit*>(object);
}

bool Told(const QAccessibleEvent& event) {
  const QAccessible::Event type = event.type();
  const bool selection =
      type == QAccessible::TextSelectionChanged || type == QAccessible::TextCaretMoved;
  // Not a change of name or description: screen readers keep those of every control,
  // and would read stale ones when the focus came.
  const bool change = selection || type == QAccessible::TextInserted ||
                      type == QAccessible::TextRemoved || type == QAccessible::TextUpdated ||
                      type == QAccessible::TextAttributeChanged;
  if (!change) return true;
  const QObject* object = event.object();
  if (object == nullptr || !object->isWidgetType() || !IsTextBox(object)) return true;
  const auto* box = static_cast<const QWidget*>(object);
  const QWidget* window = box->window();
  if (!window->isVisible() || !window->isEnabled()) return false;  // hidden, or closing
  if (selection && box == g_quiet) return false;
  if (window == g_announcing || box == g_quietText) return false;
  return box->hasFocus();
}

void Filter(QAccessibleEvent* event) {
  if (!QAccessible::isActive() || !Told(*event)) return;
  // Handed on as Qt hands events on when no filter is installed.
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(Filter);
}

}  // namespace

void InstallAccessibleEventFilter() {
  static const bool installed = [] {
    QAccessible::installUpdateHandler(Filter);
    return true;
  }();
  (void)installed;
}

bool Listening() { return g_listening || QAccessible::isActive(); }

void SaidByAnnouncement(const QWidget* window) {
  if (g_announcing == window) return;
  g_announcing = window;
  RunAfterCurrentEvent([] { g_announcing = nullptr; });
}

QuietSelection::QuietSelection(const QWidget* box) : m_previous(g_quiet) { g_quiet = box; }
QuietSelection::~QuietSelection() { g_quiet = m_previous; }

QuietText::QuietText(const QWidget* box) : m_previous(g_quietText) { g_quietText = box; }
QuietText::~QuietText() { g_quietText = m_previous; }

}  // namespace ui
