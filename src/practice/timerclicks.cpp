// TimerClicks: the thread that sleeps from beat to beat.
#include "practice/timerclicks.h"

#include "midi/playedtime.h"
#include "practice/beatscheduler.h"
#include "practice/clicksamples.h"
#include "practice/metronomesettings.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

namespace zembrak {

namespace {

// How long each click sounds before its note-off is sent.
constexpr std::int64_t kNoteLengthUs = 50'000;

std::uint32_t drumMessage(int status, int note, int velocity)
{
    // A packed MIDI short message: status with the drum channel in the low byte, then note, then
    // velocity.
    return static_cast<std::uint32_t>((status | kDrumChannel) | (note << 8) | (velocity << 16));
}

} // namespace

TimerClicks::TimerClicks(BeatBoard& board, Send send, Now now)
    : m_board(board), m_send(std::move(send)), m_now(now ? std::move(now) : Now(monotonicUs))
{
    m_thread = std::thread([this] { run(); });
}

TimerClicks::~TimerClicks()
{
    {
        const std::lock_guard lock(m_mutex);
        // Set under the lock, which run() holds except while waiting, so the thread cannot miss
        // the notify below.
        m_stopping = true;
    }
    m_changed.notify_all();
    // The join lets run() send the note-off of a click still sounding before the members go.
    m_thread.join();
}

void TimerClicks::control(std::uint64_t word)
{
    {
        const std::lock_guard lock(m_mutex);
        m_word = word;
    }
    m_changed.notify_all();
}

void TimerClicks::setSend(Send send)
{
    // The thread sends under the lock: once this returns, the old one is
    // not called again.
    const std::lock_guard lock(m_mutex);
    letGoLocked();
    m_send = std::move(send);
}

void TimerClicks::letGo()
{
    const std::lock_guard lock(m_mutex);
    letGoLocked();
}

void TimerClicks::letGoLocked()
{
    // Sent through the send still in place, then forgotten, so run() will not send it a second
    // time.
    if (m_noteOff && m_send)
        m_send(drumMessage(0x80, m_noteOff->second, 0));
    m_noteOff.reset();
}

void TimerClicks::run()
{
    // A rate of a million a second makes the scheduler's frames the clock's microseconds.
    BeatScheduler scheduler(1e6);  // "frames" are microseconds
    std::uint64_t applied = 0;
    std::uint32_t bars = 0;
    std::uint64_t epoch = 0;
    int velocityAccent = 0;
    int velocityBeat = 0;
    auto& noteOff = m_noteOff;
    auto send = [this](std::uint32_t message) {
        if (m_send)
            m_send(message);
    };
    // Held except while waiting, so control(), setSend() and letGo() take effect between rounds.
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        const std::int64_t now = m_now();
        if (m_word != applied) {
            applied = m_word;
            std::uint32_t barRequests = 0;
            const MetronomeSettings s = unpackMetronome(applied, barRequests);
            // Velocities scale with loudness: half the maximum gives half of each velocity,
            // rounded.
            const double level = static_cast<double>(s.loudness) / MetronomeSettings::kMaxLoudness;
            velocityAccent = static_cast<int>(std::lround(kAccentVelocity * level));
            velocityBeat = static_cast<int>(std::lround(kBeatVelocity * level));
            if (!s.on) {
                if (scheduler.running())
                    m_board.stopped();
                scheduler.stop();
            } else {
                const bool changed = s.bpm != scheduler.bpm() || s.beatsPerBar != scheduler.beatsPerBar();
                scheduler.setTempo(s.bpm, s.beatsPerBar);
                // A changed bar request restarts the beats at now; a changed tempo alone bumps the
                // epoch but keeps the count running.
                if (!scheduler.running() || barRequests != bars) {
                    scheduler.start(now);
                    ++epoch;
                } else if (changed) {
                    ++epoch;
                }
            }
            bars = barRequests;
        }
        // Everything due by now, then sleep until the next thing due.
        if (noteOff && noteOff->first <= now) {
            send(drumMessage(0x80, noteOff->second, 0));
            noteOff.reset();
        }
        scheduler.beatsIn(now, 1, [&](const BeatScheduler::Beat& beat) {
            const bool accent = beat.index == 0;
            const int note = accent ? kAccentNote : kBeatNote;
            const int velocity = accent ? velocityAccent : velocityBeat;
            // The click still sounding is cut off first, so no note is left with two note-ons.
            if (noteOff)
                send(drumMessage(0x80, noteOff->second, 0));
            // At zero velocity nothing sounds, but the board is still told the beat.
            if (velocity > 0) {
                send(drumMessage(0x90, note, velocity));
                noteOff = std::make_pair(now + kNoteLengthUs, note);
            } else {
                noteOff.reset();
            }
            m_board.tell({static_cast<int>(std::lround(scheduler.bpm())), scheduler.beatsPerBar(), now, beat.index,
                          epoch});
        });
        // With the metronome off, it sleeps up to an hour; control() or the destructor wakes it
        // sooner.
        std::int64_t wakeAt = scheduler.running() ? scheduler.next().frame : now + 3'600'000'000LL;
        if (noteOff)
            wakeAt = std::min(wakeAt, noteOff->first);
        // The clock is read again, so time spent sending shortens the sleep; anything already due
        // skips the wait.
        const auto wait = std::chrono::microseconds(std::max<std::int64_t>(0, wakeAt - m_now()));
        if (wait.count() > 0)
            m_changed.wait_for(lock, wait);
    }
    // On stopping, a click still sounding is let go so no device keeps holding it.
    if (noteOff)
        send(drumMessage(0x80, noteOff->second, 0));
}

} // namespace zembrak
