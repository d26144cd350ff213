// The metronome's beat kept in a take's journal, and the grid a file is
// written on (PerformanceGrid).
#pragma once

#include "midi/shortmessage.h"
#include "midifile/beatgrid.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zembrak {

// A performance played to a beat: the file counts that beat's ticks, with a
// bar line at tick 0.
struct PerformanceGrid {
    int bpm = 120;
    int beatsPerBar = 4;
    // A bar line, in milliseconds from the performance's start, at or before
    // its start (never after 0) and less than a bar before it.
    double barLineMs = 0;

    std::uint32_t microsecondsPerBeat() const;
    // Ticks a quarter note (a beat): a whole number of them a beat, each
    // half a millisecond or less.
    int division() const;
    bool operator==(const PerformanceGrid&) const = default;
};

// A journal keeps the grid in two lines at the time it was seen, of statuses
// no channel message has (so that a reader that does not know them leaves
// them out of its file): 0xF9 carries the tempo, the beats in a bar and the
// place in the bar of the next beat; 0xFD the microseconds from the line's
// time to that beat. atUs: the line's time, on the grid's clock.
inline constexpr std::uint8_t kGridTempoStatus = 0xF9;
inline constexpr std::uint8_t kGridBeatStatus = 0xFD;
std::array<std::uint32_t, 2> gridMessages(const BeatGrid& grid, std::int64_t atUs);

// The first grid a take's messages hold, its bar line brought to or just
// before 0; none when there is none.
std::optional<PerformanceGrid> gridOf(const std::vector<TimedMessage>& messages);

} // namespace zembrak
