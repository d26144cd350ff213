// A recording exported as a Standard MIDI File, its file name, and writing a
// file whole or not at all.
#pragma once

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

// A recording as a Standard MIDI File (format 0, 960 ticks a quarter note,
// 120 a minute): the program change of `program` at tick 0, then exactly
// what one pass of the player sends, at the times it sends it. The real
// player reads the file, with its rounding of every wait and its rules for
// damaged records, and the real keyboard engine turns key records into notes
// on channel 0 at `velocity`; drum records sound on channel 9 at 127.
// Nothing is waited: time is counted, not slept.
RecordingExport exportRecording(const std::string& recordingPath, int program, int velocity);

// The name of the MIDI file for a recording's file name: its ".rec" (in any
// letter case) replaced by ".mid", or ".mid" appended ("song.rec" ->
// "song.mid", "Song.REC" -> "Song.mid").
std::string midiFileNameFor(const std::string& recordingFileName);

// Writes a file whole or not at all: the bytes go to a new file beside it,
// which then takes the name, so a full disk or a failed write leaves what was
// there before untouched, and a link at the path is replaced, never followed.
// A file replaced keeps its permissions; a new one gets 0666 less the umask.
// The folder is synced after the rename, so the new name outlasts a crash.
// No temporary is left behind, whatever fails. Safe to call from any thread.
// Answers the reason of a failure ("<path>: <system error>"), empty on
// success.
std::string writeFileWhole(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace zembrak
