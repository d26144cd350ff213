// Plays a piece along with the player on a clock: what is due for the output
// at each step, the player's keys judged, the piece held at each of the
// player's notes in "wait for me", a loop between two bars, tempo 25-200 %.
// Not thread-safe: one thread (the window's) steps it and tells it of keys.
#pragma once

#include "platform/clock.h"
#include "practice/judge.h"
#include "practice/part.h"
#include "practice/piece.h"

#include <cstddef>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace zembrak::practice {

enum class PlayMode { Listen, WaitForMe, Play };

struct FollowerStep {
    std::vector<PieceMessage> messages; // for the output now, in order
    std::vector<Verdict> verdicts;      // misses found by this step
    std::optional<PassSummary> passEnded;
    bool finished = false; // the piece (not a loop) has played to its end
};

class Follower {
public:
    static constexpr int minTempoPercent = 25;
    static constexpr int maxTempoPercent = 200;

    Follower(const Piece& piece, Part part, const MonotonicClock& clock);

    void setMode(PlayMode mode); // takes effect from the next start
    PlayMode mode() const { return m_mode; }
    void setTempoPercent(int percent); // clamped; the position is kept
    int tempoPercent() const { return m_tempoPercent; }

    // A loop from the start of bar `first` to the end of bar `last` (both
    // counted from 0, clamped to the piece); restarts inside it.
    void setLoop(int first, int last);
    void clearLoop();
    std::optional<std::pair<double, double>> loop() const { return m_loop; }

    // Plays from the loop's start, or the piece's; the pass starts afresh.
    // The controls and programs set before that point are sent first.
    void start();
    void restart() { start(); }
    // Silences what sounds and stops; what `step` gives next is empty.
    std::vector<PieceMessage> stop();

    // What became due since the last step.
    FollowerStep step();

    // A key of the player pressed now (computer keyboard, mouse or MIDI).
    Verdict keyPressed(int key);

    double position() const; // piece seconds
    bool running() const { return m_running; }
    bool waiting() const { return m_waiting; }
    // The keys of the note or chord the piece waits for (wait for me), not yet played.
    std::vector<int> awaitedKeys() const;

    const std::vector<PlayerNote>& playerNotes() const { return m_judge.notes(); }
    const Judge& judge() const { return m_judge; }

private:
    double tempo() const { return m_tempoPercent / 100.0; }
    double passStart() const { return m_loop ? m_loop->first : 0.0; }
    double passEnd() const { return m_loop ? m_loop->second : m_piece.length; }
    bool sentToOutput(const PieceMessage& message) const;
    // controlsAtUntil: when not inclusive, the programs and controls at
    // `until` (they come before its notes) are sent as well.
    void emitUpTo(double until, bool inclusive, std::vector<PieceMessage>& out, bool controlsAtUntil = false);
    void silence(std::vector<PieceMessage>& out);
    void beginPass(bool chase);
    void findChord();
    bool chordDone() const;

    const Piece& m_piece;
    Part m_part;
    const MonotonicClock& m_clock;
    Judge m_judge;
    PlayMode m_mode = PlayMode::Listen;
    int m_tempoPercent = 100;
    std::optional<std::pair<double, double>> m_loop;

    bool m_running = false;
    double m_anchorPosition = 0.0; // piece seconds at m_anchorClock
    double m_anchorClock = 0.0;
    std::size_t m_nextMessage = 0;
    std::vector<PieceMessage> m_pending; // a start's note-offs and chase, for the next step
    std::multiset<std::pair<int, int>> m_sounding; // channel, key started by us

    // Wait for me: the next chord (indexes into the player's notes) and the keys played of it.
    std::vector<std::size_t> m_chord;
    std::size_t m_afterChord = 0;
    std::set<int> m_chordPlayed;
    bool m_waiting = false;
};

} // namespace zembrak::practice
