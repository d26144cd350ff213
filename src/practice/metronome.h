// The metronome: its settings, where its clicks go, and the beat it keeps (Metronome).
#pragma once

#include "audio/audiomixin.h"
#include "midifile/beatgrid.h"
#include "practice/beatboard.h"
#include "practice/clicksamples.h"
#include "practice/metronomesettings.h"
#include "practice/renderedclicks.h"
#include "practice/timerclicks.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zembrak {

// Made before the built-in synthesiser and handed to its outputs as their
// mix-in (mixIn()), so that it outlives every render. The clicks never pass
// the MIDI output the take listens to: they are no part of what was played.
class Metronome {
public:
    enum class Route {
        Rendered,  // into the built-in synthesiser's output, on its frames
        Messages,  // drum notes sent from a thread of its own
    };

    // send: where Messages go (the output device in use); from the thread.
    explicit Metronome(TimerClicks::Send send = {});
    void setSender(TimerClicks::Send send) { m_timer.setSend(std::move(send)); }
    // A click sounding on the device in use let go now, before it closes.
    void letGoOfClick() { m_timer.letGo(); }
    ~Metronome();
    Metronome(const Metronome&) = delete;
    Metronome& operator=(const Metronome&) = delete;

    AudioMixIn& mixIn() { return m_rendered; }

    void setRoute(Route route);
    Route route() const { return m_route; }
    void apply(const MetronomeSettings& settings);
    const MetronomeSettings& settings() const { return m_settings; }
    // A bar line now (for a count-in), at the tempo set.
    void barNow();

    // The woodblocks of this SoundFont at this rate, rendered off the
    // calling thread; the clicks change once they are ready.
    void prepareSound(const std::string& soundFont, double rate);
    // Waits for the sound being prepared (tests, and the end).
    void waitForSound();
    // How long after the render a frame is heard on the output in use.
    void setOutputLatencyUs(std::int64_t us) { m_rendered.setLatencyUs(us); }

    // The beat as heard now; none while the metronome is off or has not
    // sounded yet.
    std::optional<BeatGrid> grid() const { return m_board.grid(); }
    // The same on the clock a take reads (the boot clock, which counts on
    // while the machine sleeps: the beats are told on the monotonic one,
    // which does not, and the two part by every suspend since the boot).
    std::optional<BeatGrid> gridForTake() const;
    const BeatBoard& board() const { return m_board; }

private:
    void send();
    void keep(std::unique_ptr<ClickSamples> samples);

    MetronomeSettings m_settings;
    Route m_route = Route::Rendered;
    std::uint32_t m_barRequests = 0;
    BeatBoard m_board;
    RenderedClicks m_rendered{m_board};
    TimerClicks m_timer;
    // Every sound made is kept until the end: a render may still be
    // reading the one replaced.
    std::mutex m_soundsMutex;
    std::vector<std::unique_ptr<ClickSamples>> m_sounds;
    std::thread m_preparing;
};

} // namespace zembrak
