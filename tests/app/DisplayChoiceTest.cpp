/*
 * Checks the choice between X and Wayland as Qt's platform, and the one-line error given when
 * neither can be used. The choice gets its environment and its probe functions from outside, so
 * the table tests run it against a made-up Machine through Check and need no display. Three tables
 * cover the automatic choice, its failures, and a platform named in QT_QPA_PLATFORM. The
 * SystemProbesTest cases then try the real probes, mostly against Unix sockets that the fixture
 * binds in a temporary directory.
 */
#include "app/DisplayChoice.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/FakeEnvironment.h"
#include "support/Files.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// What the fake machine has: the X displays and Wayland sockets that answer, whether
// Qt's Wayland plugin is installed, and Qt's platforms when they are known.
struct Machine {
  std::set<std::string> xDisplays;
  std::set<std::string> waylandSockets;
  bool waylandPlugin = true;
  std::vector<std::string> platforms = {};

  // The lambdas hold this, so the Machine must outlive the probes; in Check it belongs to the row,
  // which does. They match whole strings, so a socket answers only if the choice asks for its full
  // path, such as /run/user/1000/wayland-0 built from the runtime directory and wayland-0.
  DisplayProbes Probes() const {
    DisplayProbes probes{[this](const std::string& d) { return xDisplays.count(d) > 0; },
                         [this](const std::string& s) { return waylandSockets.count(s) > 0; },
                         [this] { return waylandPlugin; }};
    if (!platforms.empty()) probes.installedPlatforms = [this] { return platforms; };
    return probes;
  }
};

struct Case {
  const char* name;
  std::map<std::string, std::string> variables;
  Machine machine;
  // Empty both when the choice fails and when the user's QT_QPA_PLATFORM is left to Qt; the error
  // tells the two apart.
  std::string platform;
  std::string error = {};  // the whole line when it is one
};

const std::string kRun = "/run/user/1000";
const std::string kSocket = kRun + "/wayland-0";

void Check(const Case& c) {
  SCOPED_TRACE(c.name);
  const DisplayChoice choice =
      ChooseDisplay(testing_support::FakeEnvironment(c.variables), c.machine.Probes());
  EXPECT_EQ(c.platform, choice.platform);
  EXPECT_EQ(c.error, choice.error);
}

TEST(ChooseDisplay, PrefersTheXDisplayAndFallsBackToWayland) {
  // A Machine is written as its X displays, then its Wayland sockets. The row with the handed-over
  // connection has an empty machine, so WAYLAND_SOCKET must be taken although no probe would
  // answer. With DISPLAY at :5 and only :0 running, X is passed over, because the very display
  // named has to answer.
  const Case cases[] = {
      {"an X session", {{"DISPLAY", ":0"}}, {{":0"}}, "xcb"},
      {"a Wayland session with XWayland",
       {{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", kRun},
        {"XDG_SESSION_TYPE", "wayland"}},
       {{":1"}, {kSocket}},
       "xcb"},
      {"a Wayland session without XWayland",
       {{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", kRun}}, {{}, {kSocket}}, "wayland"},
      {"an X display that cannot be opened, and Wayland",
       {{"DISPLAY", ":5"}, {"XDG_RUNTIME_DIR", kRun}}, {{":0"}, {kSocket}}, "wayland"},
      {"the default Wayland socket name", {{"XDG_RUNTIME_DIR", kRun}}, {{}, {kSocket}},
       "wayland"},
      {"a named Wayland socket", {{"WAYLAND_DISPLAY", "wl-7"}, {"XDG_RUNTIME_DIR", kRun}},
       {{}, {kRun + "/wl-7"}}, "wayland"},
      {"a Wayland socket by its path", {{"WAYLAND_DISPLAY", "/tmp/wl"}}, {{}, {"/tmp/wl"}},
       "wayland"},
      {"a connection handed over by the compositor", {{"WAYLAND_SOCKET", "3"}}, {}, "wayland"},
  };
  for (const Case& c : cases) Check(c);
}

TEST(ChooseDisplay, SaysInOneLineWhichDisplaysItTriedAndWhatToSet) {
  // The advice follows the cause: where a compositor answers but the plugin is missing, the
  // message names the package to install, while the other rows ask for a variable. In the last row
  // the machine would answer to an empty X name, so the row passes only if an empty DISPLAY is
  // turned down whatever the probe says.
  const Case cases[] = {
      {"no display at all", {{"XDG_RUNTIME_DIR", kRun}}, {}, "",
       "no display to open the windows on: DISPLAY is not set, and no Wayland compositor "
       "answers at '/run/user/1000/wayland-0'; set DISPLAY to a running X server, or "
       "WAYLAND_DISPLAY to a running Wayland compositor"},
      {"an X display that cannot be opened", {{"DISPLAY", ":5"}}, {{":0"}}, "",
       "no display to open the windows on: the X display ':5' cannot be opened, and neither "
       "WAYLAND_DISPLAY nor XDG_RUNTIME_DIR is set; set DISPLAY to a running X server, or "
       "WAYLAND_DISPLAY to a running Wayland compositor"},
      {"Wayland without Qt's plugin", {{"XDG_RUNTIME_DIR", kRun}}, {{}, {kSocket}, false}, "",
       "no display to open the windows on: DISPLAY is not set, and the Wayland display "
       "'/run/user/1000/wayland-0' needs Qt's Wayland platform plugin (package qt6-wayland); "
       "install qt6-wayland, or set DISPLAY to a running X server"},
      {"a Wayland name without its runtime directory", {{"WAYLAND_DISPLAY", "wl-1"}}, {}, "",
       "no display to open the windows on: DISPLAY is not set, and XDG_RUNTIME_DIR, where the "
       "Wayland display 'wl-1' would be, is not set; set DISPLAY to a running X server, or "
       "WAYLAND_DISPLAY to a running Wayland compositor"},
      {"an empty DISPLAY counts as none", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", "/tmp/wl"}},
       {{""}}, "",
       "no display to open the windows on: DISPLAY is not set, and no Wayland compositor "
       "answers at '/tmp/wl'; set DISPLAY to a running X server, or WAYLAND_DISPLAY to a "
       "running Wayland compositor"},
  };
  for (const Case& c : cases) Check(c);
}

TEST(ChooseDisplay, AUsersQtPlatformAlwaysWins) {
  // QT_QPA_PLATFORM is present but empty here; one row uses this map as it is to show that an
  // empty value leaves the choice automatic.
  const std::map<std::string, std::string> both = {
      {"DISPLAY", ":0"}, {"XDG_RUNTIME_DIR", kRun}, {"QT_QPA_PLATFORM", ""}};
  auto with = [&](const char* platform, std::map<std::string, std::string> variables) {
    variables["QT_QPA_PLATFORM"] = platform;
    return variables;
  };
  const Machine none{};
  const Machine xOnly{{":0"}};
  const Machine waylandOnly{{}, {kSocket}};
  // An empty platform without an error means that the user's value stands. One usable or unknown
  // entry in a list is enough: xcb;vnc passes with no display at all while the installed platforms
  // are not known. Once they are known to be offscreen and xcb, vnc drops out of vnc;xcb, xcb
  // alone decides, and the dead display :3 makes it an error.
  const Case cases[] = {
      {"offscreen needs no display", with("offscreen", {}), none, ""},
      {"xcb with its display", with("xcb", both), xOnly, ""},
      {"wayland with its compositor", with("wayland", both), waylandOnly, ""},
      {"wayland-egl is Wayland too", with("wayland-egl", both), waylandOnly, ""},
      {"a list is tried in order", with("wayland;xcb", both), xOnly, ""},
      {"a platform with arguments", with("xcb:foo=1", both), xOnly, ""},
      {"an unknown platform is Qt's business", with("xcb;vnc", {}), none, ""},
      {"a platform not installed is passed over, as Qt passes over it",
       with("vnc;xcb", {{"DISPLAY", ":3"}}), {{}, {}, true, {"offscreen", "xcb"}}, "",
       "QT_QPA_PLATFORM is 'vnc;xcb', but the X display ':3' cannot be opened; set DISPLAY to "
       "a running X server, or unset QT_QPA_PLATFORM"},
      {"an empty value is no choice", both, waylandOnly, "wayland"},
      {"xcb without its display", with("xcb", {{"DISPLAY", ":3"}}), none, "",
       "QT_QPA_PLATFORM is 'xcb', but the X display ':3' cannot be opened; set DISPLAY to a "
       "running X server, or unset QT_QPA_PLATFORM"},
      {"wayland is not replaced by a working X display", with("wayland", both), xOnly, "",
       "QT_QPA_PLATFORM is 'wayland', but no Wayland compositor answers at "
       "'/run/user/1000/wayland-0'; set WAYLAND_DISPLAY to a running compositor, or unset "
       "QT_QPA_PLATFORM"},
      {"wayland without Qt's plugin", with("wayland", both), {{}, {kSocket}, false}, "",
       "QT_QPA_PLATFORM is 'wayland', but the Wayland display '/run/user/1000/wayland-0' "
       "needs Qt's Wayland platform plugin (package qt6-wayland); install qt6-wayland, or "
       "unset QT_QPA_PLATFORM"},
      {"a list of which nothing answers", with("wayland;xcb", {{"XDG_RUNTIME_DIR", kRun}}), none,
       "",
       "QT_QPA_PLATFORM is 'wayland;xcb', but DISPLAY is not set, and no Wayland compositor "
       "answers at '/run/user/1000/wayland-0'; set DISPLAY or WAYLAND_DISPLAY, or unset "
       "QT_QPA_PLATFORM"},
  };
  for (const Case& c : cases) Check(c);
}

// The real probes, against sockets made here.
class SystemProbesTest : public ::testing::Test {
 protected:
  // Listening descriptors stay open until here, because closing one earlier would make its socket
  // stale in the middle of a test.
  void TearDown() override {
    for (const int fd : m_listeners) close(fd);
  }
  // A Unix socket at `path`; with `listening` false, one whose server has gone. The path
  // may fill the address's sun_path to the last byte, without a terminating NUL, as
  // Linux allows.
  void MakeSocket(const fs::path& path, bool listening) {
    // Zero-filled, so a path shorter than sun_path ends in a NUL although the memcpy below copies
    // none.
    sockaddr_un address{};
    ASSERT_LE(path.native().size(), sizeof address.sun_path);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.native().size());
    ASSERT_EQ(0, bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address));
    if (listening) {
      ASSERT_EQ(0, listen(fd, 1));
      m_listeners.push_back(fd);
    } else {
      // Closing the descriptor does not remove the file, so the path remains and a connection to
      // it is refused.
      close(fd);
    }
  }

  testing_support::TemporaryDirectory m_scratch{"quantora-probe"};
  const fs::path m_root = m_scratch.Path();
  std::vector<int> m_listeners;
};

TEST_F(SystemProbesTest, AWaylandSocketAnswersOnlyWhileItsServerListens) {
  const DisplayProbes probes = SystemDisplayProbes([] { return true; });
  MakeSocket(m_root / "live", true);
  MakeSocket(m_root / "stale", false);
  EXPECT_TRUE(probes.waylandAnswers((m_root / "live").string()));
  EXPECT_FALSE(probes.waylandAnswers((m_root / "stale").string()));
  EXPECT_FALSE(probes.waylandAnswers((m_root / "missing").string()));
  EXPECT_FALSE(probes.waylandAnswers(m_root.string() + "/" + std::string(200, 'w')));
  EXPECT_TRUE(probes.waylandPluginInstalled());

  // Started with its standard input closed, as some launchers start a program, the probe's
  // socket may be descriptor 0, and still answers.
  const int input = dup(STDIN_FILENO);
  ASSERT_GE(input, 0);
  // A new descriptor gets the lowest free number, so the next one the probe opens can be 0; a test
  // such as fd > 0 would take that for a failure.
  close(STDIN_FILENO);
  const bool answered = probes.waylandAnswers((m_root / "live").string());
  dup2(input, STDIN_FILENO);
  close(input);
  EXPECT_TRUE(answered) << "with standard input closed";

  // A probe leaves no descriptor open behind it (asked of the socket whose server has
  // gone: the live one's backlog is full by now, and a connection would wait).
  const auto open = [] {
    std::error_code error;
    // The iterator's own descriptor is counted too, but in both counts, so it cancels out.
    return std::distance(fs::directory_iterator("/proc/self/fd", error), fs::directory_iterator());
  };
  const auto before = open();
  // Ten rounds turn a leak of one descriptor per probe into a difference of ten.
  for (int i = 0; i < 10; ++i) probes.waylandAnswers((m_root / "stale").string());
  EXPECT_EQ(open(), before);
}

// sun_path has room for 108 bytes: a path of 107 fits with its terminating NUL and is
// reached; one of 108 does not fit, libwayland refuses it, and so does the probe, even
// with a server listening there.
TEST_F(SystemProbesTest, AWaylandSocketPathMustFitWithItsTerminatingNul) {
  const DisplayProbes probes = SystemDisplayProbes([] { return true; });
  constexpr std::size_t kRoom = sizeof(sockaddr_un{}.sun_path);
  const std::string directory = m_root.string() + "/";
  // Both names need at least one letter, and a directory part of 107 bytes would leave none for
  // the shorter path.
  if (directory.size() >= kRoom - 1) GTEST_SKIP() << "the temporary directory is too deep";
  for (const std::size_t length : {kRoom - 1, kRoom}) {
    SCOPED_TRACE(std::to_string(length) + " bytes");
    // With a directory part of 30 bytes the name has 77 letters, then 78, which gives paths of 107
    // and 108 bytes and two separate sockets.
    const std::string path = directory + std::string(length - directory.size(), 'w');
    ASSERT_EQ(length, path.size());
    MakeSocket(path, true);
    EXPECT_EQ(length < kRoom, probes.waylandAnswers(path));
  }
}

TEST_F(SystemProbesTest, AnXDisplayWithNoServerDoesNotAnswer) {
  const DisplayProbes probes = SystemDisplayProbes([] { return false; });
  // No X server uses so high a number (Xvfb -displayfd picks the lowest free one).
  EXPECT_FALSE(probes.xAnswers(":987"));
  // A malformed name must come back as a plain no, like a number without a server.
  EXPECT_FALSE(probes.xAnswers("not a display"));
  // The answer comes from the function handed in: true in the first socket test, false here.
  EXPECT_FALSE(probes.waylandPluginInstalled());
}

}  // namespace
}  // namespace app
