// A piece read from a Standard MIDI File, flattened onto one time line in
// seconds at the written tempo: every channel message it plays, its notes
// paired on and off, and where its bars begin.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace zembrak::practice {

// A channel message at its time in the piece (seconds at 100 % tempo).
struct PieceMessage {
    double seconds = 0.0;
    int track = 0;
    std::array<std::uint8_t, 3> bytes{};
    int size = 0;

    int channel() const { return bytes[0] & 0x0F; }
    bool isNoteOn() const { return (bytes[0] & 0xF0) == 0x90 && bytes[2] > 0; }
    bool isNoteOff() const
    {
        return (bytes[0] & 0xF0) == 0x80 || ((bytes[0] & 0xF0) == 0x90 && bytes[2] == 0);
    }
};

// A note with its start and end; a note-on left open ends with its track.
struct PieceNote {
    int track = 0;
    int channel = 0;
    int key = 0;
    int velocity = 0;
    std::uint64_t startTick = 0;
    double start = 0.0; // seconds
    double end = 0.0;
};

struct Piece {
    int format = 0;
    int trackCount = 0;
    std::vector<PieceMessage> messages; // in time order; at one time, programs and controls
                                        // first, then the notes, each in the file's order
    std::vector<PieceNote> notes;       // by start, then track, then key
    std::vector<double> barStarts;      // seconds; the first is 0
    double length = 0.0;                // seconds to the last event
};

} // namespace zembrak::practice
