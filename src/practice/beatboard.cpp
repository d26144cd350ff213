// BeatBoard: the sequence lock.
#include "practice/beatboard.h"

namespace zembrak {

void BeatBoard::tell(const BeatGrid& grid)
{
    // Only the single writer changes the sequence, so it can read its own value relaxed.
    const std::uint64_t s = m_sequence.load(std::memory_order_relaxed);
    m_sequence.store(s + 1, std::memory_order_relaxed);
    // The odd sequence is ordered before the field stores, so a reader that sees any new field
    // also sees the sequence moved.
    std::atomic_thread_fence(std::memory_order_release);
    m_bpm.store(grid.bpm, std::memory_order_relaxed);
    m_beatsPerBar.store(grid.beatsPerBar, std::memory_order_relaxed);
    m_beatUs.store(grid.beatUs, std::memory_order_relaxed);
    m_beatIndex.store(grid.beatIndex, std::memory_order_relaxed);
    m_epoch.store(grid.epoch, std::memory_order_relaxed);
    m_running.store(true, std::memory_order_relaxed);
    // The sequence is even again, and the release store publishes all the fields together.
    m_sequence.store(s + 2, std::memory_order_release);
}

void BeatBoard::stopped()
{
    const std::uint64_t s = m_sequence.load(std::memory_order_relaxed);
    m_sequence.store(s + 1, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    // Only the running flag changes, and the other fields keep the last grid told.
    m_running.store(false, std::memory_order_relaxed);
    m_sequence.store(s + 2, std::memory_order_release);
}

std::optional<BeatGrid> BeatBoard::grid() const
{
    for (;;) {
        const std::uint64_t before = m_sequence.load(std::memory_order_acquire);
        // An odd value means a write is under way, so the reader spins until the writer finishes.
        if (before % 2 != 0)
            continue;
        BeatGrid grid;
        const bool running = m_running.load(std::memory_order_relaxed);
        grid.bpm = m_bpm.load(std::memory_order_relaxed);
        grid.beatsPerBar = m_beatsPerBar.load(std::memory_order_relaxed);
        grid.beatUs = m_beatUs.load(std::memory_order_relaxed);
        grid.beatIndex = m_beatIndex.load(std::memory_order_relaxed);
        grid.epoch = m_epoch.load(std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_acquire);
        // A changed sequence means a tell or stopped overlapped the reads and the fields may be
        // mixed, so the read starts again.
        if (m_sequence.load(std::memory_order_relaxed) != before)
            continue;
        if (!running)
            return std::nullopt;
        return grid;
    }
}

} // namespace zembrak
