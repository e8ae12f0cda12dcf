// The calculator's state machine on any key sequence. Each byte is one event: below 128
// byte mod 33 picks one: 0 to 30 press those keys, 31 presses a value beyond the last key
// (which must do nothing), 32 opens the window again; from 128 on a typed character
// (byte - 128) goes through the keyboard map. After every event the readout contains a
// ".", a message is one of its kinds, a copied text is the general text of a number in
// range, and an M+ that reported nothing left a memory that MR recalls without a message.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "calculator/CalculatorState.h"
#include "numbers/NumericText.h"

namespace {

using calculator::CalculatorKey;
using calculator::CalculatorState;
using calculator::kCalculatorKeyCount;
using fuzzing::Fail;
using fuzzing::Quoted;

// The seeds in the corpus were written for this encoding.
static_assert(kCalculatorKeyCount == 31);

// The events of data[0..count), for a message.
std::string Events(const std::uint8_t* data, std::size_t count) {
  std::string events;
  for (std::size_t n = 0; n < count; ++n) {
    if (data[n] >= 128) {
      events += "type(" + std::to_string(data[n] - 128) + ") ";
    } else if (data[n] % 33 == 32) {
      events += "open ";
    } else {
      events += "key(" + std::to_string(data[n] % 33) + ") ";
    }
  }
  return events;
}

template <typename Enum>
int Value(Enum e) {
  return static_cast<int>(e);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CalculatorState state;
  state.Open();
  for (std::size_t n = 0; n < size; ++n) {
    const std::uint8_t byte = data[n];
    calculator::KeyResult result;
    if (byte >= 128) {
      if (const auto key = calculator::KeyOfCharacter(byte - 128)) result = state.Press(*key);
    } else if (byte % 33 == 32) {
      state.Open();
    } else {
      result = state.Press(static_cast<CalculatorKey>(byte % 33));
    }

    const auto broken = [&](std::string_view what) {
      Fail(what, "events " + Events(data, n + 1) + "\nreadout " + Quoted(state.Readout()));
    };
    const std::string& readout = state.Readout();
    if (readout.find('.') == std::string::npos) broken("every readout contains a \".\"");
    (void)numbers::ParseNumber(readout);
    const bool memoryAdd = byte < 128 && byte % 33 == Value(CalculatorKey::MemoryAdd);
    if (memoryAdd && !result.message) {
      CalculatorState recalled = state;
      if (recalled.Press(CalculatorKey::MemoryRecall).message)
        broken("M+ never stores a number out of range");
    }
    if (result.message && Value(*result.message) > Value(calculator::CalculatorMessage::OutOfRange))
      broken("a message is one of its kinds");
    if (result.clipboardText) {
      const double copied = numbers::ParseNumber(*result.clipboardText);
      if (!std::isfinite(copied) || numbers::GeneralText(copied) != *result.clipboardText)
        broken("Copy puts a general text of a number in range on the clipboard");
    }
  }
  return 0;
}
