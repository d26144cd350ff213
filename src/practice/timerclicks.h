// The metronome's clicks as MIDI messages from a thread of their own (TimerClicks).
#pragma once

#include "practice/beatboard.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace zembrak {

// For an output that renders elsewhere (an external MIDI port, or the
// built-in synthesiser on a driver we do not render for): a note-on on the
// drum channel at each beat, its note-off a moment later, sent from this
// thread, never the window's. The beats are counted on the monotonic clock
// in microseconds, so a late wake-up delays one click, not the ones after.
class TimerClicks {
public:
    using Send = std::function<void(std::uint32_t message)>;
    // The clock, in microseconds; monotonicUs() when empty (tests give their own).
    using Now = std::function<std::int64_t()>;

    TimerClicks(BeatBoard& board, Send send, Now now = {});
    ~TimerClicks();
    TimerClicks(const TimerClicks&) = delete;
    TimerClicks& operator=(const TimerClicks&) = delete;

    // The settings word (packMetronome()).
    void control(std::uint64_t word);
    // Where the messages go from now on; empty: nowhere. A click still
    // sounding is let go through the old one first, so that no device is
    // left holding it.
    void setSend(Send send);
    // The click sounding let go now, before the output it went to closes.
    void letGo();

private:
    void run();
    void letGoLocked();

    BeatBoard& m_board;
    Send m_send;
    Now m_now;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::uint64_t m_word = 0;
    bool m_stopping = false;
    // The click sounding: when its note-off is due, and which note.
    std::optional<std::pair<std::int64_t, int>> m_noteOff;
    std::thread m_thread;
};

} // namespace zembrak
