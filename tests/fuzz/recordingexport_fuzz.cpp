// The export of a recording as a MIDI file, over any file: the real player,
// keyboard engine and writer behind it, with the instrument and velocity
// taken from the input's length.
//
// Whatever the file holds: no crash and no undefined behaviour; the export
// succeeds (a readable file always plays) unless its time is too long for a
// MIDI file, and then it says so; the file it makes is well formed, format
// 0, 960 ticks a quarter note, with the program change first and every
// note-on ended by a note-off.
#include "memoryfile.h"
#include "midifile/recordingexport.h"
#include "midifile/smfread.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

[[noreturn]] void fail(const char* what, const std::string& detail = {})
{
    std::fprintf(stderr, "%s %s\n", what, detail.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static zembrak::fuzz::MemoryFile file;
    const std::string& path = file.hold(data, size);
    const int program = static_cast<int>(size % 128);
    const int velocity = static_cast<int>((size * 7) % 128);

    const zembrak::RecordingExport exported = zembrak::exportRecording(path, program, velocity);
    if (!exported.ok()) {
        if (exported.error.find("too long") == std::string::npos)
            fail("a readable file was not exported:", exported.error);
        return 0;
    }
    zembrak::test::SmfFile smf;
    try {
        smf = zembrak::test::readSmf(exported.bytes);
    } catch (const std::exception& error) {
        fail("the file is not well formed:", error.what());
    }
    if (smf.format != 0 || smf.trackCount != 1 || smf.division != 960)
        fail("wrong header");
    if (smf.events.size() < 3 || smf.events[1].status != 0xC0 || smf.events[1].data[0] != program)
        fail("the program change does not come first");
    std::map<int, int> sounding;
    for (const auto& e : smf.events) {
        const int kind = e.status & 0xF0;
        if (kind != 0x80 && kind != 0x90)
            continue;
        const int note = (e.status & 0x0F) * 128 + e.data[0];
        const bool on = kind == 0x90 && e.data[1] > 0;
        if (on && (e.status & 0x0F) == 0 && e.data[1] != velocity)
            fail("a key note not at the velocity chosen");
        if (on && sounding[note]++ != 0)
            fail("a note struck again without its note-off");
        if (!on && sounding[note]-- != 1)
            fail("a note-off without its note");
    }
    for (const auto& [note, count] : sounding)
        if (count != 0)
            fail("a note left sounding", std::to_string(note));
    return 0;
}
