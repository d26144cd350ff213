// RtMidiOutputs: listing the ALSA and JACK output ports and opening one, by
// name, as a connection that never throws or prints.
#include "midi/rtmidioutputs.h"

#include "audio/librarylog.h"
#include "midi/jackmidioutput.h"
#include "midi/rtmidisupport.h"
#include "platform/texts.h"

#include <utility>

namespace zembrak {

namespace {

// An RtMidi output client whose errors land in its sink. The sink lives beside
// the client because RtMidi keeps a pointer to it.
struct Client {
    RtMidiErrorSink sink;
    std::unique_ptr<RtMidiOut> out;

    bool failedSince() { return sink.failedSince(); }
};

std::unique_ptr<Client> connect(RtMidiOutputs::Api api, const std::string& clientName, std::string& error)
{
    const RtMidi::Api rtApi = api == RtMidiOutputs::Api::Alsa ? RtMidi::LINUX_ALSA : RtMidi::UNIX_JACK;
    const char* title = api == RtMidiOutputs::Api::Alsa ? "ALSA sequencer" : "JACK";
    if (!rtMidiApiCompiledIn(rtApi)) {
        error = translatedText(ZEMBRAK_TEXT("MidiOutput", "MIDI through %1 is not supported by this build"), {title});
        return nullptr;
    }
    if (api == RtMidiOutputs::Api::Alsa ? !alsaSequencerAvailable() : !jackServerRunning()) {
        error = api == RtMidiOutputs::Api::Alsa ? translatedText(ZEMBRAK_TEXT("MidiOutput", "The ALSA sequencer is not available"))
                                                : translatedText(ZEMBRAK_TEXT("MidiOutput", "No JACK server is running"));
        return nullptr;
    }
    auto client = std::make_unique<Client>();
    try {
        client->out = std::make_unique<RtMidiOut>(rtApi, clientName);
        client->out->setErrorCallback(RtMidiErrorSink::record, &client->sink);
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
                // The program's own MIDI inputs are no place to send to.
                if (!client->failedSince() && !name.empty() && !isOwnPort(name, m_clientName))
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
        error = translatedText(ZEMBRAK_TEXT("MidiOutput", "There is no such MIDI output"));
        return nullptr;
    }
    const Port& port = m_ports[index];
    std::string reason;
    auto client = connect(port.api, m_clientName, reason);
    if (!client) {
        error = translatedText(ZEMBRAK_TEXT("MidiOutput", "MIDI output is no longer available: %1 (%2)"), {port.name, reason});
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
            error = translatedText(ZEMBRAK_TEXT("MidiOutput", "MIDI output is no longer available: %1"), {port.name});
            return nullptr;
        }
        // JACK's port is ours, so that what is sent waits until the new
        // connection carries it (RtMidi writes it into cycles that do not).
        if (port.api == Api::Jack) {
            client.reset();
            auto output = JackMidiOutput::open(m_clientName, m_clientName + " output", port.name, reason);
            if (!output)
                error = translatedText(ZEMBRAK_TEXT("MidiOutput", "MIDI output could not be opened: %1 (%2)"), {port.name, reason});
            return output;
        }
        client->out->openPort(found, m_clientName + " output");
    } catch (const std::exception& e) {
        client->sink = {true, e.what()};
    }
    if (client->failedSince()) {
        error = translatedText(ZEMBRAK_TEXT("MidiOutput", "MIDI output could not be opened: %1 (%2)"), {port.name, client->sink.text});
        return nullptr;
    }
    return std::make_unique<RtMidiConnection>(std::move(client));
}

} // namespace zembrak
