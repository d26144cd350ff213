// What was played, as a Standard MIDI File: timed messages made into a file
// in which every note is whole.
#pragma once

#include "midi/shortmessage.h"
#include "midifile/takegrid.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace zembrak {

enum class PerformanceLayout {
    OneTrack,         // format 0: tempo and every message on one track
    TrackPerChannel,  // format 1: a tempo track, then one track for each channel used, lowest first
};

// Raised when a performance lasts longer than a file's ticks can count
// (about 25 days at 960 ticks a quarter note and 120 a minute).
class PerformanceTooLong : public std::length_error {
public:
    using std::length_error::length_error;
};

// Ticks for a time in whole milliseconds (1.92 a millisecond, rounded to
// the nearest tick).
std::uint32_t ticksForMs(std::int64_t ms);

// A Standard MIDI File at 960 ticks a quarter note and 120 quarter notes a
// minute holding the channel messages of a performance at their times,
// in the order they were sent. Messages must come in time order, none after
// endMs. So that every reader finds whole notes:
// - a note-on for a note already sounding on its channel ends that note
//   first, at the same tick (what a synthesiser does when a key is struck
//   again);
// - a note-off (or note-on of velocity 0) for a note not sounding is left out;
// - All Sound Off and All Notes Off (controllers 120, 123) end the notes
//   of their channel at their tick;
// - notes still sounding at endMs end there, where the tracks end, and
//   pedals still down there (64, 66, 67) are let up.
// Anything that is not a channel message with 7-bit data is left out.
//
// Played to a beat (grid), the file is at that tempo and time signature
// instead, its ticks counted from the grid's bar line, so that what was
// played on a beat is on that beat's tick.
std::vector<std::uint8_t> performanceFile(const std::vector<TimedMessage>& messages, std::int64_t endMs,
                                          PerformanceLayout layout,
                                          const std::optional<PerformanceGrid>& grid = std::nullopt);

} // namespace zembrak
