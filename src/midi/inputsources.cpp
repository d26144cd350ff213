// planSources: bridged ports matched to the ALSA ports they show, and the
// path and the auto-connection chosen for each instrument.
#include "midi/inputsources.h"

#include "midi/bridgedports.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <tuple>

namespace zembrak {

namespace {

// ALSA numbers its kernel clients (the system, Midi Through, sound cards)
// below 128 and programs from 128 on.
constexpr int kFirstUserClient = 128;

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
    for (const std::size_t i : alsa) {
        const PortEntry& e = entries[i];
        skip[i] = neverASource(e.client, e.clientNumber, ownClients);
        keyOf[i] = alsaKey(e.client, e.port, copies[{e.client, e.port}]++);
        hardwareOf[i] = e.hardware;
        labelOf[i] = e.systemName();
    }
    // A bridged port is the ALSA port it shows, where that one is listed
    // too; else an instrument of its own, known by what the bridge says.
    // Two of one model that the bridge does not tell apart by number are
    // paired in order, counted per bridge: each shows every ALSA port once.
    std::map<std::pair<std::string, std::string>, std::size_t> bridgedCopies;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const PortEntry& e = entries[i];
        if (e.system != MidiSystem::Jack)
            continue;
        const auto b = bridgedPort(e.client, e.port, e.aliases);
        if (!b) {
            skip[i] = isOwnClient(e.client, ownClients);
            keyOf[i] = "jack:" + e.systemName();
            hardwareOf[i] = e.hardware;
            labelOf[i] = e.systemName();
            continue;
        }
        std::vector<std::size_t> shown;
        for (const std::size_t a : alsa)
            if (b->shows(entries[a].client, entries[a].port, entries[a].clientNumber, entries[a].portNumber))
                shown.push_back(a);
        const std::size_t copy = bridgedCopies[{e.client, b->label() + "\n" + std::to_string(b->clientNumber) + ":"
                                                               + std::to_string(b->portNumber)}]++;
        labelOf[i] = b->label();
        const bool addressed = b->clientNumber >= 0 && b->portNumber >= 0;
        if (addressed ? !shown.empty() : copy < shown.size()) {
            const std::size_t a = shown[addressed ? 0 : copy];
            skip[i] = skip[a];
            keyOf[i] = keyOf[a];
            hardwareOf[i] = hardwareOf[a];
            continue;
        }
        skip[i] = b->clientNumber == 0 || b->ofClient("Midi Through")
            || std::any_of(ownClients.begin(), ownClients.end(), [&](const std::string& own) { return b->ofClient(own); });
        keyOf[i] = "bridged:" + b->label() + (copy > 0 ? "\n#" + std::to_string(copy) : std::string());
        // A bridge flags every port physical, programs' ones too; where it
        // gives the client's number, that tells.
        hardwareOf[i] = b->clientNumber >= 0 ? b->clientNumber < kFirstUserClient : e.hardware;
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
