#pragma once

#include <array>

namespace app {

// The sixteen windows of the program.
enum class WindowId {
  StartScreen,  // Form8
  MainMenu,     // Form1
  Length,       // Form2
  Volume,       // Form4
  Mass,         // Form5
  Area,         // Form6
  Time,         // Form10
  Temperature,  // Form11
  Velocity,     // Form12
  EnergyPower,  // Form14
  Pressure,     // Form15
  Calculator,   // form9
  Settings,     // Form7
  Info,         // Form3
  Help,         // Form16
  SIPrefixes,   // Form13: the last, so that it counts the windows
};

inline constexpr int kWindowCount = static_cast<int>(WindowId::SIPrefixes) + 1;

// Every window, in the enumeration's order.
inline constexpr std::array<WindowId, kWindowCount> kAllWindows = [] {
  std::array<WindowId, kWindowCount> all{};
  for (int i = 0; i < kWindowCount; ++i) all[i] = static_cast<WindowId>(i);
  return all;
}();

}  // namespace app
