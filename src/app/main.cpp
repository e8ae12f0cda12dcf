// Quantora: converts physical quantities between units.
//
// Before Qt is started: the command line is read (so --help and --version need no
// display), the program changes into the directory that keeps its settings file, and
// the display is chosen and found to answer.

#include <QApplication>
#include <QLibraryInfo>

#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Conversion.h"
#include "app/DisplayChoice.h"
#include "app/ProgramBus.h"
#include "app/ScaleVariables.h"
#include "app/WindowRegistry.h"
#include "quantora/ProgramFacts.h"
#include "settings/SettingsPlace.h"
#include "text/TerminalText.h"
#include "ui/AppIcon.h"
#include "ui/Fonts.h"

namespace {

void PrintError(const std::string& line) { std::fprintf(stderr, "quantora: %s\n", line.c_str()); }

// The directories Qt looks in for its platform plugins: its own, QT_PLUGIN_PATH's (each
// with a "platforms" directory) and QT_QPA_PLATFORM_PLUGIN_PATH.
std::vector<std::filesystem::path> PlatformPluginDirectories() {
  std::vector<std::filesystem::path> directories;
  directories.emplace_back(
      std::filesystem::path(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()) /
      "platforms");
  const auto add = [&directories](const char* variable, const char* below) {
    const char* value = std::getenv(variable);
    if (value == nullptr) return;
    const std::string paths = value;
    std::size_t begin = 0;
    while (begin <= paths.size()) {
      std::size_t end = paths.find(':', begin);
      if (end == std::string::npos) end = paths.size();
      if (end > begin) directories.push_back(std::filesystem::path(paths.substr(begin, end - begin)) / below);
      begin = end + 1;
    }
  };
  add("QT_PLUGIN_PATH", "platforms");
  add("QT_QPA_PLATFORM_PLUGIN_PATH", "");
  return directories;
}

// The platforms Qt could start on, found by the names of their plugin files, none of
// which is loaded.
std::vector<std::string> InstalledPlatforms() {
  std::vector<std::string> platforms;
  std::error_code ignored;
  for (const auto& directory : PlatformPluginDirectories()) {
    for (std::filesystem::directory_iterator file(directory, ignored), end; !ignored && file != end;
         file.increment(ignored)) {
      const std::string platform = app::PlatformOfPluginFile(file->path().filename().string());
      if (!platform.empty()) platforms.push_back(platform);
    }
    ignored.clear();
  }
  return platforms;
}

// Whether Qt would find its Wayland platform plugin, without loading it.
bool WaylandPluginInstalled() {
  for (const std::string& platform : InstalledPlatforms())
    if (platform == "wayland") return true;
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
  app::CommandLine line = app::ParseCommandLine(argc, argv);
  std::optional<app::Conversion> conversion;
  if (line.action == app::CommandLine::Action::Run && line.convert) {
    conversion = app::ReadConversion(*line.convert);
    if (!conversion) {
      line.action = app::CommandLine::Action::Fail;
      line.error = "not a conversion: " + text::Quote(*line.convert, 80, '\'') +
                   " (quantora-convert tells why)";
    }
  }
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

  // Qt would abort at a scale of zero and exhaust the memory at a dpi of thousands.
  for (const app::IgnoredVariable& ignored :
       app::HarmfulScaleVariables(settings::ProcessEnvironment())) {
    PrintError(ignored.line);
    unsetenv(ignored.name.c_str());
  }
  const app::DisplayChoice display =
      app::ChooseDisplay(settings::ProcessEnvironment(),
                         app::SystemDisplayProbes(WaylandPluginInstalled, InstalledPlatforms));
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
  const QString name = QString::fromLatin1(quantora::kName.data(),
                                           static_cast<qsizetype>(quantora::kName.size()));
  QApplication::setApplicationName(name);
  QApplication::setOrganizationName(name);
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
  if (conversion)
    registry.OpenConversion(*conversion);
  else
    registry.Open(app::WindowId::StartScreen);
  // A desktop search asks the running program to show a conversion.
  app::ProgramBus bus({.bringForward = [&registry] { registry.BringForward(); },
                       .convert = [&registry](std::string_view phrase) {
                         if (const auto asked = app::ReadConversion(phrase))
                           registry.OpenConversion(*asked);
                       }});
  return application.exec();
}
