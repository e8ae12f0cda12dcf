// The built quantora-convert run as a separate process: its streams, its exit statuses,
// the directory it reads settings from, output that cannot be written, arguments as
// large as the system passes, and the libraries it loads. (Values from standard input:
// BatchTest.cpp.)

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/RunProgram.h"
#include "support/Files.h"

namespace {

using cli_testing::ProgramResult;
using cli_testing::RunConvert;
using testing_support::TemporaryDirectory;
using testing_support::WriteFile;

TEST(ProgramTest, ResultsGoToStandardOutputAndOneLineOfErrorToStandardError) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* out;    // what standard output starts with
    const char* error;  // standard error, whole
  };
  const Case cases[] = {
      {"a conversion", {"1", "mile"}, 0, "Length, from 1 Miles:\n  Inches ", ""},
      {"one text", {"72", "F", "--to", "C"}, 0, "22.22222\n", ""},
      {"help", {"--help"}, 0, "Usage: quantora-convert", ""},
      {"version", {"--version"}, 0, "quantora-convert ", ""},
      {"not a number", {"abc", "m"}, 2, "", "quantora-convert: \"abc\" is not a number\n"},
      {"an unknown option", {"--frobnicate"}, 2, "",
       "quantora-convert: unknown option \"--frobnicate\"; quantora-convert --help lists them\n"},
      {"an unknown unit", {"1", "xyzzy"}, 2, "",
       "quantora-convert: unknown unit \"xyzzy\"; quantora-convert --list shows every unit and "
       "its names\n"},
      {"a result beyond the range", {"1E308", "ly", "--to", "in"}, 1, "Overflow\n",
       "quantora-convert: beyond the range of numbers, shown as Overflow: Inches\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryDirectory here;
    const ProgramResult run = RunConvert(c.args, here.Path());
    EXPECT_EQ(c.status, run.status);
    EXPECT_EQ(0u, run.out.find(c.out)) << run.out;
    EXPECT_EQ(c.error, run.error);
  }
}

// The settings the menu-started program saves, in $XDG_CONFIG_HOME/quantora, apply; a
// settings.qu that happens to lie in the current directory does not, unless asked for.
TEST(ProgramTest, ReadsTheSettingsWhereTheDesktopKeepsThemNotInTheCurrentDirectory) {
  TemporaryDirectory here;
  WriteFile(here.Path() / "settings.qu", "\"0.0##E-\",3,1,0\r\n");
  const std::filesystem::path configHome = here.Path() / "config";
  std::filesystem::create_directories(configHome / "quantora");
  std::filesystem::create_directory(here.Path() / "other");
  WriteFile(here.Path() / "other" / "settings.qu", "\"0\",0,0,1\r\n");
  const std::vector<std::string> feet = {"1", "mile", "--to", "ft"};
  const auto run = [&](std::vector<std::string> options, const std::filesystem::path& home) {
    options.insert(options.end(), feet.begin(), feet.end());
    return RunConvert(options, cli_testing::ConvertOptions{here.Path(), home, nullptr, {}}).out;
  };

  EXPECT_EQ("5280.00000\n", run({}, configHome)) << "no saved settings: the defaults";
  EXPECT_EQ("5.28E3\n", run({"--config-dir", "."}, configHome)) << "the current directory, asked";
  EXPECT_EQ("5280\n", run({"--config-dir", "other"}, configHome))
      << "a --config-dir relative to the current directory";

  WriteFile(configHome / "quantora" / "settings.qu", "\"0.0\",1,0,1\r\n");
  EXPECT_EQ("5280.0\n", run({}, configHome)) << "$XDG_CONFIG_HOME/quantora/settings.qu";
  EXPECT_EQ("5280.0\n", run({"--user-config"}, configHome));
  EXPECT_EQ("5280.00000\n", run({}, here.Path() / "nowhere")) << "a configuration home without it";

  // Without XDG_CONFIG_HOME, ~/.config/quantora.
  testing_support::RunOptions options;
  options.directory = here.Path();
  options.environment = {"HOME=" + configHome.string(), "PATH=/usr/bin:/bin"};
  std::filesystem::create_directories(configHome / ".config" / "quantora");
  WriteFile(configHome / ".config" / "quantora" / "settings.qu", "\"0.00\",2,0,1\r\n");
  EXPECT_EQ("5280.00\n", cli_testing::RunProgram(cli_testing::ConvertProgram(), feet, options).out);
}

TEST(ProgramTest, OutputThatCannotBeWrittenIsAFailure) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const ProgramResult run = RunConvert({"1", "mile"}, {}, "/dev/full");
  EXPECT_EQ(1, run.status);
  EXPECT_EQ("quantora-convert: cannot write the output: No space left on device\n", run.error);
}

// One argument may hold at most 128 KiB on Linux; eight of them make a megabyte of unit
// name, which the program joins into one.
TEST(ProgramTest, AMegabyteOfArgumentsGetsAShortAnswer) {
  std::vector<std::string> args = {"1"};
  for (int i = 0; i < 8; ++i) args.push_back(std::string(128 * 1024 - 1, 'x'));
  const ProgramResult run = RunConvert(args);
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(2, run.status);
  EXPECT_EQ("", run.out);
  EXPECT_EQ(0u, run.error.find("quantora-convert: unknown unit \"xxxx"));
  EXPECT_LT(run.error.size(), 200u);

  const ProgramResult digits = RunConvert({std::string(128 * 1024 - 1, '7'), "m"});
  EXPECT_EQ(2, digits.status);
  EXPECT_NE(std::string::npos, digits.error.find("is beyond the range of numbers"));
}

// No Qt; the system's C++ library, shared, so that its updates reach the program (unless
// the build asked for it built in).
TEST(ProgramTest, LoadsNoQtAndTheSharedCppLibrary) {
  const ProgramResult ldd =
      cli_testing::RunProgram("/usr/bin/ldd", {cli_testing::ConvertProgram()});
  ASSERT_EQ(0, ldd.status) << ldd.error;
  EXPECT_NE(std::string::npos, ldd.out.find("libc.so")) << ldd.out;
  EXPECT_EQ(std::string::npos, ldd.out.find("Qt")) << ldd.out;
  EXPECT_EQ(QUANTORA_CONVERT_SHARED_LIBSTDCXX == 1,
            ldd.out.find("libstdc++.so") != std::string::npos)
      << ldd.out;
}

}  // namespace
