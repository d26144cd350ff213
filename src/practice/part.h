// The player's part of a piece: one track or one channel, chosen by the
// player or by default the one with most notes on the piano's keys. Its
// notes are folded by octaves onto the 36 keys, C3 to B5.
#pragma once

#include "practice/piece.h"

#include <vector>

namespace zembrak::practice {

inline constexpr int lowestKey = 48;  // C3
inline constexpr int highestKey = 83; // B5
inline constexpr int drumChannel = 9; // General MIDI's channel 10: no pitches to play

struct Part {
    enum class Kind { Track, Channel };
    Kind kind = Kind::Track;
    int index = 0;

    bool holds(const PieceNote& note) const { return (kind == Kind::Track ? note.track : note.channel) == index; }
    bool holds(const PieceMessage& message) const
    {
        return (kind == Kind::Track ? message.track : message.channel()) == index;
    }
    friend bool operator==(const Part&, const Part&) = default;
};

struct PartSummary {
    Part part;
    int notes = 0;
    int notesOnKeys = 0; // of them, between C3 and B5 as written
};

// Every track and every channel that has notes, tracks first, in file order.
std::vector<PartSummary> partsOf(const Piece& piece);

// The part with most notes on the keys, drums left out; ties go to more notes
// in all, then to the first. A piece whose notes are all in one track is
// split by channel, so a format 0 file still offers its voices.
Part defaultPart(const Piece& piece);

// A note moved by whole octaves onto the keys; `moved` says it was.
struct FoldedKey {
    int key = 0;
    int octaves = 0; // up is positive
    bool moved() const { return octaves != 0; }
};
FoldedKey foldOntoKeys(int key);

// One of the player's notes as the keys play it.
struct PlayerNote {
    double start = 0.0;
    double end = 0.0;
    int key = 0;        // on the keys
    int writtenKey = 0; // in the file
    bool moved = false;
};

// The part's notes, folded, in time order. Where folding puts two notes of
// one chord on the same key, one key press plays them: the first is kept.
std::vector<PlayerNote> playerNotes(const Piece& piece, Part part);

} // namespace zembrak::practice
