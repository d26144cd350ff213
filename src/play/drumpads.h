// The drum pads' layout: which notes get a pad, and where each sits on the
// background picture.
#pragma once

#include <vector>

namespace zembrak {

// Place of one drum pad, in twips inside the background picture.
struct DrumPadPlace {
    int note;
    int left;
    int top;
    int width;
    int height;
};

inline constexpr int drumPadWidth = 200;
inline constexpr int drumPadHeight = 180;
inline constexpr int drumPadFirstLeft = 800;
inline constexpr int drumPadTopRow = 570;
inline constexpr int drumPadBottomRow = 1600;

// True for the notes 27..87 that get a pad (the rest are left out because
// the keypad or other pads already cover those sounds).
bool hasDrumPad(int note);

// The 52 pads in creation order: notes 27..61 in the top row, 62..87 below,
// each row from left 800 in steps of 200.
std::vector<DrumPadPlace> drumPadLayout();

} // namespace zembrak
