/*
 * Chooses and extracts the player's part. partsOf and defaultPart tally the notes of each track
 * and each channel into ordered maps; defaultPart leaves drum-channel notes out of the counts.
 * playerNotes keeps the notes of one part, folds each onto keys 48 to 83, and drops any later note
 * that lands on the same key at the same start tick.
 */
#include "practice/part.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace zembrak::practice {

namespace {

bool onKeys(int key) { return key >= lowestKey && key <= highestKey; }

// Both candidate maps hold one summary per index in increasing order.
void count(std::map<int, PartSummary>& parts, Part::Kind kind, int index, const PieceNote& note, bool countDrums)
{
    // The entry is made before the drum check, so a track or channel holding only drums still has
    // a summary with zero notes.
    PartSummary& summary = parts[index];
    summary.part = {kind, index};
    if (note.channel == drumChannel && !countDrums) {
        return;
    }
    ++summary.notes;
    summary.notesOnKeys += onKeys(note.key) ? 1 : 0;
}

} // namespace

std::vector<PartSummary> partsOf(const Piece& piece)
{
    std::map<int, PartSummary> tracks;
    std::map<int, PartSummary> channels;
    for (const PieceNote& note : piece.notes) {
        count(tracks, Part::Kind::Track, note.track, note, true);
        count(channels, Part::Kind::Channel, note.channel, note, true);
    }
    std::vector<PartSummary> parts;
    for (const auto& [index, summary] : tracks) {
        parts.push_back(summary);
    }
    for (const auto& [index, summary] : channels) {
        parts.push_back(summary);
    }
    return parts;
}

Part defaultPart(const Piece& piece)
{
    std::map<int, PartSummary> tracks;
    std::map<int, PartSummary> channels;
    for (const PieceNote& note : piece.notes) {
        count(tracks, Part::Kind::Track, note.track, note, false);
        count(channels, Part::Kind::Channel, note.channel, note, false);
    }
    // Every track with notes of any kind has an entry.
    const std::map<int, PartSummary>& candidates = tracks.size() > 1 ? tracks : channels;
    const PartSummary* best = nullptr;
    for (const auto& [index, summary] : candidates) {
        if (summary.notes == 0) {
            continue;
        }
        // Notes on the keys are compared first, then all notes. With strict >, a tie keeps the
        // lower index, since the map iterates in increasing order.
        if (best == nullptr || std::pair(summary.notesOnKeys, summary.notes) > std::pair(best->notesOnKeys, best->notes)) {
            best = &summary;
        }
    }
    if (best != nullptr) {
        return best->part;
    }
    // Only drums: the first channel with notes, so there is still a part.
    return piece.notes.empty() ? Part{} : Part{Part::Kind::Channel, piece.notes.front().channel};
}

FoldedKey foldOntoKeys(int key)
{
    // At most one loop runs. Example: key 30 becomes 42 and then 54, with octaves 2; key 100
    // becomes 88 and then 76, with octaves -2.
    FoldedKey folded{key, 0};
    while (folded.key < lowestKey) {
        folded.key += 12;
        ++folded.octaves;
    }
    while (folded.key > highestKey) {
        folded.key -= 12;
        --folded.octaves;
    }
    return folded;
}

std::vector<PlayerNote> playerNotes(const Piece& piece, Part part)
{
    std::vector<PlayerNote> notes;
    // Keyed on the tick rather than seconds, so notes of one chord compare exactly.
    std::set<std::pair<std::uint64_t, int>> taken; // start tick, key on the keys
    for (const PieceNote& note : piece.notes) {
        if (!part.holds(note)) {
            continue;
        }
        const FoldedKey folded = foldOntoKeys(note.key);
        if (!taken.insert({note.startTick, folded.key}).second) {
            continue;
        }
        notes.push_back({note.start, note.end, folded.key, note.key, folded.moved()});
    }
    return notes;
}

} // namespace zembrak::practice
