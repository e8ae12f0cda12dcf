// The one line that says why a phrase is no conversion.

#include <string>
#include <vector>

#include "names/PhraseReader.h"
#include "text/TerminalText.h"

namespace names {
namespace {

using Kind = Refusal::Kind;
using text::Quote;

constexpr std::size_t kSuggestions = 4;

// With " and " as the last join, three units read "A, B and C" and two read "A and B"; a single
// unit gets no join, and an empty list gives an empty text.
std::string DescribeAll(const std::vector<Unit>& units, std::string_view lastJoin) {
  std::string text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (i > 0) text += i + 1 == units.size() ? lastJoin : ", ";
    text += Describe(units[i]);
  }
  return text;
}

// "\"nmi\" (Nautical Miles, Length)", "\"Mm\" (megameter, Length)"
std::string DescribeSuggestions(const std::vector<Suggestion>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    const Unit& unit = names[i].unit;
    text += Quote(names[i].name) + " (";
    // A suggestion that already is the unit's full name does not repeat it in the brackets, which
    // then hold the quantity alone.
    if (names[i].name != unit.FullName()) text += std::string(unit.FullName()) + ", ";
    text += std::string(unit.Quantity()) + ")";
  }
  return text;
}

std::string NotANumber(std::string_view subject) {
  std::string message = Quote(subject) + " is not a number";
  // A comma anywhere in the subject, as in "3,5", adds a reminder of the decimal mark.
  if (subject.find(',') != std::string_view::npos) message += " (the decimal mark is \".\")";
  return message;
}

std::string UnknownUnit(const UnitDirectory& directory, const Refusal& refusal,
                        std::string_view hint) {
  const std::string message = "unknown unit " + Quote(refusal.subject);
  // PhraseReader::Unknown fills suggestFrom with the quantity the name is likely to be of, so the
  // search for close names can take the rest of the phrase into account.
  const std::vector<Suggestion> close =
      directory.Suggest(refusal.subject, kSuggestions, refusal.suggestFrom);
  // Close names win over the caller's hint, which is added only when there is nothing to offer.
  if (!close.empty()) return message + "; did you mean " + DescribeSuggestions(close) + "?";
  return hint.empty() ? message : message + "; " + std::string(hint);
}

}  // namespace

std::string Describe(const Unit& unit) {
  const std::string quantity(unit.Quantity());
  if (unit.GetKind() == Unit::Kind::Prefixed)
    return std::string(unit.Name()) + " (" + std::string(unit.FullName()) + ", " + quantity + ")";
  return std::string(unit.Name()) + " (" + quantity + ")";
}

// Each case returns its own sentence, built from the fields PhraseReader fills for that kind, so a
// new kind needs both. The switch has no default: a kind without a case would come out as the
// empty text at the end.
std::string Explain(const UnitDirectory& directory, const Refusal& refusal, std::string_view hint) {
  const std::string& subject = refusal.subject;
  switch (refusal.kind) {
    case Kind::Empty:
      return "missing VALUE and UNIT";
    case Kind::NoValue:
    case Kind::NotANumber:
      return NotANumber(subject);
    case Kind::UnitAlone:
      return "missing VALUE before the unit " + Quote(subject);
    case Kind::NumberAlone:
    case Kind::MissingUnit:
      return "missing UNIT after the value " + Quote(subject);
    case Kind::BeyondRange:
      return Quote(subject) + " is beyond the range of numbers";
    case Kind::MissingTarget:
      return "missing UNIT after " + Quote(subject);
    case Kind::UnknownUnit:
      return UnknownUnit(directory, refusal, hint);
    case Kind::OtherCase:
      return "unknown unit " + Quote(subject) + ": symbols keep their letter case; did you mean " +
             DescribeSuggestions(refusal.otherCase) + "?";
    case Kind::Ambiguous:
      return Quote(subject) + " names units of more than one quantity: " +
             DescribeAll(refusal.units, " and ") + "; give the unit's full name";
    case Kind::NotSameQuantity:
      // The units are those of the phrase's first part, and the others those of the wanted unit
      // that did not fit it.
      return "cannot convert " + DescribeAll(refusal.units, " or ") + " to " +
             DescribeAll(refusal.others, " or ") + ": not the same quantity";
    case Kind::MixedQuantities:
      // The order is turned round here: for "5 ft 3 kg" the kilogram, in others, is named before
      // the foot, in units.
      return "cannot add " + DescribeAll(refusal.others, " or ") + " to " +
             DescribeAll(refusal.units, " or ") + ": not the same quantity";
    case Kind::SignedCompound:
      return Quote(subject) + " has a sign, which may hold for its first part or for all; give "
             "the value in one unit";
    case Kind::NotAdditive:
      return Quote(subject) + " adds temperatures, which are points on a scale, not amounts";
    case Kind::Trailing:
      return "unexpected " + Quote(subject) + " after the unit wanted";
  }
  return {};
}

}  // namespace names
