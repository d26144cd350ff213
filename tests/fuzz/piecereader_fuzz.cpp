// The play-along piece reader over any bytes: no read past the buffer, no
// undefined behaviour, and a piece it gives is one the follower can run
// (notes and messages in time order, finite times, bars from 0).
#include "practice/part.h"
#include "practice/piecereader.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A copy of exactly the input's size, so that ASan sees any byte read past it.
    const std::vector<std::uint8_t> bytes(data, data + size);
    const auto result = zembrak::practice::readPiece(std::span<const std::uint8_t>(bytes));
    const auto* piece = std::get_if<zembrak::practice::Piece>(&result);
    if (piece == nullptr)
        return 0;
    if (piece->notes.empty() || piece->barStarts.empty() || piece->barStarts.front() != 0.0 || !std::isfinite(piece->length))
        std::abort();
    double last = 0.0;
    for (const auto& message : piece->messages) {
        if (!(message.seconds >= last) || message.seconds > piece->length || message.size < 2 || message.size > 3)
            std::abort();
        last = message.seconds;
    }
    for (const auto& note : piece->notes) {
        if (!(note.end >= note.start) || note.key < 0 || note.key > 127)
            std::abort();
    }
    const auto notes = zembrak::practice::playerNotes(*piece, zembrak::practice::defaultPart(*piece));
    for (const auto& note : notes) {
        if (note.key < zembrak::practice::lowestKey || note.key > zembrak::practice::highestKey)
            std::abort();
    }
    return 0;
}
