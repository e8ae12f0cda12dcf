// Texts as JSON strings: what a JSON reader must see escaped is, and nothing else.

#include "text/Json.h"

#include <gtest/gtest.h>

namespace text {
namespace {

TEST(JsonTest, EscapesQuotesBackslashesAndControlsOnly) {
  struct Case {
    const char* name;
    std::string text;
    std::string json;
  };
  const Case cases[] = {
      {"plain text", "Quantora - Help", "\"Quantora - Help\""},
      {"empty", "", "\"\""},
      {"a quote and a backslash", "in.\" \\", "\"in.\\\" \\\\\""},
      {"line breaks and a tab", "a\r\n\tb", "\"a\\u000d\\u000a\\u0009b\""},
      {"NUL and the unit separator", std::string("\0\x1f", 2), "\"\\u0000\\u001f\""},
      {"DEL and UTF-8 stay", "\x7f\u00B5m \u00B0C", "\"\x7f\u00B5m \u00B0C\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(JsonString(c.text), c.json);
    std::string out = "[";
    AppendJsonString(out, c.text);
    EXPECT_EQ(out, "[" + c.json);
  }
}

}  // namespace
}  // namespace text
