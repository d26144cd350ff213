// BeatScheduler: tempo and bar changes, and the step from beat to beat.
#include "practice/beatscheduler.h"

namespace zembrak {

void BeatScheduler::setRate(double framesPerSecond)
{
    if (framesPerSecond <= 0 || framesPerSecond == m_rate)
        return;
    // The beats to come keep their times in seconds.
    const double scale = framesPerSecond / m_rate;
    m_anchor *= scale;
    m_lastFrame = static_cast<std::int64_t>(std::llround(static_cast<double>(m_lastFrame) * scale));
    m_notBefore = static_cast<std::int64_t>(std::llround(static_cast<double>(m_notBefore) * scale));
    m_rate = framesPerSecond;
}

void BeatScheduler::setTempo(double bpm, int beatsPerBar)
{
    bpm = std::clamp(bpm, static_cast<double>(kMinBpm), static_cast<double>(kMaxBpm));
    beatsPerBar = std::clamp(beatsPerBar, 1, kMaxBeatsPerBar);
    if (bpm != m_bpm && m_running && m_played) {
        // The next beat one new beat after the last one played.
        m_anchor = static_cast<double>(m_lastFrame);
        m_count = 1;
    } else if (bpm != m_bpm && m_running) {
        // Nothing played yet: the first beat stays where it was due.
        m_anchor = static_cast<double>(nextFrame());
        m_count = 0;
    }
    m_bpm = bpm;
    m_beatsPerBar = beatsPerBar;
    if (m_nextIndex >= m_beatsPerBar)
        m_nextIndex = 0;
}

void BeatScheduler::start(std::int64_t frame)
{
    m_running = true;
    m_anchor = static_cast<double>(frame);
    m_count = 0;
    m_nextIndex = 0;
    m_played = false;
    m_notBefore = frame;
}

void BeatScheduler::advance(std::int64_t playedAt)
{
    if (playedAt > nextFrame()) {
        // Played late (a clock that jumped, a tempo made faster): the beats
        // go on from where it sounded, not in a burst to catch up.
        m_anchor = static_cast<double>(playedAt);
        m_count = 1;
    } else {
        ++m_count;
    }
    m_lastFrame = playedAt;
    m_played = true;
    m_nextIndex = (m_nextIndex + 1) % m_beatsPerBar;
}

} // namespace zembrak
