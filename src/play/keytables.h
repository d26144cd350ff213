// The key tables: which keys play which piano note or drum, and where each
// on-screen key sits.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zembrak {

// Virtual-key codes of the 36 piano keys; index i plays note 48 + i.
// Bottom letter row plus L and the punctuation beside it is the lower octave
// and a half, Q to the left bracket with the digits above is the upper one.
inline constexpr std::array<std::uint8_t, 36> pianoKeyCodes{
    90, 83, 88, 68, 67, 86, 71, 66, 72, 78, 74, 77,       // Z S X D C V G B H N J M
    188, 76, 190, 186, 191, 81, 50, 87, 51, 69, 52, 82,   // , L . ; / Q 2 W 3 E 4 R
    84, 54, 89, 55, 85, 73, 57, 79, 48, 80, 189, 219,    // T 6 Y 7 U I 9 O 0 P - [
};
inline constexpr int firstPianoNote = 48;

// Numeric keypad drums, laid out like the keypad: / * -, 7 8 9, 4 5 6, 1 2 3.
inline constexpr std::array<std::uint8_t, 12> drumKeyCodes{111, 106, 109, 103, 104, 105, 100, 101, 102, 97, 98, 99};
inline constexpr std::array<std::uint8_t, 12> drumKeyNotes{49, 57, 51, 45, 47, 48, 46, 42, 44, 37, 36, 40};

// Black keys of the on-screen keyboard by table index (C# D# F# G# A#).
constexpr bool isBlackKey(int index)
{
    switch (index % 12) {
    case 1: case 3: case 6: case 8: case 10: return true;
    default: return false;
    }
}

// Left edge of each on-screen key in twips, by table index.
inline constexpr std::array<int, 36> pianoKeyLefts{
    780, 900, 1030, 1155, 1280, 1530, 1650, 1785, 1905, 2030, 2160, 2280,
    2535, 2660, 2780, 2910, 3030, 3285, 3410, 3530, 3660, 3780, 3910, 4030,
    4280, 4405, 4530, 4665, 4780, 5030, 5155, 5280, 5405, 5530, 5655, 5780,
};
inline constexpr int pianoKeyTop = 735;
inline constexpr int pianoKeyWidth = 250;
inline constexpr int whiteKeyHeight = 850;
inline constexpr int blackKeyHeight = 500;

// Index of a piano key code in the table, or -1.
constexpr int pianoKeyIndex(int code)
{
    for (int i = 0; i < static_cast<int>(pianoKeyCodes.size()); ++i)
        if (pianoKeyCodes[static_cast<std::size_t>(i)] == code)
            return i;
    return -1;
}

} // namespace zembrak
