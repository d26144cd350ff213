// Reading the score notation: pitches from note names, and voices into note
// spans with ties, rests and bar lines checked.
#include "notation.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace zembrak::songgen {

namespace {

// Returns the error rather than throwing it, so callers write `throw scoreError(...)`. The message
// quotes the offending token.
std::runtime_error scoreError(std::string_view what, std::string_view token)
{
    return std::runtime_error(std::string(what) + ": \"" + std::string(token) + "\"");
}

int parseNumber(std::string_view digits, std::string_view token)
{
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be one decimal int. Empty text, trailing characters and overflow all
    // throw. A leading '-' is accepted, so "C-1" reads octave -1.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        throw scoreError("not a number", token);
    }
    return value;
}

} // namespace

int pitchOf(std::string_view name)
{
    // Semitones above C, indexed by letter from 'A'. For "F#4": F gives 5, the sharp makes 6, and
    // 12 × (4 + 1) brings it to 66. "C4" gives 60.
    static constexpr int semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    // A size of at least two ensures name[1] exists before the accidental is checked.
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
        throw scoreError("not a note name", name);
    }
    int pitch = semitones[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#') {
        ++pitch;
        ++at;
    } else if (name[at] == 'b') {
        --pitch;
        ++at;
    }
    // Only one accidental is read. "C##4" leaves "#4" and "C#" leaves empty text, and parseNumber
    // rejects both.
    int octave = parseNumber(name.substr(at), name);
    pitch += 12 * (octave + 1);
    // The range is checked after the octave is added: "C-1" is 0, "G9" is 127, while "G#9" (128)
    // and "Cb-1" (-1) throw.
    if (pitch < 0 || pitch > 127) {
        throw scoreError("note outside the MIDI range", name);
    }
    return pitch;
}

std::vector<NoteSpan> parseVoice(std::string_view text, int sixteenthsPerBar)
{
    std::vector<NoteSpan> notes;
    int now = 0;
    bool tiePending = false;
    std::size_t at = 0;
    while (at < text.size()) {
        // Only spaces and newlines separate tokens, so a tab stays part of a token.
        if (text[at] == ' ' || text[at] == '\n') {
            ++at;
            continue;
        }
        std::size_t end = text.find_first_of(" \n", at);
        std::string_view token = text.substr(at, end == std::string_view::npos ? text.size() - at : end - at);
        at += token.size();

        // A bar line adds no time. It checks that the running total is a whole number of bars:
        // "E5:12 F5:2 G5:2 |" reaches 16 and passes.
        if (token == "|") {
            if (now % sixteenthsPerBar != 0) {
                throw scoreError("bar does not add up", std::to_string(now));
            }
            // `continue` skips the update of tiePending below, so a tie carries across a bar line,
            // as in "C6:8~ | C6:8".
            continue;
        }
        std::size_t colon = token.find(':');
        if (colon == std::string_view::npos) {
            throw scoreError("missing length", token);
        }
        bool tiesOn = token.back() == '~';
        // A trailing `~` is cut from the length text, so "C6:8~" reads length 8. The tie itself
        // applies to the next note.
        std::string_view lengthText = token.substr(colon + 1, token.size() - colon - 1 - (tiesOn ? 1 : 0));
        int length = parseNumber(lengthText, token);
        // from_chars accepts a minus sign, so this check is what rejects negative as well as zero
        // lengths.
        if (length <= 0) {
            throw scoreError("length must be positive", token);
        }
        std::string_view name = token.substr(0, colon);
        if (name == "r") {
            if (tiePending || tiesOn) {
                throw scoreError("a rest cannot be tied", token);
            }
        } else {
            int pitch = pitchOf(name);
            if (tiePending) {
                // A rest can never set a tie, so when tiePending is true the last span is the note
                // that was tied.
                if (notes.back().pitch != pitch) {
                    throw scoreError("tie between different pitches", token);
                }
                // The tied note lengthens the earlier span instead of adding one: "C6:8~ | C6:8"
                // yields one span of 16 sixteenths.
                notes.back().length += length;
            } else {
                notes.push_back(NoteSpan{now, length, pitch});
            }
        }
        tiePending = tiesOn;
        // Rests and tied notes advance time too. Rests leave a gap with no span.
        now += length;
    }
    if (tiePending) {
        throw std::runtime_error("tie at the end of the voice");
    }
    // The text need not end with "|", so the final bar is checked here.
    if (now % sixteenthsPerBar != 0) {
        throw scoreError("last bar does not add up", std::to_string(now));
    }
    return notes;
}

} // namespace zembrak::songgen
