/*
 * Builds the two texts the program prints about itself and returns each as a new string; writing
 * them out is left to the caller. The version text is put together around the version passed in.
 * The help is a compile-time constant with one gap, a marker filled at each call from the
 * settings' limit on decimal places, so the help follows that limit when it changes. Neither
 * function keeps state, so they can be called in any order.
 */
#include "cli/HelpText.h"

#include "settings/DisplaySettings.h"

namespace cli {

std::string VersionText(std::string_view version) {
  // Turning the view into a std::string makes each + here a string concatenation. The literals
  // after it merge into one at compile time, so a line added there needs its own "\n".
  return "quantora-convert " + std::string(version) +
         "\n"
         "License GPL-3.0-or-later: GNU GPL version 3 or later "
         "<https://www.gnu.org/licenses/>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

namespace {

// The help, with the most decimal places a setting allows where it says @PLACES@.
constexpr std::string_view kHelp = R"(Usage: quantora-convert [OPTION]... VALUE UNIT
       quantora-convert [OPTION]... VALUE UNIT to|in UNIT
       quantora-convert [OPTION]... - [UNIT]
       quantora-convert --list [--json] | --list-names [UNIT] | -h, --help | -V, --version
Converts VALUE from UNIT into every unit of its quantity, as Quantora's converter
windows do, and prints the text each unit's box shows.

  --to UNIT             print only the text of UNIT, a unit of the same quantity; give
                        it more than once for several, one a line in the order given
  --json                print the quantity, the unit, the input and the results as JSON
  --decimals N          show N decimal places, 0 to @PLACES@
  --scientific          show scientific notation
  --no-scientific       show plain numbers
  --no-trailing-zeroes  drop trailing zeroes past the first decimal
  --trailing-zeroes     keep them
  --pattern PATTERN     show results through a display pattern as settings.qu holds it,
                        with 0 or # for its digits (0.0##E-); not with the four above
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
"°C", "Cal"); it may be several words without quotes, read as the longest name that
matches. SI prefixes combine with the SI units: "hPa", "MeV", "kilojoule". Units beyond
the windows' tables are known by their definitions: stone, US teaspoon, tablespoon and
cup, the imperial gallon, quart, pint and fluid ounce, the metric carat, the oil barrel,
PS and the US therm (--list shows them all).

"to" or "in" and a UNIT after the value name the unit wanted, as --to does ("10 lbs to
kg", "1 square feet in square meters"). Values of one quantity written one after the
other add up ("5 ft 3 in", "1 h 30 min", "2 lb 3 oz"), and ' and " stand for feet and
inches, as in 5'3". Without display options
the settings file decides, as it does for the windows; a settings.qu in the current
directory counts only with "--config-dir .".

With "-" for VALUE, the values come from standard input, one a line: "VALUE" (the UNIT
given applies) or "VALUE UNIT", in any of the forms above. Each line's output follows in
order (with --json, one object a line; tables apart by a blank line); a blank line gives
a blank line, and a line that cannot be converted gives an empty one (with --json, an
object with an "error"), its reason on standard error as "line N: ...". Output is
written line by line on a terminal or with --unbuffered, otherwise in blocks; SIGINT or
SIGTERM writes the lines converted so far before the program ends.

Exit status: 0 converted; 1 a result is beyond the range of numbers, the --config-dir
cannot be used, or the input could not be read or the output written; 2 the command
line is wrong (an unknown unit, a VALUE that is not a number, a bad option). With "-",
the worst status of any line.
)";

}  // namespace

std::string HelpText() {
  // The replacement changes the length, so it works on a copy of the constant. kHelp is a raw
  // string: text added to it may hold quotes and backslashes as they are, but a closing
  // parenthesis directly followed by a double quote would end it early.
  std::string help(kHelp);
  constexpr std::string_view kPlaces = "@PLACES@";
  // Only the first marker is replaced; a second one would be printed as it stands. With no marker,
  // find returns npos and replace throws std::out_of_range, so the spelling here and in kHelp must
  // change together. A limit of 9, for instance, would turn "0 to @PLACES@" into "0 to 9"; the
  // marker ends its line, so no column shifts.
  help.replace(help.find(kPlaces), kPlaces.size(), std::to_string(settings::kMaxDecimalPlaces));
  return help;
}

}  // namespace cli
