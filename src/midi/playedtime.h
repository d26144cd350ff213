// When a MIDI message was played, on one clock for every input: the
// monotonic clock in microseconds. Each system stamps its events on a clock
// of its own (JACK's cycle times, an ALSA queue's real time); each stamp is
// turned into ours by its age, read on both clocks at one moment.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace zembrak {

// Safe on a real-time thread (a vDSO read, no lock).
inline std::int64_t monotonicUs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1'000;
}

// A JACK event: the cycle began at cycleStartUs and the next begins at
// nextCycleUs (jack_get_cycle_times, on JACK's clock, jackNowUs being that
// clock now); the event lies `offset` frames into the cycle's `frames`.
// Answers it on our clock (ourNowUs read beside jackNowUs).
inline std::int64_t jackEventPlayedUs(std::int64_t ourNowUs, std::int64_t jackNowUs, std::int64_t cycleStartUs,
                                      std::int64_t nextCycleUs, std::uint32_t frames, std::uint32_t offset)
{
    std::int64_t at = cycleStartUs;
    if (frames > 0 && nextCycleUs > cycleStartUs && offset < frames)
        at += (nextCycleUs - cycleStartUs) * offset / frames;
    // Never later than now: a late cycle does not stamp its events ahead.
    const std::int64_t age = jackNowUs > at ? jackNowUs - at : 0;
    return ourNowUs - age;
}

// An ALSA event stamped by its queue at eventNs, the queue's clock reading
// queueNowNs at ourNowUs. An event with no stamp (eventNs < 0) or the queue
// unread (queueNowNs < 0) was played now.
inline std::int64_t alsaEventPlayedUs(std::int64_t ourNowUs, std::int64_t queueNowNs, std::int64_t eventNs)
{
    if (eventNs < 0 || queueNowNs < 0 || eventNs > queueNowNs)
        return ourNowUs;
    return ourNowUs - (queueNowNs - eventNs) / 1000;
}

// The times of a JACK client's events on the graph's own clock, its frames:
// what a sequencer on the graph plays at a frame is played at that frame.
// The frames are anchored to our clock at the first cycle and counted on
// from there, so a cycle the server runs late (a busy machine, a server on
// no sound card) does not move the events in it. Should the frame clock
// stray from ours by more than kMaxDriftUs (the server stalled, the rate
// changed), it is anchored afresh. For the real-time thread: no lock, no
// allocation.
class JackFrameClock {
public:
    static constexpr std::int64_t kMaxDriftUs = 1'000'000;

    // Once a cycle: its first frame (JACK's counter, which wraps), when it
    // began on our clock as the server tells it, and the sample rate.
    void cycle(std::uint32_t frame, std::int64_t startedUs, std::uint32_t rate)
    {
        if (rate == 0) {
            m_rate = 0;
            m_startUs = startedUs;
            return;
        }
        if (m_rate != rate) {
            anchor(frame, startedUs, rate);
            return;
        }
        m_frames += static_cast<std::uint32_t>(frame - m_lastFrame);  // modulo 2^32: wraps are counted on
        m_lastFrame = frame;
        m_startUs = m_anchorUs + m_frames * 1'000'000 / m_rate;
        if (std::llabs(m_startUs - startedUs) > kMaxDriftUs)
            anchor(frame, startedUs, rate);
    }

    // An event `offset` frames into the cycle, on our clock.
    std::int64_t at(std::uint32_t offset) const
    {
        if (m_rate == 0)
            return m_startUs;
        return m_anchorUs + (m_frames + offset) * 1'000'000 / m_rate;
    }

private:
    void anchor(std::uint32_t frame, std::int64_t startedUs, std::uint32_t rate)
    {
        m_rate = rate;
        m_lastFrame = frame;
        m_frames = 0;
        m_anchorUs = m_startUs = startedUs;
    }

    std::uint32_t m_rate = 0;
    std::uint32_t m_lastFrame = 0;
    std::int64_t m_frames = 0;  // since the anchor
    std::int64_t m_anchorUs = 0;
    std::int64_t m_startUs = 0;
};

} // namespace zembrak
