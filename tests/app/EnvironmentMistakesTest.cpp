// Mistakes in the environment Qt reads: a platform that is not installed, and scale or
// dpi values out of all range. Each is one line on standard error, never Qt's abort.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/DisplayChoice.h"
#include "app/ScaleVariables.h"
#include "support/FakeEnvironment.h"
#include "support/Files.h"
#include "support/RunProgram.h"

namespace app {
namespace {

// Checks what becomes of bad Qt variables at two levels. The deciding functions are called
// directly with a fake environment and, for the platform, fake probes, so tables of cases can try
// each limit and spelling. The program itself is then run as a child process, to show that the
// same sentences reach standard error behind "quantora: " and that a bad platform ends it with
// status 1, while a bad dpi is only reported.
TEST(ScaleVariables, ValuesOutOfRangeAreIgnoredWithOneLineEach) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> variables;
    std::vector<std::string> ignored;  // the variables' names, in order
  };
  // Both ends of each range are accepted: dpi 48 and 1000, scale 0.5 and 10. Just outside, 47,
  // 0.49 and 10.5 are refused. One bad entry condemns a whole screen list, so "1;0.49" is reported
  // once, under the variable's name. The semicolon that ends "HDMI-1=1.5;DP-1=2;" does not count
  // as a bad entry.
  const Case cases[] = {
      {"none set", {}, {}},
      {"sane values", {{"QT_FONT_DPI", "144"}, {"QT_SCALE_FACTOR", "1.25"},
                       {"QT_SCREEN_SCALE_FACTORS", "HDMI-1=1.5;DP-1=2;"},
                       {"QT_SCALE_FACTOR_ROUNDING_POLICY", "PassThrough"}}, {}},
      {"the largest", {{"QT_FONT_DPI", "1000"}, {"QT_SCALE_FACTOR", "10"}}, {}},
      {"the usual dpi", {{"QT_FONT_DPI", "96"}}, {}},
      {"the smallest dpi", {{"QT_FONT_DPI", "48"}}, {}},
      {"a dpi below the smallest", {{"QT_FONT_DPI", "47"}}, {"QT_FONT_DPI"}},
      {"a dpi of one", {{"QT_FONT_DPI", "1"}}, {"QT_FONT_DPI"}},
      {"the smallest scale", {{"QT_SCALE_FACTOR", "0.5"}, {"QT_SCREEN_SCALE_FACTORS", "0.5"}},
       {}},
      {"a scale below a half", {{"QT_SCALE_FACTOR", "0.01"}}, {"QT_SCALE_FACTOR"}},
      {"a screen scale below a half", {{"QT_SCREEN_SCALE_FACTORS", "1;0.49"}},
       {"QT_SCREEN_SCALE_FACTORS"}},
      {"a dpi above 1000", {{"QT_FONT_DPI", "100000"}}, {"QT_FONT_DPI"}},
      {"a dpi of zero", {{"QT_FONT_DPI", "0"}}, {"QT_FONT_DPI"}},
      {"a negative dpi", {{"QT_FONT_DPI", "-96"}}, {"QT_FONT_DPI"}},
      {"a dpi that is no number", {{"QT_FONT_DPI", "big"}}, {"QT_FONT_DPI"}},
      {"a fractional dpi", {{"QT_FONT_DPI", "96.5"}}, {"QT_FONT_DPI"}},
      {"a dpi past the range of a number", {{"QT_FONT_DPI", "99999999999999999999999"}},
       {"QT_FONT_DPI"}},
      {"a scale of zero", {{"QT_SCALE_FACTOR", "0"}}, {"QT_SCALE_FACTOR"}},
      {"a negative scale", {{"QT_SCALE_FACTOR", "-2"}}, {"QT_SCALE_FACTOR"}},
      {"a scale above 10", {{"QT_SCALE_FACTOR", "10.5"}}, {"QT_SCALE_FACTOR"}},
      {"a scale that is no number", {{"QT_SCALE_FACTOR", "abc"}}, {"QT_SCALE_FACTOR"}},
      {"an infinite scale", {{"QT_SCALE_FACTOR", "1e999"}}, {"QT_SCALE_FACTOR"}},
      {"a scale too small for a number", {{"QT_SCALE_FACTOR", "1e-320"}}, {"QT_SCALE_FACTOR"}},
      {"a scale written with a comma", {{"QT_SCALE_FACTOR", "1,5"}}, {"QT_SCALE_FACTOR"}},
      {"a scale with a second point", {{"QT_SCALE_FACTOR", "1.5.2"}}, {"QT_SCALE_FACTOR"}},
      {"one bad screen scale", {{"QT_SCREEN_SCALE_FACTORS", "1;0"}}, {"QT_SCREEN_SCALE_FACTORS"}},
      {"a named screen's bad scale", {{"QT_SCREEN_SCALE_FACTORS", "DP-1=x"}},
       {"QT_SCREEN_SCALE_FACTORS"}},
      {"an unknown rounding", {{"QT_SCALE_FACTOR_ROUNDING_POLICY", "Bogus"}},
       {"QT_SCALE_FACTOR_ROUNDING_POLICY"}},
      {"several at once", {{"QT_FONT_DPI", "100000"}, {"QT_SCALE_FACTOR", "0"}},
       {"QT_FONT_DPI", "QT_SCALE_FACTOR"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto ignored = HarmfulScaleVariables(testing_support::FakeEnvironment(c.variables));
    std::vector<std::string> names;
    for (const IgnoredVariable& v : ignored) {
      names.push_back(v.name);
      // The line carries no newline of its own; the program's output, checked in the last test,
      // has one after it.
      EXPECT_EQ(v.line.find('\n'), std::string::npos);
      // The quotes make the match exact: '0' is not found inside '100000'. A reported name that
      // the case never set makes at() throw, which fails the test.
      EXPECT_NE(v.line.find("'" + c.variables.at(v.name) + "'"), std::string::npos) << v.line;
    }
    // Whole lists are compared, so a missing, extra, repeated or misplaced name fails.
    EXPECT_EQ(names, c.ignored);
  }
  // Whatever error an earlier call left behind, a sane value is read as sane.
  for (const auto& [name, value] : std::map<std::string, std::string>{
           {"QT_FONT_DPI", "144"}, {"QT_SCALE_FACTOR", "1.25"}}) {
    // The C number parsers set errno on overflow but do not clear it on success, so a reader that
    // tests errno without resetting it first would refuse 144 here. It is set again on each pass
    // so that both variables meet the stale error.
    errno = ERANGE;
    EXPECT_TRUE(HarmfulScaleVariables(testing_support::FakeEnvironment({{name, value}})).empty())
        << name;
  }
  const std::map<std::string, std::string> dpi = {{"QT_FONT_DPI", "100000"}};
  EXPECT_EQ(HarmfulScaleVariables(testing_support::FakeEnvironment(dpi)).at(0).line,
            "QT_FONT_DPI is '100000', not a dpi from 48 to 1000; it is ignored");
}

TEST(PlatformChoice, APlatformThatIsNotInstalledIsNamedWithThoseThatAre) {
  // The yes-or-no probes all answer true, which leaves the platform list as the only cause of an
  // error. The list is deliberately out of order, since the message expected below has the names
  // sorted.
  DisplayProbes probes{[](const std::string&) { return true; },
                       [](const std::string&) { return true; }, [] { return true; },
                       [] { return std::vector<std::string>{"xcb", "offscreen", "wayland"}; }};
  struct Case {
    const char* name;
    std::string value;
    bool fails;
  };
  // Names match in any case, arguments after a colon are left out of the comparison, and one
  // installed name in a semicolon list is enough. "bogus;nothing:x=1" fails because neither bogus
  // nor nothing is installed.
  const Case cases[] = {
      {"an installed one", "offscreen", false},
      {"in another case", "OffScreen", false},
      {"with arguments", "offscreen:size=800x600", false},
      {"one of a list", "bogus;xcb", false},
      {"none installed", "bogus", true},
      {"a list of none installed", "bogus;nothing:x=1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::map<std::string, std::string> variables = {{"QT_QPA_PLATFORM", c.value},
                                                          {"DISPLAY", ":1"}};
    const DisplayChoice choice = ChooseDisplay(testing_support::FakeEnvironment(variables), probes);
    if (c.fails) {
      // The value is quoted whole, with its list and arguments, as the user wrote it.
      EXPECT_EQ(choice.error, "QT_QPA_PLATFORM is '" + c.value +
                                  "', which names no installed platform (installed: offscreen, "
                                  "wayland, xcb); set it to one of them, or unset it");
    } else {
      EXPECT_EQ(choice.error, "");
    }
  }
}

// The name is what stands between "libq" and ".so", except that the generic Wayland plugin answers
// to plain "wayland". A file of another form, or with nothing between the two, gives an empty
// string.
TEST(PlatformChoice, PluginFilesNameTheirPlatforms) {
  EXPECT_EQ(PlatformOfPluginFile("libqxcb.so"), "xcb");
  EXPECT_EQ(PlatformOfPluginFile("libqwayland-generic.so"), "wayland");
  EXPECT_EQ(PlatformOfPluginFile("libqwayland-egl.so"), "wayland-egl");
  EXPECT_EQ(PlatformOfPluginFile("libqoffscreen.so"), "offscreen");
  EXPECT_EQ(PlatformOfPluginFile("README"), "");
  EXPECT_EQ(PlatformOfPluginFile("libq.so"), "");
}

// The program itself: the line, status 1, and nothing of Qt's. The installed platforms
// are those of Qt's own plugins and of every folder QT_PLUGIN_PATH names.
TEST(EnvironmentMistakes, AnUninstalledPlatformIsOneLineAndStatus1) {
  testing_support::TemporaryDirectory scratch{"quantora-platform"};
  const std::filesystem::path plugins = scratch.Path() / "plugins";
  std::filesystem::create_directories(plugins / "platforms");
  // An empty file is enough, because the platform is told from the file's name and the plugin is
  // never loaded.
  ASSERT_TRUE(testing_support::WriteFile(plugins / "platforms" / "libqmadeup.so", ""));
  // The missing folder and the empty entry after the last colon must both be passed over without
  // hiding the real folder between them or adding a line of their own.
  std::vector<std::string> environment = {
      "PATH=/usr/bin:/bin", "HOME=" + scratch.Path().string(), "QT_QPA_PLATFORM=bogus",
      "QT_FONT_DPI=100000", "QT_PLUGIN_PATH=/nonexistent:" + plugins.string() + ":"};
  // Sanitizer settings are handed on only when set: getenv returns null otherwise, and a string
  // cannot be built from null.
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
    if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
  testing_support::RunOptions options;
  options.environment = environment;
  const auto ended = testing_support::RunProgram(QUANTORA_PROGRAM, {}, options);
  ASSERT_TRUE(ended.started);
  EXPECT_EQ(ended.status, 1);
  EXPECT_EQ(ended.out, "");
  const std::string dpiLine = "quantora: QT_FONT_DPI is '100000', not a dpi from 48 to 1000; it is ignored\n";
  // This must hold before going on, since the rest is cut off at this line's length and substr
  // throws when the text is shorter.
  ASSERT_TRUE(ended.error.starts_with(dpiLine)) << ended.error;
  const std::string rest = ended.error.substr(dpiLine.size());
  EXPECT_TRUE(rest.starts_with("quantora: QT_QPA_PLATFORM is 'bogus', which names no installed "
                               "platform (installed: "))
      << rest;
  // The scratch folder holds only libqmadeup.so, so xcb has to come from Qt's own plugins:
  // QT_PLUGIN_PATH adds to them and does not replace them.
  EXPECT_NE(rest.find("xcb"), std::string::npos);
  EXPECT_NE(rest.find("madeup"), std::string::npos) << "from QT_PLUGIN_PATH";
  // The first newline must also be the last character, so a second line or a missing line end
  // fails.
  EXPECT_EQ(rest.find('\n'), rest.size() - 1) << "one line";
}

}  // namespace
}  // namespace app
