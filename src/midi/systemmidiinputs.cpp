// SystemMidiInputs: the program's input client on each system, listing both
// systems in one pass each, and the watcher thread that follows sources and
// connections as they come and go, and a JACK server too.
#include "midi/systemmidiinputs.h"

#include "audio/librarylog.h"
#include "midi/alsainputclient.h"
#include "midi/jackinputclient.h"
#include "midi/keptuntilexit.h"
#include "midi/rtmidisupport.h"
#include "platform/texts.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>

#include <algorithm>
#include <cstdio>
#include <set>

namespace zembrak {

namespace {

constexpr std::chrono::milliseconds kJackGoneGrace{1000};

bool available(SystemMidiInputs::Api api)
{
    return api == SystemMidiInputs::Api::Alsa ? alsaSequencerAvailable() : jackServerRunning();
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

std::string senderKey(const PortEntry& entry)
{
    return entry.system == MidiSystem::Jack ? "jack:" + entry.systemName()
                                           : "alsa:" + std::to_string(entry.clientNumber) + ":"
            + std::to_string(entry.portNumber);
}

// Every readable port of the sequencer, in one pass over clients and ports;
// and who is subscribed to the program's input client (by its number).
void listAlsa(snd_seq_t* seq, int inputClient, std::vector<PortEntry>& out, std::set<std::string>& senders)
{
    snd_seq_client_info_t* client = nullptr;
    snd_seq_port_info_t* port = nullptr;
    snd_seq_query_subscribe_t* subs = nullptr;
    snd_seq_client_info_alloca(&client);
    snd_seq_port_info_alloca(&port);
    snd_seq_query_subscribe_alloca(&subs);
    snd_seq_client_info_set_client(client, -1);
    while (snd_seq_query_next_client(seq, client) >= 0) {
        const int number = snd_seq_client_info_get_client(client);
        const std::string clientName = snd_seq_client_info_get_name(client);
        const bool kernel = snd_seq_client_info_get_type(client) == SND_SEQ_KERNEL_CLIENT;
        const bool ours = number == inputClient;
        snd_seq_port_info_set_client(port, number);
        snd_seq_port_info_set_port(port, -1);
        while (snd_seq_query_next_port(seq, port) >= 0) {
            const unsigned caps = snd_seq_port_info_get_capability(port);
            const unsigned type = snd_seq_port_info_get_type(port);
            const int portNumber = snd_seq_port_info_get_port(port);
            if (ours && (caps & SND_SEQ_PORT_CAP_WRITE)) {
                snd_seq_query_subscribe_set_root(subs, snd_seq_port_info_get_addr(port));
                snd_seq_query_subscribe_set_type(subs, SND_SEQ_QUERY_SUBS_WRITE);
                snd_seq_query_subscribe_set_index(subs, 0);
                while (snd_seq_query_port_subscribers(seq, subs) >= 0) {
                    const snd_seq_addr_t* from = snd_seq_query_subscribe_get_addr(subs);
                    senders.insert("alsa:" + std::to_string(from->client) + ":" + std::to_string(from->port));
                    snd_seq_query_subscribe_set_index(subs, snd_seq_query_subscribe_get_index(subs) + 1);
                }
            }
            constexpr unsigned readable = SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;
            constexpr unsigned midi = SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_SYNTH
                | SND_SEQ_PORT_TYPE_APPLICATION;
            if ((caps & readable) != readable || (caps & SND_SEQ_PORT_CAP_NO_EXPORT) || !(type & midi))
                continue;
            PortEntry entry;
            entry.system = MidiSystem::Alsa;
            entry.client = clientName;
            entry.port = snd_seq_port_info_get_name(port);
            entry.clientNumber = number;
            entry.portNumber = portNumber;
            entry.hardware = kernel;
            out.push_back(std::move(entry));
        }
    }
}

// The MIDI outputs of the JACK graph, with their aliases, and who is
// connected to the program's own inputs. Looking a port up by its name costs
// a search of the whole graph (done once a port, for its aliases): the flags
// come from a second listing instead, and the ports connected to (`tracked`)
// keep the uuids they had then. (One re-created under its name lost its
// connection: lookLocked asks that one.)
void listJack(jack_client_t* probe, const std::map<std::string, std::set<std::string>>& own,
              const std::map<std::string, unsigned long long>& tracked, std::vector<PortEntry>& out,
              std::set<std::string>& senders)
{
    std::set<std::string> physical;
    if (const char** ports
        = jack_get_ports(probe, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput | JackPortIsPhysical)) {
        for (const char** name = ports; *name; ++name)
            physical.insert(*name);
        jack_free(ports);
    }
    if (const char** ports = jack_get_ports(probe, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput)) {
        for (const char** name = ports; *name; ++name) {
            const std::string whole = *name;
            const auto colon = whole.find(':');
            PortEntry entry;
            entry.system = MidiSystem::Jack;
            entry.client = whole.substr(0, colon);
            entry.port = colon == std::string::npos ? std::string() : whole.substr(colon + 1);
            entry.hardware = physical.count(whole) > 0;
            if (const auto known = tracked.find(whole); known != tracked.end())
                entry.uuid = known->second;
            // A bridge says in its ports' aliases which ALSA port each is.
            if (const jack_port_t* port = jack_port_by_name(probe, name[0])) {
                std::vector<char> first(static_cast<std::size_t>(jack_port_name_size()));
                std::vector<char> second(first.size());
                char* aliases[2] = {first.data(), second.data()};
                const int count = jack_port_get_aliases(port, aliases);
                for (int i = 0; i < count && i < 2; ++i)
                    entry.aliases.emplace_back(aliases[i]);
            }
            out.push_back(std::move(entry));
        }
        jack_free(ports);
    }
    for (const auto& [port, connected] : own)
        for (const auto& sender : connected)
            senders.insert("jack:" + sender);
}

void printNotice(const std::string& line)
{
    std::fprintf(stderr, "Zembrak: %s\n", line.c_str());
}

} // namespace

// One source connected (or a system's shared port) and the state of what
// came through it. The router's source outlives its slot in the client.
struct SystemMidiInputs::Input {
    explicit Input(MidiInputRouter& r) : router(&r), state(r) {}

    Api api = Api::Alsa;
    // The port connected to, as the system names it: empty for the
    // program's own shared port. Its key (the instrument, on any path), its
    // identity (this port and no other of the same name), and how it shows
    // among the senders of a listing.
    std::string source;
    std::string key;
    std::string identity;
    std::string sender;
    unsigned long long uuid = 0;  // on JACK, the port's when connected
    // On ALSA, the sender's address.
    int alsaClient = -1;
    int alsaPort = -1;
    // On JACK: the input's own port, and for the shared port the senders
    // connected to it at the last look. Connections can be undone by any
    // patchbay; the watcher notices it there.
    std::string ownPort;
    std::set<std::string> senders;
    MidiInputRouter* router = nullptr;
    MidiInputRouter::Source state;

    // Undoes what came through it so far while it stays open (the shared
    // port, one of whose senders went; a JACK input whose server went).
    void releaseHeld() { router->releaseHeld(state); }
};

SystemMidiInputs::SystemMidiInputs(std::vector<Api> apis, std::string clientName, std::chrono::milliseconds watchPeriod,
                           std::function<void(const std::string&)> notice)
    : m_apis(std::move(apis)), m_clientName(std::move(clientName)), m_watchPeriod(watchPeriod),
      m_notice(notice ? std::move(notice) : printNotice)
{
}

SystemMidiInputs::~SystemMidiInputs()
{
    stop();
}

void SystemMidiInputs::start(MidiInputRouter& router)
{
    installLibraryLog();
    std::unique_lock lock(m_mutex);
    if (m_router)
        return;
    m_router = &router;
    m_stopping = false;
    for (const Api api : m_apis)
        if (available(api))
            openLocked(api);
    // A keyboard plugged in before the start just plays.
    lookLocked(true);
    if (m_alsa || m_jack)
        m_watcher = std::thread([this] { watch(); });
}

std::string SystemMidiInputs::inputClient(Api api) const
{
    return api == Api::Alsa ? m_clientName + " MIDI In" : m_clientName;
}

// The input client of one system, with its shared port (on ALSA the one
// client, which lists and subscribes too).
bool SystemMidiInputs::openLocked(Api api)
{
    auto input = std::make_unique<Input>(*m_router);
    input->api = api;
    if (api == Api::Jack) {
        auto jack = std::make_unique<JackInputClient>(*m_router, [this] {
            // On JACK's thread: no JACK call, no lock; the watcher does the rest.
            m_jackGone = true;
            m_wake.release();
        });
        m_jackGone = false;
        if (!jack->open(m_clientName, m_clientName, input->state))
            return false;
        input->ownPort = jack->sharedPort();
        m_jack = std::move(jack);
    } else {
        auto alsa = std::make_unique<AlsaInputClient>(*m_router);
        if (!alsa->open(inputClient(Api::Alsa), m_clientName, input->state))
            return false;
        m_alsa = std::move(alsa);
    }
    m_inputs.push_back(std::move(input));
    return true;
}

jack_client_t* SystemMidiInputs::jackClient() const
{
    return m_jack && !m_jack->gone() ? m_jack->client() : nullptr;
}

std::vector<SystemMidiInputs::Api> SystemMidiInputs::openApis() const
{
    const std::lock_guard lock(m_mutex);
    std::vector<Api> apis;
    for (const auto& input : m_inputs)
        if (input->source.empty())
            apis.push_back(input->api);
    return apis;
}

void SystemMidiInputs::setPreferredSystem(MidiSystem system)
{
    const std::lock_guard lock(m_mutex);
    m_preferred = system;
}

void SystemMidiInputs::setNotice(std::function<void(const std::string& line)> notice)
{
    const std::lock_guard lock(m_mutex);
    m_notice = notice ? std::move(notice) : printNotice;
}

const SourcePlan* SystemMidiInputs::Listing::find(const std::string& key) const
{
    for (const auto& plan : plans)
        if (plan.key == key)
            return &plan;
    return nullptr;
}

SystemMidiInputs::Listing SystemMidiInputs::listLocked()
{
    Listing out;
    if (m_alsa)
        listAlsa(m_alsa->sequencer(), m_alsa->clientNumber(), out.entries, out.senders);
    if (jack_client_t* jack = jackClient(); jack && !m_jackGone) {
        std::map<std::string, unsigned long long> tracked;
        for (const auto& input : m_inputs)
            if (input->api == Api::Jack && !input->source.empty())
                tracked[input->source] = input->uuid;
        out.jackConnections = m_jack->connections();
        listJack(jack, out.jackConnections, tracked, out.entries, out.senders);
    }
    out.plans = planSources(out.entries, m_preferred,
                            {m_clientName, inputClient(Api::Alsa), m_clientName + " probe"});
    return out;
}

bool SystemMidiInputs::connectLocked(const Listing& listing, const SourcePlan& plan, std::string& error)
{
    // Connected already, unless the connection was undone elsewhere since
    // the watcher's last look: that one is closed and made again.
    for (auto it = m_inputs.begin(); it != m_inputs.end(); ++it) {
        if ((*it)->key != plan.key)
            continue;
        if (listing.senders.count((*it)->sender))
            return true;
        closeLocked(it);
        break;
    }
    const PortEntry& entry = listing.entries[plan.path];
    const Api api = entry.system == MidiSystem::Jack ? Api::Jack : Api::Alsa;
    jack_client_t* jack = jackClient();
    if ((api == Api::Jack && !jack) || (api == Api::Alsa && !m_alsa)) {
        error = translatedText(ZEMBRAK_TEXT("MidiInput", "The MIDI source could not be connected: %1 (its MIDI system is not open)"), {plan.label});
        return false;
    }
    auto input = std::make_unique<Input>(*m_router);
    input->api = api;
    input->source = api == Api::Jack ? entry.systemName() : entry.client + ":" + entry.port;
    input->key = plan.key;
    input->identity = entry.identity();
    input->sender = senderKey(entry);
    // Only a connection the system has made counts.
    bool made = false;
    if (api == Api::Jack) {
        // Listed without its uuid unless connected to already: ask for it.
        PortEntry tracked = entry;
        if (const jack_port_t* port = jack_port_by_name(jack, input->source.c_str()))
            tracked.uuid = jack_port_uuid(port);
        input->identity = tracked.identity();
        input->uuid = tracked.uuid;
        std::string why;
        input->ownPort = m_jack->add(input->source, input->state, why);
        if (input->ownPort.empty()) {
            error = translatedText(ZEMBRAK_TEXT("MidiInput", "The MIDI source could not be connected: %1 (%2)"), {plan.label, why});
            return false;
        }
        // JACK shows a new connection to other clients from its next cycle on.
        for (int cycle = 0; cycle < 40 && !made; ++cycle) {
            made = jackConnections(jack, input->ownPort).count(input->source) > 0;
            if (!made)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    } else {
        input->alsaClient = entry.clientNumber;
        input->alsaPort = entry.portNumber;
        if (!m_alsa->add(input->alsaClient, input->alsaPort, input->state)) {
            error = translatedText(ZEMBRAK_TEXT("MidiInput", "The MIDI source could not be connected: %1 (too many sources are connected)"), {plan.label});
            return false;
        }
        if (subscribeAlsa(input->alsaClient, input->alsaPort, true)) {
            std::vector<PortEntry> ignored;
            std::set<std::string> senders;
            listAlsa(m_alsa->sequencer(), m_alsa->clientNumber(), ignored, senders);
            made = senders.count(input->sender) > 0;
        }
    }
    m_inputs.push_back(std::move(input));
    if (!made) {
        closeLocked(m_inputs.end() - 1);
        error = translatedText(ZEMBRAK_TEXT("MidiInput", "The MIDI system refused the connection to %1"), {plan.label});
        return false;
    }
    return true;
}

bool SystemMidiInputs::subscribeAlsa(int client, int port, bool subscribe)
{
    if (!m_alsa)
        return false;
    snd_seq_port_subscribe_t* subs = nullptr;
    snd_seq_port_subscribe_alloca(&subs);
    const snd_seq_addr_t sender{static_cast<unsigned char>(client), static_cast<unsigned char>(port)};
    const snd_seq_addr_t dest{static_cast<unsigned char>(m_alsa->clientNumber()),
                              static_cast<unsigned char>(m_alsa->portNumber())};
    snd_seq_port_subscribe_set_sender(subs, &sender);
    snd_seq_port_subscribe_set_dest(subs, &dest);
    snd_seq_t* seq = m_alsa->sequencer();
    return (subscribe ? snd_seq_subscribe_port(seq, subs) : snd_seq_unsubscribe_port(seq, subs)) >= 0;
}

SystemMidiInputs::InputList::iterator SystemMidiInputs::closeLocked(InputList::iterator it)
{
    std::unique_ptr<Input> input = std::move(*it);
    it = m_inputs.erase(it);
    // Its slot in the client is emptied first, and only once no input
    // thread can still pass its messages on are its notes released, so that
    // no note-on can follow the note-offs.
    bool quiet = true;
    if (input->api == Api::Jack && m_jack) {
        quiet = m_jack->remove(input->ownPort);
    } else if (input->api == Api::Alsa && m_alsa) {
        if (!input->source.empty()) {
            subscribeAlsa(input->alsaClient, input->alsaPort, false);
            quiet = m_alsa->remove(input->alsaClient, input->alsaPort);
        } else {
            // The shared port goes last, with the client and its thread.
            m_alsa.reset();
        }
    }
    if (!quiet) {
        // An input thread that did not finish its pass may still reach the
        // source: it is undone as a shared one and kept.
        input->releaseHeld();
        keepUntilExit(std::move(input));
        return it;
    }
    input->router->release(input->state);
    return it;
}

std::vector<MidiInputPorts::Source> SystemMidiInputs::sources()
{
    const std::lock_guard lock(m_mutex);
    const Listing listing = listLocked();
    std::vector<Source> out;
    for (const auto& plan : listing.plans) {
        const bool connected = std::any_of(plan.entries.begin(), plan.entries.end(), [&](std::size_t i) {
            return listing.senders.count(senderKey(listing.entries[i])) > 0;
        });
        out.push_back({plan.label, connected, plan.key});
    }
    return out;
}

bool SystemMidiInputs::connect(const std::string& id, std::string& error)
{
    const std::lock_guard lock(m_mutex);
    if (!m_router) {
        error = translatedText(ZEMBRAK_TEXT("MidiInput", "MIDI input is not available"));
        return false;
    }
    const Listing listing = listLocked();
    const SourcePlan* plan = listing.find(id);
    if (!plan) {
        std::string name = id.substr(id.find(':') + 1);
        std::replace(name.begin(), name.end(), '\n', ':');
        error = translatedText(ZEMBRAK_TEXT("MidiInput", "The MIDI source is no longer there: %1"), {name});
        return false;
    }
    m_userOff.erase(id);
    return connectLocked(listing, *plan, error);
}

void SystemMidiInputs::disconnect(const std::string& id)
{
    const std::lock_guard lock(m_mutex);
    m_userOff.insert(id);
    m_reconnect.erase(id);
    for (auto it = m_inputs.begin(); it != m_inputs.end();)
        it = (*it)->key == id ? closeLocked(it) : it + 1;
    // Connected to the shared port from elsewhere: undone as well, so that
    // the tick goes.
    const Listing listing = listLocked();
    const SourcePlan* plan = listing.find(id);
    if (!plan)
        return;
    for (const std::size_t i : plan->entries) {
        const PortEntry& entry = listing.entries[i];
        if (!listing.senders.count(senderKey(entry)))
            continue;
        if (entry.system == MidiSystem::Jack) {
            if (jack_client_t* jack = jackClient())
                for (const auto& own : m_jack->ports())
                    jack_disconnect(jack, entry.systemName().c_str(), own.c_str());
        } else {
            subscribeAlsa(entry.clientNumber, entry.portNumber, false);
        }
    }
}

void SystemMidiInputs::lookLocked(bool first)
{
    const Listing listing = listLocked();
    // Ports by name, to tell what came and went since the last look; and by
    // identity, to tell a connected port from a new one of the same name.
    const auto nameOf = [](const PortEntry& entry) { return senderKey(entry) + " " + entry.systemName(); };
    std::set<std::string> seen;
    std::set<std::string> identities;
    for (const auto& entry : listing.entries) {
        seen.insert(nameOf(entry));
        identities.insert(entry.identity());
    }

    // A source that went, or whose connection someone else undid: its
    // connection goes with it. One re-created since is a new port.
    std::set<std::string> recreated;
    for (auto it = m_inputs.begin(); it != m_inputs.end();) {
        Input& input = **it;
        bool gone = !input.source.empty() && !identities.count(input.identity);
        // A JACK port connected to that lost its connection was either
        // disconnected by a patchbay or re-created under its name: its uuid
        // tells which.
        if (!gone && !input.source.empty() && input.api == Api::Jack && jackClient()) {
            const auto connected = listing.jackConnections.find(input.ownPort);
            if (connected != listing.jackConnections.end() && !connected->second.count(input.source)) {
                const jack_port_t* port = jack_port_by_name(jackClient(), input.source.c_str());
                gone = !port || jack_port_uuid(port) != input.uuid;
            }
        }
        const bool undone = !input.source.empty() && input.api == Api::Alsa && !listing.senders.count(input.sender);
        if (gone)
            recreated.insert(input.key);
        it = gone || undone ? closeLocked(it) : it + 1;
    }
    // Whoever sent into a shared port may have been the one that went; on
    // ALSA, one connected from elsewhere may have been disconnected there
    // (aconnect -d), or connected from the menu since, its events its own.
    for (const auto& input : m_inputs) {
        if (!input->source.empty())
            continue;
        bool senderLeft = false;
        if (input->api == Api::Alsa) {
            std::set<std::string> shared;
            for (const auto& sender : listing.senders)
                if (sender.rfind("alsa:", 0) == 0
                    && std::none_of(m_inputs.begin(), m_inputs.end(),
                                    [&](const auto& other) { return other->sender == sender; }))
                    shared.insert(sender);
            senderLeft = std::any_of(input->senders.begin(), input->senders.end(),
                                     [&](const auto& sender) { return !shared.count(sender); });
            input->senders = std::move(shared);
        }
        // Only a sender of its own that went: a port going anywhere else
        // leaves the notes of those still connected alone.
        if (senderLeft)
            input->releaseHeld();
    }
    if (jackClient())
        watchJackConnections(listing);

    // A hardware source plugged in (or seen at the start) is connected,
    // unless the user disconnected it; one that was connected when its JACK
    // server went is connected again.
    for (const auto& plan : listing.plans) {
        const PortEntry& path = listing.entries[plan.path];
        const bool isNew = first || !m_lastSeen.count(nameOf(path)) || recreated.count(plan.key);
        const bool wanted = (plan.autoConnect && isNew && !m_userOff.count(plan.key)) || m_reconnect.count(plan.key);
        const bool connected = std::any_of(plan.entries.begin(), plan.entries.end(), [&](std::size_t i) {
            return listing.senders.count(senderKey(listing.entries[i])) > 0;
        });
        if (!wanted || connected)
            continue;
        std::string error;
        if (connectLocked(listing, plan, error))
            m_reconnect.erase(plan.key);
        else if (!error.empty() && isNew)
            m_notice(error);
    }
    m_lastSeen = std::move(seen);
}

void SystemMidiInputs::watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (!m_jackGone) {
            lock.unlock();
            // Several wake-ups since the last look count as one.
            if (m_wake.try_acquire_for(m_watchPeriod))
                while (m_wake.try_acquire()) {
                }
            lock.lock();
        }
        if (m_stopping)
            break;
        if (m_jackGone) {
            if (m_jack)
                jackGoneLocked();
            else
                m_jackGone = false;  // a client that failed to open: nothing to undo, no busy wake-ups
        }
        // A server there again: the shared port opens again, and the look
        // below connects its sources. The client hears the server go from its
        // process thread, as soon as cycles stop, while the server may still
        // be closing its other clients: a client opened then would hold that
        // up. So the first look for a new one waits a moment.
        if (m_jackDown && std::chrono::steady_clock::now() - m_jackWentAt > kJackGoneGrace && jackServerRunning()
            && openLocked(Api::Jack)) {
            m_jackDown = false;
            m_notice(kJackBack);
        }
        lookLocked(false);
    }
}

// Every JACK input is released at once: its server sends nothing more. The
// client is then never called again (closing a client whose server is gone
// crashes in libjack): it is kept, with the inputs its callback points to,
// until the program ends; a little memory for each server that went.
void SystemMidiInputs::jackGoneLocked()
{
    for (auto it = m_inputs.begin(); it != m_inputs.end();) {
        Input& input = **it;
        if (input.api != Api::Jack) {
            ++it;
            continue;
        }
        if (!input.key.empty())
            m_reconnect.insert(input.key);
        input.releaseHeld();
        keepUntilExit(std::move(*it));
        it = m_inputs.erase(it);
    }
    keepUntilExit(std::move(m_jack));
    m_jackDown = true;
    m_jackWentAt = std::chrono::steady_clock::now();
    m_notice(kJackGone);
    m_jackGone = false;
}

// A patchbay (or jack_disconnect) may undo a connection while both ports
// stay: a source connected from the menu is then disconnected here as well,
// its notes released; the shared port releases its notes when any sender is
// no longer connected to it.
void SystemMidiInputs::watchJackConnections(const Listing& listing)
{
    for (auto it = m_inputs.begin(); it != m_inputs.end();) {
        Input& input = **it;
        if (input.api != Api::Jack || input.ownPort.empty()) {
            ++it;
            continue;
        }
        const auto found = listing.jackConnections.find(input.ownPort);
        if (found == listing.jackConnections.end()) {
            ++it;  // connected since the listing
            continue;
        }
        auto connected = found->second;
        if (!input.source.empty()) {
            if (!connected.count(input.source)) {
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

void SystemMidiInputs::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.release();
    if (m_watcher.joinable())
        m_watcher.join();
    const std::lock_guard lock(m_mutex);
    // The JACK client is retired, never closed: its server may die at any
    // moment of the quit (and closing a client of a dead server crashes).
    // Once no cycle reads its ports, what its inputs hold is released.
    const bool jackQuiet = !m_jack || m_jack->retire();
    while (!m_inputs.empty()) {
        const auto last = m_inputs.end() - 1;
        if ((*last)->api != Api::Jack) {
            closeLocked(last);
            continue;
        }
        std::unique_ptr<Input> input = std::move(*last);
        m_inputs.erase(last);
        if (jackQuiet) {
            input->router->release(input->state);
        } else {
            input->releaseHeld();
            keepUntilExit(std::move(input));
        }
    }
    m_alsa.reset();
    if (m_jack)
        keepUntilExit(std::move(m_jack));
    m_lastSeen.clear();
    m_reconnect.clear();
    m_jackDown = false;
    m_router = nullptr;
}

} // namespace zembrak
