// The external MIDI output ports through RtMidi, on the ALSA sequencer and
// JACK (RtMidiOutputs).
#pragma once

#include "midi/externalmidiports.h"

#include <string>
#include <vector>

namespace zembrak {

// The output ports of the ALSA sequencer, then those of JACK, through RtMidi.
// Each API is asked for explicitly (RtMidi's default API does not fall back
// from one to the other). Nothing here throws, prints, or starts a JACK
// server: a missing /dev/snd/seq or JACK server just means no ports there.
class RtMidiOutputs : public ExternalMidiPorts {
public:
    enum class Api { Alsa, Jack };

    explicit RtMidiOutputs(std::vector<Api> apis = {Api::Alsa, Api::Jack},
                           std::string clientName = "Zembrak");

    std::vector<std::string> list() override;
    std::unique_ptr<ExternalMidiConnection> open(std::size_t index, std::string& error) override;
    bool isJack(std::size_t index) const override
    {
        return index < m_ports.size() && m_ports[index].api == Api::Jack;
    }

private:
    struct Port {
        Api api;
        std::string name;
    };

    std::vector<Api> m_apis;
    std::string m_clientName;
    std::vector<Port> m_ports;
};

} // namespace zembrak
