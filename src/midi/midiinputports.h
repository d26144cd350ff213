// The seam to the program's MIDI inputs: its own input ports and the sources
// it connects to, all feeding the router.
#pragma once

#include "midi/inputsources.h"
#include "midi/midiinputrouter.h"

#include <functional>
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
        std::string name;        // as the menu shows it
        bool connected = false;  // connected to the program's input now
        std::string id;          // what connect() and disconnect() take
    };

    virtual ~MidiInputPorts() = default;

    // Opens the program's input ports and connects every hardware source,
    // and later every one plugged in.
    // Where there is no MIDI system there is no input: no message, no wait.
    virtual void start(MidiInputRouter& router) = 0;
    // The sources there are now (not the program's own ports), one per
    // instrument, in a stable order; connected as the system says now.
    virtual std::vector<Source> sources() = 0;
    // Connects a source by its id; false with a reason in plain words when
    // it cannot (it has gone, the system refused).
    virtual bool connect(const std::string& id, std::string& error) = 0;
    // Disconnects a source, which then stays disconnected until connected
    // again; the notes it holds are released.
    virtual void disconnect(const std::string& id) = 0;
    // Closes everything; held notes are released.
    virtual void stop() = 0;
    // The system the output uses: a source seen on both is connected from
    // then on through this one (ALSA until told).
    virtual void setPreferredSystem(MidiSystem /*system*/) {}
    // Where lines for the user go (a JACK server went away, and came back;
    // a source plugged in that could not be connected). Called on the
    // inputs' own thread. Set it before start().
    virtual void setNotice(std::function<void(const std::string& line)> /*notice*/) {}
};

} // namespace zembrak
