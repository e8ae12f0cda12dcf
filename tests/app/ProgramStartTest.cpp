// The program itself, started as a script or a terminal starts it, with no display: what
// it prints and the status it ends with.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "quantora/ProgramFacts.h"
#include "support/Files.h"

namespace {

namespace fs = std::filesystem;

struct Ended {
  int status = -1;  // the exit status; -1 when killed or not ended in time
  std::string out;
  std::string err;
};

class ProgramStart : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directory(m_root / "runtime"); }

  // Runs the program with `arguments` in an environment with no display at all (no
  // DISPLAY, no Wayland socket, no QT_QPA_PLATFORM) plus `extra`; the sanitizers'
  // settings are passed on. Kills it if it has not ended after 30 s.
  Ended Run(const std::vector<std::string>& arguments,
            const std::vector<std::string>& extra = {}) {
    std::vector<std::string> environment = {"PATH=/usr/bin:/bin",
                                            "HOME=" + (m_root / "home").string(),
                                            "XDG_RUNTIME_DIR=" + (m_root / "runtime").string()};
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
      if (const char* value = std::getenv(name)) {
        environment.push_back(std::string(name) + "=" + value);
      }
    }
    environment.insert(environment.end(), extra.begin(), extra.end());
    std::vector<std::string> argv = {QUANTORA_PROGRAM};
    argv.insert(argv.end(), arguments.begin(), arguments.end());

    auto pointers = [](std::vector<std::string>& texts) {
      std::vector<char*> out;
      for (auto& text : texts) out.push_back(text.data());
      out.push_back(nullptr);
      return out;
    };
    std::vector<char*> argvPointers = pointers(argv);
    std::vector<char*> environmentPointers = pointers(environment);
    const fs::path out = m_root / "out";
    const fs::path err = m_root / "err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, QUANTORA_PROGRAM, &actions, nullptr,
                                    argvPointers.data(), environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    Ended ended;
    if (spawned != 0) {
      ADD_FAILURE() << "cannot start " << QUANTORA_PROGRAM;
      return ended;
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        ADD_FAILURE() << "the program did not end within 30 s";
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (WIFEXITED(status)) ended.status = WEXITSTATUS(status);
    ended.out = testing_support::ReadFile(out);
    ended.err = testing_support::ReadFile(err);
    return ended;
  }

  testing_support::TemporaryDirectory m_scratch{"quantora-start"};
  const fs::path m_root = m_scratch.Path();
};

// Help and version load nothing of the windowing system: asked to report every plugin it
// loads, and told to use the X11 one, Qt says nothing.
const std::vector<std::string> kQtWouldTell = {"QT_DEBUG_PLUGINS=1", "QT_QPA_PLATFORM=xcb"};

TEST_F(ProgramStart, HelpAndVersionPrintAndEndWithoutADisplay) {
  const std::string version = "quantora " + std::string(quantora::kVersion) + "\n";
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string begins;
  };
  const Case cases[] = {
      {"--help", {"--help"}, "Usage: quantora [--config-dir DIR | --user-config]\n"},
      {"-h", {"-h"}, "Usage: quantora"},
      {"--version", {"--version"}, version},
      {"-V", {"-V"}, version},
      {"--version after a place", {"--config-dir", "/nonexistent", "--version"}, version},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ended ended = Run(c.arguments, kQtWouldTell);
    EXPECT_EQ(0, ended.status);
    EXPECT_TRUE(ended.out.starts_with(c.begins)) << ended.out;
    EXPECT_EQ("", ended.err);
  }
  const Ended help = Run({"--help"});
  for (const char* option : {"--config-dir DIR", "--user-config", "--help", "--version"}) {
    EXPECT_NE(std::string::npos, help.out.find(option)) << option;
  }
}

TEST_F(ProgramStart, AWrongCommandLinePrintsTheUsageOnStandardErrorAndEndsWith2) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string firstLine;
  };
  const Case cases[] = {
      {"an unknown option", {"--bogus"}, "quantora: unrecognized option '--bogus'"},
      {"one of Qt's options", {"-platform", "offscreen"},
       "quantora: unrecognized option '-platform'"},
      {"an argument", {"settings.qu"}, "quantora: unexpected argument 'settings.qu'"},
      {"a missing directory", {"--config-dir"},
       "quantora: option '--config-dir' needs a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ended ended = Run(c.arguments, kQtWouldTell);
    EXPECT_EQ(2, ended.status);
    EXPECT_EQ("", ended.out);
    EXPECT_EQ(c.firstLine + "\nUsage: quantora [--config-dir DIR | --user-config]\n"
                            "       quantora --help | --version\n"
                            "Try 'quantora --help' for more information.\n",
              ended.err);
  }
}

TEST_F(ProgramStart, NoReachableDisplayIsOneLineAndStatus1NeverAnAbort) {
  const std::string socket = (m_root / "runtime" / "wayland-0").string();
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    std::string line;
  };
  const Case cases[] = {
      {"nothing set", {}, {},
       "quantora: no display to open the windows on: DISPLAY is not set, and no Wayland "
       "compositor answers at '" + socket + "'; set DISPLAY to a running X server, or "
       "WAYLAND_DISPLAY to a running Wayland compositor\n"},
      {"an X display that is not there", {}, {"DISPLAY=:987"},
       "quantora: no display to open the windows on: the X display ':987' cannot be opened, "
       "and no Wayland compositor answers at '" + socket + "'; set DISPLAY to a running X "
       "server, or WAYLAND_DISPLAY to a running Wayland compositor\n"},
      {"the user's X11 platform", {"--user-config"}, {"QT_QPA_PLATFORM=xcb", "DISPLAY=:987"},
       "quantora: QT_QPA_PLATFORM is 'xcb', but the X display ':987' cannot be opened; set "
       "DISPLAY to a running X server, or unset QT_QPA_PLATFORM\n"},
      {"the user's Wayland platform", {}, {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wl-9"},
       "quantora: QT_QPA_PLATFORM is 'wayland', but no Wayland compositor answers at '" +
           (m_root / "runtime" / "wl-9").string() +
           "'; set WAYLAND_DISPLAY to a running compositor, or unset QT_QPA_PLATFORM\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ended ended = Run(c.arguments, c.environment);
    EXPECT_EQ(1, ended.status);
    EXPECT_EQ("", ended.out);
    EXPECT_EQ(c.line, ended.err);
  }
}

TEST_F(ProgramStart, ADirectoryThatCannotHoldTheSettingsEndsWith1) {
  const std::string missing = (m_root / "missing").string();
  const Ended ended = Run({"--config-dir", missing});
  EXPECT_EQ(1, ended.status);
  EXPECT_EQ("quantora: cannot keep the settings in '" + missing +
                "': No such file or directory\n",
            ended.err);
  EXPECT_FALSE(fs::exists(missing));
}

TEST_F(ProgramStart, AUserConfigDirectoryThatCannotBeMadeIsSaidAndTheStartGoesOn) {
  testing_support::WriteFile(m_root / "file", "x");
  const std::string config = (m_root / "file" / "config").string();
  const Ended ended = Run({"--user-config"}, {"XDG_CONFIG_HOME=" + config});
  // Started from a menu the windows would still open; here the missing display ends it.
  EXPECT_EQ(1, ended.status);
  const std::string firstLine = ended.err.substr(0, ended.err.find('\n') + 1);
  EXPECT_EQ("quantora: cannot create '" + config +
                "': Not a directory; the settings stay in the current directory\n",
            firstLine);
  EXPECT_NE(std::string::npos, ended.err.find("quantora: no display"));
}

}  // namespace
