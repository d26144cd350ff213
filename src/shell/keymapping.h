#pragma once

class QKeyEvent;

namespace zembrak {

// Windows virtual-key code of a Qt key event, 0 when the key has none we use.
// Letters and digits by their Latin key, punctuation by its US position,
// keypad keys to 96..111 (with Num Lock) or the cursor codes (without). A
// layout that gives no Latin key falls back to the physical key position.
int virtualKeyCode(const QKeyEvent& event);

// The same from the parts of an event, for tests and for the X11 keycode.
int virtualKeyCode(int qtKey, bool keypad, unsigned nativeScanCode);

} // namespace zembrak
