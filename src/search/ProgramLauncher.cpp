#include "search/ProgramLauncher.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QProcess>
#include <QVariantList>
#include <QVariantMap>

#include <cstdio>

#include "quantora/ProgramFacts.h"

namespace search {
namespace {

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A program that does not answer within this is busy or hung: it is not started again.
constexpr int kReplyMilliseconds = 5000;
// What the bus answers a call that may not start its service, to a name nobody owns.
constexpr const char* kNoOwner = "org.freedesktop.DBus.Error.NameHasNoOwner";

void Warn(const QString& line) {
  std::fprintf(stderr, "quantora-search: %s\n", line.toLocal8Bit().constData());
}

}  // namespace

ProgramLauncher::ProgramLauncher(QDBusConnection bus, QString program)
    : m_bus(std::move(bus)), m_program(std::move(program)) {}

void ProgramLauncher::Open(const std::optional<std::string>& phrase, unsigned timestamp) {
  const QString path = Q(quantora::kObjectPath);
  QDBusMessage call = QDBusMessage::createMethodCall(
      Q(quantora::kApplicationId), path, QStringLiteral("org.freedesktop.Application"),
      phrase ? QStringLiteral("ActivateAction") : QStringLiteral("Activate"));
  QVariantMap platform;
  if (timestamp != 0)
    platform.insert(QStringLiteral("desktop-startup-id"),
                    QStringLiteral("_TIME%1").arg(timestamp));
  if (phrase)
    call << QStringLiteral("convert") << QVariantList{Q(*phrase)} << platform;
  else
    call << platform;
  // The program has no service file: no owner means no running Quantora, never one the
  // bus starts with arguments of its own.
  call.setAutoStartService(false);

  auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, kReplyMilliseconds));
  ++m_pending;
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                   [this, phrase, timestamp](QDBusPendingCallWatcher* answered) {
                     --m_pending;
                     const QDBusError error = answered->error();
                     if (error.type() == QDBusError::ServiceUnknown ||
                         error.name() == QLatin1String(kNoOwner)) {
                       Start(phrase, timestamp);
                     } else if (error.isValid()) {
                       Warn(QStringLiteral("the running Quantora did not answer: ") +
                            error.message());
                     }
                     answered->deleteLater();
                   });
}

void ProgramLauncher::Start(const std::optional<std::string>& phrase, unsigned timestamp) {
  // The phrase is one argument of its own, joined to its option, so that a value such as
  // "-40 C" is never taken for an option; no shell sees it.
  QStringList arguments{QStringLiteral("--user-config")};
  if (phrase) arguments << QStringLiteral("--convert=") + Q(*phrase);
  QProcess process;
  process.setProgram(m_program);
  process.setArguments(arguments);
  if (timestamp != 0) {
    // The window manager reads the time of the user's choice from the start-up id.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESKTOP_STARTUP_ID"),
                       QStringLiteral("quantora-search-%1-%2_TIME%3")
                           .arg(QCoreApplication::applicationPid())
                           .arg(++m_started)
                           .arg(timestamp));
    process.setProcessEnvironment(environment);
  }
  if (!process.startDetached()) Warn(QStringLiteral("cannot start ") + m_program);
}

}  // namespace search
