/*
 * Follows a Piece against a monotonic clock and tells the caller, step by step, what to send to
 * the output and how the player's keys are judged. Position in the piece is an anchor position
 * plus the clock time since the anchor, scaled by tempo(). Tempo changes, pauses and resumes all
 * move that anchor. step() sends messages through a cursor into the piece's messages, keeps the
 * notes it started in m_sounding, so that silence() can end them, and closes or repeats passes.
 * keyPressed() matches keys against the judge in Play mode, or against the pending chord in
 * WaitForMe. start() must come before step() does anything.
 */
#include "practice/follower.h"

#include <algorithm>
#include <cmath>

namespace zembrak::practice {

namespace {

// Notes of one chord start together; a file's ticks make that exact, and
// this leaves room for a rounding of seconds.
constexpr double chordTogether = 0.001;
// A key pressed this long (the player's seconds) before the note it plays
// counts for it in wait for me.
constexpr double earlyAllowance = 0.2;

bool isNote(const PieceMessage& message) { return message.isNoteOn() || message.isNoteOff(); }

} // namespace

Follower::Follower(const Piece& piece, Part part, const MonotonicClock& clock)
    : m_piece(piece), m_part(part), m_clock(clock), m_judge(practice::playerNotes(piece, part))
{
}

void Follower::setMode(PlayMode mode) { m_mode = mode; }

void Follower::setTempoPercent(int percent)
{
    // The position is read at the old tempo before the change, so re-anchoring there keeps the
    // piece from jumping and only later time runs at the new tempo.
    const double position = this->position();
    m_tempoPercent = std::clamp(percent, minTempoPercent, maxTempoPercent);
    m_anchorPosition = position;
    m_anchorClock = m_clock.seconds();
}

void Follower::setLoop(int first, int last)
{
    const int bars = static_cast<int>(m_piece.barStarts.size());
    first = std::clamp(first, 0, bars - 1);
    // For example, with 8 bars, setLoop(6, 20) makes last 7, so the loop ends at the piece's
    // length; setLoop(5, 3) raises last to 5.
    last = std::clamp(last, first, bars - 1);
    const double end = last + 1 < bars ? m_piece.barStarts[static_cast<std::size_t>(last) + 1] : m_piece.length;
    m_loop = std::pair(m_piece.barStarts[static_cast<std::size_t>(first)], std::max(end, m_piece.barStarts[static_cast<std::size_t>(first)]));
}

void Follower::clearLoop() { m_loop.reset(); }

bool Follower::sentToOutput(const PieceMessage& message) const
{
    // In Listen everything goes out; otherwise only the note messages that the player's part holds
    // are kept back, and controls and programs still go out.
    return m_mode == PlayMode::Listen || !isNote(message) || !m_part.holds(message);
}

void Follower::start()
{
    // Notes still sounding from before are ended first, then beginPass queues the chase after them
    // in m_pending.
    silence(m_pending);
    beginPass(true);
}

void Follower::beginPass(bool chase)
{
    m_anchorPosition = passStart();
    m_anchorClock = m_clock.seconds();
    m_running = true;
    m_waiting = false;
    m_judge.beginPass(passStart(), passEnd());
    // Chase: the programs and controls in force where the pass starts.
    m_nextMessage = 0;
    // The cursor skips everything before the pass start, and with chase set only the non-note
    // messages are queued.
    while (m_nextMessage < m_piece.messages.size() && m_piece.messages[m_nextMessage].seconds < passStart()) {
        if (chase && !isNote(m_piece.messages[m_nextMessage])) {
            m_pending.push_back(m_piece.messages[m_nextMessage]);
        }
        ++m_nextMessage;
    }
    m_afterChord = 0;
    // This leaves m_afterChord at the first player note at or after the pass start, where
    // findChord looks next.
    while (m_afterChord < playerNotes().size() && playerNotes()[m_afterChord].start < passStart()) {
        ++m_afterChord;
    }
    m_chord.clear();
    findChord();
}

std::vector<PieceMessage> Follower::stop()
{
    std::vector<PieceMessage> out = std::move(m_pending);
    m_pending.clear();
    silence(out);
    m_running = false;
    m_waiting = false;
    return out;
}

void Follower::silence(std::vector<PieceMessage>& out)
{
    for (const auto& [channel, key] : m_sounding) {
        PieceMessage off;
        // The note-offs are stamped with the current position and velocity 0, with the channel in
        // the status byte.
        off.seconds = position();
        off.bytes = {static_cast<std::uint8_t>(0x80 | channel), static_cast<std::uint8_t>(key), 0};
        off.size = 3;
        out.push_back(off);
    }
    m_sounding.clear();
}

double Follower::position() const
{
    if (!m_running || m_waiting) {
        return m_anchorPosition;
    }
    // For example, anchor 10 s, 2 s of clock since then and a tempo() of 0.5 give position 11 s.
    return m_anchorPosition + (m_clock.seconds() - m_anchorClock) * tempo();
}

void Follower::emitUpTo(double until, bool inclusive, std::vector<PieceMessage>& out, bool controlsAtUntil)
{
    while (m_nextMessage < m_piece.messages.size()) {
        const PieceMessage& message = m_piece.messages[m_nextMessage];
        // A message strictly past `until` stops the loop. When the bound is exclusive, a message
        // exactly at `until` also stops it, unless controlsAtUntil is set and the message is not a
        // note.
        if (message.seconds > until || (!inclusive && message.seconds == until && (!controlsAtUntil || isNote(message)))) {
            break;
        }
        ++m_nextMessage;
        if (!sentToOutput(message)) {
            continue;
        }
        const std::pair<int, int> note{message.channel(), message.bytes[1]};
        if (message.isNoteOn()) {
            m_sounding.insert(note);
        } else if (message.isNoteOff()) {
            auto found = m_sounding.find(note);
            if (found == m_sounding.end()) {
                continue; // started before the pass, already silenced
            }
            m_sounding.erase(found);
        }
        out.push_back(message);
    }
}

void Follower::findChord()
{
    m_chord.clear();
    m_chordPlayed.clear();
    // Outside WaitForMe the chord stays empty, so step() never waits.
    if (m_mode != PlayMode::WaitForMe) {
        return;
    }
    const auto& notes = playerNotes();
    std::size_t i = m_afterChord;
    if (i >= notes.size() || notes[i].start >= passEnd()) {
        return;
    }
    const double at = notes[i].start;
    // For example, starts 4.0000, 4.0005 and 4.0020 give a chord of the first two; the third
    // begins the next chord.
    for (; i < notes.size() && notes[i].start - at < chordTogether; ++i) {
        m_chord.push_back(i);
    }
    m_afterChord = i;
}

bool Follower::chordDone() const
{
    // An empty chord counts as done. Notes are matched by key, so two chord notes on one key are
    // done by a single press.
    return std::all_of(m_chord.begin(), m_chord.end(),
                       [&](std::size_t i) { return m_chordPlayed.count(playerNotes()[i].key) > 0; });
}

FollowerStep Follower::step()
{
    FollowerStep step;
    if (!m_running) {
        return step;
    }
    // A fresh start's silence and chase go first.
    step.messages = std::move(m_pending);
    m_pending.clear();
    if (m_waiting) {
        return step;
    }
    double now = position();
    const double end = passEnd();
    // Wait for me: the piece stops just before the chord until it is played.
    if (!m_chord.empty() && !chordDone()) {
        const double chordAt = playerNotes()[m_chord.front()].start;
        if (now >= chordAt) {
            // The programs and controls at the chord are sent now: the
            // accompaniment sounds right from the first note played.
            emitUpTo(chordAt, false, step.messages, true);
            // With m_waiting set, position() returns this anchor, so the piece holds at the chord
            // until it is played.
            m_anchorPosition = chordAt;
            m_waiting = true;
            return step;
        }
    }
    // The end is inclusive only when the piece finishes without a loop, so that messages at the
    // very end still go out.
    emitUpTo(std::min(now, end), now >= end && !m_loop, step.messages);
    // This moves past the chords already played once their time is reached. A chord played early
    // stays current until then.
    while (!m_chord.empty() && chordDone() && playerNotes()[m_chord.front()].start <= now) {
        findChord();
    }
    if (m_mode == PlayMode::Play) {
        step.verdicts = m_judge.passTo(std::min(now, end), tempo());
    }
    if (now < end) {
        return step;
    }
    // Every note still sounding is ended before the pass closes.
    silence(step.messages);
    step.passEnded = m_judge.endPass();
    if (!m_loop) {
        m_running = false;
        m_anchorPosition = end;
        step.finished = true;
        return step;
    }
    // Round the loop again, keeping the time already past its end.
    const double overshoot = now - end;
    beginPass(false); // the controls are already in force
    // For example, a pass from 8 to 16 reached at 16.3 resumes at 8.3. The fmod covers an
    // overshoot longer than the pass, and the 1e-3 floor covers a loop of zero length.
    m_anchorPosition = passStart() + std::fmod(overshoot, std::max(end - passStart(), 1e-3));
    // This sends what lies between the pass start and the resumed position, excluding notes
    // exactly at it.
    emitUpTo(m_anchorPosition, false, step.messages);
    return step;
}

Verdict Follower::keyPressed(int key)
{
    if (!m_running) {
        return m_judge.wrongKey(key);
    }
    if (m_mode == PlayMode::Play) {
        return m_judge.played(key, position(), tempo());
    }
    if (m_mode == PlayMode::WaitForMe && !m_chord.empty()) {
        const double chordAt = playerNotes()[m_chord.front()].start;
        // The allowance is scaled by tempo() into piece time. While the piece is waiting, any time
        // counts as near.
        const bool near = m_waiting || chordAt - position() <= earlyAllowance * tempo();
        for (std::size_t i : m_chord) {
            // insert().second is false for a key already pressed in this chord, so a repeat does
            // not count twice and falls through to wrongKey.
            if (near && playerNotes()[i].key == key && m_chordPlayed.insert(key).second) {
                const Verdict verdict = m_judge.waitedFor(i);
                if (chordDone()) {
                    // Played: the piece goes on from the chord, now.
                    m_anchorPosition = m_waiting ? chordAt : position();
                    m_anchorClock = m_clock.seconds();
                    m_waiting = false;
                }
                return verdict;
            }
        }
    }
    if (m_mode == PlayMode::Listen) {
        // Listen mode answers without calling the judge, so nothing is recorded.
        return {Verdict::Kind::Wrong, key, std::nullopt, 0.0}; // nothing is judged while listening
    }
    return m_judge.wrongKey(key);
}

std::vector<int> Follower::awaitedKeys() const
{
    std::vector<int> keys;
    for (std::size_t i : m_chord) {
        // Only the keys of the current chord that have not been pressed yet are listed.
        if (m_chordPlayed.count(playerNotes()[i].key) == 0) {
            keys.push_back(playerNotes()[i].key);
        }
    }
    return keys;
}

} // namespace zembrak::practice
