// Messages that come while the built-in synthesiser's output wakes, held
// and let go with the spacing they came with (WakeQueue).
#pragma once

#include "midi/shortmessage.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace zembrak {

// A resting output takes tens to hundreds of milliseconds to render again
// (a second over Bluetooth). Every message given to the synthesiser
// meanwhile would be rendered in its first cycle, at one sample: a run played
// onto a resting output would sound as a chord. Held here instead, each with
// the time it came, the messages are let go once the output renders again,
// each as long after that as it came after the first message of the wake.
// The time is taken at the second render seen: the first after a wake may
// be a larger fill of the server's buffer, the next coming more than a
// cycle later, and a message played between the two would be heard late
// next to the ones after it. Messages that come while any are held join
// them at their own time, so nothing overtakes another. If the output has
// not rendered `deadlineSeconds` after the wake, everything held is let go
// at once.
//
// A wake lasts from the first message held until release() finds nothing
// held. Messages that come once the output renders again join the same
// wake, and the delay the wake put on them is caught up: each is due
// kCatchUp of its time since that render sooner than the wake's delay says,
// so a player who goes on playing hears the delay shrink to nothing within
// twice the wake's length (the gaps of those notes halved meanwhile, never
// bunched) instead of keeping it to the next pause.
//
// Plain and single-threaded: the owner serialises calls. Times are seconds
// on a monotonic clock; `cycles` is the output's count of the server's
// requests it answered from the synthesiser's side (once each, however many
// frames, and a burst of them once: PacedCycles; none while it rests, starts
// or waits to be silenced on a return):
// a count of frames written would also move with the silence a resting
// output writes until its server stops asking, and a wake would take that
// for renders and let its first message go at once.
class WakeQueue {
public:
    explicit WakeQueue(double deadlineSeconds = 2) : m_deadline(deadlineSeconds) {}

    // Holds a message that came at `now`. The first of a wake notes the
    // output's cycles at that moment.
    void hold(const ShortMessageBytes& message, double now, std::uint64_t cycles);
    // Moves the messages due at `now` into `due`, in the order they came.
    // Answers when to look again (a time to let the next one go, or a short
    // poll while the output has not rendered yet), or a negative number when
    // nothing is held, which ends the wake.
    double release(double now, std::uint64_t cycles, std::vector<ShortMessageBytes>& due);
    // Drops what is held that is a note-on or note-off; answers how many.
    std::size_t dropNotes();
    // Drops everything held; answers how many.
    std::size_t clear();

    bool waking() const { return m_waking; }
    bool holding() const { return !m_held.empty(); }

    // How often release() wants to be asked while the output has not
    // rendered since the wake.
    static constexpr double kPollSeconds = 0.001;
    // The share of the time since the output rendered again by which the
    // wake's delay shrinks.
    static constexpr double kCatchUp = 0.5;

private:
    struct Held {
        ShortMessageBytes message;
        double came;
    };
    std::deque<Held> m_held;
    double m_deadline;
    bool m_waking = false;
    bool m_rendered = false;
    double m_wokenAt = 0;            // when the first message of the wake came
    std::uint64_t m_cyclesAtWake = 0;  // at the wake, then at its first render
    int m_renders = 0;                 // seen since the wake, up to 2
    double m_delay = 0;               // second render after the wake, less m_wokenAt
    double m_renderedAt = 0;          // when that render was seen

    double dueAt(double came) const;
};

} // namespace zembrak
