#include "cli/ConvertCommand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>
#include <variant>
#include <vector>

#include "converters/ConverterEngine.h"
#include "numbers/NumericText.h"
#include "text/TerminalText.h"

namespace cli {
namespace {

constexpr std::size_t kSuggestions = 4;
// A path is shown whole unless it is absurdly long.
constexpr std::size_t kShownPath = 1024;

Outcome UsageFailure(std::string message) { return {kUsage, {}, std::move(message)}; }

// "Points (Length)"
std::string Describe(const UnitRef& unit) {
  return UnitCaption(unit.Rule().caption) + " (" + std::string(unit.Quantity()) + ")";
}

std::string DescribeAll(const std::vector<UnitRef>& units, std::string_view lastJoin) {
  std::string text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (i > 0) text += i + 1 == units.size() ? lastJoin : ", ";
    text += Describe(units[i]);
  }
  return text;
}

std::string UnknownUnit(std::string_view name, const UnitDirectory& directory) {
  std::string message = "unknown unit " + text::Quote(name);
  const std::vector<NameSuggestion> close = directory.Closest(name, kSuggestions);
  if (close.empty()) return message + "; quantora-convert --list shows every unit and its names";
  message += "; did you mean ";
  for (std::size_t i = 0; i < close.size(); ++i) {
    if (i > 0) message += i + 1 == close.size() ? " or " : ", ";
    const std::string caption = UnitCaption(close[i].unit.Rule().caption);
    message += text::Quote(close[i].name) + " (";
    if (close[i].name != caption) message += caption + ", ";
    message += std::string(close[i].unit.Quantity()) + ")";
  }
  return message + "?";
}

std::string Ambiguous(std::string_view name, const std::vector<UnitRef>& units) {
  return text::Quote(name) + " names units of more than one quantity: " + DescribeAll(units, " and ") +
         "; give the unit's full name";
}

struct Resolved {
  UnitRef source;
  std::optional<UnitRef> target;
};

// The source unit and the --to unit. A name that units of two quantities share is
// taken for the one that fits the other name: "1 gal --to pt" means pints.
std::variant<Resolved, std::string> Resolve(const Request& request,
                                            const UnitDirectory& directory) {
  const std::vector<UnitRef> sources = directory.Find(request.unit);
  if (sources.empty()) return UnknownUnit(request.unit, directory);
  if (!request.to) {
    if (sources.size() > 1) return Ambiguous(request.unit, sources);
    return Resolved{sources.front(), std::nullopt};
  }
  const std::vector<UnitRef> targets = directory.Find(*request.to);
  if (targets.empty()) return UnknownUnit(*request.to, directory);
  std::vector<Resolved> pairs;
  for (const UnitRef& source : sources)
    for (const UnitRef& target : targets)
      if (source.SamePanel(target)) pairs.push_back({source, target});
  if (pairs.size() == 1) return pairs.front();
  if (pairs.empty())
    return "cannot convert " + DescribeAll(sources, " or ") + " to " +
           DescribeAll(targets, " or ") + ": not the same quantity";
  return Ambiguous(request.unit, sources);
}

// ---------------------------------------------------------------------------------------
// Output

std::string JsonString(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out("\"");
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

// The shortest text that reads back as `value`; JSON has no infinities.
std::string JsonNumber(double value) {
  if (!std::isfinite(value)) return "null";
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// Width of a text's integer part, by which the texts of a column line up on the point.
// A text without digits ("Overflow", "-Overflow") counts whole.
std::size_t IntegerWidth(std::string_view text) {
  const std::size_t end = std::min(text.find_first_not_of("-0123456789"), text.size());
  if (text.substr(0, end).find_first_of("0123456789") == std::string_view::npos)
    return text.size();
  return end;
}

struct Conversion {
  UnitRef source;
  std::vector<std::string> texts;
  std::vector<double> values;
};

// Every box of the panel, in index order, under a line naming what was converted.
std::string RenderTable(const Conversion& c) {
  const converters::ConverterPanel& panel = c.source.Panel();
  std::string out(c.source.Quantity());
  out += ", from ";
  out += c.texts[c.source.unit];
  out += ' ';
  out += UnitCaption(c.source.Rule().caption);
  out += ":\n";
  std::size_t captionWidth = 0;
  std::size_t integerWidth = 0;
  for (std::size_t j = 0; j < panel.Size(); ++j) {
    captionWidth = std::max(captionWidth, UnitCaption(panel.units[j].caption).size());
    integerWidth = std::max(integerWidth, IntegerWidth(c.texts[j]));
  }
  for (std::size_t j = 0; j < panel.Size(); ++j) {
    const std::string caption = UnitCaption(panel.units[j].caption);
    out += "  ";
    out += caption;
    out.append(captionWidth - caption.size() + 2 + integerWidth - IntegerWidth(c.texts[j]), ' ');
    out += c.texts[j];
    out += '\n';
  }
  return out;
}

std::string RenderJson(const Conversion& c, const std::vector<std::size_t>& boxes) {
  const converters::ConverterPanel& panel = c.source.Panel();
  std::string out = "{\"quantity\": " + JsonString(c.source.Quantity()) +
                    ", \"unit\": " + JsonString(UnitCaption(c.source.Rule().caption)) +
                    ", \"input\": " + JsonString(c.texts[c.source.unit]) + ", \"results\": [";
  for (std::size_t n = 0; n < boxes.size(); ++n) {
    const std::size_t j = boxes[n];
    out += n == 0 ? "\n  " : ",\n  ";
    out += "{\"unit\": " + JsonString(UnitCaption(panel.units[j].caption)) +
           ", \"text\": " + JsonString(c.texts[j]) + ", \"value\": " + JsonNumber(c.values[j]) +
           "}";
  }
  out += "\n]}\n";
  return out;
}

std::string RenderList(const UnitDirectory& directory) {
  std::size_t width = 0;
  for (const UnitRef& unit : directory.Units())
    width = std::max(width, UnitCaption(unit.Rule().caption).size());
  std::string out;
  const UnitRef* previous = nullptr;
  for (const UnitRef& unit : directory.Units()) {
    if (previous == nullptr || !previous->SamePanel(unit)) {
      if (previous != nullptr) out += '\n';
      out += unit.Quantity();
      out += '\n';
    }
    previous = &unit;
    const std::string caption = UnitCaption(unit.Rule().caption);
    std::string line = "  " + caption;
    const std::vector<std::string_view> names = ListedNames(unit.Rule());
    if (!names.empty()) {
      line.append(width - caption.size() + 2, ' ');
      for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) line += ", ";
        line += names[i];
      }
    }
    out += line;
    out += '\n';
  }
  return out;
}

std::string RenderListJson(const UnitDirectory& directory) {
  std::string out = "{\"quantities\": [";
  const UnitRef* previous = nullptr;
  for (const UnitRef& unit : directory.Units()) {
    if (previous == nullptr || !previous->SamePanel(unit)) {
      if (previous != nullptr) out += "\n  ]},";
      out += "\n  {\"quantity\": " + JsonString(unit.Quantity()) + ", \"units\": [";
    } else {
      out += ',';
    }
    previous = &unit;
    out += "\n    {\"unit\": " + JsonString(UnitCaption(unit.Rule().caption)) + ", \"names\": [";
    const std::vector<std::string_view> names = ListedNames(unit.Rule());
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (i > 0) out += ", ";
      out += JsonString(names[i]);
    }
    out += "]}";
  }
  if (previous != nullptr) out += "\n  ]}";
  out += "\n]}\n";
  return out;
}

std::string RenderNames(const UnitDirectory& directory) {
  std::vector<std::string> names;
  for (const UnitRef& unit : directory.Units()) {
    names.push_back(UnitCaption(unit.Rule().caption));
    for (const std::string_view name : ListedNames(unit.Rule())) names.emplace_back(name);
  }
  std::string out;
  std::vector<std::string_view> seen;
  for (const std::string& name : names) {
    if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
    seen.push_back(name);
    out += name;
    out += '\n';
  }
  return out;
}

Outcome Convert(const Request& request, const numbers::DisplaySettings& settings,
                const UnitDirectory& directory) {
  const std::optional<double> value = numbers::ParseWholeNumber(request.value);
  if (!value) {
    std::string message = text::Quote(request.value) + " is not a number";
    if (request.value.find(',') != std::string::npos) message += " (the decimal mark is \".\")";
    return UsageFailure(std::move(message));
  }
  if (!std::isfinite(*value))
    return UsageFailure(text::Quote(request.value) + " is beyond the range of numbers");

  const auto resolved = Resolve(request, directory);
  if (const auto* error = std::get_if<std::string>(&resolved)) return UsageFailure(*error);
  const Resolved& units = std::get<Resolved>(resolved);

  // A freshly opened window: every box empty, VALUE typed into the source box, Enter.
  Conversion c{units.source, {}, {}};
  const converters::ConverterPanel& panel = c.source.Panel();
  c.texts.assign(panel.Size(), std::string());
  c.values.assign(panel.Size(), 0.0);
  c.texts[c.source.unit] = request.value;
  converters::ConvertOnEnter(panel, c.texts, static_cast<int>(c.source.unit),
                             DisplayPattern(request, settings), c.values);

  std::vector<std::size_t> boxes;
  if (units.target) {
    boxes.push_back(units.target->unit);
  } else {
    for (std::size_t j = 0; j < panel.Size(); ++j) boxes.push_back(j);
  }

  Outcome outcome;
  if (request.json) {
    outcome.out = RenderJson(c, boxes);
  } else if (units.target) {
    outcome.out = c.texts[units.target->unit] + "\n";
  } else {
    outcome.out = RenderTable(c);
  }

  std::vector<std::string> beyond;
  for (const std::size_t j : boxes)
    if (!std::isfinite(c.values[j])) beyond.push_back(UnitCaption(panel.units[j].caption));
  if (!beyond.empty()) {
    outcome.status = kFailure;
    outcome.error = "beyond the range of numbers, shown as Overflow: " + beyond.front();
    if (beyond.size() > 1)
      outcome.error += " and " + std::to_string(beyond.size() - 1) + " more";
  }
  return outcome;
}

}  // namespace

std::string DisplayPattern(const Request& request, const numbers::DisplaySettings& settings) {
  if (request.pattern) return *request.pattern;
  if (!request.decimals && !request.scientific && !request.trailingZeroes)
    return settings.Pattern;
  numbers::DisplaySettings chosen = settings;
  if (request.decimals) chosen.DecimalPlaces = *request.decimals;
  numbers::BuildDisplayPattern(chosen, request.scientific.value_or(settings.ScientificFlag == 1),
                               request.trailingZeroes.value_or(settings.TrailingZeroesFlag == 1));
  return chosen.Pattern;
}

std::string VersionText(std::string_view version) {
  return "quantora-convert " + std::string(version) +
         "\n"
         "License GPL-3.0-or-later: GNU GPL version 3 or later "
         "<https://www.gnu.org/licenses/>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

Outcome Execute(const Request& request, const numbers::DisplaySettings& settings,
                const UnitDirectory& units, std::string_view version) {
  switch (request.action) {
    case Action::List:
      return {kSuccess, request.json ? RenderListJson(units) : RenderList(units), {}};
    case Action::ListNames:
      return {kSuccess, RenderNames(units), {}};
    case Action::Help:
      return {kSuccess, HelpText(), {}};
    case Action::Version:
      return {kSuccess, VersionText(version), {}};
    case Action::Convert:
      break;
  }
  return Convert(request, settings, units);
}

Outcome Run(std::span<const std::string_view> args, std::string_view version) {
  auto parsed = ParseArguments(args);
  if (const auto* error = std::get_if<UsageError>(&parsed)) return UsageFailure(error->message);
  const Request& request = std::get<Request>(parsed);
  numbers::DisplaySettings settings;
  if (request.action == Action::Convert) {
    std::filesystem::path file(numbers::kSettingsFileName);
    if (request.configDir) {
      std::error_code error;
      const std::filesystem::path directory(*request.configDir);
      if (!std::filesystem::is_directory(directory, error)) {
        // As for the windows: a directory that cannot be used is a failure, not a usage
        // error.
        return {kFailure, {},
                "--config-dir " + text::Quote(*request.configDir, kShownPath) + ": " +
                    (error ? error.message() : std::string("not a directory"))};
      }
      file = directory / numbers::kSettingsFileName;
    }
    // --pattern decides alone; otherwise a missing or broken file gives the defaults.
    if (!request.pattern) numbers::LoadDisplaySettings(settings, file);
  }
  return Execute(request, settings, UnitDirectory(), version);
}

std::string HelpText() {
  return R"(Usage: quantora-convert [OPTION]... VALUE UNIT
       quantora-convert --list | --list-names | --help | --version
Converts VALUE from UNIT into every unit of its quantity, as Quantora's converter
windows do, and prints the text each unit's box shows.

  --to UNIT             print only the text of UNIT, a unit of the same quantity
  --json                print the quantity, the unit, the input and the results as JSON
  --decimals N          show N decimal places, 0 to 10
  --scientific          show scientific notation (--no-scientific: plain)
  --no-trailing-zeroes  drop trailing zeroes past the first decimal (--trailing-zeroes)
  --pattern PATTERN     show results through a display pattern as settings.qu holds it
  --config-dir DIR      read DIR/settings.qu instead of settings.qu here
  --list                list the quantities, their units and the names each answers to
  --list-names          list every unit name, one a line
  -h, --help            show this help
  -V, --version         show the version

VALUE is a number such as 12, -3.5 or 1.2E-5, with "." as the decimal mark. UNIT is a
unit's name as its window shows it ("Nautical Miles"), in any letter case, its singular
("nautical mile") or a symbol ("nmi", "km/h", "°C", "psi"); it may be several words.
Without display options the settings file decides, as it does for the windows.

Exit status: 0 converted; 1 a result is beyond the range of numbers, the --config-dir
cannot be used or the output could not be written; 2 the command line is wrong (an
unknown unit, a VALUE that is not a number, a bad option).
)";
}

}  // namespace cli
