// planSources: bridged ports matched to the ALSA ports they show, and the
// path and the auto-connection chosen for each instrument.
#include "midi/inputsources.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <regex>
#include <tuple>

namespace zembrak {

namespace {

// ALSA numbers its kernel clients (the system, Midi Through, sound cards)
// below 128 and programs from 128 on.
constexpr int kFirstUserClient = 128;

// An ALSA port as a bridge names it.
struct Bridged {
    std::string client;
    std::string port;
    int clientNumber = -1;  // a2jmidid says it; PipeWire does not
};

// PipeWire: "Midi-Bridge:Keystation 49:(capture_0) Keystation 49 MIDI 1".
// a2jmidid: "a2j:Keystation 49 [20] (capture): Keystation 49 MIDI 1", the
// number left out when it runs with -u.
std::optional<Bridged> bridged(const PortEntry& entry)
{
    if (entry.system != MidiSystem::Jack)
        return std::nullopt;
    std::smatch m;
    if (entry.client == "Midi-Bridge") {
        static const std::regex pipewire(R"(^(.+):\((?:capture|playback)_\d+\) (.*)$)");
        if (std::regex_match(entry.port, m, pipewire))
            return Bridged{m[1], m[2], -1};
    } else if (entry.client == "a2j") {
        static const std::regex a2j(R"(^(.+?)(?: \[(\d+)\])? \((?:capture|playback)\): (.*)$)");
        if (std::regex_match(entry.port, m, a2j))
            return Bridged{m[1], m[3], m[2].matched ? std::stoi(m[2]) : -1};
    }
    return std::nullopt;
}

bool isOwnClient(const std::string& client, const std::vector<std::string>& ownClients)
{
    for (const auto& own : ownClients) {
        if (client == own)
            return true;
        // JACK's renamed duplicates: "Zembrak-01".
        if (client.size() > own.size() + 1 && client.compare(0, own.size(), own) == 0 && client[own.size()] == '-'
            && std::all_of(client.begin() + static_cast<std::ptrdiff_t>(own.size()) + 1, client.end(),
                           [](unsigned char c) { return std::isdigit(c); }))
            return true;
    }
    return false;
}

bool neverASource(const std::string& client, int clientNumber, const std::vector<std::string>& ownClients)
{
    // Midi Through passes on what programs send it: connected, it is a
    // feedback loop as soon as the output is Midi Through as well.
    return client == "Midi Through" || clientNumber == 0 || isOwnClient(client, ownClients);
}

std::string alsaKey(const std::string& client, const std::string& port, int copy)
{
    return "alsa:" + client + "\n" + port + (copy > 0 ? "\n#" + std::to_string(copy) : std::string());
}

} // namespace

std::string PortEntry::systemName() const
{
    if (system == MidiSystem::Jack)
        return client + ":" + port;
    return client + ":" + port + " " + std::to_string(clientNumber) + ":" + std::to_string(portNumber);
}

std::string PortEntry::identity() const
{
    if (system == MidiSystem::Jack)
        return "jack:" + std::to_string(uuid) + ":" + systemName();
    return "alsa:" + systemName();
}

std::vector<SourcePlan> planSources(const std::vector<PortEntry>& entries, MidiSystem preferred,
                                    const std::vector<std::string>& ownClients)
{
    // Instruments seen on ALSA, by their names: two keyboards of one model
    // are told apart by their order of client numbers.
    std::vector<std::size_t> alsa;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].system == MidiSystem::Alsa)
            alsa.push_back(i);
    std::stable_sort(alsa.begin(), alsa.end(), [&](std::size_t a, std::size_t b) {
        return std::tie(entries[a].clientNumber, entries[a].portNumber)
            < std::tie(entries[b].clientNumber, entries[b].portNumber);
    });
    std::vector<std::string> keyOf(entries.size());
    std::vector<bool> hardwareOf(entries.size());
    std::vector<std::string> labelOf(entries.size());
    std::vector<bool> skip(entries.size());
    std::map<std::pair<std::string, std::string>, int> copies;
    std::map<std::tuple<int, std::string>, std::string> keyByNumber;
    for (const std::size_t i : alsa) {
        const PortEntry& e = entries[i];
        skip[i] = neverASource(e.client, e.clientNumber, ownClients);
        keyOf[i] = alsaKey(e.client, e.port, copies[{e.client, e.port}]++);
        keyByNumber[{e.clientNumber, e.port}] = keyOf[i];
        hardwareOf[i] = e.hardware;
        labelOf[i] = e.systemName();
    }
    // Counted per bridge: each bridge shows every ALSA port once.
    std::map<std::tuple<std::string, std::string, std::string>, int> bridgedCopies;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const PortEntry& e = entries[i];
        if (e.system != MidiSystem::Jack)
            continue;
        if (const auto b = bridged(e)) {
            skip[i] = neverASource(b->client, b->clientNumber, ownClients);
            const auto byNumber = keyByNumber.find({b->clientNumber, b->port});
            keyOf[i] = b->clientNumber >= 0 && byNumber != keyByNumber.end()
                ? byNumber->second
                : alsaKey(b->client, b->port, bridgedCopies[{e.client, b->client, b->port}]++);
            // A bridge flags every port physical, programs' ones too; where
            // it gives the client's number, that tells.
            hardwareOf[i] = b->clientNumber >= 0 ? b->clientNumber < kFirstUserClient : e.hardware;
            labelOf[i] = b->client + ":" + b->port;
        } else {
            skip[i] = isOwnClient(e.client, ownClients);
            keyOf[i] = "jack:" + e.systemName();
            hardwareOf[i] = e.hardware;
            labelOf[i] = e.systemName();
        }
    }

    std::vector<SourcePlan> plans;
    std::map<std::string, std::size_t> planOf;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (skip[i])
            continue;
        const auto [it, isNew] = planOf.try_emplace(keyOf[i], plans.size());
        if (isNew) {
            plans.push_back({keyOf[i], labelOf[i], i, {}, hardwareOf[i]});
        }
        SourcePlan& plan = plans[it->second];
        plan.entries.push_back(i);
        const PortEntry& chosen = entries[plan.path];
        const PortEntry& e = entries[i];
        // The ALSA port's own word on what it is, and its name, come first.
        if (e.system == MidiSystem::Alsa) {
            plan.autoConnect = hardwareOf[i];
            plan.label = labelOf[i];
        }
        const bool better = (e.system == preferred && chosen.system != preferred)
            || (chosen.system != preferred && e.system == MidiSystem::Alsa && chosen.system != MidiSystem::Alsa);
        if (better)
            plan.path = i;
    }
    return plans;
}

} // namespace zembrak
