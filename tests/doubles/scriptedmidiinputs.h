// MIDI input double: a scripted list of sources, a log of what the window
// asked, and play() to send bytes from a source as its input thread would.
#pragma once

#include "midi/midiinputports.h"

#include <map>
#include <string>
#include <vector>

namespace zembrak::test {

class ScriptedMidiInputs : public MidiInputPorts {
public:
    std::vector<Source> list;
    std::vector<std::string> log;  // "start", "connect NAME", "disconnect NAME", "stop"
    std::string connectError;      // non-empty: connecting fails with it
    MidiInputRouter* router = nullptr;

    void start(MidiInputRouter& r) override
    {
        router = &r;
        log.push_back("start");
    }
    // A source scripted without an id goes by its name.
    std::vector<Source> sources() override
    {
        std::vector<Source> out = list;
        for (auto& s : out)
            if (s.id.empty())
                s.id = s.name;
        return out;
    }
    bool connect(const std::string& name, std::string& error) override
    {
        log.push_back("connect " + name);
        if (!connectError.empty()) {
            error = connectError;
            return false;
        }
        for (auto& s : list)
            if (s.name == name)
                s.connected = true;
        return true;
    }
    void disconnect(const std::string& name) override
    {
        log.push_back("disconnect " + name);
        for (auto& s : list)
            if (s.name == name)
                s.connected = false;
        router->release(m_states[name]);
    }
    void stop() override
    {
        log.push_back("stop");
        for (auto& [name, state] : m_states)
            router->release(state);
    }

    void play(const std::string& source, std::vector<std::uint8_t> bytes)
    {
        router->receive(m_states[source], bytes.data(), bytes.size());
    }

private:
    std::map<std::string, MidiInputRouter::Source> m_states;
};

} // namespace zembrak::test
