// The score of the demo song (prelude, melody and "Amen", with the loudness
// of each bar) and its making into a Standard MIDI File.
#include "avemaria.h"

#include "notation.h"
#include "midifile/smfwriter.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace zembrak::songgen {

using zembrak::SmfTrack;
using zembrak::smfFormat1;

namespace {

constexpr int division = 240;                 // ticks a quarter note
constexpr std::uint32_t sixteenth = division / 4;
constexpr int sixteenthsPerBar = 16;
constexpr std::uint32_t barTicks = sixteenth * sixteenthsPerBar;
constexpr int barCount = 41;
constexpr std::uint32_t endTick = barTicks * barCount; // 39,360

// General MIDI programs (counted from 0) and the channels that carry them.
// Channels 0 and 9 are left to the live keyboard and drums.
constexpr int violinChannel = 1, violinProgram = 40;
constexpr int pianoChannel = 2, pianoProgram = 0;
constexpr int celloChannel = 3, celloProgram = 42;

// Loudness of each bar, added to every velocity: a quiet introduction, the
// swell towards the climax over the diminished chords, a soft "Amen".
constexpr std::array<int, barCount> dynamics = {
    -8, -8, -8, -6,  0, 0, 1, 1,  2, 3, 3, 2,  4, 5, 4, 5,  5, 6, 5, 4,
    4, 3, 1,  4, 7, 10, 10, 8,  5, 6, 6, 9,  6, 5, 4,  2, 0, -2,  -3, -5, -7,
};

// Bars 1 to 32 of the prelude. Each bar is one five-note chord, broken the
// same way in both halves of the bar: the lowest note held for the half bar,
// the second from the second sixteenth, then the upper three twice over.
constexpr std::array<std::string_view, 32> preludeChords = {
    "C4 E4 G4 C5 E5",    // C
    "C4 D4 A4 D5 F5",    // Dm7/C
    "B3 D4 G4 D5 F5",    // G7/B
    "C4 E4 G4 C5 E5",    // C
    "C4 E4 A4 E5 A5",    // Am/C
    "C4 D4 F#4 A4 D5",   // D7/C
    "B3 D4 G4 D5 G5",    // G/B
    "B3 C4 E4 G4 C5",    // Cmaj7/B
    "A3 C4 E4 G4 C5",    // Am7
    "D3 A3 D4 F#4 C5",   // D7
    "G3 B3 D4 G4 B4",    // G
    "G3 Bb3 E4 G4 C#5",  // C#dim7/G
    "F3 A3 D4 A4 D5",    // Dm/F
    "F3 Ab3 D4 F4 B4",   // Bdim7/F
    "E3 G3 C4 G4 C5",    // C/E
    "E3 F3 A3 C4 F4",    // Fmaj7/E
    "D3 F3 A3 C4 F4",    // Dm7
    "G2 D3 G3 B3 F4",    // G7
    "C3 E3 G3 C4 E4",    // C
    "C3 G3 Bb3 C4 E4",   // C7
    "F2 F3 A3 C4 E4",    // Fmaj7
    "F#2 C3 A3 C4 Eb4",  // F#dim7
    "Ab2 F3 B3 C4 D4",   // Bdim7/Ab
    "G2 F3 G3 B3 D4",    // G7
    "G2 E3 G3 C4 E4",    // C/G
    "G2 D3 G3 C4 F4",    // G7sus4
    "G2 D3 G3 B3 F4",    // G7
    "G2 Eb3 A3 C4 F#4",  // F#dim7/G
    "G2 E3 G3 C4 G4",    // C/G
    "G2 D3 G3 C4 F4",    // G7sus4
    "G2 D3 G3 B3 F4",    // G7
    "C2 C3 G3 Bb3 E4",   // C7
};

// Bars 33 and 34 of the prelude run up and down over the low C instead:
// two held bass notes, then fourteen sixteenths.
constexpr std::array<std::string_view, 2> preludeRuns = {
    "C2 C3 F3 A3 C4 F4 C4 A3 C4 A3 F3 A3 F3 D3 F3 D3",  // F/C
    "C2 B2 G4 B4 D5 F5 D5 B4 D5 B4 G4 B4 D4 F4 E4 D4",  // G7/C
};

// The "Amen": C, then F over C, then the final chord held for a whole bar.
constexpr std::array<std::string_view, 2> codaChords = {
    "C2 C3 G3 C4 E4",    // C
    "C2 C3 A3 C4 F4",    // F/C
};
constexpr std::string_view finalChord = "C2 C3 G3 C4 E4";

// The melody, from the fifth bar: Gounod's line, one bar of the prelude to a
// bar of the score. Lengths in sixteenths.
constexpr std::string_view melody =
    "r:16 | r:16 | r:16 | r:16 |"
    " E5:12 F5:2 G5:2 | A5:8 F5:4 D5:4 | G5:12 F5:4 | E5:16 |"          // Ave Maria
    " E5:4 A5:8 G5:4 | F#5:12 E5:2 D5:2 | G5:8 B5:4 A5:4 | G5:12 E5:4 |" // gratia plena
    " E5:4 A5:4 C6:8~ | C6:8 A5:4 F#5:4 | G5:12 D5:4 |"                  // Dominus tecum
    " G5:4 Bb5:12 | A5:12 F5:4 | Ab5:12 F5:4 | G5:12 E5:4 |"            // benedicta tu
    " F5:8 A5:4 C6:4~ | C6:8 A5:4 F5:4 | F5:8 D5:4 B4:4 | C5:16 |"      // in mulieribus
    " E5:8 G5:4 Bb5:4 | A5:12 C6:4~ | C6:12 A5:4 | B5:8 Ab5:8 |"        // et benedictus
    " G5:12 F5:4 | E5:12 G5:4 | F5:12 D5:4 | B4:8 D5:4 F5:4 |"           // Sancta Maria
    " A5:12 F#5:4 | G5:12 E5:4 | F5:12 D5:4 | B4:8 D5:4 F5:4 |"          // ora pro nobis
    " E5:8 G5:4 Bb5:4 | A5:12 F5:4 | F5:8 D5:4 B4:4 |"                   // nunc et in hora
    " C5:16 | F5:16 | E5:16";                                            // Amen

std::uint32_t barStart(int bar) // bar counted from 0
{
    return barTicks * static_cast<std::uint32_t>(bar);
}

std::vector<int> pitchesOf(std::string_view names)
{
    std::vector<int> pitches;
    std::size_t at = 0;
    while (at < names.size()) {
        std::size_t end = names.find(' ', at);
        if (end == std::string_view::npos) {
            end = names.size();
        }
        if (end > at) {
            pitches.push_back(pitchOf(names.substr(at, end - at)));
        }
        at = end + 1;
    }
    return pitches;
}

int clampVelocity(int velocity)
{
    return velocity < 1 ? 1 : (velocity > 127 ? 127 : velocity);
}

// Notes of a broken chord as a pianist plays them with the pedal: each rings
// until the same key is struck again or the pedal is changed at `release`.
struct Stroke {
    int position; // sixteenth within the bar
    int pitch;
    int velocity;
};

void pedalled(SmfTrack& track, int bar, const std::vector<Stroke>& strokes, int from, int to, int release)
{
    for (int i = from; i < to; ++i) {
        int end = release;
        for (int j = i + 1; j < to; ++j) {
            if (strokes[j].pitch == strokes[i].pitch) {
                end = strokes[j].position;
                break;
            }
        }
        track.note(barStart(bar) + sixteenth * strokes[i].position, barStart(bar) + sixteenth * end,
                   pianoChannel, strokes[i].pitch, clampVelocity(strokes[i].velocity));
    }
}

void brokenChord(SmfTrack& track, int bar, std::string_view chord)
{
    std::vector<int> p = pitchesOf(chord);
    if (p.size() != 5) {
        throw std::runtime_error("a prelude chord has five notes");
    }
    int d = dynamics[bar];
    for (int half = 0; half < 2; ++half) {
        int s = half * 8;
        std::vector<Stroke> strokes = {
            {s, p[0], 72 + d}, {s + 1, p[1], 64 + d},
            {s + 2, p[2], 66 + d}, {s + 3, p[3], 60 + d}, {s + 4, p[4], 62 + d},
            {s + 5, p[2], 65 + d}, {s + 6, p[3], 60 + d}, {s + 7, p[4], 62 + d},
        };
        pedalled(track, bar, strokes, 0, static_cast<int>(strokes.size()), s + 8);
    }
}

void run(SmfTrack& track, int bar, std::string_view notes)
{
    std::vector<int> p = pitchesOf(notes);
    if (p.size() != 16) {
        throw std::runtime_error("a prelude run has sixteen notes");
    }
    int d = dynamics[bar];
    // The two bass notes hold the bar; the run is played with a short pedal,
    // each note ringing for a beat at most so the line stays clear.
    track.note(barStart(bar), barStart(bar + 1), pianoChannel, p[0], clampVelocity(72 + d));
    track.note(barStart(bar) + sixteenth, barStart(bar + 1), pianoChannel, p[1], clampVelocity(64 + d));
    std::vector<Stroke> strokes;
    for (int i = 2; i < 16; ++i) {
        strokes.push_back({i, p[i], (i % 4 == 0 ? 65 : 61) + d});
    }
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        int end = strokes[i].position + 4 > 16 ? 16 : strokes[i].position + 4;
        for (std::size_t j = i + 1; j < strokes.size(); ++j) {
            if (strokes[j].pitch == strokes[i].pitch) {
                end = end < strokes[j].position ? end : strokes[j].position;
                break;
            }
        }
        track.note(barStart(bar) + sixteenth * strokes[i].position, barStart(bar) + sixteenth * end,
                   pianoChannel, strokes[i].pitch, clampVelocity(strokes[i].velocity));
    }
}

// The bass note of each bar, for the cello: the prelude's lowest note, an
// octave down where that stays within the cello's range (down to C2).
std::vector<int> bassLine()
{
    std::vector<int> bass;
    auto lowest = [](std::string_view chord) { return pitchesOf(chord).front(); };
    for (int i = 0; i < 4; ++i) {
        bass.push_back(lowest(preludeChords[i]));
    }
    for (std::string_view chord : preludeChords) {
        bass.push_back(lowest(chord));
    }
    for (std::string_view notes : preludeRuns) {
        bass.push_back(lowest(notes));
    }
    for (std::string_view chord : codaChords) {
        bass.push_back(lowest(chord));
    }
    bass.push_back(lowest(finalChord));
    for (int& note : bass) {
        if (note - 12 >= pitchOf("C2")) {
            note -= 12;
        }
    }
    return bass;
}

void setUpChannel(SmfTrack& track, std::string_view name, int channel, int program, int volume, int pan)
{
    track.trackName(0, name);
    track.programChange(0, channel, program);
    track.controller(0, channel, 7, volume);  // channel volume
    track.controller(0, channel, 10, pan);
    track.controller(0, channel, 91, 56);     // reverb send: a small hall
}

SmfTrack conductor()
{
    SmfTrack track;
    track.trackName(0, "Ave Maria");
    track.text(0, "Bach-Gounod, Ave Maria, over the Prelude in C major BWV 846");
    track.timeSignature(0, 4, 2);
    track.keySignature(0, 0, false);
    // Quarter note = 66, broadening over the last three bars.
    auto bpm = [](int beats) { return static_cast<std::uint32_t>((60'000'000 + beats / 2) / beats); };
    track.tempo(0, bpm(66));
    track.tempo(barStart(38), bpm(62));
    track.tempo(barStart(39), bpm(56));
    track.tempo(barStart(40), bpm(48));
    return track;
}

SmfTrack violin()
{
    SmfTrack track;
    setUpChannel(track, "Violin", violinChannel, violinProgram, 92, 74);
    for (const NoteSpan& n : parseVoice(melody, sixteenthsPerBar)) {
        std::uint32_t start = sixteenth * static_cast<std::uint32_t>(n.start);
        std::uint32_t end = start + sixteenth * static_cast<std::uint32_t>(n.length);
        // A short breath between notes; the last note lasts to the very end.
        if (end < endTick) {
            end -= 12;
        }
        int bar = n.start / sixteenthsPerBar;
        track.note(start, end, violinChannel, n.pitch, clampVelocity(86 + dynamics[bar]));
    }
    return track;
}

SmfTrack piano()
{
    SmfTrack track;
    setUpChannel(track, "Piano", pianoChannel, pianoProgram, 100, 54);
    int bar = 0;
    for (int i = 0; i < 4; ++i) {
        brokenChord(track, bar++, preludeChords[i]);   // introduction
    }
    for (std::string_view chord : preludeChords) {
        brokenChord(track, bar++, chord);
    }
    for (std::string_view notes : preludeRuns) {
        run(track, bar++, notes);
    }
    for (std::string_view chord : codaChords) {
        brokenChord(track, bar++, chord);
    }
    for (int pitch : pitchesOf(finalChord)) {
        track.note(barStart(bar), endTick, pianoChannel, pitch, clampVelocity(68 + dynamics[bar]));
    }
    if (bar + 1 != barCount) {
        throw std::logic_error("the accompaniment does not fill the song");
    }
    return track;
}

SmfTrack cello()
{
    SmfTrack track;
    setUpChannel(track, "Cello", celloChannel, celloProgram, 84, 48);
    std::vector<int> bass = bassLine();
    // The cello joins with the melody after the introduction.
    for (int bar = 4; bar < barCount; ++bar) {
        std::uint32_t end = bar + 1 == barCount ? endTick : barStart(bar + 1) - 12;
        track.note(barStart(bar), end, celloChannel, bass[bar], clampVelocity(60 + dynamics[bar]));
    }
    return track;
}

} // namespace

std::vector<std::uint8_t> aveMariaFile()
{
    return smfFormat1(division, {conductor(), violin(), piano(), cello()}, endTick);
}

} // namespace zembrak::songgen
