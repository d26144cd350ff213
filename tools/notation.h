// The score notation of the song generator: note names, and single voices
// written as text and checked bar by bar.
#pragma once

#include <string_view>
#include <vector>

namespace zembrak::songgen {

// MIDI note number of a name such as "C4" (60), "F#5" or "Bb2": a letter,
// an optional '#' or 'b', and the octave. Throws on anything else.
int pitchOf(std::string_view name);

struct NoteSpan {
    int start;   // in sixteenth notes from the start of the line
    int length;  // in sixteenth notes
    int pitch;
};

// A single voice written as "E5:12 F5:2 G5:2 | A5:8 r:4 C6:4~ | C6:16":
// pitch and length in sixteenths, "r" for a rest, "~" tying a note to the
// next one (which must have the same pitch), "|" a bar line. Every bar must
// hold exactly sixteenthsPerBar, so a slip in the score is caught when the
// song is made rather than heard.
std::vector<NoteSpan> parseVoice(std::string_view text, int sixteenthsPerBar);

} // namespace zembrak::songgen
