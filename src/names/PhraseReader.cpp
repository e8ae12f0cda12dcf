/*
 * Turns a typed phrase such as "5 ft 3 in to cm" into a conversion, or into a refusal that says
 * what stopped it. Read splits the phrase into tokens, gathers values with every unit their names
 * could mean, settles on the one quantity that fits them all, and last adds a compound up into one
 * value. The constructor does the same lookups beforehand for a default unit and for targets that
 * hold for every phrase. Tokens and slots are views into the phrase or into the reader's own
 * texts, and the key buffers, tokens and word run are overwritten by each use.
 */
#include "names/PhraseReader.h"

#include <algorithm>
#include <cmath>

#include "names/NameKeys.h"
#include "numbers/NumericText.h"
#include "text/Characters.h"
#include "text/NumberScan.h"

namespace names {
namespace {

using Kind = Refusal::Kind;

// Only these spellings count, so "tO" is an ordinary word. "in" is also the inch, so callers
// mostly let Longest look for a unit first: in "5 in in cm" the first "in" is the unit and the
// second the keyword.
bool IsKeyword(std::string_view word) {
  return word == "to" || word == "To" || word == "TO" || word == "in" || word == "In" ||
         word == "IN";
}

// The marks for feet and inches, which stand alone wherever they are written: "5'3\"".
std::size_t FootOrInchMark(std::string_view text) {
  // The result is the mark's length in bytes, 0 when the text does not start with one. The
  // typographic primes take three bytes each in UTF-8.
  if (!text.empty() && (text.front() == '\'' || text.front() == '"')) return 1;
  if (text.starts_with("\u2032") || text.starts_with("\u2033")) return 3;  // ′ ″
  return 0;
}

// The text from the first word to the last, as it stands in the text they come from.
std::string_view Span(std::span<const std::string_view> words) {
  // The words must all lie in one text, in order, because the result runs from the first one's
  // start to the last one's end, blanks between them included.
  if (words.empty()) return {};
  const char* begin = words.front().data();
  const char* end = words.back().data() + words.back().size();
  return std::string_view(begin, static_cast<std::size_t>(end - begin));
}

std::size_t FirstKeyword(std::span<const std::string_view> words, std::size_t from = 0) {
  // Without a keyword the result is words.size(), so first(k) then takes all the words.
  std::size_t k = from;
  while (k < words.size() && !IsKeyword(words[k])) ++k;
  return k;
}

Refusal Refuse(Kind kind, std::string_view subject) {
  Refusal refusal;
  refusal.kind = kind;
  // The subject is copied, so a refusal may outlive the phrase it quotes.
  refusal.subject = std::string(subject);
  return refusal;
}

// A value in one unit as the value it is in another of the same panel, through the
// rules in full precision: the hub's value is not read back as a box's text would be.
double InUnit(double value, const Unit& from, const Unit& to) {
  const converters::ConverterPanel& panel = from.Panel();
  double inBox = from.ToBox(value);
  // Units that share a box need no rule: 11 stones become 11 × 14 = 154 in the box of pounds.
  // Otherwise the value goes from box to hub to box, and the hub's own box skips its rule on
  // either side.
  if (!(from.Box() == to.Box())) {
    const auto hub = static_cast<std::size_t>(panel.hub);
    const double h = from.Box().index == hub ? inBox : from.Box().Rule().rules.toHub(inBox);
    inBox = to.Box().index == hub ? h : to.Box().Rule().rules.fromHub(h);
  }
  return to.FromBox(inBox);
}

// Whether amounts of the panel's units add up: no rule of it has an offset, as the
// temperature scales have.
bool Additive(const converters::ConverterPanel& panel) {
  // A scale with an offset does not send 0 to 0, as 0 °C is 32 °F. One such rule rules out the
  // whole panel, so even two values in the same temperature unit are not added.
  return std::all_of(panel.units.begin(), panel.units.end(), [](const converters::UnitRule& rule) {
    return rule.rules.toHub(0) == 0 && rule.rules.fromHub(0) == 0;
  });
}

// How much of the hub one of the unit is, to find a compound value's smallest unit.
double Size(const Unit& unit) {
  const converters::ConverterPanel& panel = unit.Panel();
  const double inBox = unit.ToBox(1);
  // A US cup is 8 in the box of fluid ounces, and toHub(8) gives about 0.237 liters. One number
  // can stand for the unit's size only where no rule has an offset, which AddUp checks before it
  // calls this.
  if (unit.Box().index == static_cast<std::size_t>(panel.hub)) return std::fabs(inBox);
  return std::fabs(unit.Box().Rule().rules.toHub(inBox));
}

}  // namespace

PhraseReader::PhraseReader(const UnitDirectory& directory, std::span<const std::string> targets,
                           std::string_view unit)
    : m_directory(directory) {
  // Slots keep views into these strings, so the vector must not grow past its reserve: moving a
  // short string would leave its views dangling. The extra place is for the default unit.
  m_texts.reserve(targets.size() + 1);
  for (const std::string& target : targets) m_texts.push_back(target);
  m_texts.emplace_back(unit);

  for (std::size_t t = 0; t < targets.size(); ++t) {
    const std::string& text = m_texts[t];
    Slot slot{{}, text};
    BuildKey(text, true, m_scratch, m_kept);
    BuildKey(m_kept, false, m_scratch, m_folded);
    // A fixed target is looked up as a whole, not by its longest match. One that finds nothing, or
    // whose key folds to nothing, stays in the list without units and is refused later.
    if (!m_folded.empty()) m_directory.FindKeys(m_kept, m_folded, slot.units);
    m_fixedTargets.push_back(std::move(slot));
  }

  const std::string& defaultUnit = m_texts.back();
  // A default unit that is empty or only blanks means there is none.
  if (defaultUnit.find_first_not_of(" \t") != std::string::npos) {
    Tokenize(defaultUnit);
    std::vector<std::string_view> words;
    for (const Token& token : m_tokens) words.push_back(token.text);
    std::vector<Slot> slots;
    // A default unit is words only; a number in it makes the whole text an unknown unit.
    if (std::any_of(m_tokens.begin(), m_tokens.end(),
                    [](const Token& token) { return token.kind != TokenKind::Word; })) {
      m_namesRefusal = Unknown(defaultUnit, {});
    } else {
      m_namesRefusal = ReadUnitPhrase(words, slots);
    }
    if (!m_namesRefusal) {
      m_defaultParts.assign(slots.begin(), slots.begin() + 1);
      // The default may name a target too: "ft to m" makes feet the default part and puts meters
      // ahead of the targets given separately.
      m_fixedTargets.insert(m_fixedTargets.begin(), slots.begin() + 1, slots.end());
    }
  }
  if (!m_namesRefusal) {
    // With a default unit, suggestions for a bad target are kept to that unit's quantity; without
    // one they may come from any.
    const SuggestFrom from{m_defaultParts.empty() ? Unit() : m_defaultParts.front().units.front(),
                           !m_defaultParts.empty()};
    for (const Slot& slot : m_fixedTargets) {
      if (slot.units.empty()) {
        m_namesRefusal = Unknown(slot.text, from);
        break;
      }
    }
  }
  // A trial run of Choose, whose conversion is thrown away, finds a default unit that is ambiguous
  // or does not fit the targets before any phrase is read. Without a default, the targets can only
  // be checked against a phrase.
  if (!m_namesRefusal && !m_defaultParts.empty()) {
    Conversion unused;
    unused.parts.resize(1);
    m_namesRefusal = Choose(m_defaultParts, {}, unused);
  }
}

void PhraseReader::Tokenize(std::string_view phrase) {
  m_tokens.clear();
  const auto add = [&](std::string_view text) {
    if (text.empty()) return;
    // The scan's length decides the kind. "5" is scanned to its end and is a Number; "5ft" goes on
    // with a letter and is Glued; "5%" goes on with neither a letter nor a byte beyond ASCII and
    // is a BadNumber. A token that starts with no number is a Word.
    const std::size_t length = text::ScanNumber(text).length;
    TokenKind kind = TokenKind::Word;
    if (length == text.size()) {
      kind = TokenKind::Number;
    } else if (length > 0) {
      const auto next = static_cast<unsigned char>(text[length]);
      const bool letter = (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z');
      // Beyond ASCII: "°C", "µm", "Å".
      kind = letter || next >= 0x80 ? TokenKind::Glued : TokenKind::BadNumber;
    }
    m_tokens.push_back({text, kind, length});
  };
  std::size_t i = 0;
  while (i < phrase.size()) {
    while (i < phrase.size() && text::IsBlank(phrase[i])) ++i;
    std::size_t start = i;
    while (i < phrase.size() && !text::IsBlank(phrase[i])) {
      const std::size_t mark = FootOrInchMark(phrase.substr(i));
      if (mark == 0) {
        ++i;
        continue;
      }
      // The text before a mark and the mark become tokens of their own, so 5'3" gives 5, ', 3 and
      // ". Where two marks meet, the text between them is empty and add drops it.
      add(phrase.substr(start, i - start));
      add(phrase.substr(i, mark));
      i += mark;
      start = i;
    }
    add(phrase.substr(start, i - start));
  }
}

PhraseReader::Match PhraseReader::Longest(std::span<const std::string_view> words) {
  Match match;
  // A few more words than any name has, for marks that fold to nothing ("° C").
  const std::size_t most = std::min(words.size(), m_directory.MostWords() + 2);
  // The longest run is tried first, so that "km per hour" is not cut short at "km". A run that
  // folds to nothing is passed over, and a match of 0 words means no run names a unit.
  for (std::size_t length = most; length > 0; --length) {
    BuildKey(Span(words.first(length)), true, m_scratch, m_kept);
    BuildKey(m_kept, false, m_scratch, m_folded);
    if (m_folded.empty()) continue;
    m_directory.FindKeys(m_kept, m_folded, match.units);
    if (!match.units.empty()) {
      match.words = length;
      return match;
    }
  }
  return match;
}

Refusal PhraseReader::Unknown(std::string_view text, SuggestFrom from) {
  Refusal refusal = Refuse(Kind::UnknownUnit, text);
  BuildKey(text, true, m_scratch, m_kept);
  BuildKey(m_kept, false, m_scratch, m_folded);
  if (!m_folded.empty()) m_directory.OtherCase(m_folded, refusal.otherCase);
  // When only one quantity can fit, names of other panels are dropped before the kind is chosen,
  // so the refusal turns into OtherCase only if a usable spelling is left.
  if (from.only)
    std::erase_if(refusal.otherCase,
                  [&](const Suggestion& s) { return !s.unit.SamePanel(from.quantity); });
  if (!refusal.otherCase.empty()) refusal.kind = Kind::OtherCase;
  refusal.suggestFrom = from;
  return refusal;
}

// "UNIT [to|in UNIT]": the unit, then the one wanted, as slots.
std::optional<Refusal> PhraseReader::ReadUnitPhrase(std::span<const std::string_view> words,
                                                    std::vector<Slot>& slots) {
  const Match unit = Longest(words);
  if (unit.words == 0) {
    const std::size_t k = FirstKeyword(words);
    // No unit and a keyword in front, as in "to m", leaves no name to call unknown.
    if (k == 0) return Refuse(Kind::UnitAlone, Span(words));
    return Unknown(Span(words.first(k)), {});
  }
  slots.push_back({unit.units, Span(words.first(unit.words))});
  const std::span<const std::string_view> rest = words.subspan(unit.words);
  if (rest.empty()) return std::nullopt;
  // Words between the unit and the keyword are taken as part of its name, so "ft foo to m" reports
  // "ft foo" and not "foo" alone.
  if (!IsKeyword(rest.front()))
    return Unknown(Span(words.first(FirstKeyword(words, unit.words))), {});
  const std::span<const std::string_view> wanted = rest.subspan(1);
  if (wanted.empty()) return Refuse(Kind::MissingTarget, rest.front());
  const Match target = Longest(wanted);
  // The wanted unit must use up every word; a match of only the first few is refused with the
  // whole text.
  if (target.words != wanted.size())
    return Unknown(Span(wanted), {slots.front().units.front(), true});
  slots.push_back({target.units, Span(wanted)});
  return std::nullopt;
}

Reading PhraseReader::Read(std::string_view phrase) {
  Tokenize(phrase);
  if (m_tokens.empty()) return Refuse(Kind::Empty, {});
  const Token& first = m_tokens.front();
  if (first.kind == TokenKind::Word) {
    m_run.clear();
    for (const Token& token : m_tokens) m_run.push_back(token.text);
    const bool words = std::all_of(m_tokens.begin(), m_tokens.end(),
                                   [](const Token& token) { return token.kind == TokenKind::Word; });
    std::vector<Slot> slots;
    // ReadUnitPhrase returns nothing on success, so the negation means the words do form a unit
    // phrase and just the value is missing. Otherwise the first word is reported as no number.
    if (words && !ReadUnitPhrase(m_run, slots)) return Refuse(Kind::UnitAlone, Span(m_run));
    return Refuse(Kind::NoValue, first.text);
  }
  if (first.kind == TokenKind::BadNumber) return Refuse(Kind::NotANumber, first.text);

  Conversion conversion;
  std::vector<Slot> parts;
  std::vector<Slot> targets;
  if (auto refusal = ReadParts(parts, targets, conversion)) return std::move(*refusal);
  // Units wanted that name nothing are told of once the unit they are wanted for is known.
  for (const Slot& slot : m_fixedTargets)
    if (slot.units.empty()) return Unknown(slot.text, {parts.front().units.front(), true});
  // Choose has to come before AddUp, which reads the unit Choose stores in each part.
  if (auto refusal = Choose(parts, targets, conversion)) return std::move(*refusal);
  if (auto refusal = AddUp(conversion)) return std::move(*refusal);
  return conversion;
}

// The quantity a name that finds nothing is most likely of: the one of the parts before
// it, or of the first unit wanted.
Unit PhraseReader::QuantityHint(std::span<const Slot> parts) const {
  // Slots enter parts only after a match, so their unit lists are never empty here. The first
  // reading is a guess at the quantity, not a decision; Choose makes that.
  if (!parts.empty()) return parts.front().units.front();
  for (const Slot& slot : m_fixedTargets)
    if (!slot.units.empty()) return slot.units.front();
  return {};
}

// The unit wanted, after the "to" or "in" that starts `rest`, as a slot; nothing may
// follow it, from the token at `next` on.
std::optional<Refusal> PhraseReader::ReadTarget(std::span<const std::string_view> rest,
                                                std::size_t next, const std::vector<Slot>& parts,
                                                std::vector<Slot>& targets) {
  const std::span<const std::string_view> wanted = rest.subspan(1);
  if (wanted.empty()) return Refuse(Kind::MissingTarget, rest.front());
  const Match target = Longest(wanted);
  if (target.words != wanted.size())
    return Unknown(Span(wanted), {parts.front().units.front(), true});
  // A number ends the run of words, so "5 ft to m 3" gets here with "3" unread and is refused for
  // it.
  if (next < m_tokens.size()) return Refuse(Kind::Trailing, m_tokens[next].text);
  targets.push_back({target.units, Span(wanted)});
  return std::nullopt;
}

// The values and units of the phrase, and the one wanted after "to" or "in", as slots.
std::optional<Refusal> PhraseReader::ReadParts(std::vector<Slot>& parts, std::vector<Slot>& targets,
                                               Conversion& conversion) {
  // Each turn reads one value and the words up to the next token that is no word; a compound such
  // as "5 ft 3 in" takes two turns. Words never start a turn, since Read turns away a leading one
  // and the run takes in the others.
  for (std::size_t t = 0;;) {
    const Token& token = m_tokens[t];
    if (token.kind != TokenKind::Number && token.kind != TokenKind::Glued)
      return Refuse(Kind::NotANumber, token.text);
    const bool glued = token.kind == TokenKind::Glued;
    const std::string_view number = token.text.substr(0, token.numberLength);
    const std::optional<double> value = numbers::ParseWholeNumber(number);
    if (!value) return Refuse(Kind::NotANumber, token.text);
    if (!std::isfinite(*value)) return Refuse(Kind::BeyondRange, number);
    Amount amount{std::string(number), *value, {}, {}};

    m_run.clear();
    // The letters stuck to a number become the first word, so "5ft" and "5 ft" are read alike from
    // here on.
    if (glued) m_run.push_back(token.text.substr(token.numberLength));
    for (++t; t < m_tokens.size() && m_tokens[t].kind == TokenKind::Word; ++t)
      m_run.push_back(m_tokens[t].text);
    const bool alone = parts.empty() && t == m_tokens.size();
    // The default serves only a phrase with a single value and no unit. A keyword right after the
    // value is then taken as one before any unit is looked up, so "5 in cm" means 5 of the default
    // unit, wanted in centimeters.
    const bool byDefault = alone && !m_defaultParts.empty() &&
                           (m_run.empty() || IsKeyword(m_run.front()));
    if (byDefault) {
      // A value alone takes the reader's unit.
      parts = m_defaultParts;
      conversion.parts.push_back(std::move(amount));
      if (m_run.empty()) return std::nullopt;
      return ReadTarget(m_run, t, parts, targets);
    }
    if (m_run.empty()) return Refuse(alone ? Kind::NumberAlone : Kind::MissingUnit, number);

    const Match unit = Longest(m_run);
    if (unit.words == 0) {
      // "5abc def" is reported as a bad number, while "5abc" alone is reported as the unknown unit
      // "abc".
      if (glued && m_run.size() > 1) return Refuse(Kind::NotANumber, token.text);
      const std::size_t k = FirstKeyword(m_run);
      if (k == 0) return Refuse(Kind::MissingUnit, number);
      return Unknown(Span(std::span(m_run).first(k)), {QuantityHint(parts), false});
    }
    const std::string_view unitText = Span(std::span(m_run).first(unit.words));
    // parts and conversion.parts grow together, since Choose pairs them by index.
    parts.push_back({unit.units, unitText});
    amount.unitText = std::string(unitText);
    conversion.parts.push_back(std::move(amount));
    const std::span<const std::string_view> rest = std::span(m_run).subspan(unit.words);
    if (rest.empty()) {
      if (t == m_tokens.size()) return std::nullopt;
      continue;  // the next value of a compound
    }
    // The match was then just the start of an unknown name, so the part pushed for it is left out
    // of the quantity hint.
    if (!IsKeyword(rest.front()))
      return Unknown(Span(std::span(m_run).first(FirstKeyword(m_run, unit.words))),
                     {QuantityHint(std::span(parts).first(parts.size() - 1)), false});
    return ReadTarget(rest, t, parts, targets);
  }
}

// The one quantity every part and every unit wanted has a unit of. A name of units of
// several quantities ("pt") is read as the one the other names fit.
std::optional<Refusal> PhraseReader::Choose(const std::vector<Slot>& parts,
                                            const std::vector<Slot>& targets,
                                            Conversion& conversion) const {
  // The first part's readings give the candidate panels, and every other name strikes out those it
  // has no unit in. For "5 pt to L" the liter leaves only the panels that have both, Volume among
  // them.
  std::vector<TableBox> panels;  // one box of each panel still possible
  for (const Unit& unit : parts.front().units)
    if (std::none_of(panels.begin(), panels.end(),
                     [&](const TableBox& p) { return p.SamePanel(unit.Box()); }))
      panels.push_back(unit.Box());
  const auto keep = [&](const Slot& slot) {
    std::erase_if(panels, [&](const TableBox& p) {
      return std::none_of(slot.units.begin(), slot.units.end(),
                          [&](const Unit& u) { return u.Box().SamePanel(p); });
    });
    return !panels.empty();
  };
  const auto mismatch = [&](Kind kind, const Slot& slot) {
    Refusal refusal = Refuse(kind, slot.text);
    // All the first part's readings are reported, also those that earlier names had already struck
    // out.
    refusal.units = parts.front().units;
    refusal.others = slot.units;
    return refusal;
  };
  for (std::size_t p = 1; p < parts.size(); ++p)
    if (!keep(parts[p])) return mismatch(Kind::MixedQuantities, parts[p]);
  // The phrase's own target comes before the fixed ones, both in the checks and in the order of
  // the conversion's targets.
  const auto allTargets = {&targets, &m_fixedTargets};
  for (const std::vector<Slot>* list : allTargets)
    for (const Slot& slot : *list)
      if (!keep(slot)) return mismatch(Kind::NotSameQuantity, slot);
  if (panels.size() > 1) {
    Refusal refusal = Refuse(Kind::Ambiguous, parts.front().text);
    for (const Unit& unit : parts.front().units)
      if (std::any_of(panels.begin(), panels.end(),
                      [&](const TableBox& p) { return p.SamePanel(unit.Box()); }))
        refusal.units.push_back(unit);
    return refusal;
  }

  const auto pick = [&](const Slot& slot) {
    // The search cannot come up empty: each slot has passed keep, or is the first part, from which
    // the panels came. If a name has several units on the panel, the first is taken.
    return *std::find_if(slot.units.begin(), slot.units.end(),
                         [&](const Unit& u) { return u.Box().SamePanel(panels.front()); });
  };
  for (std::size_t p = 0; p < parts.size() && p < conversion.parts.size(); ++p)
    conversion.parts[p].unit = pick(parts[p]);
  for (const std::vector<Slot>* list : allTargets)
    for (const Slot& slot : *list) conversion.targets.push_back(pick(slot));
  return std::nullopt;
}

// The value in the source unit: the one part's, or a compound's parts added up in the
// smallest of their units, where the sum loses least.
std::optional<Refusal> PhraseReader::AddUp(Conversion& conversion) const {
  const std::vector<Amount>& parts = conversion.parts;
  if (!conversion.Compound()) {
    conversion.source = parts.front().unit;
    conversion.value = parts.front().value;
    return std::nullopt;
  }
  // The compound is put together again from its parts, with single blanks, as the subject of the
  // refusals below.
  std::string typed;
  for (const Amount& part : parts) {
    if (!typed.empty()) typed += ' ';
    typed += part.valueText + " " + part.unitText;
  }
  if (std::any_of(parts.begin(), parts.end(),
                  [](const Amount& part) { return part.valueText.starts_with('-'); }))
    return Refuse(Kind::SignedCompound, typed);
  // This must come before Size and InUnit are used, as both treat amounts as proportional.
  if (!Additive(parts.front().unit.Panel())) return Refuse(Kind::NotAdditive, typed);

  Unit source = parts.front().unit;
  for (const Amount& part : parts)
    if (Size(part.unit) < Size(source)) source = part.unit;
  double sum = 0;
  // For "5 ft 3 in" the inch is the smaller unit, so the sum is 60 + 3 = 63 inches. Each part was
  // finite, but a conversion or the sum may still overflow, hence the check that follows.
  for (const Amount& part : parts) sum += InUnit(part.value, part.unit, source);
  if (!std::isfinite(sum)) return Refuse(Kind::BeyondRange, typed);
  conversion.source = source;
  // The sum is written out and read back, so the value converted is the one its general text
  // shows, without rounding noise beyond the digits of that text.
  conversion.value = numbers::ParseNumber(numbers::GeneralText(sum));
  return std::nullopt;
}

// For a single phrase with no default unit or fixed targets. A caller with many phrases can keep
// one PhraseReader and call Read for each, which reuses its buffers.
Reading ReadPhrase(const UnitDirectory& directory, std::string_view phrase) {
  PhraseReader reader(directory);
  return reader.Read(phrase);
}

}  // namespace names
