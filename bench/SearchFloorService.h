#pragma once
// The floor of the desktop-search service: the same D-Bus library, the same interfaces
// from the same XML, on a bus name of its own, and no search. Every call is answered at
// once with a fixed answer of the shape the service gives for "5 mi" (four results), so
// that the benchmark's difference between the two is what the service does with a query.

#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include "search/DBusTypes.h"

namespace bench {

// Like the service, it ends itself once idle, each call restarting the clock.
class FloorService final : public QObject {
 public:
  FloorService() {
    m_idle.setSingleShot(true);
    m_idle.setInterval(10000);
    QObject::connect(&m_idle, &QTimer::timeout, this, [] { QCoreApplication::quit(); });
    m_idle.start();
  }
  QStringList GetInitialResultSet(const QStringList&) { return Busy(m_ids); }
  QStringList GetSubsearchResultSet(const QStringList&, const QStringList&) { return Busy(m_ids); }
  search::ResultMetas GetResultMetas(const QStringList&) { return Busy(search::ResultMetas{}); }
  void ActivateResult(const QString&, const QStringList&, uint) { Busy(0); }
  void LaunchSearch(const QStringList&, uint) { Busy(0); }
  search::RemoteActions Actions() { return Busy(search::RemoteActions{}); }
  search::RemoteMatches Match(const QString&) { return Busy(m_matches); }
  void Run(const QString&, const QString&) { Busy(0); }
  void Teardown() { Busy(0); }

 private:
  template <typename T>
  T Busy(T answer) {
    m_idle.start();
    return answer;
  }

  QTimer m_idle;
  const QStringList m_ids{QStringLiteral("5 mi\tKilometers"), QStringLiteral("5 mi\tFeet"),
                          QStringLiteral("5 mi\tYards"), QStringLiteral("5 mi\tMeters")};
  const search::RemoteMatches m_matches = [this] {
    search::RemoteMatches matches;
    for (const QString& id : m_ids)
      matches.append({id, id, QStringLiteral("org.quantora.Quantora"), 100, 1.0,
                      QVariantMap{{QStringLiteral("subtext"), QStringLiteral("5 Miles")}}});
    return matches;
  }();
};

}  // namespace bench
