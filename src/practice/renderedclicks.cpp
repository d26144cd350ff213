// RenderedClicks: beats found in each buffer, and the clicks added to it.
#include "practice/renderedclicks.h"

#include "midi/playedtime.h"
#include "practice/metronomesettings.h"

#include <algorithm>
#include <cmath>

namespace zembrak {

void RenderedClicks::applyControl()
{
    const std::uint64_t word = m_control.load(std::memory_order_acquire);
    if (word == m_applied)
        return;
    m_applied = word;
    std::uint32_t barRequests = 0;
    const MetronomeSettings s = unpackMetronome(word, barRequests);
    m_gain = static_cast<float>(s.loudness) / MetronomeSettings::kMaxLoudness;
    if (!s.on) {
        if (m_scheduler.running()) {
            m_scheduler.stop();
            m_board.stopped();
        }
        m_barRequests = barRequests;
        return;
    }
    const bool changed = s.bpm != m_scheduler.bpm() || s.beatsPerBar != m_scheduler.beatsPerBar();
    m_scheduler.setTempo(s.bpm, s.beatsPerBar);
    if (!m_scheduler.running() || barRequests != m_barRequests) {
        m_scheduler.start(m_position);
        ++m_epoch;
    } else if (changed) {
        ++m_epoch;
    }
    m_barRequests = barRequests;
}

void RenderedClicks::startVoice(const ClickSamples& samples, bool accent, std::int64_t offset)
{
    const std::vector<float>& sound = accent ? samples.accent : samples.beat;
    if (sound.empty() || m_gain <= 0)
        return;
    // The voice nearest its end makes room, if all are busy.
    Voice* free = &m_voices[0];
    for (Voice& v : m_voices) {
        if (!v.data) {
            free = &v;
            break;
        }
        if (v.frames + v.at < free->frames + free->at)
            free = &v;
    }
    free->data = sound.data();
    free->frames = static_cast<std::int64_t>(sound.size() / 2);
    free->at = offset;
    free->gain = m_gain;
}

void RenderedClicks::mixInto(float* out, int frames, double sampleRate) noexcept
{
    if (frames <= 0 || sampleRate <= 0)
        return;
    const std::int64_t nowUs = monotonicUs();
    applyControl();
    if (sampleRate != m_rate) {
        // The scheduler counts the beats to come at the new rate: so must
        // the frame count, or a long run would lose (or rush) its clicks
        // for as long as the difference comes to.
        m_position = static_cast<std::int64_t>(std::llround(static_cast<double>(m_position) * sampleRate / m_rate));
        m_rate = sampleRate;
    }
    m_scheduler.setRate(sampleRate);
    const ClickSamples* samples = m_samples.load(std::memory_order_acquire);
    const std::int64_t latencyUs = m_latencyUs.load(std::memory_order_relaxed);
    m_scheduler.beatsIn(m_position, frames, [&](const BeatScheduler::Beat& beat) {
        const std::int64_t offset = beat.frame - m_position;
        if (samples)
            startVoice(*samples, beat.index == 0, offset);
        BeatGrid grid;
        grid.bpm = static_cast<int>(std::lround(m_scheduler.bpm()));
        grid.beatsPerBar = m_scheduler.beatsPerBar();
        grid.beatUs = nowUs + latencyUs + static_cast<std::int64_t>(std::llround(offset * 1e6 / sampleRate));
        grid.beatIndex = beat.index;
        grid.epoch = m_epoch;
        m_board.tell(grid);
    });
    for (Voice& v : m_voices) {
        if (!v.data)
            continue;
        // Frames [begin, end) of this block hold frames [begin - at, ...) of the voice.
        const std::int64_t begin = std::max<std::int64_t>(0, v.at);
        const std::int64_t end = std::min<std::int64_t>(frames, v.at + v.frames);
        for (std::int64_t i = begin; i < end; ++i) {
            const std::int64_t j = i - v.at;
            out[2 * i] += v.gain * v.data[2 * j];
            out[2 * i + 1] += v.gain * v.data[2 * j + 1];
        }
        v.at -= frames;
        if (v.at + v.frames <= 0)
            v.data = nullptr;
    }
    m_position += frames;
    m_positionSeen.store(m_position, std::memory_order_relaxed);
}

} // namespace zembrak
