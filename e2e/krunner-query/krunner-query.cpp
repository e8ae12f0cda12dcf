// Asks KDE's own runner library (Plasma::RunnerManager) for the matches of each query, as
// KRunner does: the runners are loaded from their plugin files, D-Bus runners included,
// and each query is launched and waited for. Prints one line a match, then for each
// watched runner the time from the launch of the query to its first match, and how many
// it gave:
//
//   QUERY <TAB> RUNNER <TAB> TEXT <TAB> SUBTEXT <TAB> RELEVANCE
//   QUERY <TAB> (ms) <TAB> MS <TAB> N <TAB> RUNNER   (MS -1 when none came within the time-out)
//
//   krunner-query-bin [--runner ID]... [--timeout MS] QUERY...
//
// Several runners watched are timed in the same query, from the same launch.
//
// Runs headless (offscreen); the wrapper krunner-query gives it a private session bus.

#include <KRunner/AbstractRunner>
#include <KRunner/QueryMatch>
#include <KRunner/RunnerContext>
#include <KRunner/RunnerManager>
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

namespace {

QString OneLine(QString text) {
  for (QChar& c : text)
    if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
      c = QLatin1Char(' ');
  return text;
}

QString RunnerOf(const Plasma::QueryMatch& match) {
  return match.runner() ? match.runner()->id() : QStringLiteral("?");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QCommandLineParser parser;
  const QCommandLineOption runnerOption(QStringLiteral("runner"),
                                        QStringLiteral("a runner whose first match is timed"),
                                        QStringLiteral("ID"));
  const QCommandLineOption timeoutOption(QStringLiteral("timeout"),
                                         QStringLiteral("how long to wait for a query"),
                                         QStringLiteral("MS"), QStringLiteral("5000"));
  parser.addOptions({runnerOption, timeoutOption});
  parser.addPositionalArgument(QStringLiteral("QUERY"), QStringLiteral("queries, in order"));
  parser.process(application);
  const QStringList watched = parser.values(runnerOption);
  const int timeout = parser.value(timeoutOption).toInt();

  // A configuration file of its own, so that nobody's krunnerrc turns a runner off.
  Plasma::RunnerManager manager(QStringLiteral("krunner-queryrc"), &application);
  manager.reloadConfiguration();  // loads the runners now, not inside the first query
  QTextStream out(stdout);
  QTextStream err(stderr);
  QStringList loaded;
  for (Plasma::AbstractRunner* runner : manager.runners()) loaded << runner->id();
  loaded.sort();
  err << "# runners: " << loaded.join(QLatin1Char(',')) << '\n';
  err.flush();

  int status = 0;
  for (const QString& query : parser.positionalArguments()) {
    QElapsedTimer clock;
    QHash<QString, double> first;  // by runner
    const auto now = [&clock] { return clock.nsecsElapsed() / 1e6; };
    const auto look = [&](const QList<Plasma::QueryMatch>& matches) {
      for (const Plasma::QueryMatch& match : matches)
        if (!first.contains(RunnerOf(match))) first.insert(RunnerOf(match), now());
    };
    bool finished = false;
    manager.reset();  // so that a repeated query runs again
    QEventLoop loop;
    clock.start();
    manager.launchQuery(query);
    // Connected after launchQuery, whose own reset may report a stale end. The context is
    // fed from the runners' threads, so this is a queued call into this thread.
    auto changed = QObject::connect(manager.searchContext(), &Plasma::RunnerContext::matchesChanged,
                                    &loop, [&] { look(manager.searchContext()->matches()); });
    auto ended = QObject::connect(&manager, &Plasma::RunnerManager::queryFinished, &loop, [&] {
      finished = true;
      loop.quit();
    });
    look(manager.searchContext()->matches());
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(changed);
    QObject::disconnect(ended);

    QList<Plasma::QueryMatch> matches = manager.searchContext()->matches();
    look(matches);
    std::stable_sort(matches.begin(), matches.end(),
                     [](const Plasma::QueryMatch& a, const Plasma::QueryMatch& b) {
                       return a.relevance() > b.relevance();
                     });
    QHash<QString, int> count;
    for (const Plasma::QueryMatch& match : matches) {
      ++count[RunnerOf(match)];
      out << OneLine(query) << '\t' << RunnerOf(match) << '\t' << OneLine(match.text()) << '\t'
          << OneLine(match.subtext()) << '\t' << QString::number(match.relevance(), 'g', 6)
          << '\n';
    }
    for (const QString& runner : watched) {
      const double ms = first.value(runner, -1);
      out << OneLine(query) << "\t(ms)\t" << QString::number(ms, 'f', ms < 0 ? 0 : 1) << '\t'
          << count.value(runner) << '\t' << runner << '\n';
    }
    out.flush();
    if (!finished) status = 3;
  }
  manager.matchSessionComplete();
  return status;
}
