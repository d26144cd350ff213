// The seam every note goes out through: the system's MIDI outputs, opened and
// played by device number.
#pragma once

#include <cstdint>
#include <string>

namespace zembrak {

using MidiHandle = std::uint32_t;

// The system's MIDI outputs, addressed by device number: -1 is the default
// output (the built-in synthesiser), 0 the built-in synthesiser, 1 and up
// the external ports. Opening answers 0 on success, non-zero otherwise.
class MidiOutput {
public:
    virtual ~MidiOutput() = default;

    virtual int deviceCount() = 0;
    // Name as the backend reports it, uncut. Device -1 is the default output.
    virtual std::string deviceName(int deviceId) = 0;

    // On success writes a fresh handle and answers 0; on failure leaves the
    // handle alone and answers non-zero, with lastOpenError() saying why.
    virtual int open(MidiHandle& handle, int deviceId) = 0;
    virtual std::string lastOpenError() const = 0;

    // Both are silently ignored for a handle that is not open.
    virtual void close(MidiHandle handle) = 0;
    virtual void shortMessage(MidiHandle handle, std::uint32_t message) = 0;
    // A message a MIDI source played at playedUs (monotonicUs()), sent now:
    // whatever keeps what is played keeps it at that time.
    virtual void shortMessagePlayed(MidiHandle handle, std::uint32_t message, std::int64_t /*playedUs*/)
    {
        shortMessage(handle, message);
    }
    // A message the program plays along with the player (a piece's
    // accompaniment): it sounds as any other, but whatever keeps what is
    // played does not keep it.
    virtual void accompany(MidiHandle handle, std::uint32_t message) { shortMessage(handle, message); }

    // Whether the device is a JACK MIDI port: MIDI input then connects a
    // source seen on both systems through JACK.
    virtual bool isJackDevice(int /*deviceId*/) { return false; }
};

} // namespace zembrak
