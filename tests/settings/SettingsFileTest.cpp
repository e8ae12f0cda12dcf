// Loading and saving settings.qu: what a load gives for every kind of file, that it never
// blocks, and what a save writes and leaves behind. The faults a disk has are
// SettingsSaveFaultsTest's.

#include "settings/SettingsFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/Files.h"
#include "support/SettingsRecords.h"

namespace settings {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing_support::ReadFile;
using testing_support::Scribbled;
using testing_support::WriteFile;

const DisplaySettings kDefaults{};

// A fresh directory per test, removed afterwards.
class SettingsFileTest : public ::testing::Test {
 protected:
  fs::path File() const { return m_dir / "settings.qu"; }

  // The names in the directory: a save must leave no temporary file behind.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_dir)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  testing_support::TemporaryDirectory m_scratch{"quantora-settings"};
  const fs::path m_dir = m_scratch.Path();
};

// Runs with the test directory as the current directory, as the program does.
class CurrentDirectory {
 public:
  explicit CurrentDirectory(const fs::path& dir) : m_saved(fs::current_path()) {
    fs::current_path(dir);
  }
  ~CurrentDirectory() { fs::current_path(m_saved); }

 private:
  fs::path m_saved;
};

// ---------------------------------------------------------------------------------------
// LoadDisplaySettings

TEST_F(SettingsFileTest, MissingFileGivesTheDefaultsAndIsNotCreated) {
  DisplaySettings s = Scribbled();
  LoadDisplaySettings(s, File());
  EXPECT_EQ(kDefaults, s);
  EXPECT_FALSE(fs::exists(File()));
}

TEST_F(SettingsFileTest, LoadsSettingsQuFromTheCurrentDirectory) {
  WriteFile(File(), "\"0.0##\",3,0,0\r\n");
  DisplaySettings s = Scribbled();
  {
    CurrentDirectory here(m_dir);
    LoadDisplaySettings(s);
  }
  EXPECT_EQ(DisplaySettings({"0.0##", 3, false, false}), s);
}

// A program started with its standard input closed opens the file as descriptor 0, and
// reads it all the same.
TEST_F(SettingsFileTest, LoadsWithStandardInputClosed) {
  WriteFile(File(), "\"0.0##\",3,0,0\r\n");
  const int input = ::dup(STDIN_FILENO);
  ASSERT_GE(input, 0);
  ::close(STDIN_FILENO);
  DisplaySettings s = Scribbled();
  LoadDisplaySettings(s, File());
  ::dup2(input, STDIN_FILENO);
  ::close(input);
  EXPECT_EQ(DisplaySettings({"0.0##", 3, false, false}), s);
}

TEST_F(SettingsFileTest, LoadsWhatTheFileHoldsOrTheDefaults) {
  std::string megabytePattern(1 << 20, '0');
  std::string megabyteLine(1 << 20, 'x');
  std::string longUnterminated = "\"" + std::string(5 << 20, '0');
  std::string longTerminated = "\"" + std::string(5 << 20, '0') + "\",3,0,0\r\n";
  struct Case {
    const char* name;
    std::string content;
    DisplaySettings loaded;  // the defaults where the file does not load
  };
  const Case cases[] = {
      {"empty file", "", {}},
      {"as written", "\"0.0##\",3,0,0\r\n", {"0.0##", 3, false, false}},
      {"pattern disagrees", "\"0.00\",5,0,1\r\n", {"0.00", 5, false, true}},
      {"two fields", "\"0.000\",3\r\n", {}},
      {"second line", "\"0.0##\",3,0,0\r\nmore\r\n", {"0.0##", 3, false, false}},
      {"binary junk", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s, {}},
      {"missing closing quote", "\"0.0##,3,0,0\r\n", {}},
      {"megabyte on one line, no line end", megabyteLine, {}},
      {"megabyte pattern in quotes", "\"" + megabytePattern + "\",3,0,0\r\n",
       {megabytePattern, 3, false, false}},
      {"unterminated quote beyond the cap", longUnterminated, {}},
      {"quote closed beyond the cap", longTerminated, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(File(), c.content);
    DisplaySettings s = Scribbled();
    LoadDisplaySettings(s, File());
    // Compared whole, without printing a megabyte pattern.
    EXPECT_TRUE(c.loaded == s) << "loaded a pattern of " << s.Pattern.size() << " bytes, "
                               << s.DecimalPlaces << " places";
  }
}

TEST_F(SettingsFileTest, SomethingOtherThanAFileGivesTheDefaults) {
  {
    SCOPED_TRACE("directory");
    fs::create_directory(File());
    DisplaySettings s = Scribbled();
    LoadDisplaySettings(s, File());
    EXPECT_EQ(kDefaults, s);
    fs::remove(File());
  }
  {
    SCOPED_TRACE("a link to a device");
    fs::create_symlink("/dev/zero", File());
    DisplaySettings s = Scribbled();
    LoadDisplaySettings(s, File());
    EXPECT_EQ(kDefaults, s);
  }
}

// Runs `body` in a child process that is killed if it takes longer than `seconds`: a load
// that blocks fails the test instead of hanging the run. Returns a description of what
// went wrong, "" when the body finished and returned true.
std::string WithinDeadline(unsigned seconds, const std::function<bool()>& body) {
  const pid_t child = ::fork();
  if (child < 0) return "fork failed";
  if (child == 0) {
    ::alarm(seconds);  // its default action ends the child
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return "waitpid failed";
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
    return "blocked for more than " + std::to_string(seconds) + " s";
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "a load gave a wrong record";
  return "";
}

TEST_F(SettingsFileTest, AFifoNeverBlocksTheLoad) {
  ASSERT_EQ(0, ::mkfifo(File().c_str(), 0600));
  EXPECT_EQ("", WithinDeadline(10, [&] {
    DisplaySettings s = Scribbled();
    LoadDisplaySettings(s, File());
    return s == kDefaults;
  }));
  // Also through a link, and with a writer holding the FIFO open with data in it.
  fs::create_symlink(File(), m_dir / "link");
  const int writer = ::open(File().c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_LE(0, writer);
  const std::string line = "\"0.0##\",3,0,0\r\n";
  ASSERT_EQ(static_cast<ssize_t>(line.size()), ::write(writer, line.data(), line.size()));
  EXPECT_EQ("", WithinDeadline(10, [&] {
    DisplaySettings s = Scribbled();
    LoadDisplaySettings(s, m_dir / "link");
    return s == kDefaults;
  }));
  ::close(writer);
}

// Another process swaps settings.qu between a regular file and a FIFO as fast as it
// can, while loads run: whichever each load meets, it returns at once with the file's
// settings or the defaults.
TEST_F(SettingsFileTest, ALoadRacingASwapToAFifoNeverBlocks) {
  const fs::path regular = m_dir / "regular.tmp";
  const fs::path fifo = m_dir / "fifo.tmp";
  WriteFile(File(), "\"0.0##\",3,0,0\r\n");
  const pid_t swapper = ::fork();
  ASSERT_NE(-1, swapper);
  if (swapper == 0) {
    ::alarm(60);
    for (;;) {
      WriteFile(regular, "\"0.0##\",3,0,0\r\n");
      ::rename(regular.c_str(), File().c_str());
      ::mkfifo(fifo.c_str(), 0600);
      ::rename(fifo.c_str(), File().c_str());
    }
  }
  const std::string outcome = WithinDeadline(20, [&] {
    for (int i = 0; i < 3000; ++i) {
      DisplaySettings s = Scribbled();
      LoadDisplaySettings(s, File());
      if (s != DisplaySettings{"0.0##", 3, false, false} && s != kDefaults) return false;
    }
    return true;
  });
  ::kill(swapper, SIGKILL);
  ::waitpid(swapper, nullptr, 0);
  EXPECT_EQ("", outcome);
}

// ---------------------------------------------------------------------------------------
// SaveDisplaySettings

TEST_F(SettingsFileTest, SavesTheDefaultsAsSeventeenBytes) {
  SaveResult result;
  {
    CurrentDirectory here(m_dir);
    result = SaveDisplaySettings(kDefaults);
  }
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ("\"0.00000\",5,0,1\r\n", ReadFile(File()));
  EXPECT_EQ(17u, fs::file_size(File()));
  EXPECT_EQ(std::vector<std::string>{"settings.qu"}, Names());

  // Created like any file: the umask decides its permissions.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  struct stat info {};
  ASSERT_EQ(0, ::stat(File().c_str(), &info));
  EXPECT_EQ(0666 & ~mask, info.st_mode & 0777);
}

TEST_F(SettingsFileTest, SaveReplacesTheWholeFileAndLoadReadsItBack) {
  WriteFile(File(), "\"0.0000000000\",10,1,1\r\nand a long second line that must go\r\n");
  DisplaySettings s;
  s.DecimalPlaces = 3;
  BuildDisplayPattern(s, true, false);
  s.ScientificFlag = true;
  s.TrailingZeroesFlag = false;
  const SaveResult result = SaveDisplaySettings(s, File());
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ("\"0.0##E-\",3,1,0\r\n", ReadFile(File()));
  EXPECT_EQ(std::vector<std::string>{"settings.qu"}, Names());

  DisplaySettings loaded = Scribbled();
  LoadDisplaySettings(loaded, File());
  EXPECT_EQ(s, loaded);
}

TEST_F(SettingsFileTest, SaveOverADirectoryFailsAndLeavesIt) {
  fs::create_directory(File());
  WriteFile(File() / "inside", "kept");
  const SaveResult result = SaveDisplaySettings(kDefaults, File());
  EXPECT_FALSE(result.ok);
  EXPECT_EQ("Is a directory", result.error);
  EXPECT_TRUE(fs::is_directory(File()));
  EXPECT_EQ("kept", ReadFile(File() / "inside"));
  EXPECT_EQ(std::vector<std::string>{"settings.qu"}, Names());
}

TEST_F(SettingsFileTest, SaveWhereNoFileCanBeCreatedSaysWhy) {
  {
    SCOPED_TRACE("missing directory");
    const SaveResult result = SaveDisplaySettings(kDefaults, m_dir / "missing" / "settings.qu");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ("No such file or directory", result.error);
  }
  {
    SCOPED_TRACE("a file where the directory should be");
    WriteFile(m_dir / "plain", "x");
    const SaveResult result = SaveDisplaySettings(kDefaults, m_dir / "plain" / "settings.qu");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ("Not a directory", result.error);
  }
  EXPECT_EQ(std::vector<std::string>{"plain"}, Names());
}

TEST_F(SettingsFileTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  WriteFile(File(), "\"0.00\",2,0,1\r\n");
  // A file size limit makes the write fail as a full disk would, even for root; it is
  // set in a child so that it binds nothing else.
  const pid_t child = ::fork();
  ASSERT_NE(-1, child);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4, 4};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const SaveResult result = SaveDisplaySettings(kDefaults, File());
    ::_exit(!result.ok && result.error == "File too large" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(child, ::waitpid(child, &status, 0));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(0, WEXITSTATUS(status)) << "the save did not fail with \"File too large\"";
  EXPECT_EQ("\"0.00\",2,0,1\r\n", ReadFile(File()));
  EXPECT_EQ(std::vector<std::string>{"settings.qu"}, Names());
}

}  // namespace
}  // namespace settings
