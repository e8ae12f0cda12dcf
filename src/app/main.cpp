// Quantora: converts physical quantities between units.
//
// Before Qt is started: the command line is read (so --help and --version need no
// display), the program changes into the directory that keeps its settings file, and
// the display is chosen and found to answer.

#include <QApplication>
#include <QLibraryInfo>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DisplayChoice.h"
#include "app/WindowRegistry.h"
#include "quantora/ProgramFacts.h"
#include "settings/SettingsPlace.h"
#include "ui/AppIcon.h"
#include "ui/Fonts.h"

namespace {

void PrintError(const std::string& line) { std::fprintf(stderr, "quantora: %s\n", line.c_str()); }

// Whether Qt would find its Wayland platform plugin, without loading it: in Qt's own
// plugin directory or in one that QT_PLUGIN_PATH adds.
bool WaylandPluginInstalled() {
  std::vector<std::filesystem::path> directories;
  directories.emplace_back(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString());
  if (const char* extra = std::getenv("QT_PLUGIN_PATH")) {
    const std::string paths = extra;
    std::size_t begin = 0;
    while (begin <= paths.size()) {
      std::size_t end = paths.find(':', begin);
      if (end == std::string::npos) end = paths.size();
      if (end > begin) directories.emplace_back(paths.substr(begin, end - begin));
      begin = end + 1;
    }
  }
  std::error_code ignored;
  for (const auto& directory : directories) {
    if (std::filesystem::exists(directory / "platforms" / "libqwayland-generic.so", ignored)) {
      return true;
    }
  }
  return false;
}

// Returns false when the program cannot go on: the directory the user named is unusable.
bool EnterSettingsPlace(const app::CommandLine& line) {
  using Place = app::CommandLine::SettingsPlace;
  switch (line.place) {
    case Place::CurrentDirectory:
      return true;
    case Place::Directory:
      if (std::string failed = settings::EnterSettingsDirectory(line.directory, false);
          !failed.empty()) {
        PrintError(failed);
        return false;
      }
      return true;
    case Place::UserConfig: {
      // Started from a menu, nobody reads this; the windows still open, and Save
      // Settings says so when the current directory cannot take the file either.
      const std::string directory = settings::UserConfigDirectory(settings::ProcessEnvironment());
      std::string failed = directory.empty() ? "no home directory to keep the settings in"
                                             : settings::EnterSettingsDirectory(directory, true);
      if (!failed.empty()) PrintError(failed + "; the settings stay in the current directory");
      return true;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const app::CommandLine line = app::ParseCommandLine(argc, argv);
  switch (line.action) {
    case app::CommandLine::Action::ShowHelp:
      std::fputs(app::HelpText().c_str(), stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    case app::CommandLine::Action::ShowVersion:
      std::fputs(app::VersionText().c_str(), stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    case app::CommandLine::Action::Fail:
      PrintError(line.error);
      std::fputs(app::UsageText().c_str(), stderr);
      std::fputs("Try 'quantora --help' for more information.\n", stderr);
      return 2;
    case app::CommandLine::Action::Run:
      break;
  }
  if (!EnterSettingsPlace(line)) return 1;

  const app::DisplayChoice display = app::ChooseDisplay(
      settings::ProcessEnvironment(), app::SystemDisplayProbes(WaylandPluginInstalled));
  if (!display.error.empty()) {
    PrintError(display.error);
    return 1;
  }
  // Qt reads its own options from these; the user's arguments are the program's alone.
  std::string platformOption = "-platform";
  std::string platform = display.platform;
  std::vector<char*> qtArguments{argv[0]};
  if (!platform.empty()) {
    qtArguments.push_back(platformOption.data());
    qtArguments.push_back(platform.data());
  }
  qtArguments.push_back(nullptr);
  int qtArgumentCount = static_cast<int>(qtArguments.size()) - 1;

  QApplication application(qtArgumentCount, qtArguments.data());
  QApplication::setApplicationName(QStringLiteral("Quantora"));
  QApplication::setOrganizationName(QStringLiteral("Quantora"));
  QApplication::setApplicationVersion(QString::fromLatin1(
      quantora::kVersion.data(), static_cast<qsizetype>(quantora::kVersion.size())));
  QApplication::setDesktopFileName(QString::fromLatin1(
      quantora::kApplicationId.data(), static_cast<qsizetype>(quantora::kApplicationId.size())));
  // The shell decides when the last window has gone (a window may close itself and open
  // the main menu within one click).
  QApplication::setQuitOnLastWindowClosed(false);
  ui::ApplyApplicationFont();
  ui::ApplyProgramIcon();

  app::WindowRegistry registry({ui::SystemMessageBox(), ui::SystemClipboard(),
                                [] { QCoreApplication::exit(0); }});
  registry.Open(app::WindowId::StartScreen);
  return application.exec();
}
