#pragma once
// Files and scratch directories for the tests. Plain C++, so that the logic tests use them
// as the window tests do.

#include <stdlib.h>  // mkdtemp

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

namespace testing_support {

// The whole content of a file, byte for byte; empty when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Makes `content` the whole file, byte for byte; false when it could not be written.
inline bool WriteFile(const std::filesystem::path& file, std::string_view content) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  return static_cast<bool>(out.flush());
}

// A fresh, empty directory of the test's own in the temporary directory, readable by its
// user alone, named after `prefix`. At the end of its scope it is removed with all it
// holds, even where a test took the rights to it away.
class TemporaryDirectory {
 public:
  explicit TemporaryDirectory(std::string_view prefix = "quantora-test") {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr)
      throw std::filesystem::filesystem_error("cannot make a temporary directory", pattern,
                                              std::error_code(errno, std::generic_category()));
    m_path = pattern;
  }
  ~TemporaryDirectory() {
    std::error_code ignored;
    GiveBackRights(m_path);
    std::filesystem::remove_all(m_path, ignored);
  }
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::filesystem::path& Path() const { return m_path; }

 private:
  // Every directory must be open to its owner to be emptied; links are not followed.
  static void GiveBackRights(const std::filesystem::path& directory) {
    std::error_code ignored;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(directory, ignored)))
      return;
    std::filesystem::permissions(directory, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    for (std::filesystem::directory_iterator it(directory, ignored), end; it != end;
         it.increment(ignored))
      GiveBackRights(it->path());
  }

  std::filesystem::path m_path;
};

// A TemporaryDirectory that is the current directory for its lifetime; the directory the
// test was in is current again afterwards.
class TemporaryCurrentDirectory {
 public:
  explicit TemporaryCurrentDirectory(std::string_view prefix = "quantora-test")
      : m_directory(prefix), m_previous(std::filesystem::current_path()) {
    std::filesystem::current_path(m_directory.Path());
  }
  ~TemporaryCurrentDirectory() {
    std::error_code ignored;
    std::filesystem::current_path(m_previous, ignored);
  }
  TemporaryCurrentDirectory(const TemporaryCurrentDirectory&) = delete;
  TemporaryCurrentDirectory& operator=(const TemporaryCurrentDirectory&) = delete;

  const std::filesystem::path& Path() const { return m_directory.Path(); }

 private:
  TemporaryDirectory m_directory;
  std::filesystem::path m_previous;
};

}  // namespace testing_support
