#include "midi/rtmidioutputs.h"

#include "midi/librarylog.h"

#include <RtMidi.h>
#include <alsa/asoundlib.h>
#include <jack/jack.h>

#include <algorithm>
#include <utility>

namespace zembrak {

namespace {

// RtMidi prints its warnings, and throws its errors after printing them,
// unless an error callback is set; with one it does neither and returns.
struct ErrorSink {
    bool failed = false;
    std::string text;
};

void recordRtMidiError(RtMidiError::Type, const std::string& text, void* data)
{
    auto* sink = static_cast<ErrorSink*>(data);
    sink->failed = true;
    sink->text = text;
}

// RtMidi's ALSA constructor throws (after libasound and RtMidi print) when
// there is no sequencer, e.g. without /dev/snd/seq: ask ALSA quietly first.
bool alsaSequencerAvailable()
{
    snd_seq_t* seq = nullptr;
    if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_OUTPUT, SND_SEQ_NONBLOCK) < 0)
        return false;
    snd_seq_close(seq);
    return true;
}

// RtMidi's JACK constructor warns on the terminal when no server runs, before
// an error callback can be set; and opening a port then dereferences the
// missing client. Ask JACK first, never starting a server.
bool jackServerRunning()
{
    jack_status_t status{};
    jack_client_t* client = jack_client_open("Zembrak probe", JackNoStartServer, &status);
    if (!client)
        return false;
    jack_client_close(client);
    return true;
}

bool compiledIn(RtMidi::Api api)
{
    std::vector<RtMidi::Api> apis;
    RtMidi::getCompiledApi(apis);
    return std::find(apis.begin(), apis.end(), api) != apis.end();
}

// An RtMidi output client whose errors land in its sink. The sink lives beside
// the client because RtMidi keeps a pointer to it.
struct Client {
    ErrorSink sink;
    std::unique_ptr<RtMidiOut> out;

    bool failedSince() { return std::exchange(sink.failed, false); }
};

std::unique_ptr<Client> connect(RtMidiOutputs::Api api, const std::string& clientName, std::string& error)
{
    const RtMidi::Api rtApi = api == RtMidiOutputs::Api::Alsa ? RtMidi::LINUX_ALSA : RtMidi::UNIX_JACK;
    const char* title = api == RtMidiOutputs::Api::Alsa ? "ALSA sequencer" : "JACK";
    if (!compiledIn(rtApi)) {
        error = std::string("MIDI through ") + title + " is not supported by this build";
        return nullptr;
    }
    if (api == RtMidiOutputs::Api::Alsa ? !alsaSequencerAvailable() : !jackServerRunning()) {
        error = api == RtMidiOutputs::Api::Alsa ? "The ALSA sequencer is not available"
                                                : "No JACK server is running";
        return nullptr;
    }
    auto client = std::make_unique<Client>();
    try {
        client->out = std::make_unique<RtMidiOut>(rtApi, clientName);
        client->out->setErrorCallback(recordRtMidiError, &client->sink);
        // The JACK client connects in the constructor; if the server went
        // away just now, this retries and reports it to the sink.
        client->out->getPortCount();
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    if (client->failedSince()) {
        error = client->sink.text;
        return nullptr;
    }
    return client;
}

class RtMidiConnection : public ExternalMidiConnection {
public:
    explicit RtMidiConnection(std::unique_ptr<Client> client) : m_client(std::move(client)) {}
    ~RtMidiConnection() override
    {
        try {
            m_client->out->closePort();
        } catch (...) {
        }
    }

    void send(const std::uint8_t* bytes, std::size_t size) override
    {
        if (size == 0 || size > 3)
            return;
        try {
            m_client->out->sendMessage(bytes, size);
        } catch (...) {
        }
        m_client->failedSince(); // a vanished port: the message is lost, as it would be on a cable
    }

private:
    std::unique_ptr<Client> m_client;
};

} // namespace

RtMidiOutputs::RtMidiOutputs(std::vector<Api> apis, std::string clientName)
    : m_apis(std::move(apis)), m_clientName(std::move(clientName))
{
}

std::vector<std::string> RtMidiOutputs::list()
{
    installLibraryLog();
    m_ports.clear();
    for (const Api api : m_apis) {
        std::string unavailable;
        auto client = connect(api, m_clientName, unavailable);
        if (!client)
            continue;
        try {
            const unsigned count = client->out->getPortCount();
            for (unsigned i = 0; i < count; ++i) {
                std::string name = client->out->getPortName(i);
                if (!client->failedSince() && !name.empty())
                    m_ports.push_back({api, std::move(name)});
            }
        } catch (...) {
        }
    }
    std::vector<std::string> names;
    for (const auto& port : m_ports)
        names.push_back(port.name);
    return names;
}

std::unique_ptr<ExternalMidiConnection> RtMidiOutputs::open(std::size_t index, std::string& error)
{
    installLibraryLog();
    if (index >= m_ports.size()) {
        error = "There is no such MIDI output";
        return nullptr;
    }
    const Port& port = m_ports[index];
    std::string reason;
    auto client = connect(port.api, m_clientName, reason);
    if (!client) {
        error = "MIDI output is no longer available: " + port.name + " (" + reason + ")";
        return nullptr;
    }
    try {
        // Ports are numbered afresh on every listing: find it again by name.
        const unsigned count = client->out->getPortCount();
        unsigned found = count;
        for (unsigned i = 0; i < count && found == count; ++i)
            if (client->out->getPortName(i) == port.name)
                found = i;
        client->failedSince();
        if (found == count) {
            error = "MIDI output is no longer available: " + port.name;
            return nullptr;
        }
        client->out->openPort(found, m_clientName + " output");
    } catch (const std::exception& e) {
        client->sink = {true, e.what()};
    }
    if (client->failedSince()) {
        error = "MIDI output could not be opened: " + port.name + " (" + client->sink.text + ")";
        return nullptr;
    }
    return std::make_unique<RtMidiConnection>(std::move(client));
}

} // namespace zembrak
