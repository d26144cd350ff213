// What a JACK port that shows an ALSA sequencer port again says of that
// port: its client and port, by number where the bridge gives them and by
// name as the bridge wrote it. Known from the port's aliases first (PipeWire
// gives the ALSA address in one, jackd's own ALSA MIDI driver the client and
// port in its), and from the forms of names the bridges give otherwise.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zembrak {

// How a bridge wrote a name it took from ALSA: each replaces the characters
// a JACK name may not carry, each with a different set and a different
// replacement (bytes of UTF-8 characters included, one for each byte).
enum class NameCleaning { None, PipeWire, A2j, Jackd };

// What an ALSA name looks like once a bridge wrote it.
std::string cleanedName(const std::string& name, NameCleaning cleaning);

struct BridgedPort {
    // The ALSA address, -1 where the bridge does not give it.
    int clientNumber = -1;
    int portNumber = -1;
    NameCleaning cleaning = NameCleaning::None;
    // The client's and the port's names as the bridge wrote them. Where the
    // bridge joins them into one text that cannot be split again (PipeWire
    // 1.4 on), `client` is empty and `joined` holds it.
    std::string client;
    std::string port;
    std::string joined;
    // PipeWire from 1.4 on: the port's name without its client's name in
    // front (as `joined` carries it).
    bool portWithoutClient = false;
    // Set once its names (not only its numbers) are known.
    bool named() const { return !client.empty() || !joined.empty(); }
    // The readable name of what it shows: "client:port", or the joined text.
    std::string label() const;
    // Whether an ALSA port (client and port names, numbers) is the one it
    // shows, as far as the bridge tells.
    bool shows(const std::string& alsaClient, const std::string& alsaPort, int alsaClientNumber,
               int alsaPortNumber) const;
    // Whether it shows a port of the ALSA client of this name.
    bool ofClient(const std::string& alsaClient) const;
};

// A JACK MIDI output (client name, the port's short name, its aliases) as
// the ALSA port it shows; nothing for a port of JACK's own.
std::optional<BridgedPort> bridgedPort(const std::string& jackClient, const std::string& port,
                                       const std::vector<std::string>& aliases);

} // namespace zembrak
