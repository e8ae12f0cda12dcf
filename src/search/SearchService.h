#pragma once
// The D-Bus face of the desktop search: the object GNOME Shell (org.gnome.Shell.
// SearchProvider2) and KRunner (org.kde.krunner1) call, through adaptors generated from
// the interfaces' XML. Each method is a short handler over DesktopSearch; nothing here
// blocks, reads a file or calls out and waits. The service ends itself once it has been
// idle for a while with nothing outstanding.

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <optional>
#include <string>
#include <vector>

#include "search/DBusTypes.h"
#include "search/DesktopSearch.h"
#include "search/ProgramLauncher.h"

namespace search {

class SearchService final : public QObject {
 public:
  // `search` and `launcher` outlive the service; after `idleMilliseconds` without a call
  // or an answer outstanding, the event loop is quit.
  SearchService(const DesktopSearch& search, ProgramLauncher& launcher, int idleMilliseconds);

  // org.gnome.Shell.SearchProvider2
  QStringList GetInitialResultSet(const QStringList& terms);
  QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
  ResultMetas GetResultMetas(const QStringList& identifiers);
  void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
  void LaunchSearch(const QStringList& terms, uint timestamp);

  // org.kde.krunner1
  RemoteActions Actions();
  RemoteMatches Match(const QString& query);
  void Run(const QString& matchId, const QString& actionId);
  void Teardown();

 private:
  void Busy();
  const std::vector<Result>& Found(const QStringList& terms);
  std::optional<Result> Known(const QString& identifier);

  const DesktopSearch& m_search;
  ProgramLauncher& m_launcher;
  QTimer m_idle;
  // The last results found: the metas GNOME Shell asks for next are these.
  std::vector<Result> m_last;
};

}  // namespace search
