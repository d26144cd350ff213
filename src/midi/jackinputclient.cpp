// JackInputClient: the program's JACK input ports, their process callback,
// and taking a port away while the client runs.
#include "midi/jackinputclient.h"

#include "midi/keptuntilexit.h"
#include "midi/playedtime.h"
#include "platform/texts.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <chrono>
#include <thread>


namespace zembrak {

std::string jackInputPortName(const std::string& source, const std::set<std::string>& taken, std::size_t maxBytes)
{
    std::string clean;
    for (const char c : source)
        clean += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
    if (clean.empty())
        clean = "source";
    // Cut at a character's boundary: never inside a UTF-8 sequence.
    const auto cut = [](std::string text, std::size_t bytes) {
        if (text.size() <= bytes)
            return text;
        std::size_t end = bytes;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
        text.resize(end);
        return text;
    };
    std::string name = cut(clean, maxBytes);
    for (int copy = 2; taken.count(name); ++copy) {
        const std::string suffix = " #" + std::to_string(copy);
        name = cut(clean, maxBytes > suffix.size() ? maxBytes - suffix.size() : 0) + suffix;
    }
    return name;
}

JackInputClient::JackInputClient(MidiInputRouter& router, std::function<void()> gone)
    : m_router(router), m_goneCallback(std::move(gone))
{
}

JackInputClient::~JackInputClient()
{
    if (m_client && !m_gone)
        jack_client_close(m_client);
}

bool JackInputClient::open(const std::string& clientName, const std::string& sharedPort,
                           MidiInputRouter::Source& shared)
{
    jack_status_t status{};
    m_client = jack_client_open(clientName.c_str(), JackNoStartServer, &status);
    if (!m_client)
        return false;
    jack_on_shutdown(m_client, &JackInputClient::shutdown, this);
    jack_set_process_callback(m_client, &JackInputClient::process, this);
    jack_set_sample_rate_callback(m_client, &JackInputClient::rateChanged, this);
    m_rate = jack_get_sample_rate(m_client);
    auto port = std::make_unique<Port>();
    port->port = jack_port_register(m_client, sharedPort.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    if (!port->port || jack_activate(m_client) != 0) {
        jack_client_close(m_client);
        m_client = nullptr;
        return false;
    }
    port->source = &shared;
    port->name = jack_port_name(port->port);
    m_sharedPort = port->name;
    const std::size_t slot = m_slots.put(port.get());
    m_owned[slot] = std::move(port);
    return true;
}

std::set<std::string> JackInputClient::ports() const
{
    std::set<std::string> names;
    for (const auto& port : m_owned)
        if (port)
            names.insert(port->name);
    return names;
}

std::map<std::string, std::set<std::string>> JackInputClient::connections() const
{
    std::map<std::string, std::set<std::string>> out;
    if (!m_client || m_gone)
        return out;
    for (const auto& port : m_owned) {
        if (!port)
            continue;
        auto& senders = out[port->name];
        if (const char** names = jack_port_get_all_connections(m_client, port->port)) {
            for (const char** name = names; *name; ++name)
                senders.insert(*name);
            jack_free(names);
        }
    }
    return out;
}

std::string JackInputClient::add(const std::string& source, MidiInputRouter::Source& state, std::string& error)
{
    if (!m_client || m_gone) {
        error = translatedText(ZEMBRAK_TEXT("MidiInput", "the JACK server is not there"));
        return {};
    }
    std::set<std::string> taken;
    const std::string prefix = std::string(jack_get_client_name(m_client)) + ":";
    for (const auto& name : ports())
        taken.insert(name.substr(prefix.size()));
    // The whole name, with its terminating zero, must fit jack_port_name_size().
    const auto size = static_cast<std::size_t>(jack_port_name_size());
    const std::size_t room = size > prefix.size() + 1 ? size - prefix.size() - 1 : 1;
    auto port = std::make_unique<Port>();
    port->port = jack_port_register(m_client, jackInputPortName(source, taken, room).c_str(),
                                    JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    if (!port->port) {
        error = translatedText(ZEMBRAK_TEXT("MidiInput", "JACK refused a port for it"));
        return {};
    }
    port->source = &state;
    port->name = jack_port_name(port->port);
    const std::size_t slot = m_slots.put(port.get());
    if (slot == kPorts) {
        jack_port_unregister(m_client, port->port);
        error = translatedText(ZEMBRAK_TEXT("MidiInput", "too many MIDI sources are connected"));
        return {};
    }
    m_owned[slot] = std::move(port);
    if (jack_connect(m_client, source.c_str(), m_owned[slot]->name.c_str()) != 0) {
        removeSlot(slot);
        error = translatedText(ZEMBRAK_TEXT("MidiInput", "JACK refused the connection"));
        return {};
    }
    return m_owned[slot]->name;
}

bool JackInputClient::remove(const std::string& port)
{
    for (std::size_t slot = 0; slot < kPorts; ++slot)
        if (m_owned[slot] && m_owned[slot]->name == port)
            return removeSlot(slot);
    return true;
}

bool JackInputClient::removeSlot(std::size_t slot)
{
    // The server gone, no cycle runs; nothing is unregistered through a
    // client whose server went.
    if (m_gone) {
        m_slots.clear(slot, std::chrono::milliseconds(0));
        return false;
    }
    if (!m_slots.clear(slot)) {
        // A cycle still under way may read it: kept, and the slot free for
        // another port without freeing this one under that cycle.
        keepUntilExit(std::move(m_owned[slot]));
        return false;
    }
    std::unique_ptr<Port> port = std::move(m_owned[slot]);
    jack_port_unregister(m_client, port->port);
    return true;
}

// On the server's real-time thread: no lock, no allocation.
int JackInputClient::process(unsigned frames, void* self)
{
    auto* client = static_cast<JackInputClient*>(self);
    // Each event is played at its cycle's frame plus its offset, told on
    // our clock: a run inside one cycle keeps its spacing, whenever the
    // router passes it on.
    jack_nframes_t cycleFrame = 0;
    jack_time_t cycleStart = 0;
    jack_time_t nextCycle = 0;
    float periodUs = 0;
    const std::int64_t ourNow = monotonicUs();
    std::int64_t startedUs = ourNow;
    if (jack_get_cycle_times(client->m_client, &cycleFrame, &cycleStart, &nextCycle, &periodUs) == 0)
        startedUs = jackEventPlayedUs(ourNow, static_cast<std::int64_t>(jack_get_time()),
                                      static_cast<std::int64_t>(cycleStart), static_cast<std::int64_t>(nextCycle), frames, 0);
    else
        cycleFrame = jack_last_frame_time(client->m_client);
    client->m_clock.cycle(cycleFrame, startedUs, client->m_rate.load(std::memory_order_relaxed));
    client->m_slots.enter();
    for (std::size_t slot = 0; slot < kPorts; ++slot) {
        const Port* port = client->m_slots.at(slot);
        if (!port)
            continue;
        void* buffer = jack_port_get_buffer(port->port, frames);
        const jack_nframes_t count = jack_midi_get_event_count(buffer);
        for (jack_nframes_t i = 0; i < count; ++i) {
            jack_midi_event_t event;
            if (jack_midi_event_get(&event, buffer, i) != 0 || event.size == 0)
                continue;
            client->m_router.receive(*port->source, event.buffer, event.size, client->m_clock.at(event.time));
        }
    }
    client->m_slots.leave();
    return 0;
}

int JackInputClient::rateChanged(unsigned rate, void* self)
{
    static_cast<JackInputClient*>(self)->m_rate = rate;
    return 0;
}

// On JACK's thread: no JACK call, no lock; the owner does the rest.
void JackInputClient::shutdown(void* self)
{
    auto* client = static_cast<JackInputClient*>(self);
    client->m_gone = true;
    // Counted in before looking, so that retire() either sees it here and
    // waits, or this sees the owner gone.
    client->m_inShutdown.fetch_add(1);
    if (client->m_tellOwner.load() && client->m_goneCallback)
        client->m_goneCallback();
    client->m_inShutdown.fetch_sub(1);
}

bool JackInputClient::retire()
{
    m_tellOwner.store(false);
    while (m_inShutdown.load() != 0)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    // Every slot emptied first, then each waited for: a cycle stuck on a
    // server that died never ends.
    bool quiet = true;
    for (std::size_t slot = 0; slot < kPorts; ++slot)
        if (m_owned[slot])
            quiet = m_slots.clear(slot, quiet && !m_gone ? std::chrono::milliseconds(2000) : std::chrono::milliseconds(0))
                && quiet;
    return quiet;
}

} // namespace zembrak
