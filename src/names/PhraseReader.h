#pragma once
// Reading the whole phrase a person types for a conversion: "5 mi", "3 lb to kg",
// "5 ft 3 in in m", "5'3\"", "-40 C", "1 kWh", "10 lbs to kg", "1 square feet in
// square meters".
//
// A phrase is a VALUE and its UNIT, then more of them to add up when they are of one
// quantity (a compound value: "5 ft 3 in", "1 h 30 min", "2 lb 3 oz"), then, maybe,
// "to" or "in" and the unit wanted. A unit may be several words, without quotes, and is
// read as the longest name that matches there; a value may have its unit written right
// after it ("5ft", "-40°C"), and ' and " stand for feet and inches. What is not a
// conversion, or cannot be one, is a Refusal with its reason: nothing is guessed.
//
// Reading takes time in proportion to the phrase, whatever it holds: a phrase that does
// not begin with a number is refused after one look at its first word, and a unit is
// looked for over at most UnitDirectory::MostWords() words at a time.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "names/UnitDirectory.h"

namespace names {

// One VALUE UNIT of a phrase.
struct Amount {
  std::string valueText;  // as typed: "5", "007e1"
  double value = 0;       // the number it reads as
  Unit unit;
  std::string unitText;   // as typed: "ft", "nautical miles"
};

// A phrase that is a conversion.
struct Conversion {
  std::vector<Amount> parts;  // one, or a compound value's parts in the order typed
  // The unit `value` is in: the one part's, or the smallest of a compound's parts.
  Unit source;
  // The one part's value; a compound's parts added up in `source`, to the 15 digits a
  // window's box shows of a number.
  double value = 0;
  // The units wanted: the one after "to" or "in", then the reader's own, in order. None:
  // every unit of the source's panel.
  std::vector<Unit> targets;

  bool Compound() const { return parts.size() > 1; }
};

// Why a phrase is no conversion.
struct Refusal {
  enum class Kind {
    // Not a conversion at all: what a search passes over at once.
    Empty,        // nothing but blanks
    NoValue,      // words that do not begin with a number: "hello", "abc m"
    UnitAlone,    // a unit without a value: "km", "km to m"
    NumberAlone,  // "12"
    // A conversion that cannot be made.
    NotANumber,       // a value that is no number: "1,5 m", "12abc m"
    BeyondRange,      // a value beyond the range of numbers: "1E400 m"
    MissingUnit,      // a value without its unit: "5 ft 3"
    MissingTarget,    // "to" or "in" without a unit: "1 m to"
    UnknownUnit,      // a name that finds no unit
    OtherCase,        // a symbol in another letter case: "MM"
    Ambiguous,        // a name of units of several quantities that nothing decides: "1 pt"
    NotSameQuantity,  // a unit wanted of another quantity: "1 kg to km"
    MixedQuantities,  // a compound value of several quantities: "5 ft 3 kg"
    SignedCompound,   // a compound value with a sign, which may be read two ways
    NotAdditive,      // a compound value of temperatures, which do not add up
    Trailing,         // more after the unit wanted: "1 m to km 5"
  };
  Kind kind = Kind::Empty;
  std::string subject;      // the text at fault, as typed
  std::vector<Unit> units;  // the candidates (Ambiguous), or one side of a mismatch
  std::vector<Unit> others;        // the other side of a mismatch
  std::vector<Suggestion> otherCase;  // OtherCase: the symbols it may be
  SuggestFrom suggestFrom;            // UnknownUnit: where to look for close names

  bool NotAConversion() const { return kind <= Kind::NumberAlone; }
};

using Reading = std::variant<Conversion, Refusal>;

// A refusal in one line, as a message says it: for an unknown unit with the closest
// names there are, or `hint` when none is close. Texts typed are quoted printably
// (text::Quote).
std::string Explain(const UnitDirectory& directory, const Refusal& refusal,
                    std::string_view hint = {});

// "Points (Length)", "MW (megawatt, Power)": a unit as messages name it.
std::string Describe(const Unit& unit);

// Reads phrase after phrase with the same units wanted. Not to be shared between
// threads: it keeps its working space from one phrase to the next.
class PhraseReader {
 public:
  // `targets` are units wanted after the phrase's own, by their names (quantora-convert's
  // --to). `unit` is read as "UNIT [to|in UNIT]": its UNIT is the unit of a phrase that
  // is a value alone, and the unit it wants is wanted of every phrase, before `targets`
  // (the UNIT of quantora-convert's values from standard input). Both are read once, here.
  explicit PhraseReader(const UnitDirectory& directory, std::span<const std::string> targets = {},
                        std::string_view unit = {});

  // Why the reader's own names cannot convert anything; none when they can.
  const std::optional<Refusal>& NamesRefusal() const { return m_namesRefusal; }
  // How many units are wanted of every phrase: those of `unit`'s "to", then `targets`.
  std::size_t UnitsWanted() const { return m_fixedTargets.size(); }

  Reading Read(std::string_view phrase);

 private:
  enum class TokenKind { Word, Number, Glued, BadNumber };
  struct Token {
    std::string_view text;
    TokenKind kind;
    std::size_t numberLength;  // of the number at its start
  };
  // The units a run of words names, and how many of its words the name takes.
  struct Match {
    std::size_t words = 0;
    std::vector<Unit> units;
  };
  struct Slot {  // the units a place of the phrase may mean
    std::vector<Unit> units;
    std::string_view text;
  };

  void Tokenize(std::string_view phrase);
  std::optional<Refusal> ReadUnitPhrase(std::span<const std::string_view> words,
                                        std::vector<Slot>& slots);
  Match Longest(std::span<const std::string_view> words);
  Refusal Unknown(std::string_view text, SuggestFrom from);
  Unit QuantityHint(std::span<const Slot> parts) const;
  std::optional<Refusal> ReadTarget(std::span<const std::string_view> rest, std::size_t next,
                                    const std::vector<Slot>& parts, std::vector<Slot>& targets);
  std::optional<Refusal> ReadParts(std::vector<Slot>& parts, std::vector<Slot>& targets,
                                   Conversion& conversion);
  std::optional<Refusal> Choose(const std::vector<Slot>& parts, const std::vector<Slot>& targets,
                                Conversion& conversion) const;
  std::optional<Refusal> AddUp(Conversion& conversion) const;

  const UnitDirectory& m_directory;
  std::vector<std::string> m_texts;  // the names of the units wanted, then the unit's
  std::vector<Slot> m_fixedTargets;  // the units wanted of every phrase
  std::vector<Slot> m_defaultParts;  // the unit of a value alone: one slot, or none
  std::optional<Refusal> m_namesRefusal;
  // Working space, kept from one phrase to the next.
  std::vector<Token> m_tokens;
  std::vector<std::string_view> m_run;
  std::string m_scratch;
  std::string m_kept;
  std::string m_folded;
};

// Reads one phrase with no units wanted beyond its own.
Reading ReadPhrase(const UnitDirectory& directory, std::string_view phrase);

}  // namespace names
