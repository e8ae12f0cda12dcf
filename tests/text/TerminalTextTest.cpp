// Texts from a command line shown back on a terminal: between their marks, every
// character that could act on the terminal made harmless, and a long text cut short.

#include "text/TerminalText.h"

#include <gtest/gtest.h>

#include <string>

namespace text {
namespace {

TEST(TerminalTextTest, QuotesPrintableTextAsItIs) {
  EXPECT_EQ("\"km\"", Quote("km"));
  EXPECT_EQ("\"\"", Quote(""));
  // The mark is the third argument, so the limit before it has to be spelled out; 40 is also the
  // default.
  EXPECT_EQ("'a b'", Quote("a b", 40, '\''));
  EXPECT_EQ("\"\u00B0C \u00B5m \u00C5 \u2103 \U0001F600\"",
            Quote("\u00B0C \u00B5m \u00C5 \u2103 \U0001F600"))
      << "UTF-8 of two, three and four bytes";
}

TEST(TerminalTextTest, ShowsWhatCouldActOnATerminalAsAQuestionMark) {
  struct Case {
    const char* kind;
    // A std::string, not a C string, so that the NUL case keeps its three bytes; read as a C
    // string it would end after the "a".
    std::string text;
    std::string quoted;
  };
  const Case cases[] = {
      {"NUL", std::string("a\0b", 3), "\"a?b\""},
      {"escape, as a terminal sequence starts", "\x1b[2J", "\"?[2J\""},
      {"line feed and carriage return", "a\nb\rc", "\"a?b?c\""},
      {"tab", "a\tb", "\"a?b\""},
      {"the last C0 control", "a\x1f", "\"a?\""},
      {"the first printable character stays", "a ", "\"a \""},
      {"DEL", "a\x7f" "b", "\"a?b\""},
      {"tilde, the last before DEL, stays", "a~", "\"a~\""},
      {"a C1 control (CSI)", "a\u009b" "b", "\"a?b\""},
      {"the first character after the C1 controls stays", "a\u00A0", "\"a\u00A0\""},
      {"a lone continuation byte", "a\x80" "b", "\"a?b\""},
      {"an overlong form", "\xC0\xAF", "\"??\""},
      {"an overlong three-byte form", "\xE0\x80\xAF", "\"???\""},
      {"a surrogate", "\xED\xA0\x80", "\"???\""},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\"????\""},
      {"a character of four bytes stays", "\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
      {"the last character, U+10FFFF, stays", "\xF4\x8F\xBF\xBF", "\"\xF4\x8F\xBF\xBF\""},
      {"a sequence cut short at the end", "a\xE2\x82", "\"a??\""},
      {"a byte never in UTF-8", "\xFF", "\"?\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(c.quoted, Quote(c.text));
  }
}

// The cut counts characters, not bytes, and marks itself.
TEST(TerminalTextTest, CutsATextLongerThanItsLimit) {
  const std::string forty(40, 'x');
  EXPECT_EQ("\"" + forty + "\"", Quote(forty)) << "forty characters, the default, whole";
  // The dots come on top of the limit: forty characters are kept and three dots follow.
  EXPECT_EQ("\"" + forty + "...\"", Quote(forty + "y")) << "forty-one";
  const std::string wide = "\u00E9" + std::string(39, 'x');  // 41 bytes, 40 characters
  EXPECT_EQ("\"" + wide + "\"", Quote(wide));
  EXPECT_EQ("\"ab...\"", Quote("abc", 2));
  EXPECT_EQ("\"abc\"", Quote("abc", 3));
  // A limit of zero keeps no character but still marks the cut; it does not mean unlimited.
  EXPECT_EQ("\"...\"", Quote("abc", 0));
  EXPECT_EQ("\"??...\"", Quote("\x01\x02\x03", 2)) << "a control counts as one";
  const std::string megabyte(1 << 20, 'z');
  // Two marks, forty characters and three dots make 45, however long the text is.
  EXPECT_EQ(45u, Quote(megabyte).size());
}

}  // namespace
}  // namespace text
