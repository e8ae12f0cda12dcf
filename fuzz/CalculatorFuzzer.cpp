// The calculator's state machine on any key sequence. Each byte is one event: below 128
// a click on one of the 32 keys (byte mod 33; 32 opens the window again), from 128 on a
// typed character (byte - 128). After every event the readout contains a ".", the
// variables hold only the values the keys give them, and the number read from the
// readout, the memory and a copied text is never an error.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "calculator/CalculatorState.h"
#include "numbers/NumericText.h"

namespace {

using calculator::CalculatorState;
using calculator::kCalculatorKeys;
using fuzzing::Fail;
using fuzzing::Quoted;

// The events of data[0..count), for a message.
std::string Events(const std::uint8_t* data, std::size_t count) {
  std::string events;
  for (std::size_t n = 0; n < count; ++n) {
    if (data[n] >= 128) {
      events += "type(" + std::to_string(data[n] - 128) + ") ";
    } else if (data[n] % 33 == 32) {
      events += "open ";
    } else {
      events += "\"" + std::string(kCalculatorKeys[data[n] % 33].caption) + "\" ";
    }
  }
  return events;
}

bool OneOf(std::string_view text, std::initializer_list<std::string_view> allowed) {
  for (const std::string_view a : allowed)
    if (text == a) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CalculatorState state;
  state.Open();
  for (std::size_t n = 0; n < size; ++n) {
    const std::uint8_t byte = data[n];
    calculator::KeyResult result;
    if (byte >= 128) {
      const int code = byte - 128;
      result = state.TypeCharacter(code);
    } else if (byte % 33 == 32) {
      state.Open();
    } else {
      const auto& key = kCalculatorKeys[byte % 33];
      result = state.Press(key.key);
    }

    const auto broken = [&](std::string_view what) {
      Fail(what, "events " + Events(data, n + 1) + "\nreadout " + Quoted(state.Readout()) +
                     "\nEntryState " + Quoted(state.EntryState()) + " PendingOperator " +
                     Quoted(state.PendingOperator()) + " OperandCount " +
                     std::to_string(state.OperandCount()));
    };
    const std::string& readout = state.Readout();
    if (readout.find('.') == std::string::npos) broken("every readout contains a \".\"");
    (void)numbers::ParseNumber(readout);
    (void)state.Accumulator().Number();
    (void)state.Operand().Number();
    (void)state.MemoryValue().Number();
    if (state.OperandCount() < 0) broken("OperandCount never goes below 0");
    if (!OneOf(state.EntryState(), {"NUMS", "OPS", "Ops", "CE"})) broken("EntryState");
    if (!OneOf(state.PendingOperator(), {" ", "/", "+", "*", "-", "=", "%", "2"}))
      broken("PendingOperator");
    if (state.MemoryValue().Holds() == calculator::CalculatorValue::Kind::Double &&
        !std::isfinite(state.MemoryValue().Number())) {
      broken("M+ never stores a number out of range");
    }
    if (result.message && result.message->prompt.empty()) broken("a message has a prompt");
    if (result.clipboardText) {
      const double copied = numbers::ParseNumber(*result.clipboardText);
      if (!std::isfinite(copied) || numbers::GeneralText(copied) != *result.clipboardText)
        broken("Copy puts a general text of a number in range on the clipboard");
    }
  }
  return 0;
}
