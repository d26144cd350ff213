// Where the metronome's beats fall on a clock counted in frames (BeatScheduler).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zembrak {

// Beats on a clock that only the caller advances: the frames an audio output
// renders (so a beat lands on its sample, whatever the threads do), or the
// microseconds of a timer thread. No lock, no allocation: it runs inside a
// render.
//
// A tempo or bar changed while it runs takes effect from the next beat: the
// beats already played stay, and the next comes one new beat after the last
// (at once, if that moment has passed). A bar made shorter than the beat it
// has reached starts a new bar with the next beat.
class BeatScheduler {
public:
    static constexpr int kMinBpm = 30;
    static constexpr int kMaxBpm = 300;
    static constexpr int kMaxBeatsPerBar = 12;

    struct Beat {
        std::int64_t frame;
        int index;  // in its bar, from 0: the bar line, accented
        bool operator==(const Beat&) const = default;
    };

    explicit BeatScheduler(double framesPerSecond = 48000) : m_rate(framesPerSecond) {}

    void setRate(double framesPerSecond);
    void setTempo(double bpm, int beatsPerBar);
    double bpm() const { return m_bpm; }
    int beatsPerBar() const { return m_beatsPerBar; }
    double framesPerBeat() const { return m_rate * 60.0 / m_bpm; }

    // A bar line at `frame`, then beats at the tempo.
    void start(std::int64_t frame);
    void stop() { m_running = false; }
    bool running() const { return m_running; }

    // The next beat to come (only while running).
    Beat next() const { return {std::max<std::int64_t>(nextFrame(), m_notBefore), m_nextIndex}; }

    // Calls beat(Beat) for every beat in [from, from + frames), in order.
    // A beat due before `from` (a clock that jumped, a tempo made faster)
    // sounds at `from`.
    template <typename OnBeat>
    void beatsIn(std::int64_t from, std::int64_t frames, OnBeat&& beat)
    {
        if (!m_running)
            return;
        m_notBefore = std::max(m_notBefore, from);
        const std::int64_t end = from + frames;
        for (;;) {
            const Beat due = next();
            if (due.frame >= end)
                return;
            beat(due);
            advance(due.frame);
        }
    }

private:
    std::int64_t nextFrame() const
    {
        return static_cast<std::int64_t>(std::llround(m_anchor + static_cast<double>(m_count) * framesPerBeat()));
    }
    void advance(std::int64_t playedAt);

    double m_rate;
    double m_bpm = 120;
    int m_beatsPerBar = 4;
    bool m_running = false;
    // Beat m_count after the anchor is the next: counted from one point, not
    // added up beat by beat, so that no rounding drifts.
    double m_anchor = 0;
    std::int64_t m_count = 0;
    int m_nextIndex = 0;
    std::int64_t m_lastFrame = 0;
    bool m_played = false;
    std::int64_t m_notBefore = 0;
};

} // namespace zembrak
