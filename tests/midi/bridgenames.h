// The table of the names each bridge of the ALSA sequencer gives its JACK
// ports, system by system and version by version, as they really write
// them: which instrument, Midi Through or program's port each is must be
// told from these alone. A new form is a new row here.
#pragma once

#include "midi/inputsources.h"

#include <string>
#include <vector>

namespace zembrak::test {

// This builds an ALSA entry from the given names and numbers, and the hardware flag comes from the
// client number alone.
inline PortEntry alsa(const std::string& client, const std::string& port, int clientNumber, int portNumber)
{
    PortEntry e;
    e.system = MidiSystem::Alsa;
    e.client = client;
    e.port = port;
    e.clientNumber = clientNumber;
    e.portNumber = portNumber;
    // Client numbers below 128 count as hardware. The keyboard (24), Midi Through (14) and the two
    // rewritten instruments (28, 32) pass, while the program's own output (129) and the other
    // program (131) do not.
    e.hardware = clientNumber < 128;
    return e;
}

// "client:port"; physical as JACK flags it.
inline PortEntry jack(const std::string& name, bool physical, std::vector<std::string> aliases = {})
{
    PortEntry e;
    e.system = MidiSystem::Jack;
    // The name is split at the first colon only, so "Midi-Bridge:Keystation 49:(capture_0)
    // Keystation 49 MIDI 1" gives client "Midi-Bridge" and a port that keeps the later colon. With
    // no colon, find returns npos, npos + 1 wraps to 0, and both client and port become the whole
    // name.
    const auto colon = name.find(':');
    e.client = name.substr(0, colon);
    e.port = name.substr(colon + 1);
    e.hardware = physical;
    e.aliases = std::move(aliases);
    return e;
}

// The ALSA ports of one desktop: a keyboard (a sound card's client), Midi
// Through, the program's own output (RtMidi's client "Zembrak"), another
// program, and two instruments whose names bridges must rewrite ('.', 'é').
struct Desktop {
    PortEntry keyboard = alsa("Keystation 49", "Keystation 49 MIDI 1", 24, 0);
    PortEntry through = alsa("Midi Through", "Midi Through Port-0", 14, 0);
    PortEntry own = alsa("Zembrak", "Zembrak output", 129, 0);
    PortEntry program = alsa("VMPK Output", "out", 131, 0);
    // The bridges replace the '.' here and the 'é' below. PipeWire writes '-' for the dot and "--"
    // for 'é', and a2jmidid writes one and two spaces, so 'é', two bytes in UTF-8, becomes two
    // characters.
    PortEntry dotted = alsa("CME Xkey 25 v1.2", "CME Xkey 25 v1.2 MIDI 1", 28, 0);
    PortEntry accented = alsa("Clavier Pédalier", "Clavier Pédalier MIDI 1", 32, 0);
    // The order matches the one every BridgeRow uses, so a row's port i and all()[i] are the same
    // port.
    std::vector<PortEntry> all() const { return {keyboard, through, own, program, dotted, accented}; }
};

// The same ports as each bridge and version names them in JACK: name,
// aliases, and the physical flag it sets (hardware port types only). In the
// order of Desktop::all().
struct BridgeRow {
    const char* what;
    // There is one JACK entry for each Desktop port, matched to Desktop::all() by position.
    std::vector<PortEntry> ports;
};

// The first alias carries the ALSA client number, so client 24 gives
// "alsa:seq:default:client_24:capture_0". The second alias is the rewritten "client:port".
inline std::vector<std::string> pipeWireAliases(int client, const std::string& alias)
{
    return {"alsa:seq:default:client_" + std::to_string(client) + ":capture_0", alias};
}

// The a2jmidid form is "client [number] (capture): port", and -u drops the number. jackd -X seq
// names every port "system:midi_capture_N", numbered in Desktop order, so only its aliases tell
// the ports apart; in them, spaces and replaced characters become '-'.
inline const std::vector<BridgeRow>& bridgeRows()
{
    // The table is built once, on the first call, and shared by reference afterwards. The PipeWire
    // forms are "client:(capture_0) port", then the port alone followed by " (capture)". A port
    // that does not start with its client's name is joined straight onto that name, as in "VMPK
    // Outputout". Another form adds an "[client:port]" prefix, and the last is "client: rest",
    // with the client's name cut from the start of the port.
    static const std::vector<BridgeRow> rows{
        {"PipeWire 1.0-1.2",
         {jack("Midi-Bridge:Keystation 49:(capture_0) Keystation 49 MIDI 1", true,
               pipeWireAliases(24, "Keystation 49:Keystation 49 MIDI 1")),
          jack("Midi-Bridge:Midi Through:(capture_0) Midi Through Port-0", true,
               pipeWireAliases(14, "Midi Through:Midi Through Port-0")),
          jack("Midi-Bridge:Zembrak:(capture_0) Zembrak output", false,
               pipeWireAliases(129, "Zembrak:Zembrak output")),
          jack("Midi-Bridge:VMPK Output:(capture_0) out", false, pipeWireAliases(131, "VMPK Output:out")),
          jack("Midi-Bridge:CME Xkey 25 v1-2:(capture_0) CME Xkey 25 v1-2 MIDI 1", true,
               pipeWireAliases(28, "CME Xkey 25 v1-2:CME Xkey 25 v1-2 MIDI 1")),
          jack("Midi-Bridge:Clavier P--dalier:(capture_0) Clavier P--dalier MIDI 1", true,
               pipeWireAliases(32, "Clavier P--dalier:Clavier P--dalier MIDI 1"))}},
        {"PipeWire 1.4-1.6",
         {jack("Midi-Bridge:Keystation 49 MIDI 1 (capture)", true,
               pipeWireAliases(24, "Keystation 49:Keystation 49 MIDI 1")),
          jack("Midi-Bridge:Midi Through Port-0 (capture)", true,
               pipeWireAliases(14, "Midi Through:Midi Through Port-0")),
          jack("Midi-Bridge:Zembrak output (capture)", false, pipeWireAliases(129, "Zembrak:Zembrak output")),
          jack("Midi-Bridge:VMPK Outputout (capture)", false, pipeWireAliases(131, "VMPK Output:out")),
          jack("Midi-Bridge:CME Xkey 25 v1-2 MIDI 1 (capture)", true,
               pipeWireAliases(28, "CME Xkey 25 v1-2:CME Xkey 25 v1-2 MIDI 1")),
          jack("Midi-Bridge:Clavier P--dalier MIDI 1 (capture)", true,
               pipeWireAliases(32, "Clavier P--dalier:Clavier P--dalier MIDI 1"))}},
        {"PipeWire 1.4-1.6 with long names",
         {jack("Midi-Bridge:[24:0] Keystation 49 MIDI 1 (capture)", true,
               pipeWireAliases(24, "Keystation 49:Keystation 49 MIDI 1")),
          jack("Midi-Bridge:[14:0] Midi Through Port-0 (capture)", true,
               pipeWireAliases(14, "Midi Through:Midi Through Port-0")),
          jack("Midi-Bridge:[129:0] Zembrak output (capture)", false, pipeWireAliases(129, "Zembrak:Zembrak output")),
          jack("Midi-Bridge:[131:0] VMPK Outputout (capture)", false, pipeWireAliases(131, "VMPK Output:out")),
          jack("Midi-Bridge:[28:0] CME Xkey 25 v1-2 MIDI 1 (capture)", true,
               pipeWireAliases(28, "CME Xkey 25 v1-2:CME Xkey 25 v1-2 MIDI 1")),
          jack("Midi-Bridge:[32:0] Clavier P--dalier MIDI 1 (capture)", true,
               pipeWireAliases(32, "Clavier P--dalier:Clavier P--dalier MIDI 1"))}},
        {"PipeWire from April 2026",
         {jack("Midi-Bridge:Keystation 49: MIDI 1 (capture)", true,
               pipeWireAliases(24, "Keystation 49:Keystation 49 MIDI 1")),
          jack("Midi-Bridge:Midi Through: Port-0 (capture)", true,
               pipeWireAliases(14, "Midi Through:Midi Through Port-0")),
          jack("Midi-Bridge:Zembrak: output (capture)", false, pipeWireAliases(129, "Zembrak:Zembrak output")),
          jack("Midi-Bridge:VMPK Output:out (capture)", false, pipeWireAliases(131, "VMPK Output:out")),
          jack("Midi-Bridge:CME Xkey 25 v1-2: MIDI 1 (capture)", true,
               pipeWireAliases(28, "CME Xkey 25 v1-2:CME Xkey 25 v1-2 MIDI 1")),
          jack("Midi-Bridge:Clavier P--dalier: MIDI 1 (capture)", true,
               pipeWireAliases(32, "Clavier P--dalier:Clavier P--dalier MIDI 1"))}},
        {"a2jmidid",
         {jack("a2j:Keystation 49 [24] (capture): Keystation 49 MIDI 1", true),
          jack("a2j:Midi Through [14] (capture): Midi Through Port-0", true),
          jack("a2j:Zembrak [129] (capture): Zembrak output", false),
          jack("a2j:VMPK Output [131] (capture): out", false),
          jack("a2j:CME Xkey 25 v1 2 [28] (capture): CME Xkey 25 v1 2 MIDI 1", true),
          jack("a2j:Clavier P  dalier [32] (capture): Clavier P  dalier MIDI 1", true)}},
        {"a2jmidid -u (no client numbers)",
         {jack("a2j:Keystation 49 (capture): Keystation 49 MIDI 1", true),
          jack("a2j:Midi Through (capture): Midi Through Port-0", true),
          jack("a2j:Zembrak (capture): Zembrak output", false),
          jack("a2j:VMPK Output (capture): out", false),
          jack("a2j:CME Xkey 25 v1 2 (capture): CME Xkey 25 v1 2 MIDI 1", true),
          jack("a2j:Clavier P  dalier (capture): Clavier P  dalier MIDI 1", true)}},
        {"jackd -X seq",
         {jack("system:midi_capture_1", true, {"alsa_pcm:Keystation-49/midi_capture_1", "Keystation-49:midi/capture_1"}),
          jack("system:midi_capture_2", true, {"alsa_pcm:Midi-Through/midi_capture_1", "Midi-Through:midi/capture_1"}),
          jack("system:midi_capture_3", false, {"alsa_pcm:Zembrak/midi_capture_1", "Zembrak:midi/capture_1"}),
          jack("system:midi_capture_4", false, {"alsa_pcm:VMPK-Output/midi_capture_1", "VMPK-Output:midi/capture_1"}),
          jack("system:midi_capture_5", true,
               {"alsa_pcm:CME-Xkey-25-v1-2/midi_capture_1", "CME-Xkey-25-v1-2:midi/capture_1"}),
          jack("system:midi_capture_6", true,
               {"alsa_pcm:Clavier-P--dalier/midi_capture_1", "Clavier-P--dalier:midi/capture_1"})}},
    };
    return rows;
}

} // namespace zembrak::test
