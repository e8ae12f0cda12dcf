#include "settings/SettingsLine.h"

#include <utility>

#include "text/Characters.h"

namespace settings {

namespace {

using text::IsBlank;
using text::IsDigit;

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The fields of a settings line are read one after the other from `pos` on. A field ends
// at a comma or a line end (CR, LF or CR LF), which is consumed with it.

void SkipBlanks(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
}

void SkipToFieldEnd(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && text[pos] != ',' && !IsLineEnd(text[pos])) ++pos;
}

// Consumes the comma or line end that ends a field; false at the end of the content or
// at any other character.
bool EndField(std::string_view text, std::size_t& pos) {
  if (pos >= text.size()) return false;
  const char c = text[pos];
  if (c == ',' || c == '\n') {
    ++pos;
    return true;
  }
  if (c == '\r') {
    ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
    return true;
  }
  return false;
}

// Field 1. Quoted, it runs to the next double quote, across line ends too, and what
// follows the closing quote up to the field's end is ignored. Unquoted, it runs to the
// field's end, trailing blanks dropped. False when the content ends first.
bool ReadTextField(std::string_view text, std::size_t& pos, std::string& out) {
  SkipBlanks(text, pos);
  if (pos >= text.size()) return false;
  if (text[pos] == '"') {
    const auto close = text.find('"', pos + 1);
    if (close == std::string_view::npos) return false;
    out.assign(text.substr(pos + 1, close - pos - 1));
    pos = close + 1;
    SkipToFieldEnd(text, pos);
    return EndField(text, pos);
  }
  const std::size_t start = pos;
  SkipToFieldEnd(text, pos);
  std::size_t end = pos;
  while (end > start && IsBlank(text[end - 1])) --end;
  out.assign(text.substr(start, end - start));
  return EndField(text, pos);
}

// Fields 2 to 4: plain decimal digits between optional blanks, as the program writes
// them; anything else (a sign, a point, an empty field) is refused. `mayEndContent`
// lets the content end right after the digits.
bool ReadWholeNumberField(std::string_view text, std::size_t& pos, bool mayEndContent,
                          int& out) {
  SkipBlanks(text, pos);
  const std::size_t start = pos;
  int value = 0;
  for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
    if (value < 1'000'000) value = value * 10 + (text[pos] - '0');  // saturates
  }
  if (pos == start) return false;
  SkipBlanks(text, pos);
  if (pos >= text.size() ? !mayEndContent : !EndField(text, pos)) return false;
  out = value;
  return true;
}

}  // namespace

bool ParseSettingsText(std::string_view content, DisplaySettings& settings) {
  std::size_t pos = 0;
  std::string pattern;
  int decimalPlaces = 0;
  int scientificFlag = 0;
  int trailingZeroesFlag = 0;
  const bool ok = ReadTextField(content, pos, pattern) &&
                  ReadWholeNumberField(content, pos, false, decimalPlaces) &&
                  ReadWholeNumberField(content, pos, false, scientificFlag) &&
                  ReadWholeNumberField(content, pos, true, trailingZeroesFlag) &&
                  decimalPlaces <= kMaxDecimalPlaces && scientificFlag <= 1 &&
                  trailingZeroesFlag <= 1;
  if (!ok) {
    settings = DisplaySettings{};
    return false;
  }
  settings.Pattern = std::move(pattern);
  settings.DecimalPlaces = decimalPlaces;
  settings.ScientificFlag = scientificFlag == 1;
  settings.TrailingZeroesFlag = trailingZeroesFlag == 1;
  return true;
}

std::string SettingsFileText(const DisplaySettings& settings) {
  std::string text;
  text.reserve(settings.Pattern.size() + 16);
  text += '"';
  text += settings.Pattern;
  text += "\",";
  text += std::to_string(settings.DecimalPlaces);
  text += ',';
  text += settings.ScientificFlag ? '1' : '0';
  text += ',';
  text += settings.TrailingZeroesFlag ? '1' : '0';
  text += "\r\n";
  return text;
}

}  // namespace settings
