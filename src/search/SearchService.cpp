/*
 * Answers search calls from GNOME Shell and KRunner by turning their terms into results and
 * handing a chosen result's phrase to the launcher. Both desktops share the last results: a search
 * replaces them, and a later request for details looks there first, then rebuilds the result from
 * its identifier. Choosing a result needs no earlier search, because its phrase is taken from the
 * identifier alone. Each incoming call also restarts the idle timer that ends the process.
 */
#include "search/SearchService.h"

#include <QCoreApplication>

#include "quantora/ProgramFacts.h"

namespace search {
namespace {

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Utf8(const QString& text) { return text.toStdString(); }

// A query too long to be a phrase is refused before it is converted to UTF-8: its UTF-16
// length is never more than its UTF-8 one.
bool TooLong(const QStringList& terms) {
  std::size_t length = 0;
  for (const QString& term : terms) {
    length += static_cast<std::size_t>(term.size()) + 1;
    if (length > kLongestPhrase + 1) return true;
  }
  return false;
}

std::vector<std::string> Utf8(const QStringList& terms) {
  std::vector<std::string> words;
  words.reserve(static_cast<std::size_t>(terms.size()));
  for (const QString& term : terms) words.push_back(Utf8(term));
  return words;
}

// KRunner's match types (Plasma::QueryMatch::Type): a conversion is what was asked for.
constexpr int kExactMatch = 100;

}  // namespace

SearchService::SearchService(const DesktopSearch& search, ProgramLauncher& launcher,
                             int idleMilliseconds)
    : m_search(search), m_launcher(launcher) {
  m_idle.setSingleShot(true);
  m_idle.setInterval(idleMilliseconds);
  QObject::connect(&m_idle, &QTimer::timeout, this, [this] {
    // Quitting with a call outstanding would lose its answer, and with it the start of the program
    // when no running one owns the name.
    if (m_launcher.Pending() > 0)
      m_idle.start();  // an answer from the program is still to come
    else
      QCoreApplication::quit();
  });
  // Started here too, so a service that never receives a call still ends.
  m_idle.start();
}

void SearchService::Busy() { m_idle.start(); }

// The reference is to the stored results, so it holds only until the next search or teardown
// changes them.
const std::vector<Result>& SearchService::Found(const QStringList& terms) {
  Busy();
  if (TooLong(terms))
    m_last.clear();
  else
    m_last = m_search.Find(Utf8(terms));
  return m_last;
}

// Returns a copy, and leaves the stored results alone even when the result is rebuilt.
std::optional<Result> SearchService::Known(const QString& identifier) {
  if (identifier.size() > static_cast<qsizetype>(2 * kLongestPhrase)) return std::nullopt;
  const std::string id = Utf8(identifier);
  for (const Result& result : m_last)
    if (result.id == id) return result;
  return m_search.Describe(id);  // after a restart, or for an older search
}

QStringList SearchService::GetInitialResultSet(const QStringList& terms) {
  QStringList ids;
  for (const Result& result : Found(terms)) ids << Q(result.id);
  return ids;
}

QStringList SearchService::GetSubsearchResultSet(const QStringList&, const QStringList& terms) {
  // A conversion is read afresh: "5 m" and "5 mi" have no result in common.
  return GetInitialResultSet(terms);
}

ResultMetas SearchService::GetResultMetas(const QStringList& identifiers) {
  Busy();
  const SerializedIcon icon{QStringLiteral("themed"),
                            QDBusVariant(QStringList{Q(quantora::kApplicationId)})};
  ResultMetas metas;
  for (const QString& identifier : identifiers) {
    const std::optional<Result> result = Known(identifier);
    // An identifier that yields no result is left out, so the answer can be shorter than the
    // request.
    if (!result) continue;
    metas.append(QVariantMap{
        {QStringLiteral("id"), identifier},
        {QStringLiteral("name"), Q(result->name)},
        {QStringLiteral("description"), Q(result->description)},
        {QStringLiteral("icon"), QVariant::fromValue(icon)},
    });
  }
  return metas;
}

void SearchService::ActivateResult(const QString& identifier, const QStringList&,
                                   uint timestamp) {
  Busy();
  if (identifier.size() > static_cast<qsizetype>(2 * kLongestPhrase)) return;
  // Without a phrase nothing opens; passing the empty optional on would bring the program forward
  // instead.
  if (const std::optional<std::string> phrase = m_search.PhraseOfResult(Utf8(identifier)))
    m_launcher.Open(phrase, timestamp);
}

void SearchService::LaunchSearch(const QStringList& terms, uint timestamp) {
  Busy();
  // Here an empty optional is passed on deliberately: terms that give no phrase still open the
  // program, just without a conversion.
  m_launcher.Open(TooLong(terms) ? std::nullopt : m_search.PhraseOfTerms(Utf8(terms)),
                  timestamp);
}

RemoteActions SearchService::Actions() {
  Busy();
  return {};  // a result has one action, its own: Run opens it
}

RemoteMatches SearchService::Match(const QString& query) {
  Busy();
  RemoteMatches matches;
  if (query.size() > static_cast<qsizetype>(kLongestPhrase)) {
    m_last.clear();
    return matches;
  }
  m_last = m_search.Find(Utf8(query));
  // Three matches get 1.0, 0.99 and 0.98.
  double relevance = 1.0;
  for (const Result& result : m_last) {
    matches.append({Q(result.id), Q(result.name), Q(quantora::kApplicationId), kExactMatch,
                    relevance,
                    QVariantMap{{QStringLiteral("subtext"), Q(result.description)},
                                {QStringLiteral("actions"), QStringList{}}}});
    relevance -= 0.01;  // KRunner keeps the order by relevance
  }
  return matches;
}

void SearchService::Run(const QString& matchId, const QString&) {
  Busy();
  if (matchId.size() > static_cast<qsizetype>(2 * kLongestPhrase)) return;
  // KRunner's call carries no time, so 0 is passed and the launcher sends no start-up id.
  if (const std::optional<std::string> phrase = m_search.PhraseOfResult(Utf8(matchId)))
    m_launcher.Open(phrase, 0);
}

// Drops the results but does not quit; the idle timer still decides when the process ends.
void SearchService::Teardown() {
  Busy();
  m_last.clear();
}

}  // namespace search
