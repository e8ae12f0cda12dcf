#pragma once
// Which of Qt's platforms the windows open on, chosen before Qt starts, so that a
// missing display is one clear line and exit status 1 rather than Qt's abort.
//
// The windows are placed where they belong, which Wayland does not let a program do; so
// the X display comes first (under a Wayland session that is XWayland) and Qt's Wayland
// platform is used only when no X display answers. A QT_QPA_PLATFORM the user has set
// always wins: it is only checked that a display it names can be reached.
// Plain C++ and POSIX: no Qt.

#include <functional>
#include <string>
#include <vector>

#include "settings/SettingsPlace.h"

namespace app {

// The display is found from the environment through the lookup the settings' place uses.
using settings::Environment;

struct DisplayProbes {
  std::function<bool(const std::string& display)> xAnswers;        // a DISPLAY value
  std::function<bool(const std::string& socket)> waylandAnswers;   // a socket's path
  std::function<bool()> waylandPluginInstalled;
  // The names of Qt's installed platform plugins ("xcb", "offscreen", "wayland", ...);
  // left empty, every name counts as installed.
  std::function<std::vector<std::string>()> installedPlatforms;
};

struct DisplayChoice {
  std::string platform;  // for Qt's -platform; empty: Qt's own choice (QT_QPA_PLATFORM)
  std::string error;     // set when no display can be reached: one line, what to set
};

DisplayChoice ChooseDisplay(const Environment& environment, const DisplayProbes& probes);

// Probes that connect to the X server and the Wayland compositor and hang up at once.
DisplayProbes SystemDisplayProbes(std::function<bool()> waylandPluginInstalled,
                                  std::function<std::vector<std::string>()> installedPlatforms = {});

// The platform a plugin file provides, by the name Qt gives its files: "libqxcb.so" is
// "xcb", "libqwayland-generic.so" is "wayland"; empty for a file that is no platform plugin.
std::string PlatformOfPluginFile(const std::string& fileName);

}  // namespace app
