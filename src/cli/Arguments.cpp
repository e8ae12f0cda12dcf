/*
 * Turns the arguments into a Request, or into a UsageError for the first thing found wrong. One
 * pass from left to right either keeps an argument as a positional word or finds it in the option
 * table, takes its value and stores the setting. Checks that need the whole line wait until the
 * pass is over, and only then are the positional words read as VALUE and UNIT, or as the unit of a
 * listing. The same option table supplies the names given out by OptionNames.
 */
#include "cli/Arguments.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "numbers/NumericText.h"
#include "settings/DisplaySettings.h"
#include "text/Characters.h"
#include "text/TerminalText.h"

namespace cli {
namespace {

enum class Option {
  To,
  Json,
  Unbuffered,
  Decimals,
  Scientific,
  NoScientific,
  TrailingZeroes,
  NoTrailingZeroes,
  Pattern,
  ConfigDir,
  UserConfig,
  List,
  ListNames,
  Help,
  Version,
};

struct OptionRow {
  std::string_view name;
  Option option;
  bool takesValue;
};

// Names are matched whole, with no abbreviations. A row that takes a value makes the parser use up
// an argument, so the flag must agree with what the option's case in ParseArguments reads.
constexpr OptionRow kOptions[] = {
    {"--to", Option::To, true},
    {"--json", Option::Json, false},
    {"--unbuffered", Option::Unbuffered, false},
    {"--decimals", Option::Decimals, true},
    {"--scientific", Option::Scientific, false},
    {"--no-scientific", Option::NoScientific, false},
    {"--trailing-zeroes", Option::TrailingZeroes, false},
    {"--no-trailing-zeroes", Option::NoTrailingZeroes, false},
    {"--pattern", Option::Pattern, true},
    {"--config-dir", Option::ConfigDir, true},
    {"--user-config", Option::UserConfig, false},
    {"--list", Option::List, false},
    {"--list-names", Option::ListNames, false},
    {"--help", Option::Help, false},
    {"-h", Option::Help, false},
    {"--version", Option::Version, false},
    {"-V", Option::Version, false},
};

// "-5", "-.5": a negative VALUE, not an option.
bool LooksLikeNegativeNumber(std::string_view arg) {
  // Only the second character is tested, so "-5ft" counts as a value too, and no option name may
  // have a digit or a point there.
  return arg.size() >= 2 && arg[0] == '-' &&
         ((arg[1] >= '0' && arg[1] <= '9') || arg[1] == '.');
}

// Also true for an empty text, which is how "--to=" is refused.
bool IsBlankOnly(std::string_view value) {
  return std::all_of(value.begin(), value.end(), text::IsBlank<char>);
}

std::optional<int> ReadDecimals(std::string_view text) {
  int places = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), places);
  // from_chars stops at the first character it can't use, so "3x" is caught by the end test, and a
  // number too big for int by the error. It would read "-0" as 0; the test of the first character
  // refuses that.
  if (error != std::errc() || end != text.data() + text.size() || text.empty() ||
      text[0] < '0' || text[0] > '9' || places > settings::kMaxDecimalPlaces)
    return std::nullopt;
  return places;
}

std::string JoinWords(std::span<const std::string_view> words) {
  std::string joined;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) joined += ' ';
    joined += words[i];
  }
  return joined;
}

}  // namespace

std::optional<GluedValue> SplitGluedValue(std::string_view text) {
  const std::size_t length = numbers::NumberLength(text);
  if (length == 0 || length == text.size()) return std::nullopt;
  // Where char is signed, the first byte of "°" would be negative and pass for ASCII below;
  // unsigned, it is 0x80 or more.
  const auto next = static_cast<unsigned char>(text[length]);
  const bool letter = (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z');
  // Beyond ASCII: "°C", "µm", "Å".
  if (!letter && next < 0x80) return std::nullopt;
  // Both parts are views into the caller's text and last only as long as it does.
  return GluedValue{text.substr(0, length), text.substr(length)};
}

std::vector<OptionName> OptionNames() {
  std::vector<OptionName> names;
  for (const OptionRow& row : kOptions) names.push_back({row.name, row.takesValue});
  return names;
}

std::variant<Request, UsageError> ParseArguments(std::span<const std::string_view> args) {
  Request request;
  std::vector<std::string_view> positional;
  bool optionsEnded = false;
  bool listed = false;

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // "-" alone is VALUE: read the values from standard input.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-' || LooksLikeNegativeNumber(arg)) {
      positional.push_back(arg);
      continue;
    }
    if (arg == "--") {
      // From here on every argument is positional, even one that looks like an option or a second
      // "--".
      optionsEnded = true;
      continue;
    }
    // Only the first "=" splits, so "--pattern=a=b" gives the value "a=b". A short option is never
    // split: "-h=1" is looked up whole and is unknown.
    const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
    const std::string_view name = arg.substr(0, equals);
    const OptionRow* known = nullptr;
    for (const OptionRow& candidate : kOptions)
      if (candidate.name == name) known = &candidate;
    if (known == nullptr)
      return UsageError{"unknown option " + text::Quote(name) + "; quantora-convert --help lists them"};

    std::string_view value;
    if (known->takesValue) {
      if (equals != std::string_view::npos) {
        value = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        // The next argument is taken whatever it looks like: "--to --json" asks for a unit named
        // "--json".
        value = args[++i];
      } else {
        return UsageError{"option " + std::string(name) + " needs a value"};
      }
    } else if (equals != std::string_view::npos) {
      return UsageError{"option " + std::string(name) + " takes no value"};
    }

    switch (known->option) {
      case Option::To:
        if (IsBlankOnly(value)) return UsageError{"--to needs a unit"};
        // Repeats add up here, while for the other options that store a value the last one given
        // wins.
        request.to.emplace_back(value);
        break;
      case Option::Json:
        request.json = true;
        break;
      case Option::Unbuffered:
        request.unbuffered = true;
        break;
      case Option::Decimals: {
        const std::optional<int> places = ReadDecimals(value);
        if (!places)
          return UsageError{"--decimals takes a whole number from 0 to " +
                            std::to_string(settings::kMaxDecimalPlaces) + ", not " + text::Quote(value)};
        request.decimals = places;
        break;
      }
      case Option::Scientific:
      case Option::NoScientific:
        request.scientific = known->option == Option::Scientific;
        break;
      case Option::TrailingZeroes:
      case Option::NoTrailingZeroes:
        request.trailingZeroes = known->option == Option::TrailingZeroes;
        break;
      case Option::Pattern:
        request.pattern = std::string(value);
        break;
      case Option::ConfigDir:
        if (value.empty()) return UsageError{"--config-dir needs a directory"};
        request.configDir = std::string(value);
        break;
      case Option::UserConfig:
        request.userConfig = true;
        break;
      case Option::List:
      case Option::ListNames:
        request.action = known->option == Option::List ? Action::List : Action::ListNames;
        listed = true;
        break;
      case Option::Help:
        // Returns at once, so later arguments and the checks after the loop can't turn a call for
        // help into an error; a mistake before it still does.
        request.action = Action::Help;
        return request;
      case Option::Version:
        request.action = Action::Version;
        return request;
    }
  }

  // These test whether an option was given, not its value, so "--no-scientific" conflicts with a
  // pattern as well.
  if (request.pattern &&
      (request.decimals || request.scientific || request.trailingZeroes))
    return UsageError{
        "--pattern gives the whole display pattern; it cannot be combined with --decimals, "
        "--scientific or --no-trailing-zeroes"};
  if (request.configDir && request.userConfig)
    return UsageError{"--config-dir and --user-config name two places for the settings; give one"};

  if (listed) {
    if (request.action == Action::List && !positional.empty())
      return UsageError{"--list takes no value or unit"};
    if (!request.to.empty()) return UsageError{"--list and --list-names take no --to"};
    request.unit = JoinWords(positional);  // --list-names UNIT: that quantity's names
    return request;
  }
  if (positional.empty())
    return UsageError{"missing VALUE and UNIT; usage: quantora-convert [OPTION]... VALUE UNIT"};
  request.value = std::string(positional[0]);
  request.unit = JoinWords(std::span(positional).subspan(1));
  // A lone "-" may go without a unit, since each input line can bring its own. Any other lone word
  // must hold both: "5ft" becomes "5" and "ft", while "5" is an error.
  if (positional.size() == 1 && request.value != "-") {
    const std::optional<GluedValue> glued = SplitGluedValue(request.value);
    if (!glued) return UsageError{"missing UNIT after the value " + text::Quote(positional[0])};
    // The unit is copied first because both views point into request.value, which the next line
    // overwrites.
    request.unit = std::string(glued->unit);
    request.value = std::string(glued->value);
  }
  return request;
}

}  // namespace cli
