// The converter engine on any panel texts and any source box, for every rule table.
// Byte 0 picks the window and its panel, byte 1 the source box (as a signed byte, so
// indexes outside the panel come up too), byte 2 whether the text count is off by one;
// the rest, split at byte 0x01, is the pattern followed by the box texts. A valid Enter
// leaves the source box as the general text of its number and every other box as its
// rule's rendering of the hub's fresh 15-digit reading; an invalid one changes nothing.
// What a rendering looks like is fuzz_format's business.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "converters/ConverterEngine.h"
#include "converters/ConverterTables.h"
#include "numbers/NumericText.h"

namespace {

using converters::ConverterPanel;
using fuzzing::Fail;
using fuzzing::Quoted;

std::string Describe(std::string_view window, int source, std::string_view pattern,
                     const std::vector<std::string>& before,
                     const std::vector<std::string>& after) {
  std::string text = "window " + std::string(window) + " source " + std::to_string(source) +
                     " pattern " + Quoted(pattern);
  for (std::size_t j = 0; j < before.size(); ++j) {
    text += "\n  box " + std::to_string(j) + ": " + Quoted(before[j]);
    if (j < after.size()) text += " -> " + Quoted(after[j]);
  }
  return text;
}

// Every table's panels name their hub and visit every other box exactly once.
void CheckTables() {
  for (const auto* table : converters::AllConverterTables()) {
    for (const ConverterPanel& panel : table->panels) {
      std::vector<int> seen(panel.Size(), 0);
      bool ok = panel.hub >= 0 && static_cast<std::size_t>(panel.hub) < panel.Size();
      for (const int j : panel.visitOrder) {
        if (j < 0 || static_cast<std::size_t>(j) >= panel.Size() || j == panel.hub) {
          ok = false;
        } else {
          ++seen[j];
        }
      }
      for (std::size_t j = 0; j < panel.Size(); ++j)
        ok = ok && seen[j] == (static_cast<int>(j) == panel.hub ? 0 : 1);
      if (!ok) {
        Fail("a panel's visit order covers every box but the hub once",
             std::string(table->name));
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CheckTables();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const auto tables = converters::AllConverterTables();
  const auto& table = *tables[data[0] % tables.size()];
  const ConverterPanel& panel = table.panels[(data[0] / tables.size()) % table.panels.size()];
  const int count = static_cast<int>(panel.Size());
  int source = static_cast<std::int8_t>(data[1]);
  if (source >= 0) source %= count + 1;  // count itself is out of range
  const bool countOff = (data[2] & 0xf0) == 0xf0;

  std::vector<std::string> segments(1);
  for (std::size_t n = 3; n < size; ++n) {
    if (data[n] == 0x01) {
      segments.emplace_back();
    } else {
      segments.back() += static_cast<char>(data[n]);
    }
  }
  const std::string pattern = segments[0];
  std::vector<std::string> texts(segments.begin() + 1, segments.end());
  const int textCount = countOff ? (data[2] & 1 ? count + 1 : count - 1) : count;
  texts.resize(static_cast<std::size_t>(textCount));
  const std::vector<std::string> before = texts;

  converters::ConvertOnEnter(panel, texts, source, pattern);
  const auto broken = [&](std::string_view what) {
    Fail(what, Describe(table.name, source, pattern, before, texts));
  };

  if (countOff || source < 0 || source >= count) {
    if (texts != before) broken("an Enter that does not fit the panel changes nothing");
    return 0;
  }
  const auto i = static_cast<std::size_t>(source);
  const auto k = static_cast<std::size_t>(panel.hub);
  const double v = numbers::ParseNumber(before[i]);
  if (texts[i] != numbers::GeneralText(v))
    broken("the source box shows the general text of its number");

  const double h = numbers::ParseNumber(
      i == k ? before[k] : numbers::GeneralText(panel.units[i].rules.toHub(v)));
  for (std::size_t j = 0; j < texts.size(); ++j) {
    if (j == i) continue;
    const std::string expected =
        numbers::FormatWithPattern(j == k ? h : panel.units[j].rules.fromHub(h), pattern);
    if (texts[j] != expected) broken("every other box is its rule's rendering of the hub");
  }
  return 0;
}
