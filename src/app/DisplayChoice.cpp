/*
 * Decides which Qt platform the windows open on, or explains why none can be used. ChooseDisplay
 * reads variables through the environment callback and tests displays through the probes, both
 * bundled in Displays. A nonempty QT_QPA_PLATFORM goes to UsersChoice, which checks it against the
 * installed platforms and then for a reachable display, returning a default choice when it finds
 * no objection. Without that variable, X is tried before Wayland. SystemDisplayProbes builds the
 * probes that make real connections.
 */
#include "app/DisplayChoice.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace app {
namespace {

// An unset variable and an empty one both give "", so the callers treat them alike.
std::string Variable(const Environment& environment, const char* name) {
  const char* value = environment(name);
  return value != nullptr ? value : "";
}

// The socket libwayland-client connects to: WAYLAND_DISPLAY as a path when absolute,
// otherwise that name (by default "wayland-0") in XDG_RUNTIME_DIR. Empty when there is
// no such place.
std::string WaylandSocket(const Environment& environment) {
  // With WAYLAND_DISPLAY "wayland-1" and XDG_RUNTIME_DIR "/run/user/1000" the result is
  // "/run/user/1000/wayland-1".
  std::string name = Variable(environment, "WAYLAND_DISPLAY");
  if (name.empty()) name = "wayland-0";
  if (name.front() == '/') return name;
  const std::string runtime = Variable(environment, "XDG_RUNTIME_DIR");
  return runtime.empty() ? "" : runtime + "/" + name;
}

// Holds references only, so it must not outlive the arguments of ChooseDisplay. Nothing is cached:
// each question reads the environment, and where needed the probes, again.
struct Displays {
  const Environment& environment;
  const DisplayProbes& probes;

  std::string xDisplay() const { return Variable(environment, "DISPLAY"); }
  // The order matters: the probe is not asked about an empty name.
  bool xReachable() const { return !xDisplay().empty() && probes.xAnswers(xDisplay()); }

  // A compositor that started the program may hand it a connected socket instead.
  bool waylandHanded() const { return !Variable(environment, "WAYLAND_SOCKET").empty(); }
  bool waylandAnswers() const {
    if (waylandHanded()) return true;
    const std::string socket = WaylandSocket(environment);
    return !socket.empty() && probes.waylandAnswers(socket);
  }
  // An answering compositor is not enough, since Qt also needs its plugin to talk to it.
  bool waylandReachable() const { return waylandAnswers() && probes.waylandPluginInstalled(); }

  // Meant for use after xReachable() has failed; with DISPLAY set, the text takes that failure as
  // given.
  std::string xProblem() const {
    if (xDisplay().empty()) return "DISPLAY is not set";
    return "the X display '" + xDisplay() + "' cannot be opened";
  }
  // Expects waylandReachable() to have failed, so if a compositor does answer, the plugin must be
  // what is missing.
  std::string waylandProblem() const {
    const std::string socket = WaylandSocket(environment);
    if (waylandAnswers()) {
      // The socket path can be empty here when WAYLAND_SOCKET was handed over, and the name is
      // then left out.
      return "the Wayland display" + (socket.empty() ? "" : " '" + socket + "'") +
             " needs Qt's Wayland platform plugin (package qt6-wayland)";
    }
    if (socket.empty()) {
      const std::string name = Variable(environment, "WAYLAND_DISPLAY");
      return name.empty() ? "neither WAYLAND_DISPLAY nor XDG_RUNTIME_DIR is set"
                          : "XDG_RUNTIME_DIR, where the Wayland display '" + name +
                                "' would be, is not set";
    }
    return "no Wayland compositor answers at '" + socket + "'";
  }
};

bool IsX(std::string_view platform) { return platform == "xcb"; }
// The prefix test also accepts variants such as "wayland-egl".
bool IsWayland(std::string_view platform) { return platform.starts_with("wayland"); }

// The platform names of a QT_QPA_PLATFORM value: Qt tries "a;b" in order, and a name
// may carry arguments after a colon.
std::vector<std::string> PlatformNames(const std::string& value) {
  std::vector<std::string> names;
  std::size_t begin = 0;
  // begin may equal the size after a trailing ";", which yields one empty entry that is dropped.
  // "xcb:a;;wayland" gives "xcb" and "wayland".
  while (begin <= value.size()) {
    std::size_t end = value.find(';', begin);
    if (end == std::string::npos) end = value.size();
    const std::string entry = value.substr(begin, end - begin);
    const std::string name = entry.substr(0, entry.find(':'));
    if (!name.empty()) names.push_back(name);
    begin = end + 1;
  }
  return names;
}

// Ignores case. The casts are needed because std::tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Qt tries the names in order and aborts when none of its plugins has one of them; that
// is said here instead, with the names it has.
std::optional<DisplayChoice> NoInstalledPlatform(const DisplayProbes& probes,
                                                 const std::string& value) {
  // Without this probe nothing is known about the plugins, so no error is raised. A probe that
  // returns an empty list does lead to the error, with "none" as the list.
  if (!probes.installedPlatforms) return std::nullopt;
  std::vector<std::string> installed = probes.installedPlatforms();
  for (const std::string& name : PlatformNames(value))
    for (const std::string& platform : installed)
      if (SameName(name, platform)) return std::nullopt;
  // std::unique removes only neighbouring duplicates, hence the sort first.
  std::sort(installed.begin(), installed.end());
  installed.erase(std::unique(installed.begin(), installed.end()), installed.end());
  std::string list;
  for (const std::string& platform : installed) list += (list.empty() ? "" : ", ") + platform;
  if (list.empty()) list = "none";
  return DisplayChoice{.error = "QT_QPA_PLATFORM is '" + value +
                                "', which names no installed platform (installed: " + list +
                                "); set it to one of them, or unset it"};
}

DisplayChoice UsersChoice(const Displays& displays, const std::string& value) {
  if (std::optional<DisplayChoice> missing = NoInstalledPlatform(displays.probes, value))
    return *missing;
  std::vector<std::string> installed;
  if (displays.probes.installedPlatforms) installed = displays.probes.installedPlatforms();
  const auto isInstalled = [&](const std::string& name) {
    // An empty list here means the probe is absent, as a probe that found nothing has already
    // ended in the error above; every name then counts as installed.
    return installed.empty() || std::any_of(installed.begin(), installed.end(),
                                            [&](const std::string& p) { return SameName(name, p); });
  };
  bool anyX = false;
  bool anyWayland = false;
  for (const std::string& name : PlatformNames(value)) {
    if (!isInstalled(name)) continue;  // Qt passes over it to the next
    if (IsX(name)) {
      if (displays.xReachable()) return {};
      // Not yet a failure: a later name in the list may still be reachable, so the flag only
      // records what to report if none is.
      anyX = true;
    } else if (IsWayland(name)) {
      if (displays.waylandReachable()) return {};
      anyWayland = true;
    } else {
      return {};  // offscreen, a framebuffer, VNC...: nothing to reach beforehand
    }
  }
  // Reached with both flags false when the value holds no names, such as ";", and there is no
  // probe for installed platforms.
  if (!anyX && !anyWayland) return {};
  std::string problem;
  if (anyX) problem = displays.xProblem();
  if (anyWayland) problem += (problem.empty() ? "" : ", and ") + displays.waylandProblem();
  // With only Wayland asked for, an answering compositor means the plugin is missing, so the
  // advice is to install it.
  const std::string hint = anyX && anyWayland          ? "set DISPLAY or WAYLAND_DISPLAY"
                           : anyX                      ? "set DISPLAY to a running X server"
                           : displays.waylandAnswers() ? "install qt6-wayland"
                                        : "set WAYLAND_DISPLAY to a running compositor";
  return {.error = "QT_QPA_PLATFORM is '" + value + "', but " + problem + "; " + hint +
                   ", or unset QT_QPA_PLATFORM"};
}

}  // namespace

DisplayChoice ChooseDisplay(const Environment& environment, const DisplayProbes& probes) {
  const Displays displays{environment, probes};
  if (const std::string user = Variable(environment, "QT_QPA_PLATFORM"); !user.empty()) {
    return UsersChoice(displays, user);
  }
  if (displays.xReachable()) return {.platform = "xcb"};
  if (displays.waylandReachable()) return {.platform = "wayland"};
  const std::string hint = displays.waylandAnswers()
                               ? "install qt6-wayland, or set DISPLAY to a running X server"
                               : "set DISPLAY to a running X server, or WAYLAND_DISPLAY to a "
                                 "running Wayland compositor";
  return {.error = "no display to open the windows on: " + displays.xProblem() + ", and " +
                   displays.waylandProblem() + "; " + hint};
}

std::string PlatformOfPluginFile(const std::string& fileName) {
  constexpr std::string_view kPrefix = "libq";
  constexpr std::string_view kSuffix = ".so";
  // The size test also rejects "libq.so", which would leave an empty name. "libqxcb.so" has 10
  // characters, 7 of them prefix and suffix, leaving "xcb".
  if (fileName.size() <= kPrefix.size() + kSuffix.size() || !fileName.starts_with(kPrefix) ||
      !fileName.ends_with(kSuffix))
    return {};
  std::string name = fileName.substr(kPrefix.size(), fileName.size() - kPrefix.size() - kSuffix.size());
  // This plugin's file name differs from the platform name users give, so it is translated to let
  // "wayland" match.
  if (name == "wayland-generic") return "wayland";
  return name;
}

DisplayProbes SystemDisplayProbes(std::function<bool()> waylandPluginInstalled,
                                  std::function<std::vector<std::string>()> installedPlatforms) {
  DisplayProbes probes;
  probes.xAnswers = [](const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    // xcb_connect returns a connection object even on failure, so the error state has to be asked
    // for.
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);  // frees the connection, failed or not
    return answers;
  };
  probes.waylandAnswers = [](const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs room for its terminating zero, which the copy below includes; a path exactly
    // as long as sun_path is therefore refused.
    if (path.size() >= sizeof address.sun_path) return false;  // as libwayland refuses it
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // Connecting shows only that something listens at the path; no Wayland messages are exchanged.
    const bool answers =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return answers;
  };
  probes.waylandPluginInstalled = std::move(waylandPluginInstalled);
  probes.installedPlatforms = std::move(installedPlatforms);
  return probes;
}

}  // namespace app
