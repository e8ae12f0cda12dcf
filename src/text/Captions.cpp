/*
 * Copies a caption in one pass, holding back blanks until the next visible character decides
 * whether one is written; the name form then trims that result.
 */
#include "text/Captions.h"

#include "text/Characters.h"

namespace text {
namespace {

bool IsBlankOrBreak(char c) { return IsBlank(c) || c == '\n' || c == '\r'; }

}  // namespace

std::string OneLine(std::string_view caption, bool ampersands) {
  std::string out;
  out.reserve(caption.size());
  bool pendingBlank = false;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    const char c = caption[i];
    if (IsBlankOrBreak(c)) {
      pendingBlank = !out.empty();
      continue;
    }
    const std::size_t n = out.size();
    // In "- x" only one character precedes the blank, so the size test keeps the blank and also
    // guards the n - 2 read.
    const bool wraps = n >= 2 && (out[n - 1] == '-' || out[n - 1] == '/') && out[n - 2] != ' ';
    if (pendingBlank && !wraps) out += ' ';
    pendingBlank = false;
    if (ampersands && c == '&' && i + 1 < caption.size() && caption[i + 1] == '&') ++i;
    out += c;
  }
  return out;
}

std::string NameFromCaption(std::string_view caption) {
  std::string out = OneLine(caption, true);
  // The colon goes first, since "Miles :" then leaves a blank to trim.
  if (!out.empty() && out.back() == ':') out.pop_back();
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace text
