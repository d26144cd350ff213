// A JACK client that shows MIDI ports as a bridge of the ALSA sequencer does
// (PipeWire's "Midi-Bridge", a2jmidid's "a2j"): outputs flagged physical,
// named after the ALSA ports. It can add and remove ports while it runs, as
// when a keyboard is plugged in, and send bytes from one of them.
#pragma once

#include <jack/jack.h>
#include <jack/midiport.h>

#include <atomic>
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
        jack_set_xrun_callback(m_client, &JackBridge::xrun, this);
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
    // Plays a piece from a port at its exact times: each event at its frame
    // (counted from the cycle after this call), at its offset in the cycle
    // that holds it, as a sequencer on the JACK graph would. One piece at a
    // time; playing() says whether it is still under way.
    struct Timed {
        std::uint64_t frame;
        std::vector<std::uint8_t> bytes;
    };
    void play(const std::string& port, std::vector<Timed> piece)
    {
        const std::lock_guard lock(m_mutex);
        m_piecePort = port;
        m_piece = std::move(piece);
        m_pieceNext = 0;
        m_pieceStart = -1;
        m_playing = !m_piece.empty();
    }
    bool playing() const { return m_playing.load(); }
    // How many xruns the server has told of so far: a cycle of the graph
    // that ran late, or not at all, where a client can read a buffer
    // written for an earlier cycle again.
    int xruns() const { return m_xruns.load(); }
    std::uint32_t sampleRate() const { return jack_get_sample_rate(m_client); }

    // How many other ports each of this client's ports is connected to.
    int connections(const std::string& port)
    {
        const std::lock_guard lock(m_mutex);
        const auto it = m_ports.find(port);
        return it == m_ports.end() ? 0 : jack_port_connected(it->second);
    }

private:
    static int xrun(void* self)
    {
        static_cast<JackBridge*>(self)->m_xruns.fetch_add(1);
        return 0;
    }
    static int process(jack_nframes_t frames, void* self)
    {
        auto* bridge = static_cast<JackBridge*>(self);
        // A test double: a busy lock skips a cycle rather than waiting
        // (never while a piece plays: nothing else takes it then).
        std::unique_lock lock(bridge->m_mutex, std::try_to_lock);
        if (!lock)
            return 0;
        const jack_nframes_t cycle = jack_last_frame_time(bridge->m_client);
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
        if (bridge->m_playing) {
            const auto port = bridge->m_ports.find(bridge->m_piecePort);
            if (bridge->m_pieceStart < 0)
                bridge->m_pieceStart = cycle;
            const auto from = static_cast<std::uint64_t>(static_cast<std::int64_t>(cycle) - bridge->m_pieceStart);
            void* buffer = port == bridge->m_ports.end() ? nullptr : jack_port_get_buffer(port->second, frames);
            auto& piece = bridge->m_piece;
            while (bridge->m_pieceNext < piece.size() && piece[bridge->m_pieceNext].frame < from + frames) {
                const auto& event = piece[bridge->m_pieceNext++];
                const auto offset = event.frame > from ? static_cast<jack_nframes_t>(event.frame - from) : 0;
                if (buffer)
                    jack_midi_event_write(buffer, offset, event.bytes.data(), event.bytes.size());
            }
            if (bridge->m_pieceNext == piece.size())
                bridge->m_playing = false;
        }
        return 0;
    }

    jack_client_t* m_client = nullptr;
    std::mutex m_mutex;
    std::map<std::string, jack_port_t*> m_ports;
    std::map<std::string, std::vector<std::vector<std::uint8_t>>> m_pending;
    std::string m_piecePort;
    std::vector<Timed> m_piece;
    std::size_t m_pieceNext = 0;
    std::int64_t m_pieceStart = -1;
    std::atomic<bool> m_playing{false};
    std::atomic<int> m_xruns{0};
};

} // namespace zembrak::test
