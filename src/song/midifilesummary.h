// The length of a Standard MIDI File, read from its bytes for the sequencer's
// "status ... length".
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace zembrak {

struct MidiFileSummary {
    int format = 0;
    int trackCount = 0;
    int division = 0;           // ticks a quarter note
    std::uint64_t lastTick = 0; // of the last event of the longest track
};

// Reads a Standard MIDI File far enough to know its length: the header, then
// every track chunk event by event. The length has to come from the file,
// because FluidSynth's player only knows it once playback has begun.
// Gives nothing for bytes that are not a complete file with ticks a quarter
// note: a wrong or short header, a time-code division, fewer track chunks than
// the header names, an event running past its chunk, a data byte without a
// status, or a status byte that has no place in a file.
std::optional<MidiFileSummary> summariseMidiFile(std::span<const std::uint8_t> bytes);

} // namespace zembrak
