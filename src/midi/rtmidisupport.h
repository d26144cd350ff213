// What SystemMidiInputs and RtMidiOutputs share: a quiet error sink, asking ALSA
// and JACK before RtMidi does, and telling the program's own ports apart.
#pragma once

#include <RtMidi.h>

#include <string>
#include <utility>

namespace zembrak {

// RtMidi prints its warnings, and throws its errors after printing them,
// unless an error callback is set; with one it does neither and returns.
struct RtMidiErrorSink {
    bool failed = false;
    std::string text;

    bool failedSince() { return std::exchange(failed, false); }
    static void record(RtMidiError::Type, const std::string& text, void* sink);
};

// RtMidi's ALSA constructor throws (after libasound and RtMidi print) when
// there is no sequencer, e.g. without /dev/snd/seq: ask ALSA quietly first.
bool alsaSequencerAvailable();

// RtMidi's JACK constructor warns on the terminal when no server runs, before
// an error callback can be set; and opening a port then dereferences the
// missing client. Ask JACK first, never starting a server.
bool jackServerRunning();

bool rtMidiApiCompiledIn(RtMidi::Api api);

// True for a port that belongs to a client of this program: clients named
// clientName, clientName + " MIDI In" (the ALSA input), or clientName with
// the "-01" that JACK adds to a second client of the same name. Names as
// RtMidi gives them, "client:port ...".
bool isOwnPort(const std::string& portName, const std::string& clientName);

} // namespace zembrak
