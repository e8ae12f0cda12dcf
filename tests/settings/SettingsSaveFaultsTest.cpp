// Save Settings against the faults a real disk has: the name taken by a directory, a
// directory the user may not write, a read-only file system, a full disk, a rename that the
// system refuses. Whatever fails, the file already there stays byte for byte, no temporary
// file is left beside it, the save says which file it could not write and why, and the
// choice the user made stays in force in memory while the file keeps the old one.
//
// Then the files users arrange: a symbolic link to a file elsewhere, a private or
// read-only file, a read-only directory, the leftovers of a save that was killed. A save
// writes the file the user means, keeps what they set on it, or says it could not.
//
// Each case runs in a child process of its own, because arranging the fault means
// changing who the process is (a user without rights) or what it sees (a tiny or
// read-only file system in a private mount namespace). The child checks everything and
// sends its findings back through a pipe; the parent turns them into test results.

#include <fcntl.h>
#include <grp.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settings/DisplaySettings.h"
#include "settings/SettingsFile.h"
#include "support/Files.h"

namespace settings {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::WriteFile;

constexpr uid_t kNobody = 65534;
constexpr const char* kPrevious = "\"0.00\",2,0,1\r\n";
const DisplaySettings kPreviousRecord{"0.00", 2, false, true};  // what kPrevious loads as

// What the user chose in the Settings window before pressing Save Settings.
DisplaySettings Chosen() {
  DisplaySettings s;
  s.DecimalPlaces = 3;
  s.ScientificFlag = true;
  s.TrailingZeroesFlag = false;
  BuildDisplayPattern(s, true, false);  // "0.0##E-"
  return s;
}

// Every entry under a directory with its content, to compare before and after.
using Snapshot = std::map<std::string, std::string>;

Snapshot Take(const fs::path& dir) {
  Snapshot snapshot;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(dir, error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    const std::string name = it->path().lexically_relative(dir).string();
    const fs::file_status status = it->symlink_status(error);
    if (fs::is_symlink(status))
      snapshot[name] = "<link to " + fs::read_symlink(it->path(), error).string() + ">";
    else if (fs::is_directory(status))
      snapshot[name] = "<directory>";
    else if (fs::is_regular_file(status))
      snapshot[name] = ReadFile(it->path());
    else
      snapshot[name] = "<neither file nor directory>";  // opening a FIFO would block
  }
  if (error) snapshot["<unreadable>"] = error.message();
  return snapshot;
}

std::string Describe(const Snapshot& snapshot) {
  std::string text;
  for (const auto& [name, content] : snapshot) {
    text += "\n    " + name + " (" + std::to_string(content.size()) + " bytes)";
  }
  return text.empty() ? "\n    (nothing)" : text;
}

// The findings of one child: failed checks, or the reason the fault could not be
// arranged on this system.
class Verdict {
 public:
  void Check(bool ok, const std::string& what) {
    if (!ok) m_failures += what + "\n";
  }
  bool Skip(const std::string& why) {
    m_skipped = why;
    return false;
  }
  std::string Encode() const { return m_skipped.empty() ? m_failures : "SKIP " + m_skipped; }

 private:
  std::string m_failures;
  std::string m_skipped;
};

std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Runs `body` in a child process and reports what it found.
void RunInChild(const std::function<void(Verdict&)>& body) {
  int channel[2];
  ASSERT_EQ(0, ::pipe(channel));
  const pid_t child = ::fork();
  ASSERT_NE(-1, child);
  if (child == 0) {
    ::close(channel[0]);
    Verdict verdict;
    body(verdict);
    const std::string text = verdict.Encode();
    for (std::size_t sent = 0; sent < text.size();) {
      const ssize_t n = ::write(channel[1], text.data() + sent, text.size() - sent);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    ::_exit(0);  // no exit handlers: they belong to the parent
  }
  ::close(channel[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  ::close(channel[0]);
  int status = 0;
  ASSERT_EQ(child, ::waitpid(child, &status, 0));
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the child died (status " << status << ")\n" << text;
  if (text.rfind("SKIP ", 0) == 0) GTEST_SKIP() << text.substr(5);
  EXPECT_EQ("", text);
}

// Becomes an ordinary user with no rights but its own.
bool BecomeNobody(Verdict& verdict) {
  if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
    return verdict.Skip(Errno("cannot become an ordinary user"));
  return true;
}

// Makes the current directory and `files` an ordinary user's and becomes that user; an
// ordinary user already is one.
bool HandToAnOrdinaryUser(Verdict& verdict, std::initializer_list<const char*> files) {
  if (::geteuid() != 0) return true;
  bool given = ::chown(".", kNobody, kNobody) == 0;
  for (const char* file : files) given = given && ::lchown(file, kNobody, kNobody) == 0;
  if (!given) return verdict.Skip(Errno("cannot give the files to an ordinary user"));
  return BecomeNobody(verdict);
}

// Gives this process mounts of its own: directly as root, otherwise inside a new user
// namespace in which the caller is root. Nothing mounted here is seen outside.
bool EnterPrivateMounts(Verdict& verdict) {
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (uid == 0) {
    if (::unshare(CLONE_NEWNS) != 0) return verdict.Skip(Errno("no mount namespace"));
  } else {
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
      return verdict.Skip(Errno("no user namespace for a user without rights"));
    const bool mapped = WriteFile("/proc/self/setgroups", "deny") &&
                        WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
                        WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    if (!mapped) return verdict.Skip("cannot map the user into its namespace");
  }
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return verdict.Skip(Errno("cannot make the mounts private"));
  return true;
}

bool MountTmpfs(Verdict& verdict, const fs::path& at, const char* options) {
  if (::mount("quantora-faults", at.c_str(), "tmpfs", 0, options) != 0)
    return verdict.Skip(Errno("cannot mount a tmpfs"));
  return true;
}

// Fills the file system of `dir` until a write fails for lack of space.
bool FillUp(Verdict& verdict, const fs::path& dir) {
  const int fd = ::open((dir / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return verdict.Skip(Errno("cannot create the filler"));
  const std::string block(4096, 'x');
  bool full = false;
  for (int i = 0; i < 10000 && !full; ++i) {
    const ssize_t n = ::write(fd, block.data(), block.size());
    full = n < static_cast<ssize_t>(block.size()) && (n >= 0 || errno == ENOSPC);
  }
  for (int i = 0; i < 4096 && full; ++i) {  // the last partial page too
    if (::write(fd, "x", 1) != 1) break;
  }
  ::close(fd);
  if (!full) return verdict.Skip("the file system did not fill up");
  return true;
}

// Installs a seccomp filter for this process's system calls, which stays until the
// process ends: `rules` after a check that the call is this architecture's.
bool InstallFilter(Verdict& verdict, std::initializer_list<sock_filter> rules) {
#if defined(__x86_64__) || defined(__aarch64__)
#if defined(__x86_64__)
  constexpr std::uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#else
  constexpr std::uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#endif
  std::vector<sock_filter> filter = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  filter.insert(filter.end(), rules);
  const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
    return verdict.Skip(Errno("cannot install a seccomp filter"));
  return true;
#else
  (void)rules;
  return verdict.Skip("no seccomp filter for this architecture");
#endif
}

// Makes every fsync and fdatasync of this process fail with EIO, as a disk does that
// cannot write what was handed to it.
bool FailFlushes(Verdict& verdict) {
  return InstallFilter(verdict, {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fsync, 1, 0),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fdatasync, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  });
}

// Makes every open of this process that would create a file fail with `error`, as a
// directory does whose file system or attributes refuse new entries (EPERM) or whose
// permissions do (EACCES); files that exist still open.
bool RefuseNewFiles(Verdict& verdict, int error) {
  return InstallFilter(verdict, {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      // The flags: the low half of the third argument.
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
      BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_CREAT, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<std::uint32_t>(error)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  });
}

// What the user is told when saving settings.qu in the current directory fails.
std::string FailureMessage(const std::string& reason) {
  return "The settings could not be saved to " + (fs::current_path() / "settings.qu").string() +
         ": " + reason;
}

void CheckMessage(Verdict& verdict, const SaveResult& result, const std::string& reason) {
  if (reason.empty()) {
    verdict.Check(result.ok, "the save failed: " + SaveFailureText(result));
    return;
  }
  verdict.Check(!result.ok, "the save reported success");
  verdict.Check(SaveFailureText(result) == FailureMessage(reason),
                "the message is \"" + SaveFailureText(result) + "\", expected \"" +
                    FailureMessage(reason) + "\"");
}

// What every failed save must leave: the directory as it was, a reason, the choice in
// memory, and a file that still loads as the old settings.
void CheckFailedSave(Verdict& verdict, const Snapshot& before, const SaveResult& result,
                     const std::string& reason, const DisplaySettings& record) {
  CheckMessage(verdict, result, reason);
  const Snapshot after = Take(".");
  verdict.Check(after == before, "the directory changed; before:" + Describe(before) +
                                     "\n  after:" + Describe(after));
  verdict.Check(record == Chosen(), "the choice in memory changed");
  if (before.count("settings.qu") && before.at("settings.qu") == kPrevious) {
    DisplaySettings loaded;
    LoadDisplaySettings(loaded);
    verdict.Check(loaded == kPreviousRecord, "the file no longer loads as the previous settings");
  }
}

// After the fault is cleared, a save goes through and leaves only the new file.
void CheckSaveRecovers(Verdict& verdict, const DisplaySettings& record,
                       const std::vector<std::string>& others) {
  const SaveResult result = SaveDisplaySettings(record);
  verdict.Check(result.ok, "the save after the fault failed: " + result.error);
  verdict.Check(ReadFile("settings.qu") == "\"0.0##E-\",3,1,0\r\n",
                "the save after the fault wrote \"" + ReadFile("settings.qu") + "\"");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) names.push_back(entry.path().filename());
  std::vector<std::string> expected = others;
  expected.push_back("settings.qu");
  std::sort(names.begin(), names.end());
  std::sort(expected.begin(), expected.end());
  verdict.Check(names == expected, "the save after the fault left other files behind");
}

struct FaultCase {
  const char* name;
  const char* reason;  // the SaveResult's error
  // Makes the directory (the current one) hold the previous state and the fault; false
  // with a Skip when this system cannot arrange it.
  std::function<bool(Verdict&)> arrange;
  // Clears the fault again, for the retry; empty when it cannot be cleared.
  std::function<bool()> clear;
  std::vector<std::string> othersAfterClear;  // files besides settings.qu after the retry
};

void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }

// A fresh directory per test, removed afterwards.
class ScratchDirectoryTest : public ::testing::Test {
 protected:
  // Directly in the temporary directory and open to all, so that a child that gives up
  // its rights can still reach it.
  void SetUp() override { ASSERT_EQ(0, ::chmod(m_dir.c_str(), 0755)); }

  testing_support::TemporaryDirectory m_scratch{"quantora-faults"};
  const fs::path m_dir = m_scratch.Path();
};

class SettingsSaveFaultsTest : public ScratchDirectoryTest,
                               public ::testing::WithParamInterface<FaultCase> {};

TEST_P(SettingsSaveFaultsTest, KeepsTheOldFileAndTheNewChoice) {
  const FaultCase& fault = GetParam();
  const fs::path dir = m_dir;
  RunInChild([&](Verdict& verdict) {
    if (::chdir(dir.c_str()) != 0) return (void)verdict.Skip(Errno("chdir"));
    if (!fault.arrange(verdict)) return;
    const Snapshot before = Take(".");
    const DisplaySettings record = Chosen();
    const SaveResult result = SaveDisplaySettings(record);  // settings.qu, here
    CheckFailedSave(verdict, before, result, fault.reason, record);
    if (fault.clear) {
      if (!fault.clear()) return verdict.Check(false, Errno("clearing the fault"));
      CheckSaveRecovers(verdict, record, fault.othersAfterClear);
    }
  });
}

bool WritePrevious(Verdict& verdict) {
  if (!WriteFile("settings.qu", kPrevious)) return verdict.Skip(Errno("cannot write the file"));
  return true;
}

const FaultCase kFaults[] = {
    {"NameTakenByANonEmptyDirectory", "Is a directory",
     [](Verdict& verdict) {
       if (::mkdir("settings.qu", 0755) != 0) return verdict.Skip(Errno("mkdir"));
       return WriteFile("settings.qu/inside", "kept\n") || verdict.Skip(Errno("write"));
     },
     {}},
    {"NameTakenByAnEmptyDirectory", "Is a directory",
     [](Verdict& verdict) {
       return ::mkdir("settings.qu", 0755) == 0 || verdict.Skip(Errno("mkdir"));
     },
     [] { return ::rmdir("settings.qu") == 0; }},
    // An ordinary user's own directory and file, both made read-only. Root writes
    // anywhere, so as root the child gives up its rights first.
    {"ReadOnlyDirectoryAndFile", "Permission denied",
     [](Verdict& verdict) {
       if (!WritePrevious(verdict) || !HandToAnOrdinaryUser(verdict, {"settings.qu"}))
         return false;
       return (::chmod("settings.qu", 0444) == 0 && ::chmod(".", 0555) == 0) ||
              verdict.Skip(Errno("chmod"));
     },
     [] { return ::chmod(".", 0755) == 0 && ::chmod("settings.qu", 0644) == 0; }},
    // A link whose target is no regular file (here a FIFO; it could be /dev/null) is not
    // replaced by one.
    {"LinkToAFifo", "Not a regular file",
     [](Verdict& verdict) {
       return (::mkfifo("pipe", 0644) == 0 && ::symlink("pipe", "settings.qu") == 0) ||
              verdict.Skip(Errno("mkfifo"));
     },
     {}},
    {"LinkLoop", "Too many levels of symbolic links",
     [](Verdict& verdict) {
       return (::symlink("loop", "settings.qu") == 0 && ::symlink("settings.qu", "loop") == 0) ||
              verdict.Skip(Errno("symlink"));
     },
     {}},
    {"ReadOnlyFileSystem", "Read-only file system",
     [](Verdict& verdict) {
       if (!EnterPrivateMounts(verdict) || !MountTmpfs(verdict, fs::current_path(), "size=64k") ||
           ::chdir(fs::current_path().c_str()) != 0 || !WritePrevious(verdict))
         return false;
       return ::mount(nullptr, ".", nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0 ||
              verdict.Skip(Errno("cannot remount read-only"));
     },
     [] { return ::mount(nullptr, ".", nullptr, MS_REMOUNT, nullptr) == 0; }},
    // A tmpfs of two pages: the previous file takes one, a filler the other.
    {"FullDisk", "No space left on device",
     [](Verdict& verdict) {
       return EnterPrivateMounts(verdict) &&
              MountTmpfs(verdict, fs::current_path(), "size=8k,nr_inodes=64") &&
              ::chdir(fs::current_path().c_str()) == 0 && WritePrevious(verdict) &&
              FillUp(verdict, ".");
     },
     [] { return ::unlink("filler") == 0; }},
    // The temporary file is written, but the rename over settings.qu is refused: the
    // directory is sticky and settings.qu, writable by all, belongs to another user.
    {"RenameRefusedInAStickyDirectory", "Operation not permitted",
     [](Verdict& verdict) {
       if (::geteuid() != 0) return verdict.Skip("needs a file of another user");
       if (!WritePrevious(verdict) || ::chmod("settings.qu", 0666) != 0 ||
           ::chmod(".", 01777) != 0)
         return false;
       return BecomeNobody(verdict);
     },
     {}},
    // The new file is written, but the disk fails to flush it: it must not replace the
    // old one, which would then be lost with the new one in a crash.
    {"FlushToTheDiskFails", "Input/output error",
     [](Verdict& verdict) { return WritePrevious(verdict) && FailFlushes(verdict); },
     {}},
    // The rename is refused because settings.qu is a mount point (bound onto itself).
    {"RenameOntoAMountPoint", "Device or resource busy",
     [](Verdict& verdict) {
       if (!EnterPrivateMounts(verdict) || !WritePrevious(verdict)) return false;
       return ::mount("settings.qu", "settings.qu", nullptr, MS_BIND, nullptr) == 0 ||
              verdict.Skip(Errno("cannot bind settings.qu onto itself"));
     },
     [] { return ::umount2("settings.qu", 0) == 0; }},
};

INSTANTIATE_TEST_SUITE_P(Faults, SettingsSaveFaultsTest, ::testing::ValuesIn(kFaults),
                         [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------------------------------
// The files users arrange

constexpr const char* kChosenLine = "\"0.0##E-\",3,1,0\r\n";

// What a case leaves for the checks: the temporary files that must still be there after
// the save, in the directory or in shared/.
struct Arranged {
  std::vector<std::string> keptTemporaries;
};

struct SaveCase {
  const char* name;
  std::function<bool(Verdict&, Arranged&)> arrange;  // in the current directory
  const char* reason;  // the reason the save gives, "" when it succeeds
  const char* file;    // where the user's settings are: its bytes and mode are checked
  mode_t mode;         // the mode that file must have afterwards
  std::function<void(Verdict&)> more;  // the case's own checks; may be empty
};

void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

class SettingsSaveCasesTest : public ScratchDirectoryTest,
                              public ::testing::WithParamInterface<SaveCase> {};

std::vector<std::string> Temporaries() {
  std::vector<std::string> names;
  for (const char* dir : {".", "shared"}) {
    std::error_code error;
    for (auto it = fs::directory_iterator(dir, error); !error && it != fs::directory_iterator();
         it.increment(error)) {
      const std::string name = it->path().filename().string();
      if (name.find(".tmp-") != std::string::npos) names.push_back(name);
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string Octal(mode_t mode) {
  char text[16];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

TEST_P(SettingsSaveCasesTest, WritesTheUsersFileAsTheyLeftIt) {
  const SaveCase& c = GetParam();
  const fs::path dir = m_dir;
  RunInChild([&](Verdict& verdict) {
    if (::chdir(dir.c_str()) != 0) return (void)verdict.Skip(Errno("chdir"));
    Arranged arranged;
    if (!c.arrange(verdict, arranged)) return;
    const SaveResult result = SaveDisplaySettings(Chosen());  // settings.qu, here
    const bool saved = *c.reason == '\0';
    CheckMessage(verdict, result, c.reason);
    const std::string bytes = ReadFile(c.file);
    const std::string expected = saved ? kChosenLine : kPrevious;
    verdict.Check(bytes == expected,
                  std::string(c.file) + " holds \"" + bytes + "\", expected \"" + expected + "\"");
    struct stat info {};
    verdict.Check(::stat(c.file, &info) == 0 && (info.st_mode & 07777) == c.mode,
                  std::string(c.file) + " has mode " + Octal(info.st_mode) + ", expected " +
                      Octal(c.mode));
    std::sort(arranged.keptTemporaries.begin(), arranged.keptTemporaries.end());
    verdict.Check(Temporaries() == arranged.keptTemporaries,
                  "the temporary files left are not the expected ones");
    if (c.more) c.more(verdict);
  });
}

bool Arrange(Verdict& verdict, bool done, const char* what) {
  return done || verdict.Skip(Errno(what));
}

// A file with the previous settings and the given mode.
bool WritePrevious(Verdict& verdict, const char* file, mode_t mode) {
  return Arrange(verdict, WriteFile(file, kPrevious) && ::chmod(file, mode) == 0, file);
}

// A save killed part-way, as by a signal: the write beyond a file size limit kills the
// process, which leaves its temporary file behind. Returns the file's name, "" if none.
std::string KilledSave() {
  const auto before = Temporaries();
  const pid_t child = ::fork();
  if (child == 0) {
    const rlimit noCore{0, 0};
    const rlimit fourBytes{4, 4};
    ::setrlimit(RLIMIT_CORE, &noCore);
    ::setrlimit(RLIMIT_FSIZE, &fourBytes);
    std::signal(SIGXFSZ, SIG_DFL);
    SaveDisplaySettings(Chosen());
    ::_exit(0);  // not reached: the write past four bytes kills the process
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFSIGNALED(status)) return {};
  for (const std::string& name : Temporaries())
    if (std::find(before.begin(), before.end(), name) == before.end()) return name;
  return {};
}

bool Backdate(const std::string& name) {
  const timespec hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
  return ::utimensat(AT_FDCWD, name.c_str(), hourAgo, 0) == 0;
}

const SaveCase kCases[] = {
    {"LinkIntoAnotherDirectory",
     [](Verdict& verdict, Arranged&) {
       return Arrange(verdict, ::mkdir("shared", 0755) == 0, "mkdir") &&
              WritePrevious(verdict, "shared/settings.real", 0640) &&
              Arrange(verdict, ::symlink("shared/settings.real", "settings.qu") == 0, "symlink");
     },
     "", "shared/settings.real", 0640,
     [](Verdict& verdict) {
       std::error_code error;
       verdict.Check(fs::read_symlink("settings.qu", error) == "shared/settings.real",
                     "settings.qu is no longer the link the user made");
     }},
    {"ChainOfLinksToAnAbsolutePath",
     [](Verdict& verdict, Arranged&) {
       const fs::path real = fs::current_path() / "shared" / "settings.real";
       return Arrange(verdict, ::mkdir("shared", 0755) == 0, "mkdir") &&
              WritePrevious(verdict, "shared/settings.real", 0644) &&
              Arrange(verdict, ::symlink(real.c_str(), "shared/link") == 0, "symlink") &&
              Arrange(verdict, ::symlink("shared/link", "settings.qu") == 0, "symlink");
     },
     "", "shared/settings.real", 0644,
     [](Verdict& verdict) {
       verdict.Check(fs::is_symlink("shared/link") && fs::is_symlink("settings.qu"),
                     "a link of the chain was replaced");
     }},
    // A relative link is read from its own directory: shared/link's "settings.real" is
    // the file in shared/, not one beside settings.qu.
    {"ChainOfRelativeLinksThroughAnotherDirectory",
     [](Verdict& verdict, Arranged&) {
       return Arrange(verdict, ::mkdir("shared", 0755) == 0, "mkdir") &&
              WritePrevious(verdict, "shared/settings.real", 0644) &&
              Arrange(verdict, ::symlink("settings.real", "shared/link") == 0, "symlink") &&
              Arrange(verdict, ::symlink("shared/link", "settings.qu") == 0, "symlink");
     },
     "", "shared/settings.real", 0644,
     [](Verdict& verdict) {
       verdict.Check(fs::is_symlink("shared/link") && fs::is_symlink("settings.qu"),
                     "a link of the chain was replaced");
       verdict.Check(!fs::exists(fs::symlink_status("settings.real")),
                     "a settings.real was made beside settings.qu");
     }},
    // A link to a file not made yet: the save makes it, where the link points.
    {"LinkToAFileNotYetMade",
     [](Verdict& verdict, Arranged&) {
       ::umask(022);
       return Arrange(verdict, ::mkdir("shared", 0755) == 0, "mkdir") &&
              Arrange(verdict, ::symlink("shared/settings.real", "settings.qu") == 0, "symlink");
     },
     "", "shared/settings.real", 0644,
     [](Verdict& verdict) {
       verdict.Check(fs::is_symlink("settings.qu"), "the link was replaced");
     }},
    {"PrivateFileStaysPrivate",
     [](Verdict& verdict, Arranged&) { return WritePrevious(verdict, "settings.qu", 0600); },
     "", "settings.qu", 0600, {}},
    // The save replaces the directory entry: another name of the same file keeps the old
    // settings, as with any editor that saves safely.
    {"HardLinkKeepsTheOldContent",
     [](Verdict& verdict, Arranged&) {
       return WritePrevious(verdict, "settings.qu", 0644) &&
              Arrange(verdict, ::link("settings.qu", "other-name") == 0, "link");
     },
     "", "settings.qu", 0644,
     [](Verdict& verdict) {
       verdict.Check(ReadFile("other-name") == kPrevious, "the other name changed");
     }},
    {"OwnerAndGroupKept",
     [](Verdict& verdict, Arranged&) {
       if (::geteuid() != 0) return verdict.Skip("needs a file of another user");
       return WritePrevious(verdict, "settings.qu", 0664) &&
              Arrange(verdict, ::chown("settings.qu", kNobody, kNobody) == 0, "chown");
     },
     "", "settings.qu", 0664,
     [](Verdict& verdict) {
       struct stat info {};
       verdict.Check(::stat("settings.qu", &info) == 0 && info.st_uid == kNobody &&
                         info.st_gid == kNobody,
                     "the owner or group changed");
     }},
    {"ReadOnlyFileOfAnOrdinaryUser",
     [](Verdict& verdict, Arranged&) {
       return WritePrevious(verdict, "settings.qu", 0444) &&
              HandToAnOrdinaryUser(verdict, {"settings.qu"});
     },
     "Permission denied", "settings.qu", 0444, {}},
    // Root may write any file; one without a write bit was made read-only on purpose.
    {"ReadOnlyFileOfRoot",
     [](Verdict& verdict, Arranged&) {
       if (::geteuid() != 0) return verdict.Skip("needs root");
       return WritePrevious(verdict, "settings.qu", 0444);
     },
     "Permission denied", "settings.qu", 0444, {}},
    // No temporary file can be made, so the file itself is rewritten: the same file,
    // with its mode, and its other names see the change.
    {"ReadOnlyDirectoryWithAWritableFile",
     [](Verdict& verdict, Arranged&) {
       return WritePrevious(verdict, "settings.qu", 0644) &&
              Arrange(verdict, ::link("settings.qu", "other-name") == 0, "link") &&
              HandToAnOrdinaryUser(verdict, {"settings.qu"}) &&
              Arrange(verdict, ::chmod(".", 0555) == 0, "chmod");
     },
     "", "settings.qu", 0644,
     [](Verdict& verdict) {
       verdict.Check(ReadFile("other-name") == kChosenLine, "the file was not rewritten in place");
     }},
    // A directory whose file system refuses new files with EPERM rather than EACCES:
    // the file itself is rewritten all the same.
    {"DirectoryRefusingNewFilesWithEperm",
     [](Verdict& verdict, Arranged&) {
       return WritePrevious(verdict, "settings.qu", 0644) && RefuseNewFiles(verdict, EPERM);
     },
     "", "settings.qu", 0644, {}},
    {"LongerOldContentRewrittenInPlace",
     [](Verdict& verdict, Arranged&) {
       return Arrange(verdict,
                      WriteFile("settings.qu", std::string(kPrevious) + "and more\r\n") &&
                          ::chmod("settings.qu", 0644) == 0,
                      "write") &&
              HandToAnOrdinaryUser(verdict, {"settings.qu"}) &&
              Arrange(verdict, ::chmod(".", 0555) == 0, "chmod");
     },
     "", "settings.qu", 0644, {}},
    // Two saves were killed part-way, one an hour ago and one just now, and another
    // process, alive, has one in progress. Only the old one of a dead process goes.
    {"LeftoversOfAKilledSave",
     [](Verdict& verdict, Arranged& arranged) {
       ::umask(022);
       if (!WritePrevious(verdict, "settings.qu", 0644)) return false;
       const std::string old = KilledSave();
       const std::string recent = KilledSave();
       if (old.empty() || recent.empty()) return verdict.Skip("no save could be killed");
       if (!fs::exists(old)) {
         verdict.Check(false, "a save removed what a save killed a moment ago left");
         return false;
       }
       const std::string alive = ".settings.qu.tmp-" + std::to_string(::getppid()) + "-1-0";
       const std::string ownPid = ".settings.qu.tmp-" + std::to_string(::getpid()) + "-1-0";
       if (!WriteFile(alive, "\"0") || !WriteFile(ownPid, "\"0") || !Backdate(old) ||
           !Backdate(alive) || !Backdate(ownPid))
         return verdict.Skip(Errno("cannot arrange the leftovers"));
       arranged.keptTemporaries = {recent, alive};
       return true;
     },
     "", "settings.qu", 0644, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SettingsSaveCasesTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace settings
