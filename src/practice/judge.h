// Judges the player's notes: each hit with how early or late it came in ms,
// each key that matched no note wrong, each note left unplayed missed; at
// the end of a pass a summary, and the best pass since the judge was made.
#pragma once

#include "practice/part.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace zembrak::practice {

struct Verdict {
    enum class Kind { Hit, Wrong, Missed };
    Kind kind = Kind::Hit;
    int key = 0;
    std::optional<std::size_t> note; // which of the player's notes; none for a wrong key
    double offsetMs = 0.0;           // of a timed hit: negative early, positive late
};

struct PassSummary {
    int notes = 0;
    int hits = 0;
    int missed = 0;
    int wrong = 0;
    std::optional<double> medianMs; // of the timed hits
    std::optional<double> spreadMs; // median distance of a timed hit from that median
};

// True when `a` is a better pass than `b`: more hits, then fewer wrong keys,
// then tighter timing.
bool betterPass(const PassSummary& a, const PassSummary& b);

class Judge {
public:
    // `windowSeconds`: how far from its time (in the player's time, whatever
    // the tempo) a key still counts for a note.
    explicit Judge(std::vector<PlayerNote> notes, double windowSeconds = 0.2);

    // A new pass over the notes starting in [from, to) of the piece: their
    // verdicts and the pass's wrong keys are forgotten.
    void beginPass(double from, double to);

    // A key pressed at `at` (piece seconds) at `tempo` (1.0 is as written):
    // a hit of the nearest unjudged note on that key within the window, or wrong.
    Verdict played(int key, double at, double tempo);

    // A note waited for and played (wait for me): a hit without timing.
    Verdict waitedFor(std::size_t note);
    Verdict wrongKey(int key);

    // The notes whose window has closed by `at` without their key: missed.
    std::vector<Verdict> passTo(double at, double tempo);

    // Closes the pass: what is still unjudged is missed, and the best is kept.
    PassSummary endPass();

    PassSummary summary() const;
    std::optional<PassSummary> best() const { return m_best; }
    const std::vector<PlayerNote>& notes() const { return m_notes; }

private:
    enum class State { Outside, Open, Hit, Missed };

    std::vector<PlayerNote> m_notes;
    std::vector<State> m_states;
    std::vector<double> m_offsets; // of the pass's timed hits
    double m_window;
    int m_wrong = 0;
    std::size_t m_firstOpen = 0; // notes before it are judged or outside
    std::optional<PassSummary> m_best;
};

} // namespace zembrak::practice
