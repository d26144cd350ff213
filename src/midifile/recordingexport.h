// A recording exported as a Standard MIDI File, its file name, and writing a
// file whole or not at all.
#pragma once

#include "midi/shortmessage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zembrak {

// How long the file goes on after the last event, so that a drum struck
// last rings out in a program that stops at the end of the track.
inline constexpr std::int64_t kExportRingOutMs = 2000;

struct RecordingExport {
    std::vector<std::uint8_t> bytes;  // the MIDI file
    std::string error;                // why there is none; empty on success
    bool tooLong = false;             // read whole, but its time does not fit in a MIDI file
    bool ok() const { return error.empty(); }
};

// What one pass of the player sends for a recording, with the time counted
// from its start, and the time the pass ends.
struct RecordedPerformance {
    std::vector<TimedMessage> messages;  // the program change at 0 ms first
    std::int64_t endMs = 0;
    std::string error;  // why there is none; empty on success
    bool ok() const { return error.empty(); }
};

// The messages the real player sends for a recording, through the real
// keyboard engine (key records as notes on channel 0 at `velocity`, drum
// records on channel 9 at 127), after the program change of `program`.
// Nothing is waited: time is counted, not slept.
RecordedPerformance playRecording(const std::string& recordingPath, int program, int velocity);

// A recording as a Standard MIDI File (format 0, 960 ticks a quarter note,
// 120 a minute): exactly what playRecording() gives, at the times the player
// sends it, with its rounding of every wait and its rules for damaged
// records.
RecordingExport exportRecording(const std::string& recordingPath, int program, int velocity);

// The name of the MIDI file for a recording's file name: its ".rec" (in any
// letter case) replaced by ".mid", or ".mid" appended ("song.rec" ->
// "song.mid", "Song.REC" -> "Song.mid").
std::string midiFileNameFor(const std::string& recordingFileName);

// Writes a file whole or not at all: the bytes go to a new file beside it,
// which then takes the name, so a full disk or a failed write leaves what was
// there before untouched, and a link at the path is replaced, never followed.
// A file replaced keeps its permissions; a new one gets 0666 less the umask.
// The folder is synced after the rename, so the new name outlasts a crash
// (a sync the folder refuses is no failure: the file is in place). No
// temporary is left behind, whatever fails. Safe to call from any thread.
// Answers the reason of a failure ("<path>: <system error>"), empty on
// success.
std::string writeFileWhole(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace zembrak
