/*
 * Builds the settings directory path purely from text: the lookup passed in supplies the
 * variables, and the password database is asked only when neither gives an absolute path. The
 * directory is neither created nor checked for existence.
 */
#include "settings/SettingsDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace settings {
namespace {

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

// "/home/ann/" as "/home/ann", and "/" as "" so that appending "/x" gives "/x".
std::string WithoutTrailingSlashes(std::string path) {
  while (!path.empty() && path.back() == '/') path.pop_back();
  return path;
}

std::string PasswordDatabaseHome() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // ERANGE means the entry did not fit, so the buffer doubles and the call repeats, from 16384 up
  // to 1048576 bytes at most.
  while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
         buffer.size() < (1u << 20)) {
    buffer.resize(buffer.size() * 2);
  }
  // pw_dir points into buffer, so it is copied into the result before buffer goes.
  return found != nullptr && IsAbsolute(found->pw_dir) ? found->pw_dir : "";
}

}  // namespace

Environment ProcessEnvironment() {
  return [](const char* name) { return std::getenv(name); };
}

std::string UserConfigDirectory(const Environment& environment) {
  // A relative XDG_CONFIG_HOME is invalid and to be ignored, as the desktops' rule says.
  const char* config = environment("XDG_CONFIG_HOME");
  std::string base;
  if (IsAbsolute(config)) {
    base = config;
  } else {
    const char* home = environment("HOME");
    base = IsAbsolute(home) ? home : PasswordDatabaseHome();
    // Tested before slashes are stripped: a home of "/" also becomes empty there, yet validly
    // gives "/.config".
    if (base.empty()) return {};
    base = WithoutTrailingSlashes(base) + "/.config";
  }
  return WithoutTrailingSlashes(base) + "/quantora";
}

}  // namespace settings
