// Metronome: settings to the route in use, and the clicks' sound.
#include "practice/metronome.h"

#include "midi/playedtime.h"

#include <ctime>

namespace zembrak {

// With an empty SoundFont name at 48000 Hz, there is a click sound before prepareSound is first
// called.
Metronome::Metronome(TimerClicks::Send send)
    : m_timer(m_board, std::move(send))
{
    // A plain knock at once, until the SoundFont's woodblocks are ready.
    keep(std::make_unique<ClickSamples>(renderClickSamples({}, 48000)));
}

Metronome::~Metronome()
{
    // Joins the preparing thread, which calls keep on this object, before the members it uses are
    // destroyed.
    waitForSound();
}

std::optional<BeatGrid> Metronome::gridForTake() const
{
    std::optional<BeatGrid> out = grid();
    if (!out)
        return out;
    timespec boot{};
    ::clock_gettime(CLOCK_BOOTTIME, &boot);
    const std::int64_t bootUs = static_cast<std::int64_t>(boot.tv_sec) * 1'000'000 + boot.tv_nsec / 1'000;
    // Shifts the beat time by the present gap between the boot clock and monotonicUs().
    out->beatUs += bootUs - monotonicUs();
    return out;
}

void Metronome::setRoute(Route route)
{
    if (route == m_route)
        return;
    m_route = route;
    send();
}

void Metronome::apply(const MetronomeSettings& settings)
{
    m_settings = settings.clamped();
    send();
}

void Metronome::barNow()
{
    ++m_barRequests;
    send();
}

void Metronome::send()
{
    const std::uint64_t word = packMetronome(m_settings, m_barRequests);
    MetronomeSettings off = m_settings;
    off.on = false;
    const std::uint64_t offWord = packMetronome(off, m_barRequests);
    // Each output always gets a word; the one not in use gets the same settings with on cleared,
    // so both see the same bar-request count.
    m_rendered.control(m_route == Route::Rendered ? word : offWord);
    m_timer.control(m_route == Route::Messages ? word : offWord);
}

void Metronome::keep(std::unique_ptr<ClickSamples> samples)
{
    // The lock is needed because keep runs both on the constructing thread and on the preparing
    // one. The replaced samples stay owned in m_sounds.
    const std::lock_guard lock(m_soundsMutex);
    m_rendered.useSamples(samples.get());
    m_sounds.push_back(std::move(samples));
}

void Metronome::prepareSound(const std::string& soundFont, double rate)
{
    // Joins any earlier thread first, because assigning to a joinable std::thread would terminate
    // the program.
    waitForSound();
    m_preparing = std::thread([this, soundFont, rate] {
        keep(std::make_unique<ClickSamples>(renderClickSamples(soundFont, rate)));
    });
}

void Metronome::waitForSound()
{
    if (m_preparing.joinable())
        m_preparing.join();
}

} // namespace zembrak
