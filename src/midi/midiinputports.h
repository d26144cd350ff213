// The seam to the program's MIDI inputs: its own input ports and the sources
// it connects to, all feeding the router.
#pragma once

#include "midi/midiinputrouter.h"

#include <string>
#include <vector>

namespace zembrak {

// The MIDI inputs of the program: its own input ports, which other programs
// and patchbays connect to, and the connections it makes itself to MIDI
// sources of the system (keyboards, other programs' outputs). Everything
// that arrives goes to the router, on the backend's own threads. Methods are
// called on the GUI thread.
class MidiInputPorts {
public:
    struct Source {
        std::string name;        // as the system reports it, whole
        bool connected = false;  // connected by this program
    };

    virtual ~MidiInputPorts() = default;

    // Opens the program's input ports and connects every hardware source.
    // Where there is no MIDI system there is no input: no message, no wait.
    virtual void start(MidiInputRouter& router) = 0;
    // The sources there are now (not the program's own ports), in a stable
    // order.
    virtual std::vector<Source> sources() = 0;
    // Connects a source by its name; false with a reason in plain words
    // when it cannot (it has gone, the system refused).
    virtual bool connect(const std::string& name, std::string& error) = 0;
    // Disconnects a source; the notes it holds are released.
    virtual void disconnect(const std::string& name) = 0;
    // Closes everything; held notes are released.
    virtual void stop() = 0;
};

} // namespace zembrak
