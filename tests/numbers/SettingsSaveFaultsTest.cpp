// Save Settings against the faults a real disk has: the name taken by a directory, a
// directory the user may not write, a read-only file system, a full disk, a rename that the
// system refuses. Whatever fails, the file already there stays byte for byte, no temporary
// file is left beside it, the save says why it failed, and the choice the user made stays
// in force in memory while the file keeps the old one.
//
// Each case runs in a child process of its own, because arranging the fault means
// changing who the process is (a user without rights) or what it sees (a tiny or
// read-only file system in a private mount namespace). The child checks everything and
// sends its findings back through a pipe; the parent turns them into test results.

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "numbers/DisplaySettings.h"

namespace numbers {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr const char* kPrevious = "\"0.00\",2,0,1\r\n";

// What the user chose in the Settings window before pressing Save Settings.
DisplaySettings Chosen() {
  DisplaySettings s;
  s.DecimalPlaces = 3;
  s.ScientificFlag = 1;
  s.TrailingZeroesFlag = 0;
  BuildDisplayPattern(s, true, false);  // "0.0##E-"
  return s;
}

bool SameRecord(const DisplaySettings& a, const DisplaySettings& b) {
  return a.Pattern == b.Pattern && a.PlaceMark == b.PlaceMark &&
         a.DecimalPlaces == b.DecimalPlaces && a.ScientificFlag == b.ScientificFlag &&
         a.TrailingZeroesFlag == b.TrailingZeroesFlag;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteFile(const fs::path& file, const std::string& content) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << content;
  return static_cast<bool>(out.flush());
}

// Every entry under a directory with its content, to compare before and after.
using Snapshot = std::map<std::string, std::string>;

Snapshot Take(const fs::path& dir) {
  Snapshot snapshot;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(dir, error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    const std::string name = it->path().lexically_relative(dir).string();
    snapshot[name] = it->is_directory() ? std::string("<directory>") : ReadFile(it->path());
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

// What every failed save must leave: the directory as it was, a reason, the choice in
// memory, and a file that still loads as the old settings.
void CheckFailedSave(Verdict& verdict, const Snapshot& before, const SaveResult& result,
                     const std::string& reason, const DisplaySettings& record) {
  verdict.Check(!result.ok, "the save reported success");
  verdict.Check(result.error == reason,
                "the reason is \"" + result.error + "\", expected \"" + reason + "\"");
  const Snapshot after = Take(".");
  verdict.Check(after == before, "the directory changed; before:" + Describe(before) +
                                     "\n  after:" + Describe(after));
  verdict.Check(SameRecord(record, Chosen()), "the choice in memory changed");
  if (before.count("settings.qu") && before.at("settings.qu") == kPrevious) {
    DisplaySettings loaded;
    LoadDisplaySettings(loaded);
    verdict.Check(loaded.Pattern == "0.00" && loaded.DecimalPlaces == 2,
                  "the file no longer loads as the previous settings");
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

class SettingsSaveFaultsTest : public ::testing::TestWithParam<FaultCase> {
 protected:
  void SetUp() override {
    // Directly in the temporary directory and open to all, so that a child that gives
    // up its rights can still reach it.
    std::string name = (fs::temp_directory_path() / "quantora-faults-XXXXXX").string();
    ASSERT_NE(nullptr, ::mkdtemp(name.data()));
    m_dir = name;
    ASSERT_EQ(0, ::chmod(m_dir.c_str(), 0755));
  }
  void TearDown() override {
    std::error_code ignored;
    for (auto it = fs::recursive_directory_iterator(m_dir, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored)) {
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(m_dir, ignored);
  }

  fs::path m_dir;
};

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
    {"NameTakenByANonEmptyDirectory", "settings.qu is a directory",
     [](Verdict& verdict) {
       if (::mkdir("settings.qu", 0755) != 0) return verdict.Skip(Errno("mkdir"));
       return WriteFile("settings.qu/inside", "kept\n") || verdict.Skip(Errno("write"));
     },
     {}},
    {"NameTakenByAnEmptyDirectory", "settings.qu is a directory",
     [](Verdict& verdict) {
       return ::mkdir("settings.qu", 0755) == 0 || verdict.Skip(Errno("mkdir"));
     },
     [] { return ::rmdir("settings.qu") == 0; }},
    // An ordinary user's own directory made read-only. Root writes anywhere, so as root
    // the child gives up its rights first; the directory is handed to that user.
    {"ReadOnlyDirectory", "Permission denied",
     [](Verdict& verdict) {
       if (::geteuid() == 0 && (::chown(".", kNobody, kNobody) != 0 || !BecomeNobody(verdict)))
         return verdict.Skip("cannot give the directory to an ordinary user");
       if (!WritePrevious(verdict)) return false;
       return ::chmod(".", 0555) == 0 || verdict.Skip(Errno("chmod"));
     },
     [] { return ::chmod(".", 0755) == 0; }},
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
    // directory is sticky and settings.qu belongs to another user.
    {"RenameRefusedInAStickyDirectory", "Operation not permitted",
     [](Verdict& verdict) {
       if (::geteuid() != 0) return verdict.Skip("needs a file of another user");
       if (!WritePrevious(verdict) || ::chmod(".", 01777) != 0) return false;
       return BecomeNobody(verdict);
     },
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
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace numbers
