// Keys that change how the instrument plays while it is played: transpose
// by an octave or a semitone, the slider's loudness, and a panic key. What
// each key does with the values of now; the window applies it.
#pragma once

#include <cstdint>
#include <vector>

namespace zembrak {

enum class PlayingShortcutKey { Up, Down, Left, Right, PageUp, PageDown, Escape };

struct PlayingShortcut {
    enum class Kind { Transpose, Loudness, Panic };
    Kind kind = Kind::Panic;
    // The new transpose (semitones) or loudness (velocity 0..127).
    int value = 0;
    // False when the value is already at its bound and stays: the key is
    // still the shortcut's (it plays nothing), the player is told the bound.
    bool changed = false;
};

inline constexpr int kMaxPlayingTranspose = 24;
inline constexpr int kLoudnessStep = 8;

// What the key does with this transpose and loudness. A transpose step that
// would go past ±24 is refused whole (an octave up from +20 stays at +20,
// as the menu's entry is greyed there); loudness stops at 0 and 127.
PlayingShortcut playingShortcut(PlayingShortcutKey key, int transpose, int loudness);

// Every message that ends what sounds on the output: on each of the 16
// channels, sustain (64) and sostenuto (66) let up, then all notes off (123),
// which a synthesiser honours only once the pedals are up.
std::vector<std::uint32_t> panicMessages();

} // namespace zembrak
