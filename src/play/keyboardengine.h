// Playing from the keyboard: the engine that turns held keys into piano and
// drum notes (KeyboardEngine), and what it asks of the window.
#pragma once

#include "midi/vbmidi.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zembrak {

// What the engine asks of the window: focus moves and the keypad indicators.
class KeyboardSurface {
public:
    virtual ~KeyboardSurface() = default;
    virtual void focusKey(int code) = 0;         // the on-screen key CommandKey(code)
    virtual void focusOffscreenButton() = 0;     // CommandSetfocus
    virtual void setDrumIndicator(int index, std::uint32_t colour) = 0;  // shpDrums(index), 0xBBGGRR
};

// Keys held (keyWanted) against notes sounding (keySounding), indexed by
// virtual-key code. Every entry point updates keyWanted and then lets
// CheckKeys send exactly the note-ons and note-offs that bring the two back
// in line, so repeats, chords and mouse-plus-keyboard on one key all work out.
class KeyboardEngine {
public:
    KeyboardEngine(VBMIDI& port, KeyboardSurface& surface, bool focusLeavesKeyOnRelease = false)
        : m_port(port), m_surface(surface), m_focusLeavesKeyOnRelease(focusLeavesKeyOnRelease) {}

    std::array<std::uint8_t, 256> keyWanted{};
    std::array<std::uint8_t, 256> keySounding{};
    std::int16_t lastKeyDown = 0;
    bool typingName = false;
    std::int16_t velocity = 127;
    // Semitones added to the piano notes that start while it is set; a note
    // pushed outside 0..127 is not sent. Each key ends the note it started,
    // whatever the transpose is by then, unless another key held still
    // sounds that note.
    int transpose = 0;

    // Codes outside 0..255 raise std::out_of_range after lastKeyDown changed.
    void Form_KeyDown(std::int16_t keyCode, std::int16_t shift);
    void Form_KeyUp(std::int16_t keyCode, std::int16_t shift);

    // Lets go of every held key (their note-offs go out through CheckKeys).
    // Used when the window loses the activation or the name field takes the
    // focus: the key-up would otherwise never arrive and the note would hang.
    void releaseAllKeys();
    // Lets go of these keys only, as if each was released; the keys that
    // other sources (the mouse, a playing recording) hold sound on. Nothing
    // happens for an empty list.
    void releaseKeys(const std::vector<std::int16_t>& codes);

private:
    void CheckKeys();

    // The note each piano key started, -1 for none sent.
    std::array<std::int16_t, 256> m_noteSent = [] {
        std::array<std::int16_t, 256> a{};
        a.fill(-1);
        return a;
    }();
    VBMIDI& m_port;
    KeyboardSurface& m_surface;
    bool m_focusLeavesKeyOnRelease;
};

} // namespace zembrak
