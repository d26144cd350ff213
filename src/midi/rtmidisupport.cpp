// Quiet probes of the ALSA sequencer and a JACK server, and the own-port test,
// for the RtMidi inputs and outputs.
#include "midi/rtmidisupport.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace zembrak {

void RtMidiErrorSink::record(RtMidiError::Type, const std::string& text, void* data)
{
    auto* sink = static_cast<RtMidiErrorSink*>(data);
    sink->failed = true;
    sink->text = text;
}

bool alsaSequencerAvailable()
{
    snd_seq_t* seq = nullptr;
    if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0)
        return false;
    snd_seq_close(seq);
    return true;
}

bool jackServerRunning()
{
    jack_status_t status{};
    jack_client_t* client = jack_client_open("Zembrak probe", JackNoStartServer, &status);
    if (!client)
        return false;
    jack_client_close(client);
    return true;
}

bool rtMidiApiCompiledIn(RtMidi::Api api)
{
    std::vector<RtMidi::Api> apis;
    RtMidi::getCompiledApi(apis);
    return std::find(apis.begin(), apis.end(), api) != apis.end();
}

bool isOwnPort(const std::string& portName, const std::string& clientName)
{
    // The ALSA input's client, named apart from the output's.
    const std::string input = clientName + " MIDI In:";
    if (portName.compare(0, input.size(), input) == 0)
        return true;
    const auto colon = portName.find(':');
    if (colon == std::string::npos || portName.compare(0, clientName.size(), clientName) != 0)
        return false;
    if (colon == clientName.size())
        return true;
    // JACK's renamed duplicates: "Zembrak-01".
    if (portName[clientName.size()] != '-' || colon == clientName.size() + 1)
        return false;
    for (std::size_t i = clientName.size() + 1; i < colon; ++i)
        if (!std::isdigit(static_cast<unsigned char>(portName[i])))
            return false;
    return true;
}

} // namespace zembrak
