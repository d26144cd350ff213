// bridgedPort: one table of the names and aliases each bridge of the ALSA
// sequencer gives its JACK ports, read row by row. A new form is a new row.
#include "midi/bridgedports.h"

#include <cstring>
#include <regex>

namespace zembrak {

namespace {

bool isAsciiAlnum(unsigned char c)
{
    // The bridges test with isalnum() in the C locale: no byte of a UTF-8
    // character passes.
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The name of an ALSA port with its client's name left out in front, as
// PipeWire from 1.4 on shows it after the client's name.
std::string withoutClient(const std::string& port, const std::string& client)
{
    return port.compare(0, client.size(), client) == 0 ? port.substr(client.size()) : port;
}

// What a row reads: the port's short name (of a client of that name) or
// any of its aliases.
enum class Reads { Name, Alias };

enum class Gives {
    Address,        // client and port numbers
    AliasNames,     // "client:port", beside an address given by another alias
    JackdAddress,   // client name and port number (1 up)
    A2jName,        // client, [client number], port
    PipeWire10,     // client, port number, port
    PipeWire2026,   // client, ":", port without the client
    PipeWire14,     // client and port without the client, joined
};

struct Row {
    const char* what;  // which system and version writes it (for whoever adds a row)
    Reads reads;
    const char* jackClient;  // for Reads::Name
    std::regex form;
    Gives gives;
    NameCleaning cleaning;
};

const std::vector<Row>& rows()
{
    static const std::vector<Row> table{
        {"PipeWire, every version: the object path", Reads::Alias, nullptr,
         std::regex(R"(^alsa:seq:[^:]*:client_(\d+):capture_(\d+)$)"), Gives::Address, NameCleaning::PipeWire},
        {"PipeWire, every version: client:port", Reads::Alias, nullptr, std::regex(R"(^([^:]*):(.*)$)"),
         Gives::AliasNames, NameCleaning::PipeWire},
        {"jackd -X seq: alsa_pcm:client/midi_capture_N", Reads::Alias, nullptr,
         std::regex(R"(^alsa_pcm:(.+)/midi_capture_(\d+)$)"), Gives::JackdAddress, NameCleaning::Jackd},
        {"a2jmidid: client [N] (capture): port, [N] left out with -u", Reads::Name, "a2j",
         std::regex(R"(^(.+?)(?: \[(\d+)\])? \(capture\): (.*)$)"), Gives::A2jName, NameCleaning::A2j},
        {"PipeWire 1.0-1.2: client:(capture_P) port", Reads::Name, "Midi-Bridge",
         std::regex(R"(^(.+):\(capture_(\d+)\) (.*)$)"), Gives::PipeWire10, NameCleaning::PipeWire},
        {"PipeWire 2026: client:port (capture)", Reads::Name, "Midi-Bridge",
         std::regex(R"(^(.+?):(.*) \(capture\)(?:-\d+)?$)"), Gives::PipeWire2026, NameCleaning::PipeWire},
        {"PipeWire 1.4-1.6: clientport (capture)", Reads::Name, "Midi-Bridge",
         std::regex(R"(^(.+) \(capture\)(?:-\d+)?$)"), Gives::PipeWire14, NameCleaning::PipeWire},
    };
    return table;
}

int number(const std::ssub_match& m)
{
    if (!m.matched || m.length() > 6)
        return -1;
    return std::stoi(m.str());
}

} // namespace

std::string cleanedName(const std::string& name, NameCleaning cleaning)
{
    const char* kept = nullptr;
    char replacement = '-';
    switch (cleaning) {
    case NameCleaning::None:
        return name;
    case NameCleaning::PipeWire:
        kept = " /_:()[]";
        break;
    case NameCleaning::A2j:
        kept = "/_:()-[]";
        replacement = ' ';
        break;
    case NameCleaning::Jackd:
        kept = "/_:()";
        break;
    }
    std::string out = name;
    for (char& c : out)
        if (!isAsciiAlnum(static_cast<unsigned char>(c)) && (c == '\0' || !std::strchr(kept, c)))
            c = replacement;
    return out;
}

std::string BridgedPort::label() const
{
    if (!joined.empty())
        return joined;
    if (!named())
        return std::to_string(clientNumber) + ":" + std::to_string(portNumber);
    if (!port.empty())
        return client + ":" + (portWithoutClient ? client + port : port);
    return client + ":" + std::to_string(portNumber);
}

bool BridgedPort::shows(const std::string& alsaClient, const std::string& alsaPort, int alsaClientNumber,
                        int alsaPortNumber) const
{
    if ((clientNumber >= 0 && clientNumber != alsaClientNumber) || (portNumber >= 0 && portNumber != alsaPortNumber))
        return false;
    if (clientNumber >= 0 && portNumber >= 0)
        return true;
    const std::string shownPort = portWithoutClient ? withoutClient(alsaPort, alsaClient) : alsaPort;
    if (!joined.empty())
        return cleanedName(alsaClient + shownPort, cleaning) == joined;
    if (client.empty() || cleanedName(alsaClient, cleaning) != client)
        return false;
    return port.empty() ? portNumber >= 0 : cleanedName(shownPort, cleaning) == port;
}

bool BridgedPort::ofClient(const std::string& alsaClient) const
{
    if (!named())
        return false;
    const std::string name = cleanedName(alsaClient, cleaning);
    if (!client.empty())
        return client == name;
    // Joined: the client's name, then its port's (which PipeWire writes
    // with a space in front when it begins with the client's name).
    return joined.compare(0, name.size(), name) == 0 && (joined.size() == name.size() || joined[name.size()] == ' ');
}

std::optional<BridgedPort> bridgedPort(const std::string& jackClient, const std::string& port,
                                       const std::vector<std::string>& aliases)
{
    BridgedPort out;
    bool found = false;
    bool address = false;  // PipeWire's object path was among the aliases
    for (const Row& row : rows()) {
        std::vector<const std::string*> texts;
        if (row.reads == Reads::Name) {
            if (jackClient == row.jackClient)
                texts.push_back(&port);
        } else {
            for (const auto& alias : aliases)
                texts.push_back(&alias);
        }
        for (const std::string* text : texts) {
            std::string rest = *text;
            int longClient = -1;
            int longPort = -1;
            if (row.gives == Gives::PipeWire2026 || row.gives == Gives::PipeWire14) {
                // PipeWire's long names: the ALSA address in front.
                static const std::regex prefix(R"(^\[(\d+):(\d+)\] (.*)$)");
                std::smatch p;
                if (std::regex_match(*text, p, prefix)) {
                    longClient = number(p[1]);
                    longPort = number(p[2]);
                    rest = p[3].str();
                }
            }
            std::smatch m;
            if (!std::regex_match(rest, m, row.form))
                continue;
            const auto keepNumbers = [&](int client, int portNumber) {
                if (out.clientNumber < 0)
                    out.clientNumber = client;
                if (out.portNumber < 0)
                    out.portNumber = portNumber;
            };
            switch (row.gives) {
            case Gives::Address:
                keepNumbers(number(m[1]), number(m[2]));
                address = true;
                found = true;
                continue;
            case Gives::AliasNames:
                // Only beside the object path: jackd's aliases have a colon too.
                if (!address || out.named() || rest.rfind("alsa:seq:", 0) == 0)
                    continue;
                out.client = m[1];
                out.port = m[2];
                break;
            case Gives::JackdAddress:
                if (out.named())
                    continue;
                out.client = m[1];
                keepNumbers(-1, number(m[2]) > 0 ? number(m[2]) - 1 : -1);
                break;
            case Gives::A2jName:
                out.client = m[1];
                out.port = m[3];
                keepNumbers(number(m[2]), -1);
                break;
            case Gives::PipeWire10:
                if (out.named())
                    continue;
                out.client = m[1];
                out.port = m[3];
                keepNumbers(-1, number(m[2]));
                break;
            case Gives::PipeWire2026:
                if (out.named())
                    continue;
                out.client = m[1];
                out.port = m[2];
                out.portWithoutClient = true;
                keepNumbers(longClient, longPort);
                break;
            case Gives::PipeWire14:
                if (out.named())
                    continue;
                out.joined = m[1];
                out.portWithoutClient = true;
                keepNumbers(longClient, longPort);
                break;
            }
            out.cleaning = row.cleaning;
            found = true;
        }
    }
    if (!found)
        return std::nullopt;
    return out;
}

} // namespace zembrak
