// RtMidiInputs: the program's own input ports, a client per connected source,
// and the watcher thread that releases the notes of sources that went away.
#include "midi/rtmidiinputs.h"

#include "audio/librarylog.h"
#include "midi/rtmidisupport.h"

#include <RtMidi.h>
#include <alsa/asoundlib.h>
#include <jack/jack.h>

#include <algorithm>
#include <cstdio>
#include <set>

namespace zembrak {

namespace {

RtMidi::Api rtApi(RtMidiInputs::Api api)
{
    return api == RtMidiInputs::Api::Alsa ? RtMidi::LINUX_ALSA : RtMidi::UNIX_JACK;
}

bool available(RtMidiInputs::Api api)
{
    if (!rtMidiApiCompiledIn(rtApi(api)))
        return false;
    return api == RtMidiInputs::Api::Alsa ? alsaSequencerAvailable() : jackServerRunning();
}

// RtMidi names an ALSA port "client:port client-number:port-number".
bool alsaAddress(const std::string& name, int& client, int& port)
{
    const auto blank = name.rfind(' ');
    if (blank == std::string::npos)
        return false;
    char tail = 0;
    return std::sscanf(name.c_str() + blank + 1, "%d:%d%c", &client, &port, &tail) == 2;
}

// The program's own MIDI input ports on JACK, by their whole names.
std::set<std::string> jackOwnInputs(jack_client_t* probe, const std::string& clientName)
{
    std::set<std::string> own;
    if (const char** ports = jack_get_ports(probe, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput)) {
        for (const char** port = ports; *port; ++port)
            if (isOwnPort(*port, clientName))
                own.insert(*port);
        jack_free(ports);
    }
    return own;
}

// The one port in `after` that was not in `before`; empty when that is not
// one port (another copy of the program opened one at the same moment).
std::string newPort(const std::set<std::string>& before, const std::set<std::string>& after)
{
    std::string found;
    for (const auto& name : after)
        if (!before.count(name)) {
            if (!found.empty())
                return {};
            found = name;
        }
    return found;
}

std::set<std::string> jackConnections(jack_client_t* probe, const std::string& portName)
{
    std::set<std::string> connected;
    const jack_port_t* port = jack_port_by_name(probe, portName.c_str());
    if (!port)
        return connected;
    if (const char** ports = jack_port_get_all_connections(probe, port)) {
        for (const char** other = ports; *other; ++other)
            connected.insert(*other);
        jack_free(ports);
    }
    return connected;
}

} // namespace

// One RtMidi input client and the state of what came through it. The error
// sink and the router's source live beside the client, which keeps pointers
// to them, and outlive it: the client is destroyed first.
struct RtMidiInputs::Input {
    explicit Input(MidiInputRouter& r) : router(&r), state(r) {}

    Api api = Api::Alsa;
    std::string source;  // empty for the program's own shared port
    // On JACK: the input's own port, and for the shared port the senders
    // connected to it at the last look. Connections can be undone by any
    // patchbay; the watcher notices it there.
    std::string ownPort;
    std::set<std::string> senders;
    RtMidiErrorSink sink;
    MidiInputRouter* router = nullptr;
    MidiInputRouter::Source state;
    std::unique_ptr<RtMidiIn> in;

    // On RtMidi's input thread, which on JACK is the server's real-time
    // thread: the router only queues, and nothing here takes a lock.
    static void onMessage(double, std::vector<unsigned char>* message, void* data)
    {
        auto* input = static_cast<Input*>(data);
        if (!message || message->empty())
            return;
        input->router->receive(input->state, message->data(), message->size());
    }

    // Undoes what came through it so far while it stays open (the shared
    // port, one of whose senders went).
    void releaseHeld() { router->releaseHeld(state); }
};

RtMidiInputs::RtMidiInputs(std::vector<Api> apis, std::string clientName, std::chrono::milliseconds watchPeriod)
    : m_apis(std::move(apis)), m_clientName(std::move(clientName)), m_watchPeriod(watchPeriod)
{
}

RtMidiInputs::~RtMidiInputs()
{
    stop();
}

void RtMidiInputs::start(MidiInputRouter& router)
{
    installLibraryLog();
    std::unique_lock lock(m_mutex);
    if (m_router)
        return;
    m_router = &router;
    m_stopping = false;
    for (const Api api : m_apis) {
        if (!available(api))
            continue;
        auto input = std::make_unique<Input>(router);
        input->api = api;
        try {
            // The probe is named apart: the shared port is the first client
            // of the plain name, so on JACK the port is "Zembrak:Zembrak".
            std::set<std::string> ownBefore;
            if (api == Api::Jack) {
                jack_status_t status{};
                m_jackProbe = jack_client_open((m_clientName + " probe").c_str(), JackNoStartServer, &status);
                if (!m_jackProbe)
                    continue;
                ownBefore = jackOwnInputs(m_jackProbe, m_clientName);
            }
            input->in = std::make_unique<RtMidiIn>(rtApi(api), m_clientName);
            input->in->setErrorCallback(RtMidiErrorSink::record, &input->sink);
            input->in->setCallback(&Input::onMessage, input.get());
            input->in->openVirtualPort(m_clientName);
            if (input->sink.failedSince()) {
                if (m_jackProbe && api == Api::Jack) {
                    jack_client_close(m_jackProbe);
                    m_jackProbe = nullptr;
                }
                continue;
            }
            if (api == Api::Alsa) {
                auto probe = std::make_unique<RtMidiIn>(rtApi(api), m_clientName);
                RtMidiErrorSink probeSink;
                probe->setErrorCallback(RtMidiErrorSink::record, &probeSink);
                probe->getPortCount();
                probe->setErrorCallback(nullptr, nullptr);
                if (probeSink.failed)
                    continue;
                m_alsaProbe = std::move(probe);
            } else {
                input->ownPort = newPort(ownBefore, jackOwnInputs(m_jackProbe, m_clientName));
            }
            m_inputs.push_back(std::move(input));
        } catch (...) {
            if (api == Api::Jack && m_jackProbe) {
                jack_client_close(m_jackProbe);
                m_jackProbe = nullptr;
            }
        }
    }
    // A keyboard plugged in before the start just plays.
    const auto present = listLocked();
    for (const auto& source : present) {
        m_lastSeen.insert(source.name);
        std::string ignored;
        if (isHardware(source))
            connectLocked(source, ignored);
    }
    if (m_alsaProbe || m_jackProbe)
        m_watcher = std::thread([this] { watch(); });
}

std::vector<RtMidiInputs::Api> RtMidiInputs::openApis() const
{
    const std::lock_guard lock(m_mutex);
    std::vector<Api> apis;
    for (const auto& input : m_inputs)
        if (input->source.empty())
            apis.push_back(input->api);
    return apis;
}

std::vector<RtMidiInputs::Listing> RtMidiInputs::listLocked()
{
    std::vector<Listing> out;
    if (m_alsaProbe) {
        RtMidiErrorSink sink;
        try {
            m_alsaProbe->setErrorCallback(RtMidiErrorSink::record, &sink);
            const unsigned count = m_alsaProbe->getPortCount();
            for (unsigned i = 0; i < count; ++i) {
                std::string name = m_alsaProbe->getPortName(i);
                if (!sink.failedSince() && !name.empty() && !isOwnPort(name, m_clientName))
                    out.push_back({Api::Alsa, std::move(name)});
            }
        } catch (...) {
        }
        m_alsaProbe->setErrorCallback(nullptr, nullptr);
    }
    if (m_jackProbe) {
        // The MIDI outputs, named as RtMidi names them: the whole port name.
        if (const char** ports = jack_get_ports(m_jackProbe, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput)) {
            for (const char** port = ports; *port; ++port)
                if (!isOwnPort(*port, m_clientName))
                    out.push_back({Api::Jack, *port});
            jack_free(ports);
        }
    }
    return out;
}

bool RtMidiInputs::isHardware(const Listing& source)
{
    if (source.api == Api::Alsa) {
        // Kernel clients are the sound cards' ports; Midi Through is one too,
        // but only passes on what programs send it.
        int client = 0;
        int port = 0;
        if (!alsaAddress(source.name, client, port))
            return false;
        snd_seq_t* seq = nullptr;
        if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0)
            return false;
        snd_seq_client_info_t* info = nullptr;
        snd_seq_client_info_alloca(&info);
        bool hardware = false;
        if (snd_seq_get_any_client_info(seq, client, info) >= 0) {
            const std::string name = snd_seq_client_info_get_name(info);
            hardware = snd_seq_client_info_get_type(info) == SND_SEQ_KERNEL_CLIENT && name != "Midi Through"
                && client != 0;
        }
        snd_seq_close(seq);
        return hardware;
    }
    const jack_port_t* port = m_jackProbe ? jack_port_by_name(m_jackProbe, source.name.c_str()) : nullptr;
    return port && (jack_port_flags(port) & JackPortIsPhysical);
}

bool RtMidiInputs::connectLocked(const Listing& source, std::string& error)
{
    for (const auto& input : m_inputs)
        if (input->source == source.name)
            return true;
    auto input = std::make_unique<Input>(*m_router);
    input->api = source.api;
    input->source = source.name;
    try {
        input->in = std::make_unique<RtMidiIn>(rtApi(source.api), m_clientName);
        input->in->setErrorCallback(RtMidiErrorSink::record, &input->sink);
        input->in->setCallback(&Input::onMessage, input.get());
        const auto ownBefore = source.api == Api::Jack && m_jackProbe ? jackOwnInputs(m_jackProbe, m_clientName)
                                                                        : std::set<std::string>{};
        // Ports are numbered afresh on every listing: find it again by name.
        const unsigned count = input->in->getPortCount();
        unsigned found = count;
        for (unsigned i = 0; i < count && found == count; ++i)
            if (input->in->getPortName(i) == source.name)
                found = i;
        input->sink.failedSince();
        if (found == count) {
            error = "The MIDI source is no longer there: " + source.name;
            return false;
        }
        input->in->openPort(found, m_clientName);
        if (source.api == Api::Jack && m_jackProbe)
            input->ownPort = newPort(ownBefore, jackOwnInputs(m_jackProbe, m_clientName));
    } catch (const std::exception& e) {
        input->sink = {true, e.what()};
    }
    if (input->sink.failedSince()) {
        error = "The MIDI source could not be connected: " + source.name + " (" + input->sink.text + ")";
        return false;
    }
    m_inputs.push_back(std::move(input));
    return true;
}

RtMidiInputs::InputList::iterator RtMidiInputs::closeLocked(InputList::iterator it)
{
    std::unique_ptr<Input> input = std::move(*it);
    it = m_inputs.erase(it);
    // Destroying the client stops its thread (on ALSA it is joined, on JACK
    // the client is deactivated), and only then are its notes released, so
    // that no note-on can follow the note-offs. No cancelCallback(): RtMidi
    // clears the callback before the flag its thread checks, and a message
    // arriving in between would be called through a null pointer.
    try {
        input->in->closePort();
    } catch (...) {
    }
    input->in.reset();
    input->router->release(input->state);
    return it;
}

std::vector<MidiInputPorts::Source> RtMidiInputs::sources()
{
    const std::lock_guard lock(m_mutex);
    std::vector<Source> out;
    for (const auto& listing : listLocked()) {
        const bool connected = std::any_of(m_inputs.begin(), m_inputs.end(),
                                           [&](const auto& input) { return input->source == listing.name; });
        out.push_back({listing.name, connected});
    }
    return out;
}

bool RtMidiInputs::connect(const std::string& name, std::string& error)
{
    const std::lock_guard lock(m_mutex);
    if (!m_router) {
        error = "MIDI input is not available";
        return false;
    }
    for (const auto& listing : listLocked())
        if (listing.name == name)
            return connectLocked(listing, error);
    error = "The MIDI source is no longer there: " + name;
    return false;
}

void RtMidiInputs::disconnect(const std::string& name)
{
    const std::lock_guard lock(m_mutex);
    const auto it = std::find_if(m_inputs.begin(), m_inputs.end(),
                                 [&](const auto& input) { return input->source == name; });
    if (it != m_inputs.end())
        closeLocked(it);
}

void RtMidiInputs::watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        m_wake.wait_for(lock, m_watchPeriod, [this] { return m_stopping; });
        if (m_stopping)
            break;
        const auto present = listLocked();
        std::set<std::string> seen;
        for (const auto& listing : present)
            seen.insert(listing.name);
        bool anyGone = false;
        for (const auto& name : m_lastSeen)
            anyGone = anyGone || !seen.count(name);
        m_lastSeen = std::move(seen);
        if (m_jackProbe)
            watchJackConnections();
        if (!anyGone)
            continue;
        // A connected source that went: its connection goes with it.
        for (auto it = m_inputs.begin(); it != m_inputs.end();) {
            if (!(*it)->source.empty() && !m_lastSeen.count((*it)->source))
                it = closeLocked(it);
            else
                ++it;
        }
        // Whoever sent into a shared port may have been the one that went.
        for (const auto& input : m_inputs)
            if (input->source.empty())
                input->releaseHeld();
    }
}

// A patchbay (or jack_disconnect) may undo a connection while both ports
// stay: a source connected from the menu is then disconnected here as well,
// its notes released; the shared port releases its notes when any sender is
// no longer connected to it.
void RtMidiInputs::watchJackConnections()
{
    for (auto it = m_inputs.begin(); it != m_inputs.end();) {
        Input& input = **it;
        if (input.api != Api::Jack || input.ownPort.empty()) {
            ++it;
            continue;
        }
        auto connected = jackConnections(m_jackProbe, input.ownPort);
        if (!input.source.empty()) {
            if (!connected.count(input.source) && m_lastSeen.count(input.source)) {
                it = closeLocked(it);
                continue;
            }
        } else {
            const bool senderLeft = std::any_of(input.senders.begin(), input.senders.end(),
                                                [&](const auto& sender) { return !connected.count(sender); });
            input.senders = std::move(connected);
            if (senderLeft)
                input.releaseHeld();
        }
        ++it;
    }
}

void RtMidiInputs::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_watcher.joinable())
        m_watcher.join();
    const std::lock_guard lock(m_mutex);
    while (!m_inputs.empty())
        closeLocked(m_inputs.end() - 1);
    m_alsaProbe.reset();
    if (m_jackProbe)
        jack_client_close(m_jackProbe);
    m_jackProbe = nullptr;
    m_lastSeen.clear();
    m_router = nullptr;
}

} // namespace zembrak
