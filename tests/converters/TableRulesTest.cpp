// The rules of the tables, bit for bit. The helpers that build a row's two rules from its
// factors keep the grouping they name; every rule of every table still gives the values
// it has always given, which the worked examples, rounded to a few decimals, cannot show.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "converters/ConverterTables.h"
#include "converters/FactorRules.h"

namespace converters {
namespace {

#include "TableRuleValues.inc"

constexpr double kA = 0.1;
constexpr double kB = 3;
constexpr double kC = 0.7;
constexpr double kTen = 10;

struct Grouping {
  const char* name;
  HubRules rules;
  Rule toHub;          // the same rule written out
  Rule fromHub;
  Rule otherToHub;     // a grouping it could be mistaken for
  Rule otherFromHub;
};

double Tenth() { return PowerOfTen<-1>(); }

TEST(FactorRules, EachHelperKeepsItsGrouping) {
  const Grouping groupings[] = {
      {"Times", Times<kA>, [](double v) { return v * kA; }, [](double h) { return h / kA; },
       [](double v) { return v / (1 / kA); }, [](double h) { return h * (1 / kA); }},
      {"Over", Over<kA>, [](double v) { return v / kA; }, [](double h) { return h * kA; },
       [](double v) { return v * (1 / kA); }, [](double h) { return h / (1 / kA); }},
      {"a power of ten computed as the rule runs", Times<PowerOfTen<-1>>,
       [](double v) { return v * Tenth(); }, [](double h) { return h / Tenth(); },
       [](double v) { return v / 10; }, [](double h) { return h * 10; }},
      {"TimesBothWays", TimesBothWays<kA, kTen>, [](double v) { return v * kA; },
       [](double h) { return h * kTen; },
       [](double v) { return v / kTen; }, [](double h) { return h / kA; }},
      {"TimesProduct", TimesProduct<kA, kC>, [](double v) { return (v * kA) * kC; },
       [](double h) { return h / (kA * kC); },
       [](double v) { return v * (kA * kC); }, [](double h) { return (h / kA) / kC; }},
      {"Chain undoes the last step first", Chain<Times<kA>, Over<kC>>,
       [](double v) { return (v * kA) / kC; }, [](double h) { return (h * kC) / kA; },
       [](double v) { return v * (kA / kC); }, [](double h) { return (h / kA) * kC; }},
      {"Chain of chains", Chain<Chain<Times<kA>, Over<kC>>, Times<kB>>,
       [](double v) { return ((v * kA) / kC) * kB; },
       [](double h) { return ((h / kB) * kC) / kA; },
       [](double v) { return ((v * kB) * kA) / kC; },
       [](double h) { return ((h / kA) * kC) / kB; }},
      {"ChainUndoneInOrder", ChainUndoneInOrder<Times<kA>, Over<kC>>,
       [](double v) { return (v * kA) / kC; }, [](double h) { return (h / kA) * kC; },
       [](double v) { return v * (kA / kC); }, [](double h) { return (h * kC) / kA; }},
  };
  // Inputs where each pair of groupings parts in the last bit, as the checks below show.
  const double inputs[] = {1, 3, 7, 0.3, 123456.789, 1e-300, 1e300};
  for (const Grouping& g : groupings) {
    SCOPED_TRACE(g.name);
    bool toHubParts = false;
    bool fromHubParts = false;
    for (const double x : inputs) {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(g.rules.toHub(x)),
                std::bit_cast<std::uint64_t>(g.toHub(x))) << "to the hub from " << x;
      EXPECT_EQ(std::bit_cast<std::uint64_t>(g.rules.fromHub(x)),
                std::bit_cast<std::uint64_t>(g.fromHub(x))) << "from the hub at " << x;
      toHubParts = toHubParts || g.toHub(x) != g.otherToHub(x);
      fromHubParts = fromHubParts || g.fromHub(x) != g.otherFromHub(x);
    }
    // Otherwise the inputs could not tell the grouping from the other one.
    EXPECT_TRUE(toHubParts);
    EXPECT_TRUE(fromHubParts);
  }
}

std::string Shortest(double value) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : "?";
}

// FNV-1a over the bits of both rules at a spread of inputs: every sign, magnitudes from
// subnormal to beyond the largest double's reach, and the values users type.
std::uint64_t Digest(const HubRules& rules) {
  std::vector<double> inputs = {0, -0.0, 1, -1, -40, 0.1, 2.5, 12, 100, 123456.789, 1e-300,
                                1e300, 4.9e-324, 1.7976931348623157e308, 1.0 / 3};
  std::uint64_t state = 0x2545F4914F6CDD1D;
  for (int n = 0; n < 240; ++n) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    // Mantissa bits from the generator, exponents from 2^-60 to 2^60, both signs.
    const std::uint64_t exponent = 1023 - 60 + static_cast<std::uint64_t>(n % 121);
    inputs.push_back(std::bit_cast<double>((state >> 12) | (exponent << 52) |
                                           (static_cast<std::uint64_t>(n & 1) << 63)));
  }
  std::uint64_t digest = 0xcbf29ce484222325;
  const auto mix = [&digest](double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int byte = 0; byte < 8; ++byte) {
      digest ^= (bits >> (8 * byte)) & 0xff;
      digest *= 0x100000001b3;
    }
  };
  for (const double x : inputs) {
    mix(rules.toHub(x));
    mix(rules.fromHub(x));
  }
  return digest;
}

// One line per box but the hubs: its rules at 1, shortest text that reads back to the
// same double, and the digest.
std::vector<std::string> RuleValues() {
  std::vector<std::string> lines;
  for (const ConverterWindowTable* table : AllConverterTables()) {
    for (const ConverterPanel& panel : table->panels) {
      for (std::size_t i = 0; i < panel.Size(); ++i) {
        if (static_cast<int>(i) == panel.hub) continue;
        const HubRules& rules = panel.units[i].rules;
        std::ostringstream line;
        line << table->name << ' ' << panel.arrayName << '(' << i << ") "
             << panel.units[i].caption << " to " << Shortest(rules.toHub(1)) << " from "
             << Shortest(rules.fromHub(1)) << " digest " << std::hex << Digest(rules);
        lines.push_back(line.str());
      }
    }
  }
  return lines;
}

TEST(ConverterTables, EveryRuleGivesTheValuesItAlwaysHas) {
  std::vector<std::string> expected;
  std::istringstream golden{std::string(kTableRuleValues)};
  for (std::string line; std::getline(golden, line);)
    if (!line.empty()) expected.push_back(line);
  const std::vector<std::string> actual = RuleValues();
  std::string now;
  for (const std::string& line : actual) now += line + "\n";
  ASSERT_EQ(actual.size(), expected.size()) << "the tables' rules now:\n" << now;
  for (std::size_t n = 0; n < actual.size(); ++n) EXPECT_EQ(actual[n], expected[n]);
}

}  // namespace
}  // namespace converters
