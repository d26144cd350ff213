// The beats as they are heard, told by the thread that schedules them (BeatBoard).
#pragma once

#include "midifile/beatgrid.h"

#include <atomic>
#include <cstdint>
#include <optional>

namespace zembrak {

// One writer (the render or the metronome's timer thread) tells each beat;
// any thread reads the grid they make. A sequence lock of atomics: the
// writer never waits, a reader tries again while a beat is being told.
class BeatBoard {
public:
    void tell(const BeatGrid& grid);
    void stopped();
    // The grid of the metronome running now; none while it is off.
    std::optional<BeatGrid> grid() const;

private:
    std::atomic<std::uint64_t> m_sequence{0};
    std::atomic<bool> m_running{false};
    std::atomic<int> m_bpm{120};
    std::atomic<int> m_beatsPerBar{4};
    std::atomic<std::int64_t> m_beatUs{0};
    std::atomic<int> m_beatIndex{0};
    std::atomic<std::uint64_t> m_epoch{0};
};

} // namespace zembrak
