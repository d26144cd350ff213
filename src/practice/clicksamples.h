// The metronome's two clicks as sound, ready to be added to an output (ClickSamples).
#pragma once

#include <string>
#include <vector>

namespace zembrak {

// General MIDI drum notes the clicks are: woodblocks, high on the bar line
// and low on the other beats, which no drum kit part of a tune sounds like.
inline constexpr int kDrumChannel = 9;
inline constexpr int kAccentNote = 76;  // Hi Wood Block
inline constexpr int kBeatNote = 77;    // Low Wood Block
inline constexpr int kAccentVelocity = 127;
inline constexpr int kBeatVelocity = 90;

// Interleaved stereo at `rate`, at full loudness.
struct ClickSamples {
    double rate = 48000;
    std::vector<float> accent;
    std::vector<float> beat;
};

// The two woodblocks of the drum kit of soundFont, rendered once (a
// synthesiser of its own, dry: no reverb or chorus). Where the SoundFont
// cannot be read, or has no woodblocks, a plain synthesised knock instead,
// so that the metronome always sounds; `note` then says why.
ClickSamples renderClickSamples(const std::string& soundFont, double rate, std::string* note = nullptr);

} // namespace zembrak
