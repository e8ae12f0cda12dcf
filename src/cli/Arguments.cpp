/*
 * Turns the words of a command line into a Request, or into a UsageError for the first thing found
 * wrong. ParseArguments walks the words once: an option is looked up in kOptions and stored by
 * Apply, and other words are gathered as operands. Finish then checks what the options and
 * operands make together and joins the operands into the phrase. Repeated --to options add up,
 * while a repeated --decimals or --pattern replaces the earlier one. The operands are views into
 * the caller's arguments, but the Request holds its own strings and can outlive them.
 */
#include "cli/Arguments.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "settings/DisplaySettings.h"
#include "text/Characters.h"
#include "text/NumberScan.h"
#include "text/TerminalText.h"

namespace cli {
namespace {

// Opposites such as Scientific and NoScientific are separate values here, yet Apply stores both in
// one optional field, so the later of the two on a command line wins.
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
  // When true, the value is the text after "=" or else the whole next word; when false, a "=" is
  // refused.
  bool takesValue;
};

// A new option needs a row here and a case in Apply. Two spellings may share one Option, as -h and
// --help do.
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
  // The length test keeps "-" alone out and makes arg[1] valid to read. Only the second character
  // is examined; the rest of the word is left to whoever reads the phrase.
  return arg.size() >= 2 && arg[0] == '-' && (text::IsDigit(arg[1]) || arg[1] == '.');
}

// A word that may go on with the name before it: no option, no "-", no value.
bool ContinuesName(std::string_view arg) {
  // The empty test must come first, since front() of an empty view is undefined.
  return !arg.empty() && arg.front() != '-' && text::ScanNumber(arg).length == 0;
}

// True for an empty value as well, so "--to=" is refused like "--to ' '".
bool IsBlankOnly(std::string_view value) {
  return std::all_of(value.begin(), value.end(), text::IsBlank<char>);
}

std::optional<int> ReadDecimals(std::string_view text) {
  int places = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), places);
  // from_chars would read "-0" as a number, so the first character must be a digit. The end test
  // refuses "3x", where reading stops after the 3, and the error test refuses digits too many for
  // an int.
  if (error != std::errc() || end != text.data() + text.size() || text.empty() ||
      !text::IsDigit(text[0]) || places > settings::kMaxDecimalPlaces)
    return std::nullopt;
  return places;
}

// Puts one blank between words but leaves blanks inside a word alone: "5 ft" and "3 in" give "5 ft
// 3 in". No words give an empty string.
std::string JoinWords(std::span<const std::string_view> words) {
  std::string joined;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) joined += ' ';
    joined += words[i];
  }
  return joined;
}

// Matches the whole name exactly, so "--dec" does not find --decimals. The row points into the
// constant table and stays valid; null means no such option.
const OptionRow* FindOption(std::string_view name) {
  const auto row = std::find_if(std::begin(kOptions), std::end(kOptions),
                                [&](const OptionRow& r) { return r.name == name; });
  return row == std::end(kOptions) ? nullptr : row;
}

// Applies one option and its value to `request`; what is wrong with it, if anything.
std::optional<UsageError> Apply(Option option, std::string_view value, Request& request) {
  switch (option) {
    case Option::To:
      if (IsBlankOnly(value)) return UsageError{"--to needs a unit"};
      request.to.emplace_back(value);
      break;
    case Option::Json:
      request.json = true;
      break;
    case Option::Unbuffered:
      request.unbuffered = true;
      break;
    case Option::Decimals:
      request.decimals = ReadDecimals(value);
      if (!request.decimals)
        return UsageError{"--decimals takes a whole number from 0 to " +
                          std::to_string(settings::kMaxDecimalPlaces) + ", not " + text::Quote(value)};
      break;
    case Option::Scientific:
    case Option::NoScientific:
      // Stores true or false, never clearing the field: an unset optional must go on meaning that
      // the settings decide.
      request.scientific = option == Option::Scientific;
      break;
    case Option::TrailingZeroes:
    case Option::NoTrailingZeroes:
      request.trailingZeroes = option == Option::TrailingZeroes;
      break;
    case Option::Pattern:
      // Every digit a pattern shows stands for a "0" or a "#" in it.
      if (value.find_first_of("0#") == std::string_view::npos)
        return UsageError{"--pattern " + text::Quote(value) +
                          " shows no digit; give one of 0 and # for the digits, as in 0.0##E-"};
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
      request.action = option == Option::List ? Action::List : Action::ListNames;
      break;
    case Option::Help:
      request.action = Action::Help;
      break;
    case Option::Version:
      request.action = Action::Version;
      break;
  }
  return std::nullopt;
}

// What the options and the operands make together.
std::variant<Request, UsageError> Finish(Request request,
                                         std::span<const std::string_view> operands) {
  // These test whether the options were given, not what they say, so --no-scientific conflicts
  // with --pattern just as --scientific does.
  if (request.pattern && (request.decimals || request.scientific || request.trailingZeroes))
    return UsageError{
        "--pattern gives the whole display pattern; it cannot be combined with --decimals, "
        "--scientific or --no-trailing-zeroes"};
  if (request.configDir && request.userConfig)
    return UsageError{"--config-dir and --user-config name two places for the settings; give one"};

  if (request.action == Action::List || request.action == Action::ListNames) {
    if (request.action == Action::List && !operands.empty())
      return UsageError{"--list takes no value or unit"};
    if (!request.to.empty()) return UsageError{"--list and --list-names take no --to"};
    request.phrase = JoinWords(operands);  // --list-names UNIT: that quantity's names
    return request;
  }
  if (operands.empty())
    return UsageError{"missing VALUE and UNIT; usage: quantora-convert [OPTION]... VALUE UNIT"};
  // Only a leading "-" asks for standard input. "- mile" sets fromInput and leaves the phrase
  // "mile"; "-" alone leaves it empty. The check for no operands above is what allows front()
  // here.
  request.fromInput = operands.front() == "-";
  request.phrase = JoinWords(request.fromInput ? operands.subspan(1) : operands);
  return request;
}

}  // namespace

// Built from the parsing table itself, so the names reported cannot drift from those accepted. The
// name views refer to string literals and outlive the returned vector.
std::vector<OptionName> OptionNames() {
  std::vector<OptionName> names;
  for (const OptionRow& row : kOptions) names.push_back({row.name, row.takesValue});
  return names;
}

std::variant<Request, UsageError> ParseArguments(std::span<const std::string_view> args) {
  Request request;
  std::vector<std::string_view> operands;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // "-" alone is VALUE: read the values from standard input.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-' || LooksLikeNegativeNumber(arg)) {
      operands.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // Only long options are split at "=", and at the first one, so "--pattern=0=0" keeps "0=0" as
    // its value. "-h=x" is looked up whole and is unknown.
    const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
    const std::string_view name = arg.substr(0, equals);
    const OptionRow* known = FindOption(name);
    if (known == nullptr)
      return UsageError{"unknown option " + text::Quote(name) + "; quantora-convert --help lists them"};

    std::string_view value;
    if (known->takesValue) {
      if (equals != std::string_view::npos) {
        value = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        // The next word is taken whatever it looks like: "--decimals -1" reaches ReadDecimals and
        // is refused there, and "--to --json" takes "--json" as the unit.
        value = args[++i];
      } else {
        return UsageError{"option " + std::string(name) + " needs a value"};
      }
    } else if (equals != std::string_view::npos) {
      return UsageError{"option " + std::string(name) + " takes no value"};
    }
    if (auto error = Apply(known->option, value, request)) return std::move(*error);
    // A unit of several words after --to needs no quotes: the words up to the next
    // option or value are its own.
    if (known->option == Option::To && equals == std::string_view::npos && !optionsEnded) {
      // In "--to nautical mile 5 km" this adds "mile" to "nautical" and stops at 5. Advancing the
      // outer index as it goes keeps the words taken from being read again as operands. With
      // "--to=" the unit ends with its own word.
      for (; i + 1 < args.size() && ContinuesName(args[i + 1]); ++i)
        request.to.back() += " " + std::string(args[i + 1]);
    }
    // --help and --version win over whatever follows them.
    if (request.action == Action::Help || request.action == Action::Version) return request;
  }
  // Combinations are checked only once every word is read, so the order of conflicting options
  // makes no difference. The early return for --help and --version skips these checks, but an
  // error in a word before them is still reported.
  return Finish(std::move(request), operands);
}

}  // namespace cli
