/*
 * Checks how the program's arguments become an action, a place for the settings, an optional
 * conversion or one error message. A table of cases drives ParseCommandLine, and one loop compares
 * each result with its row. Separate tests take on a very long argument, the argc and argv form,
 * and the help and version texts. The directories named in the rows are mere strings that the
 * parser must hand back; nothing is opened or written here.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quantora/ProgramFacts.h"

namespace app {
namespace {

using Action = CommandLine::Action;
using Place = CommandLine::SettingsPlace;

// The members with defaults come last, so a row can stop after the action when the rest should
// stay untouched. A new member has to go at the end, or the values in the rows shift.
struct Case {
  const char* name;
  std::vector<std::string_view> arguments;
  Action action;
  // A row that writes {} here gets the enum's zero value, not this default. The conversion rows do
  // so and are still compared, so they hold only while that zero value is the parser's place when
  // no option names one.
  Place place = Place::CurrentDirectory;
  std::string directory = {};
  std::string error = {};  // the whole message, for Action::Fail
  // Has no value unless the row expects a conversion, so a plain run also proves that the parser
  // did not set one.
  std::optional<std::string> convert = {};
};

TEST(CommandLine, ReadsEachOptionAndRejectsWhatItDoesNotKnow) {
  const Case cases[] = {
      {"nothing runs in the current directory", {}, Action::Run},
      {"long help", {"--help"}, Action::ShowHelp},
      {"short help", {"-h"}, Action::ShowHelp},
      {"long version", {"--version"}, Action::ShowVersion},
      {"short version", {"-V"}, Action::ShowVersion},
      {"help ends the reading before a later mistake", {"--help", "--bogus"}, Action::ShowHelp},
      {"a mistake before help is reported", {"--bogus", "--help"}, Action::Fail, {}, {},
       "unrecognized option '--bogus'"},
      {"version after a place", {"--user-config", "--version"}, Action::ShowVersion,
       Place::UserConfig},
      {"config dir as two arguments", {"--config-dir", "/srv/q"}, Action::Run, Place::Directory,
       "/srv/q"},
      {"config dir joined by =", {"--config-dir=rel/dir"}, Action::Run, Place::Directory,
       "rel/dir"},
      {"config dir takes the next argument whatever it is", {"--config-dir", "--help"},
       Action::Run, Place::Directory, "--help"},
      {"config dir with blanks", {"--config-dir", "My Settings"}, Action::Run,
       Place::Directory, "My Settings"},
      {"config dir without its directory", {"--config-dir"}, Action::Fail, {}, {},
       "option '--config-dir' needs a directory"},
      {"config dir = nothing", {"--config-dir="}, Action::Fail, {}, {},
       "option '--config-dir' needs a directory"},
      {"config dir empty argument", {"--config-dir", ""}, Action::Fail, {}, {},
       "option '--config-dir' needs a directory"},
      {"user config", {"--user-config"}, Action::Run, Place::UserConfig},
      {"user config twice", {"--user-config", "--user-config"}, Action::Run, Place::UserConfig},
      {"the same config dir twice", {"--config-dir=a", "--config-dir", "a"}, Action::Run,
       Place::Directory, "a"},
      {"two config dirs", {"--config-dir=a", "--config-dir=b"}, Action::Fail, {}, {},
       "two places for the settings: '--config-dir a' and '--config-dir b'"},
      {"user config and a config dir", {"--user-config", "--config-dir", "a"}, Action::Fail, {},
       {}, "two places for the settings: '--user-config' and '--config-dir a'"},
      {"end of options alone", {"--"}, Action::Run},
      {"an argument after the end of options", {"--", "x"}, Action::Fail, {}, {},
       "unexpected argument 'x'"},
      {"a file name", {"settings.qu"}, Action::Fail, {}, {}, "unexpected argument 'settings.qu'"},
      {"a lone dash", {"-"}, Action::Fail, {}, {}, "unexpected argument '-'"},
      {"an unknown short option", {"-x"}, Action::Fail, {}, {}, "unrecognized option '-x'"},
      {"options are case-sensitive", {"--Help"}, Action::Fail, {}, {},
       "unrecognized option '--Help'"},
      {"a prefix is not an option", {"--vers"}, Action::Fail, {}, {},
       "unrecognized option '--vers'"},
      {"Qt's own options are not the program's", {"-platform", "offscreen"}, Action::Fail, {},
       {}, "unrecognized option '-platform'"},
      {"an option with a value it does not take", {"--user-config=x"}, Action::Fail, {}, {},
       "unrecognized option '--user-config=x'"},
      {"a conversion as two arguments", {"--convert", "5 mi"}, Action::Run, {}, {}, {}, "5 mi"},
      {"a conversion joined by =", {"--convert=-40 C"}, Action::Run, {}, {}, {}, "-40 C"},
      {"a conversion takes the next argument whatever it is", {"--convert", "-40 C"},
       Action::Run, {}, {}, {}, "-40 C"},
      {"a conversion with a place", {"--user-config", "--convert", "1 kWh"}, Action::Run,
       Place::UserConfig, {}, {}, "1 kWh"},
      {"the same conversion twice", {"--convert=5 mi", "--convert", "5 mi"}, Action::Run, {}, {},
       {}, "5 mi"},
      {"two conversions", {"--convert=5 mi", "--convert=3 lb"}, Action::Fail, {}, {},
       "two conversions: '5 mi' and '3 lb'"},
      {"a conversion missing", {"--convert"}, Action::Fail, {}, {},
       "option '--convert' needs a conversion, such as '5 mi'"},
      {"an empty conversion", {"--convert="}, Action::Fail, {}, {},
       "option '--convert' needs a conversion, such as '5 mi'"},
      {"control characters are not echoed", {"--\x1b[2J\r\n"}, Action::Fail, {}, {},
       "unrecognized option '--?[2J?" "?'"},
      {"nor C1 controls and bytes that are not UTF-8", {"--\xc2\x9b" "2J\xff"}, Action::Fail, {},
       {}, "unrecognized option '--?2J?'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(c.action, line.action);
    EXPECT_EQ(c.error, line.error);
    // On failure only the message counts, and the failing rows leave the other fields at {}. Help
    // and version are compared in full, so --user-config before --version must still be reported
    // as the place.
    if (c.action != Action::Fail) {
      EXPECT_EQ(c.place, line.place);
      EXPECT_EQ(c.directory, line.directory);
      EXPECT_EQ(c.convert, line.convert);
    }
  }
}

TEST(CommandLine, AHugeArgumentMakesAShortMessage) {
  const std::string huge(1 << 20, 'z');
  const std::vector<std::string_view> arguments{huge};
  const CommandLine line = ParseCommandLine(arguments);
  EXPECT_EQ(Action::Fail, line.action);
  // The limit covers the whole message, fixed words included, and the ending shows that the cut
  // falls inside the quotes.
  EXPECT_LT(line.error.size(), 120u);
  EXPECT_TRUE(line.error.ends_with("zzz...'")) << line.error;
}

TEST(CommandLine, ReadsArgvAfterTheProgramName) {
  // If the name slot were read as an option, the action would be ShowHelp instead of Run.
  const char* argv[] = {"--help", "--config-dir", "d", nullptr};  // argv[0] is skipped
  const CommandLine line = ParseCommandLine(3, argv);
  EXPECT_EQ(Action::Run, line.action);
  EXPECT_EQ("d", line.directory);
}

TEST(CommandLine, HelpNamesEveryOptionAndVersionTheRelease) {
  const std::string help = HelpText();
  EXPECT_TRUE(help.starts_with(UsageText()));
  for (const char* option : {"--config-dir DIR", "--user-config", "--convert CONVERSION",
                             "-h, --help", "-V, --version", "QT_QPA_PLATFORM", "settings.qu"}) {
    EXPECT_NE(std::string::npos, help.find(option)) << option;
  }
  // Walks the text line by line and counts on a final newline: for "ab\ncd\n" begin takes 0 and 3,
  // then 6, which is the size, and the loop stops.
  for (std::size_t begin = 0, end; begin < help.size(); begin = end + 1) {
    end = help.find('\n', begin);
    EXPECT_LE(end - begin, 80u) << help.substr(begin, end - begin);
  }
  const std::string version = VersionText();
  // The newline after the number makes the match exact: 1.20 would not pass for 1.2.
  EXPECT_TRUE(version.starts_with("quantora " + std::string(quantora::kVersion) + "\n"))
      << version;
  EXPECT_NE(std::string::npos, version.find("GPL-3.0-or-later"));
}

}  // namespace
}  // namespace app
