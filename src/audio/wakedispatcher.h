// The thread that plays the messages held while the built-in synthesiser's
// output wakes (WakeDispatcher).
#pragma once

#include "audio/wakequeue.h"
#include "midi/shortmessage.h"
#include "platform/clock.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace zembrak {

// Between the threads that send messages and the synthesiser while its
// output wakes: hold() keeps a message in the WakeQueue when the output
// rests or a wake is under way, and this object's thread passes it on with
// `play` at its time, in order with everything else held. The thread is
// not one that renders and may take ordinary locks (FluidSynth's); its
// owner may give it a higher priority (`prepare`), so that on a busy
// machine it is not late by the scheduler's slice. Nothing
// here is touched by the output's render, which it only watches through
// `cycles` (an atomic read). Awake, with nothing held, hold()
// answers false after one atomic read and the caller plays the message
// itself.
class WakeDispatcher {
public:
    struct Hooks {
        // The output's cycles answered from the synthesiser's side so far
        // (WakeQueue); read from any thread.
        std::function<std::uint64_t()> cycles;
        // Gives one message to the synthesiser; called from the thread only.
        std::function<void(const ShortMessageBytes&)> play;
        // Called first in the thread, if set (its priority, say).
        std::function<void()> prepare;
    };

    WakeDispatcher(const MonotonicClock& clock, Hooks hooks, double deadlineSeconds = 2);
    ~WakeDispatcher();
    WakeDispatcher(const WakeDispatcher&) = delete;
    WakeDispatcher& operator=(const WakeDispatcher&) = delete;

    // Holds the message when the output rests or messages are held or being
    // played; answers whether it did (the caller then wakes the output), or
    // false when the caller is to play it now. Never blocks for longer than
    // another sender or the thread takes to queue.
    bool hold(const ShortMessageBytes& message, bool resting);
    // When messages are held or being played: drops the held ones that
    // `dropNotes` (note-ons and note-offs) or all of them, and holds
    // `message` after what is being played. Answers false, dropping
    // nothing, when nothing is held: the caller acts at once.
    bool holdInstead(const ShortMessageBytes& message, bool notesOnly);
    // Drops the held note-ons and note-offs (the server went away: what was
    // played before is silenced, and a note held would start on its return).
    void dropNotes();
    // Messages held or being played.
    std::size_t unplayed() const { return m_unplayed.load(); }
    // Messages held by hold() so far.
    std::uint64_t heldSoFar() const { return m_heldSoFar.load(); }
    // Drops what is held and ends the thread; the messages being played are
    // played first. Later messages are not held.
    void stop();

private:
    void run();

    const MonotonicClock& m_clock;
    Hooks m_hooks;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    WakeQueue m_queue;
    bool m_stopping = false;
    // Held or being played. Counted down only after the message was played,
    // so that a sender that reads 0 comes after every held message.
    std::atomic<std::size_t> m_unplayed{0};
    std::atomic<std::uint64_t> m_heldSoFar{0};
    std::thread m_thread;
};

} // namespace zembrak
