/*
 * Answers calls on the session bus by passing them to the handlers given at construction. The
 * constructor only queues Register, which publishes the object and then asks for the name; calls
 * from other programs come in through the adaptor. Without a bus, Register gives up quietly and
 * the program runs on.
 */
#include "app/ProgramBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QTimer>

#include "applicationadaptor.h"
#include "quantora/ProgramFacts.h"

namespace app {
namespace {

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// No conversion a person types comes near this; a longer text is not read at all.
constexpr qsizetype kLongestPhrase = 1024;

}  // namespace

ProgramBus::ProgramBus(Handlers handlers) : m_handlers(std::move(handlers)) {
  new ApplicationAdaptor(this);
  QTimer::singleShot(0, this, [this] { Register(); });
}

void ProgramBus::Register() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  // The object is published before the name is asked for, so a caller that finds the name finds
  // the object too.
  if (!bus.isConnected() || !bus.registerObject(Q(quantora::kObjectPath), this)) return;
  // Flags 0: wait in line for the name while another program holds it.
  QDBusMessage request = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
  // RequestName takes its flags as an unsigned integer, hence 0u: a plain 0 would not match its
  // signature.
  request << Q(quantora::kApplicationId) << 0u;
  bus.asyncCall(request);
}

void ProgramBus::Activate(const QVariantMap&) {
  if (m_handlers.bringForward) m_handlers.bringForward();
}

void ProgramBus::Open(const QStringList&, const QVariantMap& platformData) {
  Activate(platformData);
}

void ProgramBus::ActivateAction(const QString& actionName, const QVariantList& parameter,
                                const QVariantMap&) {
  if (actionName != QLatin1String("convert") || parameter.size() != 1 ||
      parameter.front().metaType() != QMetaType::fromType<QString>())
    return;
  const QString phrase = parameter.front().toString();
  if (phrase.size() > kLongestPhrase || !m_handlers.convert) return;
  const QByteArray utf8 = phrase.toUtf8();
  // The view points into utf8, which ends with this call; a handler that keeps the phrase must
  // copy it.
  m_handlers.convert(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

}  // namespace app
