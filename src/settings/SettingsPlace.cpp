#include "settings/SettingsPlace.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "text/TerminalText.h"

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
  while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
         buffer.size() < (1u << 20)) {
    buffer.resize(buffer.size() * 2);
  }
  return found != nullptr && IsAbsolute(found->pw_dir) ? found->pw_dir : "";
}

std::string Failure(const std::string& what, const std::string& directory, int error) {
  return what + " " + text::Quote(directory, PATH_MAX, '\'') + ": " + std::strerror(error);
}

// Creates the missing directories of `directory`, parents first, each with mode 0700.
std::string CreateDirectories(const std::string& directory) {
  for (std::size_t end = 1; end <= directory.size(); ++end) {
    if (end != directory.size() && directory[end] != '/') continue;
    const std::string prefix = directory.substr(0, end);
    if (prefix.empty() || prefix.back() == '/') continue;
    if (mkdir(prefix.c_str(), 0700) == 0) {
      // mkdir's mode passes through the umask; a user's odd umask must not leave the
      // directory open to others, nor closed to its owner.
      if (chmod(prefix.c_str(), 0700) != 0) return Failure("cannot set the mode of", prefix, errno);
    } else if (errno != EEXIST) {
      return Failure("cannot create", prefix, errno);
    }
  }
  return {};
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
    if (base.empty()) return {};
    base = WithoutTrailingSlashes(base) + "/.config";
  }
  return WithoutTrailingSlashes(base) + "/quantora";
}

std::string EnterSettingsDirectory(const std::string& directory, bool create) {
  if (directory.empty()) return "no directory for the settings";
  if (create) {
    struct stat status {};
    if (stat(directory.c_str(), &status) != 0) {
      if (std::string failed = CreateDirectories(directory); !failed.empty()) return failed;
    }
  }
  if (chdir(directory.c_str()) != 0) {
    return Failure("cannot keep the settings in", directory, errno);
  }
  return {};
}

}  // namespace settings
