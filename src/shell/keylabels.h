// What the key labels show: the computer key that plays each on-screen key
// on the keyboard layout in use, or the note's name.
#pragma once

#include <QString>

#include <memory>

namespace zembrak {

// The keyboard layout in use, asked key by key. A seam: the program reads the
// X server's layout, a test gives a table.
class KeyCaps {
public:
    virtual ~KeyCaps() = default;
    // What the key at this place (XKB keycode) types without modifiers in the
    // layout in use now; for a key that types no character (a dead key), the
    // layout's name for it. Empty when the layout has nothing there.
    virtual QString capAt(unsigned keycode) = 0;
    // Reads the layout again (it may have been switched); true when what
    // capAt answers may have changed.
    virtual bool refresh() { return false; }
};

// The layout of the X server or the Wayland compositor the application is
// connected to, or, without one (offscreen), the US keys.
std::unique_ptr<KeyCaps> systemKeyCaps();

// The US keys, by the same places.
std::unique_ptr<KeyCaps> usKeyCaps();

// The label of the computer key that gives this virtual-key code (a piano
// key's code), found through the same places that the key mapping plays by,
// so that a label names the key that sounds its note. Letters are shown as
// capitals, as printed on keys.
QString computerKeyLabel(int code, KeyCaps& caps);

// The label of a keypad drum key (96..111), the same on every layout.
QString keypadLabel(int code);

// What a key symbol types, or its name when it types nothing (a dead key's
// without "dead_"); empty for none.
QString capOfKeysym(unsigned long keysym);

// "C3", "C#3" ... "B5": MIDI note 48 is C3.
QString noteName(int note);

} // namespace zembrak
