// Reads a Standard MIDI File (format 0 or 1) into a piece to play along
// with. Every failure is told apart, so that the window can say what is
// wrong with the file rather than only that it is.
#pragma once

#include "practice/piece.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>

namespace zembrak::practice {

enum class PieceError {
    NotMidi,     // no MIDI header at the start
    Cut,         // ends inside its header, a chunk or an event
    Corrupt,     // a header or event that cannot be (a zero division, a data byte with no status...)
    Format2,     // independent patterns: there is no single piece to play along with
    NoNotes,     // well formed, but nothing to play
    TooLong,     // more events than a piece to practise can hold
};

struct PieceReadError {
    PieceError error = PieceError::NotMidi;
    int track = -1;          // the track chunk where it was found, or -1 for the header
    std::size_t offset = 0;  // byte offset in the file
};

// More channel messages than this is not a piece a person plays along with
// (a 10-minute piece of 30,000 notes has about 60,000), and keeps the memory a
// hostile file can ask for bounded.
inline constexpr std::size_t maxPieceMessages = 2'000'000;

std::variant<Piece, PieceReadError> readPiece(std::span<const std::uint8_t> bytes);

} // namespace zembrak::practice
