// The bash completion of quantora-convert, driven as bash drives it (COMP_WORDS and
// COMP_CWORD set, the completion function called, COMPREPLY read back) with the built
// program: its options and the --decimals range are the program's own, option values
// are skipped as the program skips them, units complete word by word, and after --to
// only the names of the unit's quantity are offered.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/RunProgram.h"
#include "settings/DisplaySettings.h"

namespace {

// Single quotes for bash, around any text.
std::string ShellQuoted(const std::string& text) {
  std::string out = "'";
  for (const char c : text) {
    if (c == '\'')
      out += "'\\''";
    else
      out += c;
  }
  return out + "'";
}

// The replies bash's completion gives for the words after the program's name, the last
// being the one completed.
std::vector<std::string> Complete(const std::vector<std::string>& words) {
  std::string script = "source " + ShellQuoted(QUANTORA_COMPLETION) + "\nCOMP_WORDS=(" +
                       ShellQuoted(cli_testing::ConvertProgram());
  for (const std::string& word : words) script += " " + ShellQuoted(word);
  script += ")\nCOMP_CWORD=" + std::to_string(words.size()) +
            "\nCOMPREPLY=()\n_quantora_convert\n"
            "if [[ ${#COMPREPLY[@]} -gt 0 ]]; then printf '%s\\n' \"${COMPREPLY[@]}\"; fi\n";
  const cli_testing::ProgramResult run = cli_testing::RunProgram("/bin/bash", {"-c", script});
  EXPECT_EQ(0, run.status) << run.error;
  EXPECT_EQ("", run.error);
  std::vector<std::string> replies;
  std::size_t at = 0;
  for (std::size_t end; (end = run.out.find('\n', at)) != std::string::npos; at = end + 1)
    replies.push_back(run.out.substr(at, end - at));
  return replies;
}

std::set<std::string> CompleteSet(const std::vector<std::string>& words) {
  const std::vector<std::string> replies = Complete(words);
  return {replies.begin(), replies.end()};
}

bool Offers(const std::vector<std::string>& words, const std::string& reply) {
  const std::vector<std::string> replies = Complete(words);
  return std::find(replies.begin(), replies.end(), reply) != replies.end();
}

std::string Words(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += "[" + word + "]";
  return text;
}

TEST(CompletionTest, OffersTheProgramsOwnOptionsAndDecimalPlaces) {
  std::set<std::string> options;
  for (const cli::OptionName& option : cli::OptionNames())
    if (option.name.starts_with("--")) options.emplace(option.name);
  EXPECT_EQ(options, CompleteSet({"--"}));
  EXPECT_EQ(options, CompleteSet({"-"})) << "a lone - may start an option too";

  std::set<std::string> places;
  for (int n = 0; n <= settings::kMaxDecimalPlaces; ++n) places.insert(std::to_string(n));
  EXPECT_EQ(places, CompleteSet({"--decimals", ""}));
  EXPECT_EQ((std::set<std::string>{"1", "10"}), CompleteSet({"--decimals", "1"}));

  EXPECT_EQ((std::set<std::string>{"--decimals"}), CompleteSet({"--dec"}));
  EXPECT_EQ((std::set<std::string>{"--no-scientific", "--no-trailing-zeroes"}),
            CompleteSet({"--no-"}));
  EXPECT_EQ((std::set<std::string>{"--list", "--list-names"}), CompleteSet({"--li"}));
}

// An option that takes a value takes the next word, and one that takes none does not:
// the word after is VALUE, the one after that a unit.
TEST(CompletionTest, SkipsTheValuesOfTheOptionsThatTakeOne) {
  for (const cli::OptionName& option : cli::OptionNames()) {
    if (!option.name.starts_with("--") || option.name == "--list" ||
        option.name == "--list-names" || option.name == "--help" || option.name == "--version")
      continue;
    std::vector<std::string> words = {std::string(option.name)};
    if (option.takesValue) words.push_back("km");
    words.insert(words.end(), {"1", "Nauti"});
    SCOPED_TRACE(Words(words));
    EXPECT_EQ((std::vector<std::string>{"Nautical"}), Complete(words));
  }
}

TEST(CompletionTest, CompletesUnitsWordByWord) {
  struct Case {
    std::vector<std::string> words;
    std::set<std::string> replies;
  };
  const Case cases[] = {
      {{"1", "Nauti"}, {"Nautical"}},
      {{"1", "nauti"}, {"Nautical"}},
      {{"1", "nautical", ""}, {"Miles"}},
      {{"1", "nautical", "m"}, {"Miles"}},
      {{"1", "kilowatt-"}, {"Kilowatt-hours"}},
      {{"1", "kw"}, {"kW", "kWh", "kW·h"}},
      {{"1", "gal", "("}, {"\\(US\\)", "\\(UK\\)"}},
      {{"1", "km", "p"}, {"per"}},
      {{"1", "km", ""}, {"--to", "per"}},  // a whole name, which may go on
      {{"1", "nmi", ""}, {"--to"}},
      {{"--", "-5", "km/"}, {"km/h", "km/hr"}},
      {{"-", "nauti"}, {"Nautical"}},  // UNIT for values from standard input
      {{"--list-names", "nauti"}, {"Nautical"}},
      {{"12"}, {}},  // VALUE itself
      {{"--pattern", "0.0"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Words(c.words));
    EXPECT_EQ(c.replies, CompleteSet(c.words));
  }
  EXPECT_TRUE(Offers({"1", ""}, "Square")) << "every unit's first word after VALUE";
  EXPECT_TRUE(Offers({"--json", "60", "mp"}, "mph"));
}

// After --to, whole names (one word for the shell), and only of the quantity of UNIT;
// UNIT, once --to is given, only of that quantity.
TEST(CompletionTest, OffersOnlyTheUnitsOfTheTypedQuantity) {
  const cli_testing::ProgramResult lengths = cli_testing::RunConvert({"--list-names", "km"});
  ASSERT_EQ(0, lengths.status);
  const std::vector<std::string> afterTo = Complete({"1", "km", "--to", ""});
  EXPECT_EQ(static_cast<std::size_t>(std::count(lengths.out.begin(), lengths.out.end(), '\n')),
            afterTo.size());
  for (const char* name : {"Inches", "Nautical\\ Miles", "Mm", "km", "pt"})
    EXPECT_NE(std::find(afterTo.begin(), afterTo.end(), name), afterTo.end()) << name;
  for (const char* name : {"Grams", "kg", "Fluid\\ Pints", "Kilowatt-hours"})
    EXPECT_EQ(std::find(afterTo.begin(), afterTo.end(), name), afterTo.end()) << name;

  struct Case {
    std::vector<std::string> words;
    std::string offered;
    std::string notOffered;
  };
  const Case cases[] = {
      {{"1", "mile", "--to", "k"}, "km", "kg"},
      {{"1", "kWh", "--to", "Kilo"}, "Kilowatt-hours", "Kilowatts"},
      {{"72", "F", "--to", "\u00B0"}, "\u00B0C", ""},
      {{"1", "nautical", "miles", "--to", "nauti"}, "Nautical\\ Miles", ""},
      {{"-", "miles", "--to", "k"}, "km", "kg"},
      {{"5ft", "--to", "k"}, "km", "kg"},  // the unit glued to VALUE
      {{"1", "km", "--to", "m", "--to", "k"}, "km", "kg"},
      {{"--to", "km", "1", "k"}, "km", "kg"},  // UNIT of --to's quantity
      {{"1", "xyzzy", "--to", "k"}, "kg", ""},  // a unit it does not know: every name
      {{"1", "pt", "--to", "G"}, "Gallons", "Grams"},  // a name two quantities share
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Words(c.words));
    EXPECT_TRUE(Offers(c.words, c.offered));
    if (!c.notOffered.empty()) {
      EXPECT_FALSE(Offers(c.words, c.notOffered));
    }
  }
}

}  // namespace
