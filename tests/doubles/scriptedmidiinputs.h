// MIDI input double: a scripted list of sources, a log of what the window
// asked, and play() to send bytes from a source as its input thread would.
#pragma once

#include "midi/midiinputports.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zembrak::test {

class ScriptedMidiInputs : public MidiInputPorts {
public:
    std::vector<Source> list;
    std::vector<std::string> log;  // "start", "connect NAME", "disconnect NAME", "stop"
    std::string connectError;      // non-empty: connecting fails with it
    MidiInputRouter* router = nullptr;
    std::vector<MidiSystem> preferred;  // each system the window preferred, in turn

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
        router->release(state(name));
    }
    void setPreferredSystem(MidiSystem system) override { preferred.push_back(system); }
    // What the window set to hear the inputs' notices (empty once stopped).
    std::function<void(const std::string& line)> notice;
    void setNotice(std::function<void(const std::string& line)> n) override { notice = std::move(n); }
    void stop() override
    {
        log.push_back("stop");
        for (auto& [name, source] : m_states)
            router->release(*source);
    }

    // Delivered before it returns, so that a test sees it at the output.
    void play(const std::string& source, std::vector<std::uint8_t> bytes)
    {
        router->receive(state(source), bytes.data(), bytes.size());
        router->deliver();
    }

private:
    MidiInputRouter::Source& state(const std::string& name)
    {
        auto& source = m_states[name];
        if (!source)
            source = std::make_unique<MidiInputRouter::Source>(*router);
        return *source;
    }

    std::map<std::string, std::unique_ptr<MidiInputRouter::Source>> m_states;
};

} // namespace zembrak::test
