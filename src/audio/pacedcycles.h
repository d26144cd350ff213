// An output's cycles counted at the pace its server plays them (PacedCycles).
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>

namespace zembrak {

// A server asks for audio as it plays it: a request comes about as long
// after the one before as the audio answered to that one lasts. Not always:
// a sink that was held still (a server stopped for a moment, its thread
// starved on a busy machine) catches up on the time it missed by asking for
// request after request at once, and plays all of them in a moment; a
// stream just uncorked is asked for a fill of its buffer, then for more
// before the fill has played. Audio answered in such a burst is played on
// the sink's clock at once, not on the wall clock: a wake that took the
// time from a render in it would let its first message go into the past of
// the sink, heard too early beside the ones after it. So a request answered
// sooner than kShare of what the one before lasts joins that one's cycle;
// the next cycle comes once the server asks at its pace again.
//
// answered() in the thread that renders only (no lock, no allocation);
// count() from any thread.
class PacedCycles {
public:
    // A request answered at `now` (seconds, monotonic) with `seconds` of audio.
    void answered(double now, double seconds)
    {
        if (now - m_last >= kShare * m_lastSeconds)
            m_count.fetch_add(1, std::memory_order_release);
        m_last = now;
        m_lastSeconds = seconds;
    }
    std::uint64_t count() const { return m_count.load(std::memory_order_acquire); }
    // The clock answered() is given in the outputs (the steady clock).
    static double now()
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    // How much of the last answer's length the next request must come after
    // to be a cycle of its own: late enough that a burst joins, early enough
    // that a server asking on time (give or take a busy machine's jitter)
    // counts each request.
    static constexpr double kShare = 0.75;

private:
    std::atomic<std::uint64_t> m_count{0};
    double m_last = -std::numeric_limits<double>::infinity();
    double m_lastSeconds = 0;
};

} // namespace zembrak
