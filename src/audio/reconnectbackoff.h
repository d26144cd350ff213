// The waits between attempts to reach a sound server that went away
// (ReconnectBackoff), shared by the PipeWire and PulseAudio outputs.
#pragma once

#include <algorithm>
#include <optional>

namespace zembrak {

// One step per failure: the first wait after a loss, doubled after each
// attempt that fails, up to the longest; a return starts over. A server that
// goes away is reported more than once (the connection and the stream each
// fail, and an attempt may fail on both counts): only the first report of a
// loss, or of an attempt, asks for a wait; the others are the same failure.
//
// Plain and single-threaded: the output's own thread uses it.
class ReconnectBackoff {
public:
    ReconnectBackoff(double firstSeconds, double longestSeconds)
        : m_first(firstSeconds), m_longest(std::max(longestSeconds, firstSeconds)), m_next(firstSeconds)
    {
    }

    // A loss, or the attempt under way failed: the wait before the next
    // attempt; nothing when this failure already has one.
    std::optional<double> failed()
    {
        if (m_waiting)
            return std::nullopt;
        m_waiting = true;
        const double wait = m_next;
        m_next = std::min(m_next * 2, m_longest);
        return wait;
    }
    // The wait is over and a new attempt begins: its failure is a new one.
    void attemptStarted() { m_waiting = false; }
    // Connected again (or asked to try at once): the next loss waits the
    // first wait again.
    void reset()
    {
        m_next = m_first;
        m_waiting = false;
    }

private:
    double m_first;
    double m_longest;
    double m_next;
    bool m_waiting = false;  // the failure since the last attempt has its wait
};

} // namespace zembrak
