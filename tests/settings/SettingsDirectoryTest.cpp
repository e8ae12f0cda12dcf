// The user's configuration directory, found from the environment as desktops find it.

#include "settings/SettingsDirectory.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <map>
#include <string>

#include "support/FakeEnvironment.h"

namespace settings {
namespace {

// Checks which directory is picked: an absolute XDG_CONFIG_HOME wins, then an absolute HOME with
// /.config added, then the home in the password database. The variables come from each row's map
// through FakeEnvironment, while the last fallback is compared with the real entry of the user
// running the test, so that expected path differs between machines.
std::string PasswordHome() {
  const passwd* entry = getpwuid(getuid());
  // The entry lives in storage that a later getpwuid call may overwrite, so the path is returned
  // as a string copy.
  return entry != nullptr ? entry->pw_dir : "";
}

TEST(UserConfigDirectory, FollowsTheDesktopsRuleForTheConfigurationDirectory) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> variables;
    std::string expected;
  };
  const std::string passwordHome = PasswordHome();
  ASSERT_FALSE(passwordHome.empty());
  // A home of / is dropped before the suffix, or the expected path would start with two slashes.
  const std::string fromPassword =
      (passwordHome == "/" ? "" : passwordHome) + "/.config/quantora";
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

}  // namespace
}  // namespace settings
