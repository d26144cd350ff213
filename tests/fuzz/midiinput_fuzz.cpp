// MIDI input from a source that sends anything: running status, real-time
// bytes between a message's data bytes, system exclusive of any length,
// messages cut short, all in chunks of any size as input callbacks bring
// them, from two sources at once. Everything the router passes on must be a
// whole channel message, and once the streams end and the sources are
// released, a receiver that played it all must have nothing sounding, no
// pedal down and no bend off centre.
#include "doubles/midireceivermodel.h"
#include "midi/midiinputrouter.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// A channel message as the router packs it: status 0x80-0xEF, data bytes
// below 0x80, as many as the status has, nothing above them.
bool wellFormed(std::uint32_t message)
{
    const std::uint32_t status = message & 0xFF;
    if (status < 0x80 || status > 0xEF)
        return false;
    const bool oneDataByte = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0;
    const std::uint32_t d1 = (message >> 8) & 0xFF;
    const std::uint32_t d2 = (message >> 16) & 0xFF;
    return d1 < 0x80 && d2 < 0x80 && (message >> 24) == 0 && (!oneDataByte || d2 == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using zembrak::MidiInputRouter;
    if (size == 0)
        return 0;
    zembrak::test::MidiReceiverModel receiver;
    bool malformed = false;
    std::uint32_t bad = 0;
    {
        // Called on the router's thread, or on this one in deliver() and
        // release(): one at a time, under the router's lock.
        MidiInputRouter router([&](std::uint32_t message) {
            if (!wellFormed(message)) {
                malformed = true;
                bad = message;
            }
            receiver.receive(message);
        });
        MidiInputRouter::Source sources[2] = {MidiInputRouter::Source(router), MidiInputRouter::Source(router)};
        // The first byte sets the chunk sizes (1 to 16 bytes) and which
        // source each chunk comes from.
        const unsigned pattern = data[0];
        std::size_t at = 1;
        for (unsigned chunk = 0; at < size; ++chunk) {
            std::size_t length = 1 + (pattern + chunk * 7) % 16;
            if (length > size - at)
                length = size - at;
            const unsigned from = (pattern >> (chunk % 8)) & 1;
            router.receive(sources[from], data + at, length);
            at += length;
        }
        router.release(sources[0]);
        router.release(sources[1]);
    }
    if (malformed) {
        std::fprintf(stderr, "passed on a malformed message %08x\n", static_cast<unsigned>(bad));
        __builtin_trap();
    }
    if (const std::string left = receiver.leftOver(); !left.empty()) {
        std::fprintf(stderr, "left after release:%s\n", left.c_str());
        __builtin_trap();
    }
    return 0;
}
