#pragma once
// The character codes that key-press handlers receive for the keys that type no
// printable character. Qt-free, so that any window can compare with them.

namespace ui {

inline constexpr int kEnterKey = 13;  // Return and keypad Enter
inline constexpr int kBackspaceKey = 8;
inline constexpr int kEscapeKey = 27;

}  // namespace ui
