// The metronome as the player sets it (MetronomeSettings).
#pragma once

#include "practice/beatscheduler.h"

#include <cstdint>

namespace zembrak {

struct MetronomeSettings {
    bool on = false;
    int bpm = 120;
    int beatsPerBar = 4;
    int loudness = 70;     // percent of full
    bool countIn = false;  // the mouse recorder waits a bar of clicks before it records

    static constexpr int kMaxLoudness = 100;

    // Values out of range brought into it.
    MetronomeSettings clamped() const;
    bool operator==(const MetronomeSettings&) const = default;
};

// The settings and a bar-line request in one word, for a thread that may
// not lock: on (1 bit), beats a minute (9), beats in a bar (4), loudness
// (7), and a count that changes when a bar line is wanted now (32).
std::uint64_t packMetronome(const MetronomeSettings& settings, std::uint32_t barRequests);
MetronomeSettings unpackMetronome(std::uint64_t word, std::uint32_t& barRequests);

} // namespace zembrak
