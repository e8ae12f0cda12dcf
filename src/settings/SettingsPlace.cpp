#include "settings/SettingsPlace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "text/TerminalText.h"

namespace settings {
namespace {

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
