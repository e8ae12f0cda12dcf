// The floor of the desktop-search service (SearchFloorService.h), on its own bus name.

#include <QCoreApplication>
#include <QDBusConnection>

#include "SearchFloorService.h"
#include "floorgnomeadaptor.h"
#include "floorkrunneradaptor.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  search::RegisterDBusTypes();
  QDBusConnection bus = QDBusConnection::sessionBus();
  bench::FloorService service;
  // The adaptors have the service as parent, which deletes them.
  new SearchProvider2Adaptor(&service);
  new Krunner1Adaptor(&service);
  // The object goes up before the name, so that a caller who finds the name finds the object; if
  // either fails, the program ends with 1.
  if (!bus.registerObject(QStringLiteral("/org/quantora/Floor/SearchProvider"), &service) ||
      !bus.registerService(QStringLiteral("org.quantora.Floor.SearchProvider")))
    return 1;
  return application.exec();
}
