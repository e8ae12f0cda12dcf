#pragma once
// The POSIX calls behind loading and saving the settings file, for SettingsFile.cpp.
// Each returns 0 or the errno that stopped it, unless it says otherwise.

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace settings {

// Reads the whole of `file` into `content`; false when it cannot be opened or read, is
// not a regular file, or is longer than `limit` bytes. The name is opened without
// blocking (a FIFO or a device put in the file's place must not hold up start-up) and
// the open descriptor, not the name, is checked: a swap between a check and the open
// changes nothing.
bool ReadRegularFile(const std::filesystem::path& file, std::size_t limit,
                     std::string& content);

// Where a save writes: the entry a name leads to through any symbolic links.
struct SaveTarget {
  std::filesystem::path path;
  bool exists = false;    // false: a new file is created at `path`
  struct stat info {};    // of the existing entry
};

// Follows `file` through symbolic links (a relative link is read from the link's own
// directory).
int ResolveTarget(const std::filesystem::path& file, SaveTarget& target);

// Whether the user may change the existing file: the system's answer for the process's
// effective ids. Root may write any file, so for root a file with no write permission
// bit at all counts as made read-only on purpose, and is left alone as well.
int CheckWritable(const SaveTarget& target);

// Removes the temporary files that saves killed part-way left beside the target: those
// whose process is gone (or whose pid is this process's own, which saves one file at a
// time and removes its own). A file modified in the last minute is left whatever its pid
// says, since the pid may name a process of another pid namespace sharing the directory,
// in the middle of its own save. Failures are of no consequence and pass silently.
void RemoveLeftovers(const std::filesystem::path& target);

// A new, empty file beside the target, with a name no other file has; private until it
// has the old file's mode, while a new file gets what the umask allows.
struct TemporaryFile {
  int fd = -1;
  std::filesystem::path path;
};
int CreateTemporary(const SaveTarget& target, TemporaryFile& temporary);

// Writes `text` into the temporary file, gives it what the user set on the file it
// replaces, flushes it to the disk and renames it over the target, so that the target
// holds either its old content or `text`. Closes the file, and removes it when a step
// fails.
int ReplaceWithTemporary(const SaveTarget& target, TemporaryFile& temporary,
                         std::string_view text);

// Overwrites the existing file itself, for a directory that takes no new entry. This is
// not atomic, since there is nothing to rename into place: a crash or a full disk partway
// can leave part of the old content. The new line is written first and the file cut
// after it, so what survives a crash still begins with the new line, which is all a load
// reads.
int RewriteInPlace(const std::filesystem::path& target, std::string_view text);

}  // namespace settings
