// planSources as a table: listings as ALSA, PipeWire's JACK bridge and
// a2jmidid show them in, and out what the menu lists, what is connected
// without asking, and through which port.
#include "midi/inputsources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zembrak {
namespace {

PortEntry alsa(const std::string& client, const std::string& port, int clientNumber, int portNumber)
{
    PortEntry e;
    e.system = MidiSystem::Alsa;
    e.client = client;
    e.port = port;
    e.clientNumber = clientNumber;
    e.portNumber = portNumber;
    e.hardware = clientNumber < 128;
    return e;
}

// "client:port"; physical as JACK flags it.
PortEntry jack(const std::string& name, bool physical)
{
    PortEntry e;
    e.system = MidiSystem::Jack;
    const auto colon = name.find(':');
    e.client = name.substr(0, colon);
    e.port = name.substr(colon + 1);
    e.hardware = physical;
    return e;
}

const std::vector<std::string> kOwn{"Zembrak", "Zembrak MIDI In", "Zembrak probe"};

// "label, auto|listed, via <port>", one a source.
std::vector<std::string> plan(const std::vector<PortEntry>& entries, MidiSystem preferred = MidiSystem::Alsa)
{
    std::vector<std::string> out;
    for (const auto& p : planSources(entries, preferred, kOwn))
        out.push_back(p.label + ", " + (p.autoConnect ? "auto" : "listed") + ", via "
                      + entries[p.path].systemName());
    return out;
}

const PortEntry kKeystation = alsa("Keystation 49", "Keystation 49 MIDI 1", 20, 0);
const PortEntry kKeystationPipeWire = jack("Midi-Bridge:Keystation 49:(capture_0) Keystation 49 MIDI 1", true);
const PortEntry kKeystationA2j = jack("a2j:Keystation 49 [20] (capture): Keystation 49 MIDI 1", true);
const std::string kKeystationByAlsa = "Keystation 49:Keystation 49 MIDI 1 20:0, auto, via Keystation 49:Keystation 49 MIDI 1 20:0";

struct Case {
    const char* what;
    std::vector<PortEntry> entries;
    MidiSystem preferred;
    std::vector<std::string> expected;
};

TEST(PlanSources, OneSourcePerInstrumentHardwareAloneConnected)
{
    const std::vector<Case> cases{
        {"a keyboard on ALSA", {kKeystation}, MidiSystem::Alsa, {kKeystationByAlsa}},
        {"and through PipeWire's bridge: once, through ALSA",
         {kKeystation, kKeystationPipeWire}, MidiSystem::Alsa, {kKeystationByAlsa}},
        {"the bridge listed first changes nothing",
         {kKeystationPipeWire, kKeystation}, MidiSystem::Alsa, {kKeystationByAlsa}},
        {"through the bridge when the output is on JACK",
         {kKeystation, kKeystationPipeWire}, MidiSystem::Jack,
         {"Keystation 49:Keystation 49 MIDI 1 20:0, auto, via " + kKeystationPipeWire.systemName()}},
        {"and through a2jmidid: once, through ALSA",
         {kKeystation, kKeystationA2j}, MidiSystem::Alsa, {kKeystationByAlsa}},
        {"through a2jmidid when the output is on JACK",
         {kKeystationA2j, kKeystation}, MidiSystem::Jack,
         {"Keystation 49:Keystation 49 MIDI 1 20:0, auto, via " + kKeystationA2j.systemName()}},
        {"all three paths at once",
         {kKeystation, kKeystationPipeWire, kKeystationA2j}, MidiSystem::Alsa, {kKeystationByAlsa}},
        {"a2jmidid without client numbers (-u) matches by name",
         {kKeystation, jack("a2j:Keystation 49 (capture): Keystation 49 MIDI 1", true)}, MidiSystem::Alsa,
         {kKeystationByAlsa}},
        {"only the bridge can be seen (no ALSA sequencer here): through it, physical",
         {kKeystationPipeWire}, MidiSystem::Alsa,
         {"Keystation 49:Keystation 49 MIDI 1, auto, via " + kKeystationPipeWire.systemName()}},
        {"both bridges and no ALSA sequencer: once, through the first",
         {kKeystationPipeWire, kKeystationA2j}, MidiSystem::Jack,
         {"Keystation 49:Keystation 49 MIDI 1, auto, via " + kKeystationPipeWire.systemName()}},
        {"Midi Through on every path: never",
         {alsa("Midi Through", "Midi Through Port-0", 14, 0),
          jack("Midi-Bridge:Midi Through:(capture_0) Midi Through Port-0", true),
          jack("a2j:Midi Through [14] (capture): Midi Through Port-0", true),
          jack("a2j:Midi Through (capture): Midi Through Port-0", true)},
         MidiSystem::Jack, {}},
        {"the ALSA system client (announcements, timer): never",
         {alsa("System", "Announce", 0, 1)}, MidiSystem::Alsa, {}},
        {"the program's own ports on every path: never",
         {alsa("Zembrak", "Zembrak", 129, 0), alsa("Zembrak MIDI In", "Zembrak", 130, 0),
          jack("Midi-Bridge:Zembrak:(capture_0) Zembrak", true),
          jack("Midi-Bridge:Zembrak MIDI In:(capture_0) Zembrak", true),
          jack("a2j:Zembrak [129] (capture): Zembrak", true), jack("Zembrak:out", false),
          jack("Zembrak-01:out", false)},
         MidiSystem::Alsa, {}},
        {"a program's ALSA port is listed, never connected without asking, though its bridge says physical",
         {alsa("VMPK Output", "out", 131, 0), jack("Midi-Bridge:VMPK Output:(capture_0) out", true),
          jack("a2j:VMPK Output [131] (capture): out", true)},
         MidiSystem::Jack, {"VMPK Output:out 131:0, listed, via Midi-Bridge:VMPK Output:(capture_0) out"}},
        {"a2jmidid alone tells a program by its client number",
         {jack("a2j:VMPK Output [131] (capture): out", true)}, MidiSystem::Jack,
         {"VMPK Output:out, listed, via a2j:VMPK Output [131] (capture): out"}},
        {"JACK's own ports: physical ones connected, programs' listed",
         {jack("system:midi_capture_1", true), jack("keyboard:out", false), jack("Zembrakish:out", false)},
         MidiSystem::Alsa,
         {"system:midi_capture_1, auto, via system:midi_capture_1", "keyboard:out, listed, via keyboard:out",
          "Zembrakish:out, listed, via Zembrakish:out"}},
        {"two keyboards of one model, each on both paths: two sources",
         {alsa("Keystation 49", "Keystation 49 MIDI 1", 24, 0), kKeystation, kKeystationPipeWire,
          jack("Midi-Bridge:Keystation 49:(capture_0) Keystation 49 MIDI 1", true)},
         MidiSystem::Alsa,
         {"Keystation 49:Keystation 49 MIDI 1 24:0, auto, via Keystation 49:Keystation 49 MIDI 1 24:0",
          kKeystationByAlsa}},
        {"two of one model through a2jmidid pair by client number",
         {alsa("Keystation 49", "Keystation 49 MIDI 1", 24, 0), kKeystation,
          jack("a2j:Keystation 49 [24] (capture): Keystation 49 MIDI 1", true), kKeystationA2j},
         MidiSystem::Jack,
         {"Keystation 49:Keystation 49 MIDI 1 24:0, auto, via a2j:Keystation 49 [24] (capture): Keystation 49 MIDI 1",
          "Keystation 49:Keystation 49 MIDI 1 20:0, auto, via " + kKeystationA2j.systemName()}},
        {"a keyboard with two ports: two sources",
         {kKeystation, alsa("Keystation 49", "Keystation 49 MIDI 2", 20, 1)}, MidiSystem::Alsa,
         {kKeystationByAlsa,
          "Keystation 49:Keystation 49 MIDI 2 20:1, auto, via Keystation 49:Keystation 49 MIDI 2 20:1"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plan(c.entries, c.preferred), c.expected) << c.what;
}

// A source is known by the port itself: the same name on a new port (the
// keyboard plugged in again, a JACK port registered afresh) is another
// identity, while the instrument, and so the user's choices, stay.
TEST(PlanSources, IdentityIsThePortTheKeyIsTheInstrument)
{
    PortEntry before = kKeystation;
    PortEntry after = kKeystation;
    after.clientNumber = 28;
    EXPECT_NE(before.identity(), after.identity());
    EXPECT_EQ(planSources({before}, MidiSystem::Alsa, kOwn)[0].key, planSources({after}, MidiSystem::Alsa, kOwn)[0].key);

    PortEntry first = jack("keyboard:out", false);
    PortEntry again = first;
    first.uuid = 7;
    again.uuid = 9;
    EXPECT_NE(first.identity(), again.identity());
    EXPECT_EQ(planSources({first}, MidiSystem::Jack, kOwn)[0].key, planSources({again}, MidiSystem::Jack, kOwn)[0].key);

    // Every path of one instrument is kept, so that a connection made on
    // any of them shows as connected.
    EXPECT_EQ(planSources({kKeystation, kKeystationPipeWire, kKeystationA2j}, MidiSystem::Alsa, kOwn)[0].entries,
              (std::vector<std::size_t>{0, 1, 2}));
}

} // namespace
} // namespace zembrak
