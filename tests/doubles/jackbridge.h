// A JACK client that shows MIDI ports as a bridge of the ALSA sequencer does
// (PipeWire's "Midi-Bridge", a2jmidid's "a2j"): outputs flagged physical,
// named after the ALSA ports. It can add and remove ports while it runs, as
// when a keyboard is plugged in, and send bytes from one of them.
#pragma once

#include <jack/jack.h>
#include <jack/midiport.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace zembrak::test {

class JackBridge {
public:
    // Empty error text when the client is open and running.
    JackBridge(const std::string& client, std::string& error)
    {
        jack_status_t status{};
        m_client = jack_client_open(client.c_str(), JackNoStartServer, &status);
        if (!m_client) {
            error = "cannot open the JACK client " + client;
            return;
        }
        jack_set_process_callback(m_client, &JackBridge::process, this);
        if (jack_activate(m_client) != 0)
            error = "cannot activate the JACK client " + client;
    }
    ~JackBridge()
    {
        if (m_client)
            jack_client_close(m_client);
    }
    JackBridge(const JackBridge&) = delete;
    JackBridge& operator=(const JackBridge&) = delete;

    // Adds a MIDI output by its short name, physical unless told, with the
    // aliases a bridge gives it; answers its whole name.
    std::string add(const std::string& port, const std::vector<std::string>& aliases = {}, bool physical = true)
    {
        jack_port_t* p = jack_port_register(m_client, port.c_str(), JACK_DEFAULT_MIDI_TYPE,
                                            JackPortIsOutput | (physical ? JackPortIsPhysical | JackPortIsTerminal : 0), 0);
        if (!p)
            return {};
        for (const auto& alias : aliases)
            if (jack_port_set_alias(p, alias.c_str()) != 0)
                return {};
        const std::lock_guard lock(m_mutex);
        m_ports[port] = p;
        return jack_port_name(p);
    }
    void remove(const std::string& port)
    {
        jack_port_t* p = nullptr;
        {
            const std::lock_guard lock(m_mutex);
            const auto it = m_ports.find(port);
            if (it == m_ports.end())
                return;
            p = it->second;
            m_ports.erase(it);
            m_pending.erase(port);
        }
        jack_port_unregister(m_client, p);
    }
    // Sent in the next cycle.
    void send(const std::string& port, std::vector<std::uint8_t> bytes)
    {
        const std::lock_guard lock(m_mutex);
        m_pending[port].push_back(std::move(bytes));
    }
    // How many other ports each of this client's ports is connected to.
    int connections(const std::string& port)
    {
        const std::lock_guard lock(m_mutex);
        const auto it = m_ports.find(port);
        return it == m_ports.end() ? 0 : jack_port_connected(it->second);
    }

private:
    static int process(jack_nframes_t frames, void* self)
    {
        auto* bridge = static_cast<JackBridge*>(self);
        // A test double: a busy lock skips a cycle rather than waiting.
        std::unique_lock lock(bridge->m_mutex, std::try_to_lock);
        if (!lock)
            return 0;
        for (auto& [name, port] : bridge->m_ports) {
            void* buffer = jack_port_get_buffer(port, frames);
            jack_midi_clear_buffer(buffer);
            auto pending = bridge->m_pending.find(name);
            if (pending == bridge->m_pending.end())
                continue;
            for (auto& bytes : pending->second)
                jack_midi_event_write(buffer, 0, bytes.data(), bytes.size());
            pending->second.clear();
        }
        return 0;
    }

    jack_client_t* m_client = nullptr;
    std::mutex m_mutex;
    std::map<std::string, jack_port_t*> m_ports;
    std::map<std::string, std::vector<std::vector<std::uint8_t>>> m_pending;
};

} // namespace zembrak::test
