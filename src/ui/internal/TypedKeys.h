#pragma once
// The character a key press types, as the windows' key handlers receive it (ui/Keys.h).
// Only src/ui includes this.

class QKeyEvent;

namespace ui {

// Maps a key event to the character code a key-press handler receives, or -1 for keys
// that type nothing (arrows, Tab, modifiers).
int TypedCharacterCode(const QKeyEvent& event);

}  // namespace ui
