// planSources as a table: listings as ALSA, PipeWire's JACK bridge and
// a2jmidid show them in, and out what the menu lists, what is connected
// without asking, and through which port.
#include "midi/inputsources.h"

#include "bridgenames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zembrak {
namespace {

using namespace test;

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

namespace zembrak {
namespace {

using namespace test;

// Every bridge of every version, with the ALSA listing beside it and alone
// (a sandbox with no ALSA sequencer): the keyboards once each, connected
// without asking; the other program listed; Midi Through and the program's
// own output never.
TEST(PlanSources, EveryBridgeOneSourcePerInstrumentNeverThroughOrOwn)
{
    const Desktop desktop;
    const std::vector<std::string> byAlsa{
        "Keystation 49:Keystation 49 MIDI 1 24:0, auto, via Keystation 49:Keystation 49 MIDI 1 24:0",
        "VMPK Output:out 131:0, listed, via VMPK Output:out 131:0",
        "CME Xkey 25 v1.2:CME Xkey 25 v1.2 MIDI 1 28:0, auto, via CME Xkey 25 v1.2:CME Xkey 25 v1.2 MIDI 1 28:0",
        "Clavier Pédalier:Clavier Pédalier MIDI 1 32:0, auto, via Clavier Pédalier:Clavier Pédalier MIDI 1 32:0"};
    for (const auto& row : bridgeRows()) {
        SCOPED_TRACE(row.what);
        std::vector<PortEntry> both = desktop.all();
        both.insert(both.end(), row.ports.begin(), row.ports.end());
        EXPECT_EQ(plan(both), byAlsa);

        // On JACK, through the bridge: the same instruments, the same
        // choices, each through its bridged port.
        const auto viaJack = planSources(both, MidiSystem::Jack, kOwn);
        ASSERT_EQ(viaJack.size(), 4u);
        const std::size_t bridged[] = {0, 3, 4, 5};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(both[viaJack[i].path].systemName(), row.ports[bridged[i]].systemName());
            EXPECT_EQ(viaJack[i].key, planSources(both, MidiSystem::Alsa, kOwn)[i].key);
        }

        // The bridge alone.
        std::vector<std::string> alone;
        for (const auto& p : planSources(row.ports, MidiSystem::Jack, kOwn))
            alone.push_back(row.ports[p.path].systemName() + (p.autoConnect ? " auto" : " listed"));
        EXPECT_EQ(alone, (std::vector<std::string>{row.ports[0].systemName() + " auto",
                                                   row.ports[3].systemName() + " listed",
                                                   row.ports[4].systemName() + " auto",
                                                   row.ports[5].systemName() + " auto"}));
    }

    // Every path at once is still one source each.
    std::vector<PortEntry> everything = desktop.all();
    for (const auto& row : bridgeRows())
        everything.insert(everything.end(), row.ports.begin(), row.ports.end());
    EXPECT_EQ(plan(everything), byAlsa);
    for (const auto& p : planSources(everything, MidiSystem::Jack, kOwn))
        EXPECT_EQ(p.entries.size(), bridgeRows().size() + 1) << p.label;
}

// ALSA gives programs client numbers from 128 on: a bridge that gives the
// number tells a program from hardware by it, whatever its physical flag.
TEST(PlanSources, ClientNumberTellsProgramsFromHardware)
{
    const std::vector<Case> cases{
        {"a2jmidid: client 127 is hardware", {jack("a2j:Synth [127] (capture): out", true)}, MidiSystem::Jack,
         {"Synth:out, auto, via a2j:Synth [127] (capture): out"}},
        {"a2jmidid: client 128 is the first program", {jack("a2j:Synth [128] (capture): out", true)}, MidiSystem::Jack,
         {"Synth:out, listed, via a2j:Synth [128] (capture): out"}},
        {"PipeWire: client 127", {jack("Midi-Bridge:Synthout (capture)", true, pipeWireAliases(127, "Synth:out"))},
         MidiSystem::Jack, {"Synth:out, auto, via Midi-Bridge:Synthout (capture)"}},
        {"PipeWire: client 128", {jack("Midi-Bridge:Synthout (capture)", true, pipeWireAliases(128, "Synth:out"))},
         MidiSystem::Jack, {"Synth:out, listed, via Midi-Bridge:Synthout (capture)"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plan(c.entries, c.preferred), c.expected) << c.what;
}

// Two keyboards of one model: PipeWire 1.4 names both alike (the second
// with its serial after it); the aliases, or else their order, pair each
// with its own ALSA port.
TEST(PlanSources, TwoOfOneModelThroughPipeWire14)
{
    const PortEntry first = alsa("Keystation 49", "Keystation 49 MIDI 1", 24, 0);
    const PortEntry second = alsa("Keystation 49", "Keystation 49 MIDI 1", 28, 0);
    const std::vector<std::string> expected{
        "Keystation 49:Keystation 49 MIDI 1 24:0, auto, via Midi-Bridge:Keystation 49 MIDI 1 (capture)-57",
        "Keystation 49:Keystation 49 MIDI 1 28:0, auto, via Midi-Bridge:Keystation 49 MIDI 1 (capture)"};
    // Listed by JACK in another order than by ALSA: the aliases decide.
    EXPECT_EQ(plan({first, second,
                    jack("Midi-Bridge:Keystation 49 MIDI 1 (capture)", true,
                         pipeWireAliases(28, "Keystation 49:Keystation 49 MIDI 1")),
                    jack("Midi-Bridge:Keystation 49 MIDI 1 (capture)-57", true,
                         pipeWireAliases(24, "Keystation 49:Keystation 49 MIDI 1"))},
                   MidiSystem::Jack),
              expected);
    // Without aliases they pair in order: still two sources, each once.
    const auto plans = planSources({first, second, jack("Midi-Bridge:Keystation 49 MIDI 1 (capture)", true),
                                    jack("Midi-Bridge:Keystation 49 MIDI 1 (capture)-57", true)},
                                   MidiSystem::Jack, kOwn);
    ASSERT_EQ(plans.size(), 2u);
    EXPECT_EQ(plans[0].entries, (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(plans[1].entries, (std::vector<std::size_t>{1, 3}));
}

} // namespace
} // namespace zembrak
