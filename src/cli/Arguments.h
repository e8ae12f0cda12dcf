#pragma once
// The command line of quantora-convert, read into a request. Nothing is looked up here:
// whether the operands are a conversion is decided when the request runs, by the names
// library's phrase reader (names/PhraseReader.h).

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cli {

enum class Action {
  Convert,    // a phrase such as VALUE UNIT, or "-" and values from standard input
  List,       // --list: quantities, units and their names
  ListNames,  // --list-names [UNIT]: every name a unit answers to, one a line
  Help,
  Version,
};

struct Request {
  Action action = Action::Convert;
  // The operands joined by one blank: the phrase converted ("1 mile", "10 lbs to kg",
  // "5 ft 3 in"). With "-" first, what follows it: the UNIT of the lines of standard input
  // that hold a value alone. For --list-names, the unit whose quantity's names are listed.
  std::string phrase;
  bool fromInput = false;       // "-": the values come from standard input, one a line
  std::vector<std::string> to;  // each --to UNIT, in order: print only these units' texts
  bool json = false;
  bool unbuffered = false;  // --unbuffered: with "-", write each line's output at once
  // How results are displayed; unset, the settings file decides.
  std::optional<int> decimals;
  std::optional<bool> scientific;
  std::optional<bool> trailingZeroes;
  std::optional<std::string> pattern;
  // Where settings.qu is read: --config-dir, or else the user's configuration directory
  // (--user-config says so explicitly).
  std::optional<std::string> configDir;
  bool userConfig = false;

  // Values come from standard input, one a line.
  bool Batch() const { return action == Action::Convert && fromInput; }
};

// What is wrong with a command line, in one line for the user.
struct UsageError {
  std::string message;
};

// `args` are the arguments after the program's name.
std::variant<Request, UsageError> ParseArguments(std::span<const std::string_view> args);

// The options, as --help lists them, and whether each takes a value.
struct OptionName {
  std::string_view name;
  bool takesValue;
};
std::vector<OptionName> OptionNames();

}  // namespace cli
