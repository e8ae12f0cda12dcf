#pragma once
// src/converters: the nine converter windows as data. This file is the shape of one
// window; *Table.cpp are the nine tables (FactorRules.h builds their rules, ConverterTables.h
// lists them), ConverterEngine.h runs Enter over a table, ConverterWindow.h is the one window
// that shows any table, and SIPrefixes.h is the SI prefix table.
//
// A converter window as data. Each window is a set of unit boxes around one hub box: a
// number entered in any box is carried to the hub unit by that box's to-hub rule and from
// there into every other box by their from-hub rules. The tables in *Table.cpp fill these
// records; the engine and the one generic window read them and hold no unit knowledge.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "geometry/Twips.h"

namespace converters {

// One unit conversion, v in one unit to the same quantity in another. Rules are written
// with exactly the grouping of their definition and evaluated one operation at a time in
// double precision; powers of ten are computed when the rule runs.
using Rule = double (*)(double);

// A box's two rules. They are built together (converters/FactorRules.h) so that a row
// names each factor once for both directions.
struct HubRules {
  Rule toHub;    // value in this box's unit → hub unit
  Rule fromHub;  // hub value → this box's unit
};

inline double Identity(double value) { return value; }

// The rules of a box whose unit is the hub unit: the hub box itself, whose rules the
// engine never calls, and a box that shows the hub unit under another name.
inline constexpr HubRules kSameUnit{Identity, Identity};

// The SI unit in a row that SI prefixes combine with, for the command line: "k" and "m"
// give "km", "kilo" and "meter" give "kilometer". Its symbols are matched in their letter
// case; `power` is the power of ten the row's unit is of it (3 for the kilowatt-hour of
// the watt-hour, 0 where the row is the SI unit itself).
struct PrefixableUnit {
  std::string_view symbols;  // separated by ", ": "l, L"
  std::string_view names;    // spelled out: "liter, litre"
  int power = 0;
};

// One row of a panel's rule table: box i, its label and its two rules.
struct UnitRule {
  std::string_view caption;   // the label's text, ending in a colon: "Nautical Miles:"
  geometry::TwipsRect box;    // the unit box, in window coordinates
  geometry::TwipsRect label;  // its label, to the left of the box
  HubRules rules = kSameUnit;
  // Other names a person types for the unit, besides its caption, matched in any letter
  // case: singulars the caption's plural does not give by dropping an "s", other
  // spellings, and abbreviations whose case says nothing ("mph"), separated by ", "
  // ("foot, ft"). The command line finds units by them.
  std::string_view names = {};
  // What a screen reader adds to the caption where the caption abbreviates the unit
  // ("astronomical units" for "AU:"); empty where the caption says it all.
  std::string_view description = {};
  // Symbols, matched only in the letter case written here: SI's ("km", "Pa", "kWh") and
  // those written after them, and any whose case tells two units apart ("cal", "Cal").
  std::string_view symbols = {};
  // Where SI prefixes apply to the row's unit; empty symbols where none do.
  PrefixableUnit prefixable = {};
};

// One set of boxes that convert among themselves.
struct ConverterPanel {
  std::string_view arrayName;  // control array of the boxes: "c", or "d" for a second panel
  int hub = 0;                 // index of the hub box
  std::span<const UnitRule> units;  // one row per box, in index order
  std::span<const int> visitOrder;  // every index but the hub's, in the order they are written
  std::string_view quantity;        // what the panel converts: "Length", "Power"

  std::size_t Size() const { return units.size(); }
};

// The window's title label across its top.
struct TitleLabel {
  std::string_view name;  // object name
  std::string_view text;
  geometry::TwipsRect place;
  double points = 24;  // "Copperplate Gothic Bold", bold
};

// A frame whose caption titles the panel standing in it.
struct PanelFrame {
  std::string_view name;
  std::string_view caption;
  geometry::TwipsRect place;
  double points = 18;  // "Copperplate Gothic Bold", bold
};

// A small italic remark under a unit label, e.g. "(mmHg)".
struct UnitNote {
  std::string_view name;
  std::string_view text;
  geometry::TwipsRect place;
  double points = 7.8;  // "Times New Roman", italic
  bool opaque = false;  // true: teal background; false: transparent
};

struct ConverterWindowTable {
  std::string_view name;      // object name of the window: "Form2"
  std::string_view caption;   // title bar text
  geometry::TwipsRect frame;  // place on the screen and size of the outer frame
  std::optional<TitleLabel> title;
  std::span<const PanelFrame> frames;
  std::span<const UnitNote> notes;
  std::span<const ConverterPanel> panels;  // one, or two that never touch each other
  double boxPoints = 10.2;    // "Times New Roman" in the unit boxes
  double labelPoints = 10.2;  // "Times New Roman" in the unit labels
  std::string_view clearText;       // what Clear writes into every box: "" or " "
  geometry::TwipsRect clearButton;  // Command1 "Clear"
  geometry::TwipsRect menuButton;   // Command2 "Menu"
  geometry::TwipsRect quitButton;   // Command3 "Quit"
};

}  // namespace converters
