#include "ui/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "ui/Deferred.h"
#include "ui/internal/AccessibleEvents.h"

namespace ui {

// Shows nothing: one pixel in the window's corner, transparent, never focused, never in
// the way of the mouse. Hidden until its first announcement, so that a window opening
// says nothing through it.
class AnnouncerWidget final : public QWidget {
 public:
  explicit AnnouncerWidget(QWidget* form) : QWidget(form) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
  }

  void Announce(const QString& text) {
    // With nobody listening it would only cost screen updates.
    if (!Listening()) return;
    SaidByAnnouncement(window());
    m_pending = text;
    if (m_scheduled) return;
    m_scheduled = true;
    RunAfterCurrentEvent([self = QPointer<AnnouncerWidget>(this)] {
      if (self) self->Say();
    });
  }

  const QString& Spoken() const { return m_text; }

 private:
  // A screen reader speaks a notification as it appears: hidden and shown again, it is
  // spoken again, even with the same words.
  void Say() {
    QWidget* form = window();
    if (!form->isVisible() || !form->isEnabled()) {  // hidden, or closing
      m_scheduled = false;
      return;
    }
    if (!m_opened && !form->isActiveWindow()) {
      // Still opening: a screen reader says the window and its focus as it becomes
      // active, and would talk over what is said before.
      if (!m_awaitingActivation) form->installEventFilter(this);
      m_awaitingActivation = true;
      return;
    }
    m_opened = true;
    m_scheduled = false;
    // What the window shows of the result first: the screen reader's questions about
    // the announcement would otherwise hold up its drawing.
    QCoreApplication::sendPostedEvents(form, QEvent::UpdateRequest);
    hide();
    if (m_text != m_pending) {
      m_text = m_pending;
      // Told while hidden, for screen readers that keep the names of what they have met.
      QAccessibleEvent named(this, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&named);
    }
    show();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate && m_awaitingActivation) {
      watched->removeEventFilter(this);
      m_awaitingActivation = false;
      m_opened = true;
      // After the activation, and the focus it brings, have been told.
      RunAfterCurrentEvent([self = QPointer<AnnouncerWidget>(this)] {
        if (self) self->Say();
      });
    }
    return false;
  }

  QString m_text;     // what a screen reader reads
  QString m_pending;  // what it reads next
  bool m_scheduled = false;
  bool m_awaitingActivation = false;
  bool m_opened = false;  // its window has been active
};

namespace {

class AnnouncerAccessible final : public QAccessibleWidget {
 public:
  explicit AnnouncerAccessible(AnnouncerWidget* widget)
      : QAccessibleWidget(widget, QAccessible::Notification) {}

  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name) return {};
    return static_cast<const AnnouncerWidget*>(widget())->Spoken();
  }
};

QAccessibleInterface* AnnouncerFactory(const QString& className, QObject* object) {
  // Asked for every control and each of its classes; the announcer, without a meta-object
  // of its own, is asked for as a QWidget, and told apart by its C++ type.
  if (className != QLatin1StringView("QWidget") || object == nullptr || !object->isWidgetType())
    return nullptr;
  if (auto* announcer = dynamic_cast<AnnouncerWidget*>(object))
    return new AnnouncerAccessible(announcer);
  return nullptr;
}

}  // namespace

AnnouncerWidget* MakeAnnouncerWidget(QWidget* form, std::string_view name) {
  // Installed once the application exists: a factory installed before it would come
  // after the toolkit's own, which answers for every widget.
  static const bool installed = [] {
    QAccessible::installFactory(AnnouncerFactory);
    return true;
  }();
  (void)installed;
  auto* announcer = new AnnouncerWidget(form);
  announcer->setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  return announcer;
}

void Announcer::Announce(std::string_view text) {
  if (m_widget && Listening())
    m_widget->Announce(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace ui
