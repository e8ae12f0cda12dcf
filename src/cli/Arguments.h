#pragma once
// The command line of quantora-convert, read into a request. Nothing is looked up here:
// whether VALUE is a number and UNIT a unit is decided when the request runs.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cli {

enum class Action {
  Convert,    // VALUE UNIT, or "-" and values from standard input
  List,       // --list: quantities, units and their names
  ListNames,  // --list-names [UNIT]: every name a unit answers to, one a line
  Help,
  Version,
};

struct Request {
  Action action = Action::Convert;
  std::string value;  // VALUE as given; "-" for values read from standard input
  // UNIT: the words after VALUE, joined by one blank ("5ft" alone gives "ft"); may be
  // empty after "-". For --list-names, the unit whose quantity's names are listed.
  std::string unit;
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
  bool Batch() const { return action == Action::Convert && value == "-"; }
};

// What is wrong with a command line, in one line for the user.
struct UsageError {
  std::string message;
};

// `args` are the arguments after the program's name.
std::variant<Request, UsageError> ParseArguments(std::span<const std::string_view> args);

// A VALUE with its unit written right after it: "5ft" is "5" and "ft", "-40°C" is "-40"
// and "°C", "1.5e3m" is "1.5e3" and "m". Nothing for a text that is a number whole, or
// whose number is not followed by a letter.
struct GluedValue {
  std::string_view value;
  std::string_view unit;
};
std::optional<GluedValue> SplitGluedValue(std::string_view text);

// The options, as --help lists them, and whether each takes a value.
struct OptionName {
  std::string_view name;
  bool takesValue;
};
std::vector<OptionName> OptionNames();

}  // namespace cli
