#include "settings/DisplaySettings.h"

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
#include <random>
#include <string>
#include <vector>

#include "settings/SettingsFile.h"
#include "settings/SettingsLine.h"
#include "support/Files.h"

namespace settings {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing_support::ReadFile;
using testing_support::WriteFile;

const DisplaySettings kDefaults{};

// A record whose every field differs from the defaults, to see what a load changes.
DisplaySettings Scribbled() {
  DisplaySettings s;
  s.Pattern = "scribble";
  s.PlaceMark = "#";
  s.DecimalPlaces = 7;
  s.ScientificFlag = 1;
  s.TrailingZeroesFlag = 0;
  return s;
}

void ExpectDefaults(const DisplaySettings& s) {
  EXPECT_EQ(kDefaults.Pattern, s.Pattern);
  EXPECT_EQ(kDefaults.PlaceMark, s.PlaceMark);
  EXPECT_EQ(kDefaults.DecimalPlaces, s.DecimalPlaces);
  EXPECT_EQ(kDefaults.ScientificFlag, s.ScientificFlag);
  EXPECT_EQ(kDefaults.TrailingZeroesFlag, s.TrailingZeroesFlag);
}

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
// BuildDisplayPattern

TEST(BuildDisplayPatternTest, BuildsThePatternFromPlacesAndCheckBoxes) {
  struct Case {
    int places;
    bool trailingZeroes;
    bool scientific;
    const char* pattern;
    const char* placeMark;
  };
  const Case cases[] = {
      {0, true, false, "0", "0"},
      {0, false, false, "0", "#"},
      {0, true, true, "0E-", "0"},
      {0, false, true, "0E-", "#"},
      {1, true, false, "0.0", "0"},
      {1, false, false, "0.0", "#"},
      {1, true, true, "0.0E-", "0"},
      {1, false, true, "0.0E-", "#"},
      {2, true, false, "0.00", "0"},
      {2, false, false, "0.0#", "#"},
      {5, true, false, "0.00000", "0"},
      {5, false, false, "0.0####", "#"},
      {5, true, true, "0.00000E-", "0"},
      {5, false, true, "0.0####E-", "#"},
      {10, true, false, "0.0000000000", "0"},
      {10, false, false, "0.0#########", "#"},
      {10, false, true, "0.0#########E-", "#"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.places) + " places, trailing zeroes " +
                 (c.trailingZeroes ? "on" : "off") + ", scientific " +
                 (c.scientific ? "on" : "off"));
    DisplaySettings s;
    s.DecimalPlaces = c.places;
    // The stored flags say the opposite of the boxes: only the boxes count.
    s.ScientificFlag = c.scientific ? 0 : 1;
    s.TrailingZeroesFlag = c.trailingZeroes ? 0 : 1;
    BuildDisplayPattern(s, c.scientific, c.trailingZeroes);
    EXPECT_EQ(c.pattern, s.Pattern);
    EXPECT_EQ(c.placeMark, s.PlaceMark);
    EXPECT_EQ(c.places, s.DecimalPlaces);
    EXPECT_EQ(c.scientific ? 0 : 1, s.ScientificFlag);
    EXPECT_EQ(c.trailingZeroes ? 0 : 1, s.TrailingZeroesFlag);
  }
}

TEST(BuildDisplayPatternTest, PlacesBeyondTheScrollBarRangeCountAsItsEnds) {
  DisplaySettings s;
  s.DecimalPlaces = 2'000'000'000;
  BuildDisplayPattern(s, false, true);
  EXPECT_EQ("0.0000000000", s.Pattern);
  s.DecimalPlaces = -3;
  BuildDisplayPattern(s, true, true);
  EXPECT_EQ("0E-", s.Pattern);
}

// ---------------------------------------------------------------------------------------
// The settings line

TEST(SettingsFileTextTest, WritesOneLineEndedByCarriageReturnLineFeed) {
  EXPECT_EQ("\"0.00000\",5,0,1\r\n", SettingsFileText(kDefaults));
  EXPECT_EQ(17u, SettingsFileText(kDefaults).size());

  DisplaySettings s;
  s.DecimalPlaces = 3;
  BuildDisplayPattern(s, true, false);
  s.ScientificFlag = 1;
  s.TrailingZeroesFlag = 0;
  EXPECT_EQ("\"0.0##E-\",3,1,0\r\n", SettingsFileText(s));
}

TEST(ParseSettingsTextTest, ReadsTheFourFieldsOrGivesAllDefaults) {
  struct Case {
    const char* name;
    std::string content;
    bool ok;
    std::string pattern;
    int places;
    int scientific;
    int trailingZeroes;
  };
  const Case cases[] = {
      {"as written", "\"0.0##\",3,0,0\r\n", true, "0.0##", 3, 0, 0},
      {"defaults as written", "\"0.00000\",5,0,1\r\n", true, "0.00000", 5, 0, 1},
      {"pattern disagrees with the places", "\"0.00\",5,0,1\r\n", true, "0.00", 5, 0, 1},
      {"scientific", "\"0.0##E-\",3,1,0\r\n", true, "0.0##E-", 3, 1, 0},
      {"no line end after the fourth field", "\"0.0##\",3,0,0", true, "0.0##", 3, 0, 0},
      {"second line ignored", "\"0.0##\",3,0,0\r\n\"0.00\",5,1,1\r\n", true, "0.0##", 3, 0, 0},
      {"fifth field ignored", "\"0.0##\",3,0,0,junk\r\n", true, "0.0##", 3, 0, 0},
      {"blanks before and after fields", "  \"0.0##\" , 3,\t0 , 0 \r\n", true, "0.0##", 3, 0,
       0},
      {"bare first field", "0.0##,3,0,0\r\n", true, "0.0##", 3, 0, 0},
      {"bare first field, trailing blanks dropped", "0.0## \t,3,0,0\r\n", true, "0.0##", 3, 0,
       0},
      {"fields on lines of their own", "\"0.0##\"\n3\n0\n0\n", true, "0.0##", 3, 0, 0},
      {"carriage returns alone", "\"0.0##\"\r3\r0\r0", true, "0.0##", 3, 0, 0},
      {"quoted pattern spans lines", "\"0.0\r\n##\",3,0,0\r\n", true, "0.0\r\n##", 3, 0, 0},
      {"quoted pattern holds a comma", "\"0,0\",3,0,0\r\n", true, "0,0", 3, 0, 0},
      {"empty quoted pattern", "\"\",3,0,0\r\n", true, "", 3, 0, 0},
      {"empty bare pattern", ",3,0,0\r\n", true, "", 3, 0, 0},
      {"junk after the closing quote ignored", "\"0.00\"xyz,2,0,1\r\n", true, "0.00", 2, 0, 1},
      {"NUL byte in the pattern", "\"0.\0\",2,0,1\r\n"s, true, "0.\0"s, 2, 0, 1},
      {"high bytes in the pattern", "\"\xff\xfe\",2,0,1\r\n", true, "\xff\xfe", 2, 0, 1},
      {"leading zeroes", "\"0.00\",010,00,01\r\n", true, "0.00", 10, 0, 1},
      {"empty", "", false, {}, 0, 0, 0},
      {"blanks only", "   \r\n", false, {}, 0, 0, 0},
      {"one field", "\"0.000\"\r\n", false, {}, 0, 0, 0},
      {"two fields", "\"0.000\",3\r\n", false, {}, 0, 0, 0},
      {"three fields", "\"0.000\",3,1\r\n", false, {}, 0, 0, 0},
      {"three fields, no line end", "\"0.000\",3,1", false, {}, 0, 0, 0},
      {"missing closing quote", "\"0.0##,3,0,0\r\n", false, {}, 0, 0, 0},
      {"empty line is an empty field", "\"0.00\"\r\n\r\n2,0,1\r\n", false, {}, 0, 0, 0},
      {"fraction", "\"0.00\",2.5,0,1\r\n", false, {}, 0, 0, 0},
      {"negative", "\"0.00\",-2,0,1\r\n", false, {}, 0, 0, 0},
      {"plus sign", "\"0.00\",+2,0,1\r\n", false, {}, 0, 0, 0},
      {"places above 10", "\"0.00\",11,0,1\r\n", false, {}, 0, 0, 0},
      {"huge places", "\"0.00\",99999999999999999999,0,1\r\n", false, {}, 0, 0, 0},
      {"scientific flag 2", "\"0.00\",2,2,1\r\n", false, {}, 0, 0, 0},
      {"trailing-zeroes flag 2", "\"0.00\",2,0,2\r\n", false, {}, 0, 0, 0},
      {"empty field", "\"0.00\",,0,1\r\n", false, {}, 0, 0, 0},
      {"empty last field", "\"0.00\",2,0,\r\n", false, {}, 0, 0, 0},
      {"text field", "\"0.00\",five,0,1\r\n", false, {}, 0, 0, 0},
      {"junk after the fourth field", "\"0.00\",2,0,1x\r\n", false, {}, 0, 0, 0},
      {"blank inside a number", "\"0.00\",1 0,0,1\r\n", false, {}, 0, 0, 0},
      {"binary junk", "\x01\x02\xff\0\x7f,\x80\r\n\0"s, false, {}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DisplaySettings s = Scribbled();
    EXPECT_EQ(c.ok, ParseSettingsText(c.content, s));
    if (c.ok) {
      EXPECT_EQ(c.pattern, s.Pattern);
      EXPECT_EQ("#", s.PlaceMark) << "a load leaves the place mark alone";
      EXPECT_EQ(c.places, s.DecimalPlaces);
      EXPECT_EQ(c.scientific, s.ScientificFlag);
      EXPECT_EQ(c.trailingZeroes, s.TrailingZeroesFlag);
    } else {
      ExpectDefaults(s);
    }
  }
}

TEST(ParseSettingsTextTest, ReadsBackEveryLineTheProgramWrites) {
  for (int places = 0; places <= 10; ++places) {
    for (int scientific = 0; scientific <= 1; ++scientific) {
      for (int trailingZeroes = 0; trailingZeroes <= 1; ++trailingZeroes) {
        SCOPED_TRACE(std::to_string(places) + "," + std::to_string(scientific) + "," +
                     std::to_string(trailingZeroes));
        DisplaySettings written;
        written.DecimalPlaces = places;
        BuildDisplayPattern(written, scientific == 1, trailingZeroes == 1);
        written.ScientificFlag = scientific;
        written.TrailingZeroesFlag = trailingZeroes;
        DisplaySettings read = Scribbled();
        ASSERT_TRUE(ParseSettingsText(SettingsFileText(written), read));
        EXPECT_EQ(written.Pattern, read.Pattern);
        EXPECT_EQ(places, read.DecimalPlaces);
        EXPECT_EQ(scientific, read.ScientificFlag);
        EXPECT_EQ(trailingZeroes, read.TrailingZeroesFlag);
      }
    }
  }
}

TEST(ParseSettingsTextTest, AnyContentLoadsOrGivesTheDefaults) {
  const char alphabet[] = {'"', ',', '\r', '\n', ' ', '\t', '0', '1', '5', '9', '.', '#',
                           'E', '-', '\0', '\xff', 'x'};
  std::mt19937_64 random(99);
  for (int i = 0; i < 20000; ++i) {
    std::string content(random() % 40, ' ');
    for (char& c : content) c = alphabet[random() % sizeof alphabet];
    DisplaySettings s = Scribbled();
    if (ParseSettingsText(content, s)) {
      ASSERT_GE(s.DecimalPlaces, 0);
      ASSERT_LE(s.DecimalPlaces, 10);
      ASSERT_TRUE(s.ScientificFlag == 0 || s.ScientificFlag == 1);
      ASSERT_TRUE(s.TrailingZeroesFlag == 0 || s.TrailingZeroesFlag == 1);
      ASSERT_EQ("#", s.PlaceMark);
    } else {
      ASSERT_EQ(kDefaults.Pattern, s.Pattern);
      ASSERT_EQ(kDefaults.PlaceMark, s.PlaceMark);
      ASSERT_EQ(kDefaults.DecimalPlaces, s.DecimalPlaces);
    }
  }
}

// ---------------------------------------------------------------------------------------
// LoadDisplaySettings

TEST_F(SettingsFileTest, MissingFileGivesTheDefaultsAndIsNotCreated) {
  DisplaySettings s = Scribbled();
  LoadDisplaySettings(s, File());
  ExpectDefaults(s);
  EXPECT_FALSE(fs::exists(File()));
}

TEST_F(SettingsFileTest, LoadsSettingsQuFromTheCurrentDirectory) {
  WriteFile(File(), "\"0.0##\",3,0,0\r\n");
  DisplaySettings s = Scribbled();
  {
    CurrentDirectory here(m_dir);
    LoadDisplaySettings(s);
  }
  EXPECT_EQ("0.0##", s.Pattern);
  EXPECT_EQ("#", s.PlaceMark);
  EXPECT_EQ(3, s.DecimalPlaces);
  EXPECT_EQ(0, s.ScientificFlag);
  EXPECT_EQ(0, s.TrailingZeroesFlag);
}

TEST_F(SettingsFileTest, LoadsWhatTheFileHoldsOrTheDefaults) {
  std::string megabytePattern(1 << 20, '0');
  std::string megabyteLine(1 << 20, 'x');
  std::string longUnterminated = "\"" + std::string(5 << 20, '0');
  std::string longTerminated = "\"" + std::string(5 << 20, '0') + "\",3,0,0\r\n";
  struct Case {
    const char* name;
    std::string content;
    bool ok;
    std::string pattern;
    int places;
  };
  const Case cases[] = {
      {"empty file", "", false, {}, 0},
      {"as written", "\"0.0##\",3,0,0\r\n", true, "0.0##", 3},
      {"pattern disagrees", "\"0.00\",5,0,1\r\n", true, "0.00", 5},
      {"two fields", "\"0.000\",3\r\n", false, {}, 0},
      {"second line", "\"0.0##\",3,0,0\r\nmore\r\n", true, "0.0##", 3},
      {"binary junk", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s, false, {}, 0},
      {"missing closing quote", "\"0.0##,3,0,0\r\n", false, {}, 0},
      {"megabyte on one line, no line end", megabyteLine, false, {}, 0},
      {"megabyte pattern in quotes", "\"" + megabytePattern + "\",3,0,0\r\n", true,
       megabytePattern, 3},
      {"unterminated quote beyond the cap", longUnterminated, false, {}, 0},
      {"quote closed beyond the cap", longTerminated, false, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(File(), c.content);
    DisplaySettings s = Scribbled();
    LoadDisplaySettings(s, File());
    if (c.ok) {
      EXPECT_EQ(c.pattern, s.Pattern);
      EXPECT_EQ("#", s.PlaceMark);
      EXPECT_EQ(c.places, s.DecimalPlaces);
    } else {
      ExpectDefaults(s);
    }
  }
}

TEST_F(SettingsFileTest, SomethingOtherThanAFileGivesTheDefaults) {
  {
    SCOPED_TRACE("directory");
    fs::create_directory(File());
    DisplaySettings s = Scribbled();
    LoadDisplaySettings(s, File());
    ExpectDefaults(s);
    fs::remove(File());
  }
  {
    SCOPED_TRACE("a link to a device");
    fs::create_symlink("/dev/zero", File());
    DisplaySettings s = Scribbled();
    LoadDisplaySettings(s, File());
    ExpectDefaults(s);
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

bool IsDefaults(const DisplaySettings& s) {
  return s.Pattern == kDefaults.Pattern && s.DecimalPlaces == kDefaults.DecimalPlaces &&
         s.ScientificFlag == kDefaults.ScientificFlag &&
         s.TrailingZeroesFlag == kDefaults.TrailingZeroesFlag;
}

TEST_F(SettingsFileTest, AFifoNeverBlocksTheLoad) {
  ASSERT_EQ(0, ::mkfifo(File().c_str(), 0600));
  EXPECT_EQ("", WithinDeadline(10, [&] {
    DisplaySettings s = Scribbled();
    LoadDisplaySettings(s, File());
    return IsDefaults(s);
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
    return IsDefaults(s);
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
      const bool fromFile = s.Pattern == "0.0##" && s.DecimalPlaces == 3;
      if (!fromFile && !IsDefaults(s)) return false;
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
  s.ScientificFlag = 1;
  s.TrailingZeroesFlag = 0;
  const SaveResult result = SaveDisplaySettings(s, File());
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ("\"0.0##E-\",3,1,0\r\n", ReadFile(File()));
  EXPECT_EQ(std::vector<std::string>{"settings.qu"}, Names());

  DisplaySettings loaded = Scribbled();
  LoadDisplaySettings(loaded, File());
  EXPECT_EQ("0.0##E-", loaded.Pattern);
  EXPECT_EQ(3, loaded.DecimalPlaces);
  EXPECT_EQ(1, loaded.ScientificFlag);
  EXPECT_EQ(0, loaded.TrailingZeroesFlag);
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
