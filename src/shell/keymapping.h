// From Qt key events to the Windows virtual-key codes the keyboard engine
// plays by, and the pairing of each release with its press.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

class QKeyEvent;

namespace zembrak {

// Windows virtual-key code of a Qt key event, 0 when the key has none we use.
// Where the platform reports the key's place (X11 and Wayland give the XKB
// keycode as the native scan code), the keys of the main block map by place
// to the codes of the US keys there, on every layout and whatever Shift,
// Caps Lock or AltGr do to the character. Without a place (native scan code
// 0), the character decides as on a US keyboard. Keypad keys go to 96..111
// with Num Lock on and to the cursor codes with it off; the other keys
// (function keys, arrows, Tab, Escape...) by their Qt key.
int virtualKeyCode(const QKeyEvent& event);

// The same from the parts of an event.
int virtualKeyCode(int qtKey, bool keypad, unsigned nativeScanCode);

// The place (XKB keycode) of the main-block key that gives this code, the
// inverse of the mapping by place; 0 for a code no main-block key gives.
unsigned keyPlaceOf(int code);

// The code that each physical key's press was given, so that its release
// sends that same code whatever changed meanwhile: Shift, Num Lock, the
// layout, or a key that gives another character on release.
class HeldKeys {
public:
    // A physical key: its scan code where the platform gives one, otherwise
    // its code (then a release can only pair with a press of the same code).
    // 0 for a key that has neither.
    static unsigned identity(unsigned nativeScanCode, int code);

    // A press of the key: the code to send, 0 for none. A key already held
    // (an auto-repeat) keeps the code of its first press.
    int press(unsigned id, int code);
    // A release: the code its press was given, 0 when no press was seen.
    int release(unsigned id);
    // Forgets every held key and returns the codes they were given.
    std::vector<std::int16_t> takeAll();

private:
    std::map<unsigned, int> m_held;
};

} // namespace zembrak
