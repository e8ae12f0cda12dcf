// Quantora: converts physical quantities between units.

#include <QApplication>
#include <QFont>

#include "app/WindowRegistry.h"
#include "quantora/ProgramFacts.h"
#include "ui/AppIcon.h"
#include "ui/Deferred.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quantora"));
  QApplication::setOrganizationName(QStringLiteral("Quantora"));
  QApplication::setApplicationVersion(QString::fromLatin1(
      quantora::kVersion.data(), static_cast<qsizetype>(quantora::kVersion.size())));
  QApplication::setDesktopFileName(QString::fromLatin1(
      quantora::kApplicationId.data(), static_cast<qsizetype>(quantora::kApplicationId.size())));
  // The shell decides when the last window has gone (a window may close itself and open
  // the main menu within one click).
  QApplication::setQuitOnLastWindowClosed(false);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(8.25);
  QApplication::setFont(font);

  app::WindowRegistry registry({ui::SystemMessageBox(), ui::SystemClipboard(),
                                [] { QCoreApplication::exit(0); }});
  registry.Open(app::WindowId::StartScreen);
  // The start screen has no title bar to show an icon in: looking the icon up in the
  // desktop's theme waits until the screen is up.
  ui::RunAfterCurrentEvent(ui::ApplyProgramIcon);
  return application.exec();
}
