/*
 * Judges key presses against the player's notes by keeping one state per note: beginPass opens the
 * notes that start in the pass's range and marks the rest outside. played and passTo scan forward
 * from m_firstOpen, the first note not yet closed, so they expect times that only grow within a
 * pass. played marks the nearest open note on that key within a window scaled by tempo. passTo
 * closes the notes whose window has gone by. endPass turns whatever is left open into missed and
 * keeps the best summary by betterPass.
 */
#include "practice/judge.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace zembrak::practice {

namespace {

// Takes a copy because nth_element reorders it; callers pass only non-empty vectors. After
// nth_element every element before mid is no greater than values[mid], so for an even count the
// largest of them is the lower middle. Example: {4,1,3,2} gives mid 2, upper 3, lower 2 and a
// median of 2.5.
double median(std::vector<double> values)
{
    const std::size_t mid = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid), values.end());
    double upper = values[mid];
    if (values.size() % 2 == 1) {
        return upper;
    }
    const double lower = *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid));
    return (lower + upper) / 2.0;
}

} // namespace

bool betterPass(const PassSummary& a, const PassSummary& b)
{
    // A pass with no timed hits gets an infinite spread, so it loses every timing tie.
    const double spreadA = a.spreadMs.value_or(INFINITY);
    const double spreadB = b.spreadMs.value_or(INFINITY);
    // Wrong and spread are negated so that fewer of them compares greater in the lexicographic
    // tuple. Example: 10 hits with 1 wrong beats 10 hits with 2 wrong, whatever the spreads.
    return std::make_tuple(a.hits, -a.wrong, -spreadA) > std::make_tuple(b.hits, -b.wrong, -spreadB);
}

Judge::Judge(std::vector<PlayerNote> notes, double windowSeconds)
    : m_notes(std::move(notes)), m_states(m_notes.size(), State::Outside), m_window(windowSeconds)
{
}

void Judge::beginPass(double from, double to)
{
    for (std::size_t i = 0; i < m_notes.size(); ++i) {
        m_states[i] = m_notes[i].start >= from && m_notes[i].start < to ? State::Open : State::Outside;
    }
    m_offsets.clear();
    m_wrong = 0;
    // m_best is kept across passes, and the scan starts again from the first note.
    m_firstOpen = 0;
}

Verdict Judge::played(int key, double at, double tempo)
{
    // At tempo t the piece moves t seconds per real second, so the window in piece seconds is
    // m_window * t. Example: 0.2 s at tempo 0.5 gives 0.1 s.
    const double window = m_window * tempo;
    std::optional<std::size_t> nearest;
    // The notes are in start order, so the scan stops at the first one starting after the window.
    for (std::size_t i = m_firstOpen; i < m_notes.size() && m_notes[i].start <= at + window; ++i) {
        if (m_states[i] != State::Open || m_notes[i].key != key || std::abs(m_notes[i].start - at) > window) {
            continue;
        }
        // With strict <, a tie goes to the earlier note.
        if (!nearest || std::abs(m_notes[i].start - at) < std::abs(m_notes[*nearest].start - at)) {
            nearest = i;
        }
    }
    if (!nearest) {
        return wrongKey(key);
    }
    m_states[*nearest] = State::Hit;
    // Dividing by tempo turns the piece-time offset into the player's time. Example: 0.05 s late
    // at tempo 0.5 gives 100 ms.
    const double offsetMs = (at - m_notes[*nearest].start) / tempo * 1000.0;
    m_offsets.push_back(offsetMs);
    return {Verdict::Kind::Hit, key, nearest, offsetMs};
}

Verdict Judge::waitedFor(std::size_t note)
{
    // An index out of range changes no state and reports key 0; no offset is recorded, so the
    // timing summary is unaffected.
    if (note < m_states.size()) {
        m_states[note] = State::Hit;
    }
    return {Verdict::Kind::Hit, note < m_notes.size() ? m_notes[note].key : 0, note, 0.0};
}

Verdict Judge::wrongKey(int key)
{
    ++m_wrong;
    return {Verdict::Kind::Wrong, key, std::nullopt, 0.0};
}

std::vector<Verdict> Judge::passTo(double at, double tempo)
{
    std::vector<Verdict> missed;
    const double window = m_window * tempo;
    std::size_t i = m_firstOpen;
    for (; i < m_notes.size() && m_notes[i].start + window < at; ++i) {
        if (m_states[i] == State::Open) {
            m_states[i] = State::Missed;
            missed.push_back({Verdict::Kind::Missed, m_notes[i].key, i, 0.0});
        }
    }
    // Every note before i, whether hit, missed or outside, has a closed window, so later scans
    // skip it.
    m_firstOpen = i;
    return missed;
}

PassSummary Judge::endPass()
{
    for (State& state : m_states) {
        if (state == State::Open) {
            state = State::Missed;
        }
    }
    const PassSummary pass = summary();
    // Only a pass that covered at least one note can become the best.
    if (pass.notes > 0 && (!m_best || betterPass(pass, *m_best))) {
        m_best = pass;
    }
    return pass;
}

PassSummary Judge::summary() const
{
    PassSummary pass;
    for (State state : m_states) {
        // Every note that is not outside counts, that is, each note starting in the pass's range.
        pass.notes += state == State::Outside ? 0 : 1;
        pass.hits += state == State::Hit ? 1 : 0;
        pass.missed += state == State::Missed ? 1 : 0;
    }
    pass.wrong = m_wrong;
    if (!m_offsets.empty()) {
        const double middle = median(m_offsets);
        std::vector<double> distances;
        for (double offset : m_offsets) {
            distances.push_back(std::abs(offset - middle));
        }
        pass.medianMs = middle;
        pass.spreadMs = median(distances);
    }
    return pass;
}

} // namespace zembrak::practice
