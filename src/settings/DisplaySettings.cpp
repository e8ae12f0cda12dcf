#include "settings/DisplaySettings.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <system_error>

namespace settings {

namespace {

// The four fields come first, so reading further is pointless; the cap still lets a
// pattern of a few megabytes in quotes load. A longer one counts as unterminated.
constexpr std::size_t kMaxSettingsBytes = 4 * 1024 * 1024;

void ApplyDefaults(DisplaySettings& settings) { settings = DisplaySettings{}; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The fields of a settings line are read one after the other from `pos` on. A field ends
// at a comma or a line end (CR, LF or CR LF), which is consumed with it.

void SkipBlanks(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
}

void SkipToFieldEnd(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && text[pos] != ',' && !IsLineEnd(text[pos])) ++pos;
}

// Consumes the comma or line end that ends a field; false at the end of the content or
// at any other character.
bool EndField(std::string_view text, std::size_t& pos) {
  if (pos >= text.size()) return false;
  const char c = text[pos];
  if (c == ',' || c == '\n') {
    ++pos;
    return true;
  }
  if (c == '\r') {
    ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
    return true;
  }
  return false;
}

// Field 1. Quoted, it runs to the next double quote, across line ends too, and what
// follows the closing quote up to the field's end is ignored. Unquoted, it runs to the
// field's end, trailing blanks dropped. False when the content ends first.
bool ReadTextField(std::string_view text, std::size_t& pos, std::string& out) {
  SkipBlanks(text, pos);
  if (pos >= text.size()) return false;
  if (text[pos] == '"') {
    const auto close = text.find('"', pos + 1);
    if (close == std::string_view::npos) return false;
    out.assign(text.substr(pos + 1, close - pos - 1));
    pos = close + 1;
    SkipToFieldEnd(text, pos);
    return EndField(text, pos);
  }
  const std::size_t start = pos;
  SkipToFieldEnd(text, pos);
  std::size_t end = pos;
  while (end > start && IsBlank(text[end - 1])) --end;
  out.assign(text.substr(start, end - start));
  return EndField(text, pos);
}

// Fields 2 to 4: plain decimal digits between optional blanks, as the program writes
// them; anything else (a sign, a point, an empty field) is refused. `mayEndContent`
// lets the content end right after the digits.
bool ReadWholeNumberField(std::string_view text, std::size_t& pos, bool mayEndContent,
                          int& out) {
  SkipBlanks(text, pos);
  const std::size_t start = pos;
  int value = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    if (value < 1'000'000) value = value * 10 + (text[pos] - '0');  // saturates
  }
  if (pos == start) return false;
  SkipBlanks(text, pos);
  if (pos >= text.size() ? !mayEndContent : !EndField(text, pos)) return false;
  out = value;
  return true;
}

bool ReadSettingsFile(const std::filesystem::path& file, std::string& content) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
            static_cast<std::uintmax_t>(info.st_size) <= kMaxSettingsBytes;
  if (ok) {
    content.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[64 * 1024];
    // A file that grows past the limit while it is read counts as too long.
    while (content.size() <= kMaxSettingsBytes) {
      const ssize_t n = ::read(fd, chunk, sizeof chunk);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        ok = false;
        break;
      }
      content.append(chunk, static_cast<std::size_t>(n));
    }
    ok = ok && content.size() <= kMaxSettingsBytes;
  }
  ::close(fd);
  return ok;
}

std::string ErrorText(int error) { return std::generic_category().message(error); }

// Writes all of `data` from the descriptor's offset on, going on after short writes and
// interrupted calls.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::filesystem::path Directory(const std::filesystem::path& file) {
  return file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
}

// Where a save writes: the entry `file` leads to through any symbolic links.
struct SaveTarget {
  std::filesystem::path path;
  bool exists = false;    // false: a new file is created at `path`
  struct stat info {};    // of the existing entry
};

// Follows `file` through symbolic links (a relative link is read from the link's own
// directory). Returns 0, or the errno that stops the save.
int ResolveTarget(const std::filesystem::path& file, SaveTarget& target) {
  constexpr int kMaxLinks = 40;  // as the system counts them before ELOOP
  target.path = file;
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
    target.path = next.is_absolute() ? next : Directory(target.path) / next;
  }
}

// Whether the user may change the existing file: the system's answer for the process's
// effective ids. Root may write any file, so for root a file with no write permission
// bit at all counts as made read-only on purpose, and is left alone as well.
int CheckWritable(const SaveTarget& target) {
  if (::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) return errno;
  if (::geteuid() == 0 && (target.info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
    return EACCES;
  return 0;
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
  if (!name.empty() || parts[0] == 0 || parts[0] > std::numeric_limits<pid_t>::max()) return 0;
  return static_cast<pid_t>(parts[0]);
}

// Removes the temporary files that saves killed part-way left beside the target: those
// whose process is gone (or whose pid is this process's own, which saves one file at a
// time and removes its own). A file modified in the last minute is left whatever its pid
// says, since the pid may name a process of another pid namespace sharing the directory,
// in the middle of its own save. Failures are of no consequence and pass silently.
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
    if (owner != ::getpid() && (::kill(owner, 0) == 0 || errno != ESRCH)) continue;
    struct stat info {};
    if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(info.st_mode) || now.tv_sec - info.st_mtim.tv_sec < kSettledSeconds)
      continue;
    ::unlinkat(dirFd, entry->d_name, 0);
  }
  ::closedir(listing);
}

// A new, empty file beside the target, with a name no other file has. Returns the
// descriptor, or -1 with errno set.
int CreateTemporary(const std::filesystem::path& target, mode_t mode,
                    std::filesystem::path& temporary) {
  static std::atomic<unsigned> counter{0};
  const auto clock = std::chrono::steady_clock::now().time_since_epoch().count();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = TemporaryPrefix(target);
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(clock);
    name += '-';
    name += std::to_string(counter++);
    temporary = Directory(target) / name;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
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

// Overwrites the existing file itself, for a directory that takes no new entry. This is
// not atomic, since there is nothing to rename into place: a crash or a full disk partway
// can leave part of the old content. The new line is written first and the file cut
// after it, so what survives a crash still begins with the new line, which is all a load
// reads.
int RewriteInPlace(const std::filesystem::path& target, std::string_view text) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat info {};
  int error = 0;
  if (::fstat(fd, &info) != 0)
    error = errno;
  else if (!S_ISREG(info.st_mode))
    error = EACCES;
  else if (!WriteAll(fd, text) || ::ftruncate(fd, static_cast<off_t>(text.size())) != 0 ||
           ::fsync(fd) != 0)
    error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

SaveResult Failed(SaveResult result, std::string error) {
  result.ok = false;
  result.error = std::move(error);
  return result;
}

}  // namespace

void BuildDisplayPattern(DisplaySettings& settings, bool scientificChecked,
                         bool trailingZeroesChecked) {
  // The scroll bar keeps DecimalPlaces within its range; a value beyond counts as the
  // nearest end rather than growing the pattern without bound.
  const int places = std::clamp(settings.DecimalPlaces, 0, kMaxDecimalPlaces);
  std::string pattern("0.0");
  const std::string placeMark(trailingZeroesChecked ? "0" : "#");
  if (places > 1) {
    for (int i = 1; i < places; ++i) pattern += placeMark;
  } else if (places == 0) {
    pattern.resize(1);  // "0"
  }
  if (scientificChecked) pattern += "E-";
  settings.PlaceMark = placeMark;
  settings.Pattern = std::move(pattern);
}

bool ParseSettingsText(std::string_view content, DisplaySettings& settings) {
  std::size_t pos = 0;
  std::string pattern;
  int decimalPlaces = 0;
  int scientificFlag = 0;
  int trailingZeroesFlag = 0;
  const bool ok = ReadTextField(content, pos, pattern) &&
                  ReadWholeNumberField(content, pos, false, decimalPlaces) &&
                  ReadWholeNumberField(content, pos, false, scientificFlag) &&
                  ReadWholeNumberField(content, pos, true, trailingZeroesFlag) &&
                  decimalPlaces <= kMaxDecimalPlaces && scientificFlag <= 1 && trailingZeroesFlag <= 1;
  if (!ok) {
    ApplyDefaults(settings);
    return false;
  }
  settings.Pattern = std::move(pattern);
  settings.DecimalPlaces = decimalPlaces;
  settings.ScientificFlag = scientificFlag;
  settings.TrailingZeroesFlag = trailingZeroesFlag;
  return true;
}

// Reads the whole of a settings file into `content`. The name is opened without
// blocking (a FIFO or a device put in the file's place must not hold up start-up) and
// the open descriptor, not the name, is checked: a swap between a check and the open
// changes nothing.
void LoadDisplaySettings(DisplaySettings& settings, const std::filesystem::path& file) {
  std::string content;
  if (!ReadSettingsFile(file, content)) {
    ApplyDefaults(settings);
    return;
  }
  ParseSettingsText(content, settings);
}

std::string SettingsFileText(const DisplaySettings& settings) {
  std::string text;
  text.reserve(settings.Pattern.size() + 16);
  text += '"';
  text += settings.Pattern;
  text += "\",";
  text += std::to_string(settings.DecimalPlaces);
  text += ',';
  text += std::to_string(settings.ScientificFlag);
  text += ',';
  text += std::to_string(settings.TrailingZeroesFlag);
  text += "\r\n";
  return text;
}

SaveResult SaveDisplaySettings(const DisplaySettings& settings,
                               const std::filesystem::path& file) {
  SaveResult result;
  std::error_code ignored;
  const std::filesystem::path absolute = std::filesystem::absolute(file, ignored);
  result.file = (absolute.empty() ? file : absolute).string();

  SaveTarget target;
  if (const int error = ResolveTarget(file, target)) return Failed(result, ErrorText(error));
  if (target.exists) {
    if (S_ISDIR(target.info.st_mode)) return Failed(result, ErrorText(EISDIR));
    // A FIFO, a device or a socket is not the user's settings file; through a link it
    // may be /dev/null, which a replace would destroy for the whole system.
    if (!S_ISREG(target.info.st_mode)) return Failed(result, "Not a regular file");
    if (const int error = CheckWritable(target)) return Failed(result, ErrorText(error));
  }
  RemoveLeftovers(target.path);

  const std::string text = SettingsFileText(settings);
  std::filesystem::path temporary;
  // Private until it has the old file's mode; a new file gets what the umask allows.
  const int fd = CreateTemporary(target.path, target.exists ? 0600 : 0666, temporary);
  if (fd < 0) {
    const int error = errno;
    if (target.exists && (error == EACCES || error == EPERM)) {
      if (const int inPlace = RewriteInPlace(target.path, text))
        return Failed(result, ErrorText(inPlace));
      return result;
    }
    return Failed(result, ErrorText(error));
  }

  const auto fail = [&](int error) {
    ::unlink(temporary.c_str());
    return Failed(result, ErrorText(error));
  };
  if (target.exists) CopyOwnershipAndMode(fd, target.info);
  if (!WriteAll(fd, text) || ::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    return fail(error);
  }
  if (::close(fd) != 0) return fail(errno);
  if (std::rename(temporary.c_str(), target.path.c_str()) != 0) return fail(errno);
  // Makes the rename itself durable; the file is in place either way.
  const int directory =
      ::open(Directory(target.path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory >= 0) {
    ::fsync(directory);
    ::close(directory);
  }
  return result;
}

std::string SaveFailureText(const SaveResult& result) {
  return "The settings could not be saved to " + result.file + ": " + result.error;
}

}  // namespace settings
