// The metronome's clicks added to the built-in synthesiser's output as it
// renders (RenderedClicks).
#pragma once

#include "audio/audiomixin.h"
#include "practice/beatboard.h"
#include "practice/beatscheduler.h"
#include "practice/clicksamples.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace zembrak {

// Beats are counted in the frames the output hands to its server, so each
// click starts on its own sample: no timer, no thread of the window, can
// move it, and a busy machine can only make the whole output late, never
// one click. Everything the render reads comes through atomics; the
// settings as one word (packMetronome()).
class RenderedClicks final : public AudioMixIn {
public:
    explicit RenderedClicks(BeatBoard& board) : m_board(board) {}

    // From any thread.
    void control(std::uint64_t word) { m_control.store(word, std::memory_order_release); }
    // The clicks to play; they must outlive every render (kept by the owner).
    void useSamples(const ClickSamples* samples) { m_samples.store(samples, std::memory_order_release); }
    // How long after it is rendered a frame is heard, for the beats told.
    void setLatencyUs(std::int64_t us) { m_latencyUs.store(us, std::memory_order_relaxed); }
    // Frames mixed into so far, counted at the output's rate now.
    std::int64_t position() const { return m_positionSeen.load(std::memory_order_relaxed); }

    void mixInto(float* interleavedStereo, int frames, double sampleRate) noexcept override;

private:
    struct Voice {
        const float* data = nullptr;
        std::int64_t frames = 0;
        std::int64_t at = 0;  // frame of the block where it starts; negative once begun
        float gain = 0;
    };
    void applyControl();
    void startVoice(const ClickSamples& samples, bool accent, std::int64_t offset);

    BeatBoard& m_board;
    std::atomic<std::uint64_t> m_control{0};
    std::atomic<const ClickSamples*> m_samples{nullptr};
    std::atomic<std::int64_t> m_latencyUs{0};
    std::atomic<std::int64_t> m_positionSeen{0};

    // The render's own.
    BeatScheduler m_scheduler;
    std::int64_t m_position = 0;  // at m_rate
    double m_rate = 48000;        // the scheduler's to start with
    std::uint64_t m_applied = 0;
    std::uint32_t m_barRequests = 0;
    float m_gain = 0;
    std::uint64_t m_epoch = 0;
    std::array<Voice, 4> m_voices{};
};

} // namespace zembrak
