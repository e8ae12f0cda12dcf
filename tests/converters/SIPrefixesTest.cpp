// The SI prefixes by the SI's own rules: every power of a thousand from 10^24 to 10^-24,
// and between them 10^2, 10^1, 10^-1 and 10^-2, largest first; names and symbols of their
// own, the symbols of a million and more in capitals and the others in small letters.

#include "converters/SIPrefixes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace converters {
namespace {

TEST(SIPrefixes, AreTheSIsOwnLargestFirst) {
  std::vector<int> powers;
  for (int power = 24; power >= -24; --power)
    if (power != 0 && (power % 3 == 0 || (power >= -2 && power <= 2))) powers.push_back(power);
  std::vector<int> listed;
  std::set<std::string_view> names;
  std::set<std::string_view> symbols;
  for (const SIPrefix& prefix : kSIPrefixes) {
    SCOPED_TRACE(std::string(prefix.name));
    listed.push_back(prefix.power);
    EXPECT_TRUE(names.insert(prefix.name).second) << "a name of its own";
    EXPECT_TRUE(symbols.insert(prefix.symbol).second) << "a symbol of its own";
    const unsigned char first = static_cast<unsigned char>(prefix.symbol.front());
    if (prefix.power >= 6) {
      EXPECT_TRUE(std::isupper(first)) << prefix.symbol;
    } else if (first < 0x80) {  // micro's µ is no ASCII letter
      EXPECT_TRUE(std::islower(first)) << prefix.symbol;
    }
  }
  EXPECT_EQ(listed, powers);
}

}  // namespace
}  // namespace converters
