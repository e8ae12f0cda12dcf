// Every option of quantora-convert is told of, spelt as the program reads it, in --help,
// in the manual page and in the README's section on the command line. (The completion,
// which must offer them, is checked in CompletionTest.cpp.)

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "cli/Arguments.h"
#include "cli/HelpText.h"
#include "support/Files.h"

namespace {

// Whether `text` holds `option` as a word of its own: "--to" is not in "--top" nor in
// "--user-config" as "--user".
bool Mentions(std::string_view text, std::string_view option) {
  const auto partOfName = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
  };
  for (std::size_t at = text.find(option); at != std::string_view::npos;
       at = text.find(option, at + 1)) {
    const bool before = at > 0 && partOfName(text[at - 1]);
    const std::size_t end = at + option.size();
    const bool after = end < text.size() && partOfName(text[end]);
    if (!before && !after) return true;
  }
  return false;
}

// The manual page's text as a reader sees it: "\-" is "-", font changes are dropped.
std::string ManualText(std::string page) {
  for (std::size_t at; (at = page.find("\\-")) != std::string::npos;) page.replace(at, 2, "-");
  for (const char* font : {"\\fI", "\\fB", "\\fR", "\\fP", "\\&"})
    for (std::size_t at; (at = page.find(font)) != std::string::npos;)
      page.erase(at, std::string_view(font).size());
  return page;
}

TEST(DocumentationTest, EveryOptionIsInTheHelpTheManualAndTheReadme) {
  const std::string help = cli::HelpText();
  const std::string manual = ManualText(testing_support::ReadFile(QUANTORA_CONVERT_MANUAL));
  const std::string readme = testing_support::ReadFile(QUANTORA_README);
  const std::size_t start = readme.find("## Converting in a terminal");
  ASSERT_NE(std::string::npos, start);
  const std::string section = readme.substr(start, readme.find("\n## ", start + 1) - start);
  for (const cli::OptionName& option : cli::OptionNames()) {
    SCOPED_TRACE(std::string(option.name));
    EXPECT_TRUE(Mentions(help, option.name)) << "--help";
    EXPECT_TRUE(Mentions(manual, option.name)) << "the manual page";
    EXPECT_TRUE(Mentions(section, option.name)) << "the README";
  }
}

}  // namespace
