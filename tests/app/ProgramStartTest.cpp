// The program itself, started as a script or a terminal starts it, with no display: what
// it prints and the status it ends with.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "quantora/ProgramFacts.h"
#include "support/Files.h"
#include "support/RunProgram.h"

namespace {

namespace fs = std::filesystem;

using Ended = testing_support::ProgramResult;

// Starts the built program as a child process in an environment put together from nothing, then
// compares its exit status, standard output and standard error with the expected text. The tests
// tell three endings apart: 0 when what was asked for is printed, 2 for a command line that is
// refused, and 1 when the program cannot write, keep its settings or find a display. Much of the
// error text is compared whole, so a changed message has to be changed here too.
class ProgramStart : public ::testing::Test {
 protected:
  // Makes the runtime directory but puts no socket in it, so a search for a Wayland compositor
  // fails at the socket and not at a missing directory.
  void SetUp() override { fs::create_directory(m_root / "runtime"); }

  // Runs the program with `arguments` in an environment with no display at all (no
  // DISPLAY, no Wayland socket, no QT_QPA_PLATFORM) plus `extra`; the sanitizers'
  // settings are passed on. Kills it if it has not ended after 30 s.
  Ended Run(const std::vector<std::string>& arguments,
            const std::vector<std::string>& extra = {}, const fs::path& output = {}) {
    // Nothing else is inherited, so the display, language or configuration of whoever runs the
    // tests cannot change the result. Home lies in the scratch directory for the same reason.
    std::vector<std::string> environment = {"PATH=/usr/bin:/bin",
                                            "HOME=" + (m_root / "home").string(),
                                            "XDG_RUNTIME_DIR=" + (m_root / "runtime").string()};
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
      // A variable that is not set gives null and is left out, rather than passed on as an empty
      // one.
      if (const char* value = std::getenv(name)) {
        environment.push_back(std::string(name) + "=" + value);
      }
    }
    // Appended without removing duplicates: `extra` is for adding variables, not for replacing
    // those above.
    environment.insert(environment.end(), extra.begin(), extra.end());
    testing_support::RunOptions options;
    options.environment = std::move(environment);
    options.standardOutput = output;
    const Ended ended = testing_support::RunProgram(QUANTORA_PROGRAM, arguments, options);
    // These failures are not fatal, so the caller still gets the result and its own checks report
    // the status and output as well.
    if (!ended.started) ADD_FAILURE() << "cannot start " << QUANTORA_PROGRAM;
    if (ended.timedOut) ADD_FAILURE() << "the program did not end within 30 s";
    return ended;
  }

  testing_support::TemporaryDirectory m_scratch{"quantora-start"};
  // Declared after m_scratch because members are initialised in order of declaration and this one
  // takes its path from it.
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
  // For the help only the beginning is compared, for the version its whole line. The last case
  // names a directory that does not exist and still expects status 0, so --version must win before
  // the directory is looked at.
  const Case cases[] = {
      {"--help", {"--help"},
       "Usage: quantora [--config-dir DIR | --user-config] [--convert CONVERSION]\n"},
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
    EXPECT_EQ("", ended.error);
  }
  const Ended help = Run({"--help"});
  for (const char* option :
       {"--config-dir DIR", "--user-config", "--convert CONVERSION", "--help", "--version"}) {
    EXPECT_NE(std::string::npos, help.out.find(option)) << option;
  }
  // What cannot be written is no success.
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(std::string(option) + " into a full disk");
    // /dev/full can be opened but refuses every write. With buffered output the error may appear
    // only at the flush, so the status has to be chosen after that.
    EXPECT_EQ(1, Run({option}, {}, "/dev/full").status);
  }
}

TEST_F(ProgramStart, AWrongCommandLinePrintsTheUsageOnStandardErrorAndEndsWith2) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string firstLine;
  };
  // Qt would take -platform for itself if the arguments reached it first; the expected message
  // requires the program to judge them before that. In "--convert=5" the value is joined to the
  // option, and only the "5" is quoted back.
  const Case cases[] = {
      {"an unknown option", {"--bogus"}, "quantora: unrecognized option '--bogus'"},
      {"one of Qt's options", {"-platform", "offscreen"},
       "quantora: unrecognized option '-platform'"},
      {"an argument", {"settings.qu"}, "quantora: unexpected argument 'settings.qu'"},
      {"a missing directory", {"--config-dir"},
       "quantora: option '--config-dir' needs a directory"},
      {"a missing conversion", {"--convert"},
       "quantora: option '--convert' needs a conversion, such as '5 mi'"},
      // Read before any display is looked for, as quantora-convert reads it.
      {"a conversion that is none", {"--convert", "hello"},
       "quantora: not a conversion: 'hello' (quantora-convert tells why)"},
      {"a value without a unit", {"--convert=5"},
       "quantora: not a conversion: '5' (quantora-convert tells why)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ended ended = Run(c.arguments, kQtWouldTell);
    EXPECT_EQ(2, ended.status);
    EXPECT_EQ("", ended.out);
    // Compared whole while Qt is told to report its plugins, so a single plugin loaded before the
    // refusal would break the match. The first usage line also stands in the help test above; the
    // two change together.
    EXPECT_EQ(c.firstLine +
                  "\nUsage: quantora [--config-dir DIR | --user-config] [--convert CONVERSION]\n"
                  "       quantora --help | --version\n"
                            "Try 'quantora --help' for more information.\n",
              ended.error);
  }
}

TEST_F(ProgramStart, NoReachableDisplayIsOneLineAndStatus1NeverAnAbort) {
  // With WAYLAND_DISPLAY unset, Wayland clients look for "wayland-0" in XDG_RUNTIME_DIR. A
  // relative name such as "wl-9" is looked for in the same directory, as the last case expects.
  const std::string socket = (m_root / "runtime" / "wayland-0").string();
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    std::string line;
  };
  // Without QT_QPA_PLATFORM both ways to a display are tried and the message names both. With it
  // set, only the chosen platform is named, and the advice is to unset it or give it a display.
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
    // Qt aborts the process when no platform plugin can be started, so an ordinary status 1
    // requires the program to find out about the display before Qt does.
    EXPECT_EQ(1, ended.status);
    EXPECT_EQ("", ended.out);
    EXPECT_EQ(c.line, ended.error);
  }
}

TEST_F(ProgramStart, ADirectoryThatCannotHoldTheSettingsEndsWith1) {
  const std::string missing = (m_root / "missing").string();
  const Ended ended = Run({"--config-dir", missing});
  EXPECT_EQ(1, ended.status);
  // The whole of standard error is this one line, with no word of the missing display, so the
  // directory must be checked first. The system's reason is in English because no language setting
  // is passed to the program.
  EXPECT_EQ("quantora: cannot keep the settings in '" + missing +
                "': No such file or directory\n",
            ended.error);
  // A directory named with --config-dir has to exist already; the program must not make it.
  EXPECT_FALSE(fs::exists(missing));
}

TEST_F(ProgramStart, AUserConfigDirectoryThatCannotBeMadeIsSaidAndTheStartGoesOn) {
  // A path below a regular file cannot be created by any user, root included, which a directory
  // without write permission would not ensure.
  testing_support::WriteFile(m_root / "file", "x");
  const std::string config = (m_root / "file" / "config").string();
  const Ended ended = Run({"--user-config"}, {"XDG_CONFIG_HOME=" + config});
  // Started from a menu the windows would still open; here the missing display ends it.
  EXPECT_EQ(1, ended.status);
  // Keeps the line end. Were there none, npos + 1 would wrap to 0 and give an empty string, so the
  // comparison would fail instead of passing by chance.
  const std::string firstLine = ended.error.substr(0, ended.error.find('\n') + 1);
  EXPECT_EQ("quantora: cannot create '" + config +
                "': Not a directory; the settings stay in the current directory\n",
            firstLine);
  // Shows that the start went on to look for a display; the full wording of that message is
  // checked in the display test.
  EXPECT_NE(std::string::npos, ended.error.find("quantora: no display"));
}

}  // namespace
