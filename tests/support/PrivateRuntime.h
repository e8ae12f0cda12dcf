#pragma once
// A runtime directory for a test program run outside any login session (in a container,
// or by CI as root), where Qt would warn at every start that XDG_RUNTIME_DIR is not set:
// a private one, made as a session makes it (mode 0700, the user's own) for the run and
// removed after it. Where the session has one, it is used as it is.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace testing_support {

class PrivateRuntimeDirectory {
 public:
  PrivateRuntimeDirectory() {
    if (std::getenv("XDG_RUNTIME_DIR") != nullptr) return;
    std::error_code error;
    std::string path =
        (std::filesystem::temp_directory_path(error) / "quantora-runtime-XXXXXX").string();
    if (error || ::mkdtemp(path.data()) == nullptr) return;  // mkdtemp makes it 0700
    m_path = path;
    ::setenv("XDG_RUNTIME_DIR", m_path.c_str(), 1);
  }
  ~PrivateRuntimeDirectory() {
    if (m_path.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  PrivateRuntimeDirectory(const PrivateRuntimeDirectory&) = delete;
  PrivateRuntimeDirectory& operator=(const PrivateRuntimeDirectory&) = delete;

 private:
  std::string m_path;
};

}  // namespace testing_support
