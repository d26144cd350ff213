// Routing of the sound and MIDI libraries' diagnostics (FluidSynth,
// libasound, libjack) away from the terminal into a short log of errors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zembrak {

// FluidSynth, libasound and libjack print their diagnostics on the terminal by
// default. The program reports problems only in its own message boxes, so all
// three are routed here: their errors are kept as text (the last hundred or
// so), so a failing open can quote the ones it caused; warnings and chatter
// are dropped.
//
// Installing also sets JACK_NO_START_SERVER=1 for the process: trying the JACK
// backends must never start (and wait seconds for) a JACK server.
// Installs once per process; later calls do nothing. Call it on the GUI thread
// before the first use of any of these libraries.
void installLibraryLog();

// A position in the log; the errors logged after it are read with
// libraryErrorsSince().
std::uint64_t libraryLogMark();
std::vector<std::string> libraryErrorsSince(std::uint64_t mark);

} // namespace zembrak
