#pragma once
// The command line of quantora-convert, read into a request. Nothing is looked up here:
// whether VALUE is a number and UNIT a unit is decided when the request runs.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace cli {

enum class Action {
  Convert,    // VALUE UNIT
  List,       // --list: quantities, units and their names
  ListNames,  // --list-names: every name a unit answers to, one a line
  Help,
  Version,
};

struct Request {
  Action action = Action::Convert;
  std::string value;              // VALUE as given
  std::string unit;               // UNIT: the words after VALUE, joined by one blank
  std::optional<std::string> to;  // --to UNIT: print only this unit's text
  bool json = false;
  // How results are displayed; unset, the settings file decides.
  std::optional<int> decimals;
  std::optional<bool> scientific;
  std::optional<bool> trailingZeroes;
  std::optional<std::string> pattern;
  std::optional<std::string> configDir;  // where settings.qu is read; unset: here
};

// What is wrong with a command line, in one line for the user.
struct UsageError {
  std::string message;
};

// `args` are the arguments after the program's name.
std::variant<Request, UsageError> ParseArguments(std::span<const std::string_view> args);

}  // namespace cli
