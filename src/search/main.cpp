// quantora-search: Quantora's conversions in the desktop's own search. Started by the
// session bus when GNOME Shell or KRunner first asks, it reads the settings file once,
// builds the unit directory once, takes its bus name and answers until it has been idle
// for a while.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>

#include <cstdio>
#include <filesystem>
#include <string>

#include "gnomeadaptor.h"
#include "krunneradaptor.h"
#include "quantora/ProgramFacts.h"
#include "search/DBusTypes.h"
#include "search/DesktopSearch.h"
#include "search/ProgramLauncher.h"
#include "search/SearchService.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsPlace.h"

namespace {

// Longer than a pause in typing, short enough that nothing lingers after a search.
constexpr int kIdleMilliseconds = 10000;

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void Fail(const char* what) { std::fprintf(stderr, "quantora-search: %s\n", what); }

// The settings the program saves when the applications menu starts it, as
// quantora-convert reads them; no home, no file or a broken one gives the defaults.
std::string DisplayPattern() {
  settings::DisplaySettings displaySettings;
  const std::string directory = settings::UserConfigDirectory(settings::ProcessEnvironment());
  if (!directory.empty())
    settings::LoadDisplaySettings(displaySettings,
                                  std::filesystem::path(directory) / settings::kSettingsFileName);
  return displaySettings.Pattern;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("quantora-search"));
  search::RegisterDBusTypes();

  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    Fail("no session bus to serve on");
    return 1;
  }
  const search::DesktopSearch desktopSearch(DisplayPattern());
  // The program is installed beside this service as the build laid them out.
  search::ProgramLauncher launcher(
      bus, QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QStringLiteral(QUANTORA_SEARCH_PROGRAM)));
  search::SearchService service(desktopSearch, launcher, kIdleMilliseconds);
  new SearchProvider2Adaptor(&service);
  new Krunner1Adaptor(&service);
  if (!bus.registerObject(Q(quantora::kSearchObjectPath), &service)) {
    Fail("cannot register the search object");
    return 1;
  }
  // Calls that came with the activation wait in the bus until the name is ours.
  if (!bus.registerService(Q(quantora::kSearchBusName))) {
    Fail("the search service's bus name is taken: another one runs");
    return 1;
  }
  return application.exec();
}
