/*
 * Turns a command line into an Outcome, a status with the texts for standard output and standard
 * error; nothing here writes to a stream. Run calls Prepare, which parses the arguments and loads
 * the display settings, and then Execute, which renders a listing, the help or the version, or
 * builds a Converter for one value. Converter::Convert parses the number, has Resolve settle the
 * unit and the --to names on one panel, passes the entry to the converter engine and renders a
 * table, bare texts or JSON. Resolve caches its answers by unit text, and the reference it returns
 * holds until the next call. A usage error leaves the output empty, while a result beyond the
 * range keeps it and reports kFailure.
 */
#include "cli/ConvertCommand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "converters/ConverterEngine.h"
#include "converters/SIPrefixes.h"
#include "numbers/NumericText.h"
#include "settings/SettingsFile.h"
#include "text/Captions.h"
#include "text/Json.h"
#include "text/TerminalText.h"

namespace cli {
namespace {

using text::AppendJsonString;
using text::JsonString;
using text::NameFromCaption;

constexpr std::size_t kSuggestions = 4;
// A path is shown whole unless it is absurdly long.
constexpr std::size_t kShownPath = 1024;
// A run of many values meets few unit texts; a stream of ever new ones starts over here.
constexpr std::size_t kCached = 256;

// Leaves the text for standard output empty, so a command line that cannot run prints nothing but
// its error.
Outcome UsageFailure(std::string message) { return {kUsage, {}, std::move(message)}; }

// "Points (Length)", "MW (megawatt, Power)"
std::string Describe(const NamedUnit& unit) {
  if (unit.Prefixed())
    return std::string(unit.symbol) + " (" + std::string(unit.word) + ", " +
           std::string(unit.unit.Quantity()) + ")";
  return NameFromCaption(unit.unit.Rule().caption) + " (" + std::string(unit.unit.Quantity()) + ")";
}

// The last join goes before the final unit only and must bring its own spaces: three units joined
// with " and " read "A, B and C", two read "A and B", and one stands without a join.
std::string DescribeAll(const std::vector<NamedUnit>& units, std::string_view lastJoin) {
  std::string text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (i > 0) text += i + 1 == units.size() ? lastJoin : ", ";
    text += Describe(units[i]);
  }
  return text;
}

// "\"nmi\" (Nautical Miles, Length)", "\"Mm\" (megameter, Length)"
std::string DescribeSuggestions(const std::vector<NameSuggestion>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    const NamedUnit& unit = names[i].unit;
    const std::string full =
        unit.Prefixed() ? std::string(unit.word) : NameFromCaption(unit.unit.Rule().caption);
    text += text::Quote(names[i].name) + " (";
    // The full name is dropped when it is the suggested name itself, so "Miles" is followed by
    // (Length) and not by (Miles, Length).
    if (names[i].name != full) text += full + ", ";
    text += std::string(unit.unit.Quantity()) + ")";
  }
  return text;
}

// A name that differs from a symbol only in letter case gets that hint alone. The search for close
// names runs when there is no such match, and --list is the last resort when that finds nothing
// either.
std::string UnknownUnit(std::string_view name, const Lookup& lookup,
                        const UnitDirectory& directory) {
  std::string message = "unknown unit " + text::Quote(name);
  if (!lookup.otherCase.empty())
    return message + ": symbols keep their letter case; did you mean " +
           DescribeSuggestions(lookup.otherCase) + "?";
  const std::vector<NameSuggestion> close = directory.Closest(name, kSuggestions);
  if (close.empty()) return message + "; quantora-convert --list shows every unit and its names";
  return message + "; did you mean " + DescribeSuggestions(close) + "?";
}

// Each reading is shown with its quantity, since the shared name alone would not tell the user
// which full name to give instead.
std::string Ambiguous(std::string_view name, const std::vector<NamedUnit>& units) {
  return text::Quote(name) +
         " names units of more than one quantity: " + DescribeAll(units, " and ") +
         "; give the unit's full name";
}

// value × 10^power, rounded once: the powers of ten a prefix gives are exact doubles, and
// dividing by one is closer than multiplying by its inexact inverse.
double ScaleByPowerOfTen(double value, int power) {
  if (power == 0) return value;
  const double scale = std::pow(10.0, power < 0 ? -power : power);
  return power > 0 ? value * scale : value / scale;
}

// The text that reads back as exactly `value`, for the engine to parse.
std::string ExactText(double value) {
  // An infinity can arrive here although Convert turns away infinite input: a prefix may scale a
  // large finite value past the range of a double. std::to_chars would write "inf" for it.
  if (!std::isfinite(value)) return numbers::GeneralText(value);  // "Overflow" reads back
  // The shortest form of a double takes at most 24 characters, as in "-2.2250738585072014e-308",
  // so the buffer cannot run out and the error code needs no check. No terminator is written,
  // hence the end pointer.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// ---------------------------------------------------------------------------------------
// Output

// The shortest text that reads back as `value`; JSON has no infinities.
void AppendJsonNumber(std::string& out, double value) {
  // The result's "text" member still tells what was shown, so a reader can tell an overflow from a
  // missing value.
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  out.append(text, end);
}

// Width of a text's integer part, by which the texts of a column line up on the point.
// A text without digits ("Overflow", "-Overflow") counts whole.
std::size_t IntegerWidth(std::string_view text) {
  // "12.5" gives 2, "-3" gives 3 and "1.2E-5" gives 1, because the scan stops at the first
  // character that is neither a digit nor a minus. A text without a point runs to its end, where
  // the search's npos is cut down to the size.
  const std::size_t end = std::min(text.find_first_not_of("-0123456789"), text.size());
  if (text.substr(0, end).find_first_of("0123456789") == std::string_view::npos)
    return text.size();
  return end;
}

// The line naming what was converted: "Length, from 1 Miles:".
void AppendSource(std::string& out, const NamedUnit& source, std::string_view input) {
  out += source.unit.Quantity();
  out += ", from ";
  out += input;
  out += ' ';
  out += UnitName(source);
  out += ":\n";
}

// Every box of the panel, in index order, under a line naming what was converted.
void AppendTable(std::string& out, const NamedUnit& source, std::string_view input,
                 std::span<const std::string> texts) {
  const converters::ConverterPanel& panel = source.unit.Panel();
  AppendSource(out, source, input);
  // The first pass measures the widest caption and the widest integer part; the second needs both
  // before it can pad even the first line.
  std::size_t captionWidth = 0;
  std::size_t integerWidth = 0;
  for (std::size_t j = 0; j < panel.Size(); ++j) {
    captionWidth = std::max(captionWidth, NameFromCaption(panel.units[j].caption).size());
    integerWidth = std::max(integerWidth, IntegerWidth(texts[j]));
  }
  for (std::size_t j = 0; j < panel.Size(); ++j) {
    const std::string caption = NameFromCaption(panel.units[j].caption);
    out += "  ";
    out += caption;
    // Fills the caption column, adds a gap of two and then what the integer part lacks. With
    // widths 14 and 4, "Miles" before "1.61" gets 14 - 5 + 2 + 4 - 1 = 14 spaces. Both differences
    // are at least zero because the widths are maxima over the same texts.
    out.append(captionWidth - caption.size() + 2 + integerWidth - IntegerWidth(texts[j]), ' ');
    out += texts[j];
    out += '\n';
  }
}

// One entry of the "results" array. It holds views, so the strings behind unit and text must stay
// alive and unmoved until AppendJson has run.
struct JsonResult {
  std::string_view unit;
  std::string_view text;
  double value;
};

// The input is written as a JSON string, not a number, so it keeps the form in which the output
// names the converted value.
void AppendJson(std::string& out, const NamedUnit& source, std::string_view input,
                std::span<const JsonResult> results, Converter::Layout layout) {
  // Layout::Lines puts each result on a line of its own; Layout::OneLine keeps the object free of
  // line breaks except the one that ends it. Both layouts end with a newline, so objects can
  // follow one another in `out`.
  const char* const separator = layout == Converter::Layout::Lines ? "\n  " : " ";
  out += "{\"quantity\": ";
  AppendJsonString(out, source.unit.Quantity());
  out += ", \"unit\": ";
  AppendJsonString(out, UnitName(source));
  out += ", \"input\": ";
  AppendJsonString(out, input);
  out += ", \"results\": [";
  for (std::size_t n = 0; n < results.size(); ++n) {
    if (n > 0) out += ',';
    out += separator;
    out += "{\"unit\": ";
    AppendJsonString(out, results[n].unit);
    out += ", \"text\": ";
    AppendJsonString(out, results[n].text);
    out += ", \"value\": ";
    AppendJsonNumber(out, results[n].value);
    out += '}';
  }
  out += layout == Converter::Layout::Lines ? "\n]}\n" : "]}\n";
}

// Words filled into lines of at most `width` characters, each line indented by `indent`.
std::string Fill(const std::vector<std::string>& words, std::size_t width,
                 std::string_view indent) {
  std::string out;
  std::size_t column = 0;
  for (const std::string& word : words) {
    // The 1 stands for the space before the word: at width 88 and column 80, a word of 7 still
    // fits and one of 8 moves down. Words are not broken, so one longer than the width stands
    // alone on an overlong line.
    if (column > 0 && column + 1 + word.size() > width) {
      out += '\n';
      column = 0;
    }
    if (column == 0) {
      out += indent;
      // The indent counts towards the width.
      column = indent.size();
    } else {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
  }
  return out + "\n";
}

// The prefixable units' symbols, each once, in table order: "m", "g", "s", "l", "L", ...
std::vector<std::string_view> PrefixableSymbols(const UnitDirectory& directory) {
  // A linear search over the symbols kept so far drops repeats and preserves the order of first
  // appearance, which sorting or a hash set would lose.
  std::vector<std::string_view> symbols;
  for (const UnitRef& unit : directory.Units())
    for (const std::string_view symbol : SplitList(unit.Rule().prefixable.symbols))
      if (std::find(symbols.begin(), symbols.end(), symbol) == symbols.end())
        symbols.push_back(symbol);
  return symbols;
}

std::string RenderList(const UnitDirectory& directory) {
  // Measured over the units of every quantity, so the column of names starts at the same place
  // throughout the list.
  std::size_t width = 0;
  for (const UnitRef& unit : directory.Units())
    width = std::max(width, NameFromCaption(unit.Rule().caption).size());
  std::string out;
  const UnitRef* previous = nullptr;
  for (const UnitRef& unit : directory.Units()) {
    // A heading starts wherever the panel differs from the previous unit's. This relies on the
    // directory giving the units of one panel next to each other; otherwise a quantity would get
    // its heading twice.
    if (previous == nullptr || !previous->SamePanel(unit)) {
      if (previous != nullptr) out += '\n';
      out += unit.Quantity();
      out += '\n';
    }
    previous = &unit;
    const std::string caption = NameFromCaption(unit.Rule().caption);
    std::string line = "  " + caption;
    const std::vector<std::string_view> names = ListedNames(unit.Rule());
    // A unit without further names ends at its caption, without trailing spaces.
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

  std::vector<std::string> words;
  // Splits a text at its spaces and adds the pieces to `words`, skipping empty ones. Successive
  // calls build one paragraph, which Fill breaks into lines at the end whatever the boundaries
  // between the calls.
  const auto say = [&](std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = std::min(text.find(' ', at), text.size());
      if (end > at) words.emplace_back(text.substr(at, end - at));
      at = end + 1;
    }
  };
  say("Names match in any letter case; symbols (km, Mg, Pa, kWh, Cal) only as written. "
      "SI prefixes combine with");
  const std::vector<std::string_view> symbols = PrefixableSymbols(directory);
  // The symbols m, g and s become "m,", "g and" and "s". They go into the list directly and not
  // through say, so "g and" counts as one word and stays on one line.
  for (std::size_t i = 0; i < symbols.size(); ++i)
    words.push_back(std::string(symbols[i]) + (i + 2 < symbols.size()   ? ","
                                               : i + 2 == symbols.size() ? " and"
                                                                         : ""));
  say("and with their names (hPa, hectopascal; MWh, megawatt-hour):");
  for (std::size_t i = 0; i < std::size(converters::kSIPrefixes); ++i) {
    const converters::SIPrefix& prefix = converters::kSIPrefixes[i];
    std::string entry(prefix.symbol);
    if (prefix.power == -6) entry += " or u";  // the micro sign's stand-in
    entry += " " + std::string(prefix.name);
    // The last prefix closes the sentence with a full stop; the others are followed by a comma.
    entry += i + 1 < std::size(converters::kSIPrefixes) ? "," : ".";
    say(entry);
  }
  return out + "\n" + Fill(words, 88, "");
}

std::string RenderListJson(const UnitDirectory& directory) {
  // Renders names as a JSON array; a unit without any gets "[]", so the "names" and "symbols" keys
  // are present for every unit.
  const auto list = [](std::span<const std::string_view> entries) {
    std::string out = "[";
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (i > 0) out += ", ";
      out += JsonString(entries[i]);
    }
    return out + "]";
  };
  std::string out = "{\"quantities\": [";
  const UnitRef* previous = nullptr;
  for (const UnitRef& unit : directory.Units()) {
    if (previous == nullptr || !previous->SamePanel(unit)) {
      // The previous quantity is closed when the next one opens, which leaves the last one to be
      // closed after the loop. With no units at all, neither place writes a bracket.
      if (previous != nullptr) out += "\n  ]},";
      out += "\n  {\"quantity\": " + JsonString(unit.Quantity()) + ", \"units\": [";
    } else {
      out += ',';
    }
    previous = &unit;
    const converters::UnitRule& rule = unit.Rule();
    out += "\n    {\"unit\": " + JsonString(NameFromCaption(rule.caption)) +
           ", \"names\": " + list(ListedNames(rule)) +
           ", \"symbols\": " + list(SplitList(rule.symbols));
    // The "prefixable" key appears just for units that take prefixes, so a reader of the JSON must
    // treat it as optional.
    if (!rule.prefixable.symbols.empty()) {
      out += ", \"prefixable\": {\"symbols\": " + list(SplitList(rule.prefixable.symbols)) +
             ", \"names\": " + list(SplitList(rule.prefixable.names)) +
             ", \"power\": " + std::to_string(rule.prefixable.power) + "}";
    }
    out += "}";
  }
  if (previous != nullptr) out += "\n  ]}";
  out += "\n], \"prefixes\": [";
  for (std::size_t i = 0; i < std::size(converters::kSIPrefixes); ++i) {
    const converters::SIPrefix& prefix = converters::kSIPrefixes[i];
    out += i == 0 ? "\n  " : ",\n  ";
    out += "{\"prefix\": " + JsonString(prefix.name) + ", \"symbol\": " +
           JsonString(prefix.symbol) + ", \"power\": " + std::to_string(prefix.power) + "}";
  }
  out += "\n]}\n";
  return out;
}

Outcome ListNames(const Request& request, const UnitDirectory& directory) {
  // Left empty when no UNIT was given, which asks AllNames for every name. A name shared by
  // several quantities is no error here, unlike in a conversion: all its readings are passed on.
  std::vector<NamedUnit> only;
  if (!request.unit.empty()) {
    const Lookup lookup = directory.Find(request.unit);
    if (lookup.units.empty()) return UsageFailure(UnknownUnit(request.unit, lookup, directory));
    only = lookup.units;
  }
  std::string out;
  for (const std::string& name : directory.AllNames(only)) {
    out += name;
    out += '\n';
  }
  return {kSuccess, std::move(out), {}};
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Conversion

struct Converter::Resolution {
  // When this is set, the members below keep their default values, so callers must test it before
  // using them.
  std::string error;  // why the unit, or a --to unit, cannot be used
  NamedUnit source;
  std::vector<NamedUnit> targets;  // the --to units, in order
  // On success `targets`, `boxes` and `names` run in parallel, one entry for each --to in the
  // order given, repeats included. All three are empty when there is no --to, and Convert takes
  // that as a request for the whole panel.
  std::vector<int> boxes;          // their boxes in the source's panel
  std::vector<std::string> names;  // how the output names them
};

// Keeps references to the request and the directory, so both must outlive the converter. The
// settings are used just here, to build the pattern once for all values.
Converter::Converter(const Request& request, const settings::DisplaySettings& settings,
                     const UnitDirectory& directory, Layout layout)
    : m_request(request),
      m_directory(directory),
      m_layout(layout),
      m_pattern(DisplayPattern(request, settings)) {}

// Matches the text output of Convert, which appends one line for each --to unit, repeats included.
std::size_t Converter::LinesPerValue() const {
  return m_request.to.empty() ? 1 : m_request.to.size();
}

// With a UNIT this does the full resolution and leaves it in the cache for the first Convert.
// Without one, it can check just that each --to name is known; whether those units fit a value's
// unit shows when that unit is resolved.
std::string Converter::NamesError() {
  if (!m_request.unit.empty()) return Resolve(m_request.unit).error;
  for (const std::string& to : m_request.to) {
    const Lookup found = m_directory.Find(to);
    if (found.units.empty()) return UnknownUnit(to, found, m_directory);
  }
  return {};
}

// Finds or works out what a unit text means together with the --to units. The reference belongs to
// m_last and may be gone after the next call with another text. Failures are cached like
// successes, so a bad unit repeated over many values is looked up once while it stays in the
// cache.
const Converter::Resolution& Converter::Resolve(std::string_view unit) {
  // A run of values in the same unit ends here, without building a string for the map lookup.
  if (m_last && unit == m_lastUnit) return *m_last;
  const std::string key(unit);
  if (const auto known = m_resolved.find(key); known != m_resolved.end()) {
    // m_lastUnit and m_last must change together, or the shortcut above would return another
    // unit's resolution.
    m_lastUnit = key;
    m_last = known->second;
    return *m_last;
  }

  auto resolution = std::make_shared<Resolution>();
  // The source unit and the --to units. A name that units of two quantities share is
  // taken for the one that fits the other names: "1 gal --to pt" means pints.
  const Lookup sources = m_directory.Find(unit);
  std::vector<Lookup> targets;
  for (const std::string& to : m_request.to) targets.push_back(m_directory.Find(to));
  if (sources.units.empty()) {
    resolution->error = UnknownUnit(unit, sources, m_directory);
  } else {
    // Stops at the first unknown --to. An unknown source unit has already taken precedence over
    // these.
    for (std::size_t t = 0; t < targets.size() && resolution->error.empty(); ++t)
      if (targets[t].units.empty())
        resolution->error = UnknownUnit(m_request.to[t], targets[t], m_directory);
  }
  if (resolution->error.empty()) {
    std::vector<NamedUnit> fitting;  // the sources every --to has a unit of
    std::vector<NamedUnit> chosen;
    // Tries each reading of the source name and takes, for each --to, the first reading in the
    // same panel.
    for (const NamedUnit& source : sources.units) {
      std::vector<NamedUnit> picked;
      for (const Lookup& target : targets) {
        for (const NamedUnit& candidate : target.units) {
          if (candidate.unit.SamePanel(source.unit)) {
            picked.push_back(candidate);
            break;
          }
        }
      }
      // The sizes agree when every --to found a partner. Without --to both are zero, so every
      // reading fits, and a name shared by two quantities ends as ambiguous.
      if (picked.size() == targets.size()) {
        fitting.push_back(source);
        // A later fitting source overwrites this, which does no harm: `chosen` is read when
        // exactly one source fits, and then it holds that source's picks.
        chosen = std::move(picked);
      }
    }
    if (fitting.size() == 1) {
      resolution->source = fitting.front();
      resolution->targets = std::move(chosen);
      for (const NamedUnit& target : resolution->targets) {
        resolution->boxes.push_back(static_cast<int>(target.unit.unit));
        resolution->names.push_back(UnitName(target));
      }
    } else if (fitting.empty()) {
      // Name the first --to that no reading of the unit fits.
      std::size_t t = 0;
      // There is at least one --to here, since without any every source would have fitted. The
      // walk passes each --to that shares a panel with some reading of the unit and stops at the
      // last at the latest, so targets[t] exists.
      while (t + 1 < targets.size() &&
             std::any_of(sources.units.begin(), sources.units.end(), [&](const NamedUnit& s) {
               return std::any_of(targets[t].units.begin(), targets[t].units.end(),
                                  [&](const NamedUnit& c) { return c.unit.SamePanel(s.unit); });
             }))
        ++t;
      resolution->error = "cannot convert " + DescribeAll(sources.units, " or ") + " to " +
                          DescribeAll(targets[t].units, " or ") + ": not the same quantity";
    } else {
      resolution->error = Ambiguous(unit, fitting);
    }
  }

  // Dropping everything before the insertion keeps the map at kCached entries or fewer. m_last
  // shares ownership of its resolution, so clearing the map does not free what is returned below.
  if (m_resolved.size() >= kCached) m_resolved.clear();
  m_lastUnit = key;
  // Must come before the move into the map, which leaves `resolution` empty.
  m_last = resolution;
  m_resolved.emplace(key, std::move(resolution));
  return *m_last;
}

// Every kUsage return comes before the first append, so a value that cannot be converted leaves
// `out` as it was. kFailure, by contrast, comes with complete output. On success `error` is not
// touched.
int Converter::Convert(std::string_view value, std::string_view unit, std::string& out,
                       std::string& error) {
  if (unit.empty()) unit = m_request.unit;
  const std::optional<double> number = numbers::ParseWholeNumber(value);
  if (!number) {
    error = text::Quote(value) + " is not a number";
    if (value.find(',') != std::string_view::npos) error += " (the decimal mark is \".\")";
    return kUsage;
  }
  // Stops infinite input before any unit is looked at, so from here on an infinity can come only
  // from the prefix or the conversion.
  if (!std::isfinite(*number)) {
    error = text::Quote(value) + " is beyond the range of numbers";
    return kUsage;
  }
  // Tested after falling back to the request's UNIT, so it catches the case where neither the
  // value nor the command line names a unit, as well as a unit of blanks.
  if (unit.find_first_not_of(" \t") == std::string_view::npos) {
    error = "missing UNIT after the value " + text::Quote(value);
    return kUsage;
  }
  // The reference stays valid to the end of this method because Resolve is not called again.
  const Resolution& resolved = Resolve(unit);
  if (!resolved.error.empty()) {
    error = resolved.error;
    return kUsage;
  }

  const NamedUnit& source = resolved.source;
  const converters::ConverterPanel& panel = source.unit.Panel();
  const int box = static_cast<int>(source.unit.unit);
  // A prefixed unit is typed into its box as the value it is there: 5 hPa as 500 Pa.
  const std::string scaled =
      source.Prefixed() ? ExactText(ScaleByPowerOfTen(*number, source.power)) : std::string();
  // Without a prefix the engine gets the text as typed, not a reprinted number. With one, the view
  // points into `scaled`, which must therefore live as long as `entry`.
  const std::string_view entry = source.Prefixed() ? std::string_view(scaled) : value;
  // The source box's text after Enter, as the output names the value converted.
  const auto input = [&] { return numbers::GeneralText(*number); };

  std::vector<std::string> beyond;  // the units shown as Overflow
  if (resolved.targets.empty()) {
    // A freshly opened window: every box empty, VALUE typed into the source box, Enter.
    std::vector<std::string> texts(panel.Size());
    std::vector<double> values(panel.Size());
    texts[source.unit.unit] = std::string(entry);
    converters::ConvertOnEnter(panel, texts, box, m_pattern, values);
    if (m_request.json) {
      std::vector<std::string> captions;
      for (std::size_t j = 0; j < panel.Size(); ++j)
        captions.push_back(NameFromCaption(panel.units[j].caption));
      // Filled in a loop of its own after `captions` is complete: the results hold views into
      // those strings, and a growing vector would move them and leave the views dangling.
      std::vector<JsonResult> results;
      for (std::size_t j = 0; j < panel.Size(); ++j)
        results.push_back({captions[j], texts[j], values[j]});
      AppendJson(out, source, input(), results, m_layout);
    } else {
      AppendTable(out, source, input(), texts);
    }
    // Tests the numbers and not the texts, so the check does not depend on how the pattern renders
    // an overflow.
    for (std::size_t j = 0; j < panel.Size(); ++j)
      if (!std::isfinite(values[j])) beyond.push_back(NameFromCaption(panel.units[j].caption));
  } else {
    // The member vector is reused so that a long run of values need not allocate it again each
    // time.
    std::vector<converters::BoxResult>& boxes = m_boxes;
    boxes.resize(resolved.boxes.size());
    converters::ConvertForBoxes(panel, entry, box, resolved.boxes, m_pattern, boxes);
    for (std::size_t t = 0; t < boxes.size(); ++t) {
      const NamedUnit& target = resolved.targets[t];
      // Must be tested before the prefix branch. Otherwise hPa to hPa would be scaled to Pa and
      // back and shown through the pattern, instead of giving back the input.
      if (target == source) {
        // The source's own text, as its box shows it after Enter.
        boxes[t] = {input(), *number};
      } else if (target.Prefixed()) {
        // The engine converted to the unprefixed unit's box, so the prefix is taken out here with
        // the opposite power: 500 in the Pa box divided by 10^2 gives 5 hPa.
        boxes[t].value = ScaleByPowerOfTen(boxes[t].value, -target.power);
        // The engine's text belongs to the unprefixed value and has to be made again from the
        // scaled one, with the same pattern.
        boxes[t].text = numbers::FormatWithPattern(boxes[t].value, m_pattern);
      }
      // Comes after the scaling, which can itself push a value out of range, for instance a large
      // one into a unit with a small prefix.
      if (!std::isfinite(boxes[t].value)) beyond.push_back(resolved.names[t]);
    }
    if (m_request.json) {
      std::vector<JsonResult> results;
      for (std::size_t t = 0; t < boxes.size(); ++t)
        results.push_back({resolved.names[t], boxes[t].text, boxes[t].value});
      AppendJson(out, source, input(), results, m_layout);
    } else {
      for (const converters::BoxResult& result : boxes) {
        out += result.text;
        out += '\n';
      }
    }
  }

  if (beyond.empty()) return kSuccess;
  // Names the first unit and counts the rest, so three overflowing units read "Miles and 2 more"
  // and the error stays on one line.
  error = "beyond the range of numbers, shown as Overflow: " + beyond.front();
  if (beyond.size() > 1) error += " and " + std::to_string(beyond.size() - 1) + " more";
  return kFailure;
}

// ---------------------------------------------------------------------------------------

std::string DisplayPattern(const Request& request, const settings::DisplaySettings& settings) {
  if (request.pattern) return *request.pattern;
  // These test whether an option was given, not its value: --decimals 0 and --no-scientific both
  // count as given and lead to a rebuilt pattern.
  if (!request.decimals && !request.scientific && !request.trailingZeroes)
    return settings.Pattern;
  // Works on a copy, as the loaded settings belong to the caller. Options that were not given keep
  // the loaded values.
  settings::DisplaySettings chosen = settings;
  if (request.decimals) chosen.DecimalPlaces = *request.decimals;
  settings::BuildDisplayPattern(chosen, request.scientific.value_or(settings.ScientificFlag),
                               request.trailingZeroes.value_or(settings.TrailingZeroesFlag));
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

// Every action but Convert is answered inside the switch from the directory or fixed texts,
// without using the settings.
Outcome Execute(const Request& request, const settings::DisplaySettings& settings,
                const UnitDirectory& units, std::string_view version) {
  switch (request.action) {
    case Action::List:
      return {kSuccess, request.json ? RenderListJson(units) : RenderList(units), {}};
    case Action::ListNames:
      return ListNames(request, units);
    case Action::Help:
      return {kSuccess, HelpText(), {}};
    case Action::Version:
      return {kSuccess, VersionText(version), {}};
    case Action::Convert:
      break;
  }
  // A batch needs an input stream, which this function does not have, so it is refused before a
  // Converter is built.
  if (request.Batch()) return UsageFailure("the values of VALUE \"-\" come from standard input");
  Converter converter(request, settings, units);
  Outcome outcome;
  outcome.status = converter.Convert(request.value, request.unit, outcome.out, outcome.error);
  // Only a usage error clears the output. With kFailure the converted texts are still printed, the
  // overflowing ones among them.
  if (outcome.status == kUsage) outcome.out.clear();
  return outcome;
}

// Returns a Prepared when the request can go on to Execute, or an Outcome that is already final.
// The settings start from their defaults, and the early returns below hand those on.
std::variant<Prepared, Outcome> Prepare(std::span<const std::string_view> args,
                                        const settings::Environment& environment) {
  auto parsed = ParseArguments(args);
  if (const auto* error = std::get_if<UsageError>(&parsed)) return UsageFailure(error->message);
  Prepared prepared{std::move(std::get<Request>(parsed)), {}};
  const Request& request = prepared.request;
  // --pattern decides alone; otherwise a missing or broken file gives the defaults.
  if (request.action != Action::Convert || request.pattern) return prepared;
  std::filesystem::path file;
  if (request.configDir) {
    std::error_code error;
    const std::filesystem::path directory(*request.configDir);
    // The overload with an error code reports trouble without throwing. The code stays clear when
    // the path exists but is something else, such as a plain file, which is why the message below
    // has words of its own for that case.
    if (!std::filesystem::is_directory(directory, error)) {
      // As for the windows: a directory that cannot be used is a failure, not a usage
      // error.
      return Outcome{kFailure, {},
                     "--config-dir " + text::Quote(*request.configDir, kShownPath) + ": " +
                         (error ? error.message() : std::string("not a directory"))};
    }
    file = directory / settings::kSettingsFileName;
  } else {
    // Where the menu-started program saves them; no home to be found, no file.
    const std::string directory = settings::UserConfigDirectory(environment);
    if (directory.empty()) return prepared;
    file = std::filesystem::path(directory) / settings::kSettingsFileName;
  }
  settings::LoadDisplaySettings(prepared.settings, file);
  return prepared;
}

Outcome Run(std::span<const std::string_view> args, std::string_view version,
            const settings::Environment& environment) {
  auto prepared = Prepare(args, environment);
  if (auto* outcome = std::get_if<Outcome>(&prepared)) return std::move(*outcome);
  const Prepared& ready = std::get<Prepared>(prepared);
  // The temporary directory lives until Execute returns, which covers the Converter that holds a
  // reference to it. The Outcome owns its strings and depends on neither.
  return Execute(ready.request, ready.settings, UnitDirectory(), version);
}

std::string HelpText() {
  // The raw text is split around kMaxDecimalPlaces so that the limit shown follows the constant;
  // the rest of the text has to be kept in step with the options by hand.
  return R"(Usage: quantora-convert [OPTION]... VALUE UNIT
       quantora-convert [OPTION]... - [UNIT]
       quantora-convert --list [--json] | --list-names [UNIT] | --help | --version
Converts VALUE from UNIT into every unit of its quantity, as Quantora's converter
windows do, and prints the text each unit's box shows.

  --to UNIT             print only the text of UNIT, a unit of the same quantity; give
                        it more than once for several, one a line in the order given
  --json                print the quantity, the unit, the input and the results as JSON
  --decimals N          show N decimal places, 0 to )" +
         std::to_string(settings::kMaxDecimalPlaces) + R"(
  --scientific          show scientific notation (--no-scientific: plain)
  --no-trailing-zeroes  drop trailing zeroes past the first decimal (--trailing-zeroes)
  --pattern PATTERN     show results through a display pattern as settings.qu holds it
  --user-config         read the settings the program saves when started from the
                        applications menu (the default):
                        $XDG_CONFIG_HOME/quantora/settings.qu, or
                        ~/.config/quantora/settings.qu
  --config-dir DIR      read DIR/settings.qu instead ("--config-dir ." for the one in
                        the current directory)
  --unbuffered          with "-", write each line's output as soon as it is converted
  --list                list the quantities, their units and the names each answers to
  --list --json         the same as JSON
  --list-names [UNIT]   list every unit name, one a line; with UNIT, only those of its
                        quantity
  -h, --help            show this help
  -V, --version         show the version

VALUE is a number such as 12, -3.5 or 1.2E-5, with "." as the decimal mark; the unit may
follow it directly ("5ft", "-40°C"). UNIT is a unit's name as its window shows it
("Nautical Miles"), in any letter case, its singular ("nautical mile"), another name
("metre", "km per hour") or a symbol, matched in its letter case ("km", "Mm", "kWh",
"°C", "Cal"); it may be several words. SI prefixes combine with the SI units: "hPa",
"MeV", "kilojoule". Without display options the settings file decides, as it does for
the windows; a settings.qu in the current directory counts only with "--config-dir .".

With "-" for VALUE, the values come from standard input, one a line: "VALUE" (the UNIT
given applies) or "VALUE UNIT". Each line's output follows in order (with --json, one
object a line); a blank line gives a blank line, and a line that cannot be converted
gives an empty one (with --json, an object with an "error"), its reason on standard
error as "line N: ...". Output is written line by line on a terminal or with
--unbuffered, otherwise in blocks.

Exit status: 0 converted; 1 a result is beyond the range of numbers, the --config-dir
cannot be used, or the input could not be read or the output written; 2 the command
line is wrong (an unknown unit, a VALUE that is not a number, a bad option). With "-",
the worst status of any line.
)";
}

}  // namespace cli
