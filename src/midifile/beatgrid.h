// The beat a take was played to (BeatGrid).
#pragma once

#include <cstdint>

namespace zembrak {

// A metronome's beats as heard: one beat's time and place in its bar, and
// the tempo the others follow. `epoch` changes with every new grid (started,
// tempo or bar changed), and only then.
struct BeatGrid {
    int bpm = 120;
    int beatsPerBar = 4;
    std::int64_t beatUs = 0;  // heard then, in microseconds (told on monotonicUs(); a take reads its own clock)
    int beatIndex = 0;        // its place in the bar, 0 the bar line
    std::uint64_t epoch = 0;

    bool operator==(const BeatGrid&) const = default;
};

} // namespace zembrak
