/*
 * Rewrites text for display in one pass: ASCII is judged byte by byte, anything else by a UTF-8
 * check that tells how many bytes to copy or replace.
 */
#include "text/TerminalText.h"

namespace text {
namespace {

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
std::size_t SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  // Only the second byte's range depends on the lead: E0 80 80 fails because 80 is below A0.
  unsigned low = 0x80;
  unsigned high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

}  // namespace

std::string Quote(std::string_view text, std::size_t limit, char mark) {
  std::string out(1, mark);
  std::size_t shown = 0;
  std::size_t i = 0;
  while (i < text.size() && shown < limit) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      out += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
      ++i;
    } else {
      const std::size_t length = SequenceLength(text.substr(i));
      // U+0080 to U+009F are encoded as C2 80 to C2 9F; testing the length first keeps the i + 1
      // read in bounds.
      const bool c1Control =
          length == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
      if (length == 0 || c1Control) {
        out += '?';
        // A bad byte advances by one, so the byte after it is tried as a new start.
        i += length == 0 ? 1 : length;
      } else {
        out += text.substr(i, length);
        i += length;
      }
    }
    ++shown;
  }
  // Text of exactly `limit` characters is used up here and gets no dots.
  if (i < text.size()) out += "...";
  out += mark;
  return out;
}

}  // namespace text
