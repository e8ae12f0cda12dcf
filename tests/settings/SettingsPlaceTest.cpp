// Where the settings live: the user's configuration directory, found from the environment
// as desktops find it, and the directory start-up changes into.

#include "settings/SettingsPlace.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/FakeEnvironment.h"
#include "support/Files.h"

namespace settings {
namespace {

namespace fs = std::filesystem;

// Looks up the real user's entry and gives an empty string when there is none. The result is a
// copy, because getpwuid may reuse its storage on the next call.
std::string PasswordHome() {
  const passwd* entry = getpwuid(getuid());
  return entry != nullptr ? entry->pw_dir : "";
}

TEST(UserConfigDirectory, FollowsTheDesktopsRuleForTheConfigurationDirectory) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> variables;
    std::string expected;
  };
  const std::string passwordHome = PasswordHome();
  // The last three rows take their expected value from this machine's password database, so
  // without a home there they would have nothing to compare with.
  ASSERT_FALSE(passwordHome.empty());
  // A home of / is dropped before joining, giving /.config/quantora and not //.config/quantora; a
  // home of /root gives /root/.config/quantora.
  const std::string fromPassword =
      (passwordHome == "/" ? "" : passwordHome) + "/.config/quantora";
  // The order of preference is an absolute XDG_CONFIG_HOME, then an absolute HOME, then the
  // password database. Empty and relative values count as unset. The first takes only /quantora
  // after it, the other two /.config/quantora.
  const Case cases[] = {
      {"XDG_CONFIG_HOME", {{"XDG_CONFIG_HOME", "/cfg"}, {"HOME", "/home/ann"}}, "/cfg/quantora"},
      {"XDG_CONFIG_HOME with a trailing slash", {{"XDG_CONFIG_HOME", "/cfg/"}}, "/cfg/quantora"},
      {"XDG_CONFIG_HOME with blanks", {{"XDG_CONFIG_HOME", "/my cfg"}}, "/my cfg/quantora"},
      {"relative XDG_CONFIG_HOME is ignored", {{"XDG_CONFIG_HOME", "cfg"}, {"HOME", "/home/ann"}},
       "/home/ann/.config/quantora"},
      {"empty XDG_CONFIG_HOME is ignored", {{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/ann"}},
       "/home/ann/.config/quantora"},
      {"HOME", {{"HOME", "/home/ann"}}, "/home/ann/.config/quantora"},
      {"HOME with a trailing slash", {{"HOME", "/home/ann/"}}, "/home/ann/.config/quantora"},
      {"HOME is the root", {{"HOME", "/"}}, "/.config/quantora"},
      {"relative HOME gives the password database's", {{"HOME", "ann"}}, fromPassword},
      {"empty HOME gives the password database's", {{"HOME", ""}}, fromPassword},
      {"no HOME gives the password database's", {}, fromPassword},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, UserConfigDirectory(testing_support::FakeEnvironment(c.variables)));
  }
}

// Every test starts and ends in its own scratch directory's parent, with the umask it
// found.
class EnterSettingsDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The current directory and the umask belong to the whole process, so changes would leak into
    // later tests unless both are put back.
    m_previous = fs::current_path();
    // umask returns the old mask while setting the new one. Setting 022 also gives directories
    // made by the tests themselves a known starting mode.
    m_umask = umask(022);
  }
  void TearDown() override {
    // TearDown runs before the members are destroyed, so the process has left the scratch
    // directory by the time m_scratch goes.
    fs::current_path(m_previous);
    umask(m_umask);
  }

  // Keeps the set-ID and sticky bits along with the nine permission bits, so an unexpected special
  // bit fails the comparison too.
  static fs::perms Mode(const fs::path& path) {
    return fs::status(path).permissions() & fs::perms::mask;
  }

  fs::path m_previous;
  mode_t m_umask = 0;
  testing_support::TemporaryDirectory m_scratch{"quantora-place"};
  // Must stay below m_scratch: members are initialised in the order they are declared, and this
  // one reads the other's path.
  const fs::path m_root = m_scratch.Path();
};

TEST_F(EnterSettingsDirectoryTest, CreatesMissingDirectoriesForTheUserAloneWhateverTheUmask) {
  // A mask of 0 takes nothing away from the requested mode, while 0777 would reduce a plain mkdir
  // with 0700 to mode 0. The result must be 0700 for both.
  for (mode_t mask : {mode_t{0}, mode_t{022}, mode_t{077}, mode_t{0777}}) {
    SCOPED_TRACE("umask " + std::to_string(mask));
    umask(mask);
    // Each mask gets a home of its own, so all three levels are missing every time. The number is
    // printed in decimal: 022 gives home18 and 0777 gives home511.
    const fs::path config = m_root / ("home" + std::to_string(mask)) / ".config";
    const fs::path directory = config / "quantora";
    EXPECT_EQ("", EnterSettingsDirectory(directory.string(), true));
    // The path is resolved first because the temporary directory may be reached through a symbolic
    // link, while the current directory is reported without links.
    EXPECT_EQ(fs::canonical(directory), fs::current_path());
    EXPECT_EQ(fs::perms::owner_all, Mode(directory));
    EXPECT_EQ(fs::perms::owner_all, Mode(config));
    EXPECT_EQ(fs::perms::owner_all, Mode(config.parent_path()));
  }
}

TEST_F(EnterSettingsDirectoryTest, LeavesTheModesOfDirectoriesThatExist) {
  const fs::path config = m_root / ".config";
  fs::create_directories(config / "quantora");
  // The modes are set explicitly so the umask plays no part. Both differ from 0700, so tightening
  // either directory would show.
  fs::permissions(config, fs::perms(0755));
  fs::permissions(config / "quantora", fs::perms(0750));
  EXPECT_EQ("", EnterSettingsDirectory((config / "quantora").string(), true));
  EXPECT_EQ(fs::perms(0755), Mode(config));
  EXPECT_EQ(fs::perms(0750), Mode(config / "quantora"));

  // Only the last level is missing here: it is created with 0700 while its existing parent keeps
  // 0755.
  const fs::path beside = config / "other";
  EXPECT_EQ("", EnterSettingsDirectory(beside.string(), true));
  EXPECT_EQ(fs::perms(0755), Mode(config));
  EXPECT_EQ(fs::perms::owner_all, Mode(beside));
}

TEST_F(EnterSettingsDirectoryTest, SaysWhyADirectoryCannotBeUsedAndStaysWhereItWas) {
  testing_support::WriteFile(m_root / "file", "x");
  struct Case {
    const char* name;
    fs::path directory;
    bool create;
    std::string error;
  };
  // The wording tells which step failed. An existing file gives "cannot keep" even when creation
  // is allowed, because its name is already there; a path below a file gives "cannot create". An
  // empty path has its own message with no system reason.
  const Case cases[] = {
      {"missing, not to be created", m_root / "missing", false,
       "cannot keep the settings in '" + (m_root / "missing").string() +
           "': No such file or directory"},
      {"a file, not to be created", m_root / "file", false,
       "cannot keep the settings in '" + (m_root / "file").string() + "': Not a directory"},
      {"a file, to be created", m_root / "file", true,
       "cannot keep the settings in '" + (m_root / "file").string() + "': Not a directory"},
      {"below a file", m_root / "file" / "quantora", true,
       "cannot create '" + (m_root / "file" / "quantora").string() + "': Not a directory"},
      {"no directory at all", "", true, "no directory for the settings"},
  };
  fs::current_path(m_root);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.error, EnterSettingsDirectory(c.directory.string(), c.create));
    // A refused directory must leave the process where it was, which also gives the next row the
    // same starting point.
    EXPECT_EQ(fs::canonical(m_root), fs::current_path());
  }
}

TEST_F(EnterSettingsDirectoryTest, ARelativeDirectoryIsTakenFromTheCurrentOne) {
  fs::create_directory(m_root / "rel");
  fs::current_path(m_root);
  EXPECT_EQ("", EnterSettingsDirectory("rel", false));
  // The expected path is built from m_root and not from "rel", which would now be looked up inside
  // the directory just entered.
  EXPECT_EQ(fs::canonical(m_root / "rel"), fs::current_path());
}

}  // namespace
}  // namespace settings
