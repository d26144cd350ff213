// The seam to the system's external MIDI output ports (hardware, other
// programs): listing them and opening connections.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zembrak {

// One open connection to an external MIDI port. Closing is destroying it.
class ExternalMidiConnection {
public:
    virtual ~ExternalMidiConnection() = default;
    // Sends one complete message of 1 to 3 bytes. A port that has gone away
    // swallows it.
    virtual void send(const std::uint8_t* bytes, std::size_t size) = 0;
};

// The external MIDI outputs of the system (hardware ports, other programs).
class ExternalMidiPorts {
public:
    virtual ~ExternalMidiPorts() = default;

    // Asks the system for its outputs, in a stable order. Never throws.
    virtual std::vector<std::string> list() = 0;

    // Opens entry `index` of the last list(). Ports may have moved or gone
    // since: the port is looked up again by its name. On failure answers null
    // and sets error to a reason in plain words.
    virtual std::unique_ptr<ExternalMidiConnection> open(std::size_t index, std::string& error) = 0;

    // Whether entry `index` of the last list() is a JACK port.
    virtual bool isJack(std::size_t /*index*/) const { return false; }
};

} // namespace zembrak
