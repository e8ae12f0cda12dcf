/*
 * Finds, reads and replaces one file through POSIX calls. ResolveTarget fills a SaveTarget, which
 * CheckWritable, CreateTemporary and ReplaceWithTemporary then rely on, so it must run first.
 * CreateTemporary hands its open descriptor and path to ReplaceWithTemporary, which writes,
 * flushes and renames; RewriteInPlace needs no temporary file. The temporary name ties two
 * functions together: CreateTemporary composes it and RemoveLeftovers parses the pid back out, so
 * its format must change in both.
 */
#include "settings/SettingsFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <system_error>

#include "io/Descriptors.h"

namespace settings {

namespace {

// A bare name such as "settings.qu" has an empty parent path, which open and opendir would refuse;
// "." names the same directory.
std::filesystem::path Directory(const std::filesystem::path& file) {
  return file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
}

constexpr std::string_view kTemporaryInfix = ".tmp-";

// ".settings.qu.tmp-"
std::string TemporaryPrefix(const std::filesystem::path& target) {
  std::string prefix(".");
  prefix += target.filename().string();
  prefix += kTemporaryInfix;
  return prefix;
}

// The pid in a temporary file's name, "<prefix><pid>-<clock>-<counter>"; 0 when the
// name is not one a save makes.
pid_t TemporaryOwner(std::string_view name, std::string_view prefix) {
  // With the prefix ".settings.qu.tmp-", the name ".settings.qu.tmp-812-5519-0" gives 812. A
  // missing part, a sign, trailing text or a number too large for 64 bits gives 0.
  if (!name.starts_with(prefix)) return 0;
  name.remove_prefix(prefix.size());
  std::uint64_t parts[3] = {};
  for (int i = 0; i < 3; ++i) {
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data(), end, parts[i]);
    if (error != std::errc() || stop == name.data()) return 0;
    name.remove_prefix(static_cast<std::size_t>(stop - name.data()));
    if (i < 2) {
      if (name.empty() || name.front() != '-') return 0;
      name.remove_prefix(1);
    }
  }
  // The upper bound keeps the cast from turning negative: kill takes zero and negative pids as
  // process groups, not as one process.
  if (!name.empty() || parts[0] == 0 || parts[0] > std::numeric_limits<pid_t>::max()) return 0;
  return static_cast<pid_t>(parts[0]);
}

// Gives the new file what the user set on the one it replaces. The owner goes first:
// changing it clears the set-id bits, which the mode then restores. A user who may not
// give the file away may still give it one of their groups.
void CopyOwnershipAndMode(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) != 0 &&
      ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
    // Neither is allowed: the file stays the saving user's, as any new file would.
  }
  ::fchmod(fd, old.st_mode & 07777);
}

}  // namespace

bool ReadRegularFile(const std::filesystem::path& file, std::size_t limit,
                     std::string& content) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
            static_cast<std::uintmax_t>(info.st_size) <= limit;
  if (ok) {
    // Bytes are appended, so text already in `content` stays in front and counts against `limit`.
    // After a failure `content` may hold part of the file.
    content.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[64 * 1024];
    // A file that grows past the limit while it is read counts as too long.
    while (content.size() <= limit) {
      // At exactly `limit` bytes the loop still reads once more: 0 means the file ends there,
      // anything more makes it too long.
      const ssize_t n = ::read(fd, chunk, sizeof chunk);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        ok = false;
        break;
      }
      content.append(chunk, static_cast<std::size_t>(n));
    }
    ok = ok && content.size() <= limit;
  }
  ::close(fd);
  return ok;
}

int ResolveTarget(const std::filesystem::path& file, SaveTarget& target) {
  constexpr int kMaxLinks = 40;  // as the system counts them before ELOOP
  target.path = file;
  // Forty links are followed and a forty-first gives ELOOP, which also ends a circle of links.
  for (int links = 0;; ++links) {
    if (::lstat(target.path.c_str(), &target.info) != 0) {
      if (errno != ENOENT) return errno;
      target.exists = false;  // no file yet, or a link to a file not yet made
      return 0;
    }
    if (!S_ISLNK(target.info.st_mode)) {
      target.exists = true;
      return 0;
    }
    if (links == kMaxLinks) return ELOOP;
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(target.path, error);
    if (error) return error.value();
    // The joined path is not normalized: "a/link" leading to "../b" becomes "a/../b", and the
    // system resolves the "..", correctly even when "a" is itself a link.
    target.path = next.is_absolute() ? next : Directory(target.path) / next;
  }
}

int CheckWritable(const SaveTarget& target) {
  if (::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) return errno;
  // Root passes the check above whatever the mode, so the bits are read here: 0444 is refused,
  // 0644 passes.
  if (::geteuid() == 0 && (target.info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
    return EACCES;
  return 0;
}

void RemoveLeftovers(const std::filesystem::path& target) {
  constexpr time_t kSettledSeconds = 60;
  const std::string prefix = TemporaryPrefix(target);
  const std::filesystem::path directory = Directory(target);
  DIR* listing = ::opendir(directory.c_str());
  if (!listing) return;
  const int dirFd = ::dirfd(listing);
  timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  while (const dirent* entry = ::readdir(listing)) {
    const pid_t owner = TemporaryOwner(entry->d_name, prefix);
    if (owner == 0) continue;
    // Signal 0 only probes. ESRCH alone proves the process gone; EPERM means it exists under
    // another user.
    if (owner != ::getpid() && (::kill(owner, 0) == 0 || errno != ESRCH)) continue;
    struct stat info {};
    // A modification time in the future gives a negative age, so that file stays too.
    if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(info.st_mode) || now.tv_sec - info.st_mtim.tv_sec < kSettledSeconds)
      continue;
    ::unlinkat(dirFd, entry->d_name, 0);
  }
  ::closedir(listing);
}

int CreateTemporary(const SaveTarget& target, TemporaryFile& temporary) {
  // Shared by every call in the process; being atomic, it gives concurrent saves different names
  // even when their clock readings match.
  static std::atomic<unsigned> counter{0};
  const mode_t mode = target.exists ? 0600 : 0666;
  const auto clock = std::chrono::steady_clock::now().time_since_epoch().count();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = TemporaryPrefix(target.path);
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(clock);
    name += '-';
    name += std::to_string(counter++);
    temporary.path = Directory(target.path) / name;
    // O_EXCL refuses any existing entry, a symbolic link included, so only a file made here is
    // ever opened. A taken name is retried with the next counter value.
    temporary.fd =
        ::open(temporary.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (temporary.fd >= 0) return 0;
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

int ReplaceWithTemporary(const SaveTarget& target, TemporaryFile& temporary,
                         std::string_view text) {
  // The error arrives by value, before unlink can overwrite errno.
  const auto fail = [&](int error) {
    ::unlink(temporary.path.c_str());
    return error;
  };
  const int fd = temporary.fd;
  // Ownership of the descriptor passes to this function, so the caller finds -1 and cannot close
  // it twice.
  temporary.fd = -1;
  if (target.exists) CopyOwnershipAndMode(fd, target.info);
  int error = io::WriteAll(fd, text);
  // Flushed before the rename: otherwise a crash could leave the new name on a file whose data
  // never reached the disk.
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (error != 0) {
    ::close(fd);
    return fail(error);
  }
  // Some file systems report a failed write only at close, so the old file is not replaced until
  // this succeeds.
  if (::close(fd) != 0) return fail(errno);
  if (std::rename(temporary.path.c_str(), target.path.c_str()) != 0) return fail(errno);
  // Makes the rename itself durable; the file is in place either way.
  const int directory =
      ::open(Directory(target.path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory >= 0) {
    ::fsync(directory);
    ::close(directory);
  }
  return 0;
}

int RewriteInPlace(const std::filesystem::path& target, std::string_view text) {
  // Without O_TRUNC the old bytes stay until they are overwritten. O_NOFOLLOW makes the open fail
  // if the name has become a symbolic link.
  const int fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat info {};
  int error = 0;
  if (::fstat(fd, &info) != 0)
    error = errno;
  else if (!S_ISREG(info.st_mode))
    error = EACCES;
  else if ((error = io::WriteAll(fd, text)) == 0 &&
           (::ftruncate(fd, static_cast<off_t>(text.size())) != 0 || ::fsync(fd) != 0))
    error = errno;
  // An earlier error is kept, as it is the cause worth reporting.
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace settings
