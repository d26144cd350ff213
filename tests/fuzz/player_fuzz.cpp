// The player's pass loop over any file: the real VBMIDI port and keyboard
// engine behind a host like the window's, the recording MIDI double as the
// device, and virtual time, so a delay of days costs nothing. Two passes
// (the loop switch on), and depending on the input's length a stop request
// or the window's close arrives at one of the pumps.
//
// Whatever the file holds: no crash and no undefined behaviour, playback
// ends, no wait lasts a day, every key it pressed is released again, and
// every message that reaches the device is a well-formed note message.
#include "doubles/manualtime.h"
#include "doubles/recordingeventpump.h"
#include "doubles/recordingmidioutput.h"
#include "doubles/scriptedmessageboxes.h"
#include "memoryfile.h"
#include "midifile/fileplayerhost.h"
#include "midi/vbmidi.h"
#include "play/keyboardengine.h"
#include "recorder/player.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace zembrak;

[[noreturn]] void fail(const char* what, unsigned value = 0)
{
    std::fprintf(stderr, "%s (0x%x)\n", what, value);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzz::MemoryFile file;
    const std::string& path = file.hold(data, size);

    test::ManualTime time;
    test::RecordingMidiOutput midi(&time);
    test::ScriptedMessageBoxes boxes;
    test::RecordingEventPump pump(&time);
    VBMIDI port(midi, boxes);
    port.OpenMidiOut();
    NoKeyboardSurface surface;
    KeyboardEngine engine(port, surface);
    FilePlayerHost host(engine, port, path, 2);  // the loop switch on: two passes
    Player player(host, pump, boxes);

    // At pump number size % 5 (none for 0): nothing, a stop request, or the
    // window closing its data file, by size % 3.
    const int pumpNumber = static_cast<int>(size % 5);
    const int action = static_cast<int>(size % 3);
    pump.onPump = [&](int n) {
        if (n != pumpNumber)
            return;
        if (action == 1)
            player.requestStop();
        else if (action == 2)
            player.closeFile();
    };

    if (player.play() != Player::PlayResult::Played)
        fail("playback of a readable file did not end as played");
    if (player.isPlaying() || player.stopRequested())
        fail("the player did not return to idle");
    if (!boxes.shown.empty())
        fail("a readable file brought up a message box");
    for (int code = 0; code < 256; ++code)
        if (engine.keyWanted[static_cast<size_t>(code)] || engine.keySounding[static_cast<size_t>(code)])
            fail("a key was left held", static_cast<unsigned>(code));

    // No wait holds the window for a day or more, whatever a line says.
    for (const unsigned ms : pump.sleeps)
        if (ms >= 86'400'000u)
            fail("a wait of a day or more", ms);

    for (const std::uint32_t message : midi.delivered()) {
        const unsigned status = message & 0xFF;
        const unsigned kind = status & 0xF0;
        const unsigned channel = status & 0x0F;
        if ((kind != 0x80 && kind != 0x90) || (channel != 0 && channel != 9))
            fail("not a note message on the piano or drum channel", message);
        if ((message >> 8 & 0xFF) > 0x7F || (message >> 16 & 0xFF) > 0x7F || (message >> 24) != 0)
            fail("a data byte out of range", message);
    }
    return 0;
}
