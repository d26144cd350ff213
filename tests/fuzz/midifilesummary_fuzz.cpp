// The MIDI file reader of the song sequencer, over any bytes: no read past
// the buffer, no undefined behaviour, and a summary only of a file with
// tracks and a division in ticks a quarter note, whose length in sixteenth
// notes (as "status ... length" answers it) can be computed.
#include "song/midifilesummary.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A copy of exactly the input's size, so that ASan sees any byte read past it.
    const std::vector<std::uint8_t> bytes(data, data + size);
    const auto summary = zembrak::summariseMidiFile(std::span<const std::uint8_t>(bytes));
    if (!summary)
        return 0;
    if (size < 14 || summary->trackCount < 1 || summary->division < 1 || summary->division > 0x7FFF)
        std::abort();
    // Every event takes at least two bytes, each delta at most 2^28 - 1 ticks.
    if (summary->lastTick > static_cast<std::uint64_t>(size) * 0x0FFFFFFF)
        std::abort();
    volatile std::uint64_t sixteenths = summary->lastTick * 4 / static_cast<std::uint64_t>(summary->division);
    (void)sixteenths;
    return 0;
}
