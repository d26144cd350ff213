// JackMidiOutput: the client, its process callback, and letting what is held
// go out before closing.
#include "midi/jackmidioutput.h"

#include "midi/keptuntilexit.h"
#include "platform/texts.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

namespace zembrak {

std::unique_ptr<JackMidiOutput> JackMidiOutput::open(const std::string& clientName, const std::string& portName,
                                                     const std::string& target, std::string& error)
{
    std::unique_ptr<JackMidiOutput> output(new JackMidiOutput);
    jack_status_t status{};
    output->m_client = jack_client_open(clientName.c_str(), JackNoStartServer, &status);
    if (!output->m_client) {
        error = translatedText(ZEMBRAK_TEXT("MidiOutput", "No JACK server is running"));
        return nullptr;
    }
    Shared& shared = *output->m_shared;
    jack_on_shutdown(output->m_client, &JackMidiOutput::shutdown, &shared);
    jack_set_process_callback(output->m_client, &JackMidiOutput::process, &shared);
    shared.port = jack_port_register(output->m_client, portName.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    if (!shared.port || jack_activate(output->m_client) != 0) {
        error = translatedText(ZEMBRAK_TEXT("MidiOutput", "JACK refused a port for it"));
        return nullptr;
    }
    const int connected = jack_connect(output->m_client, jack_port_name(shared.port), target.c_str());
    if (connected != 0 && connected != EEXIST) {
        error = translatedText(ZEMBRAK_TEXT("MidiOutput", "JACK refused the connection"));
        return nullptr;
    }
    output->m_openedAtCycle = shared.cycles.load();
    return output;
}

JackMidiOutput::~JackMidiOutput()
{
    if (!m_client)
        return;
    Shared& shared = *m_shared;
    // What was sent last (the notes ended on a device change) goes out
    // first, and the cycle that wrote it ends, unless the connection never
    // carried or the server went. A stalled server is not waited for long.
    if (shared.carrying.load() || !shared.queue.empty()) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        const auto waitFor = [&](auto done) {
            while (!done() && !shared.gone.load() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
        // A port cut before it carried has no cycle that would carry what
        // is held: once the connection has not shown for a few cycles,
        // closing does not wait on (a device change must not stall).
        const auto cut = [&] {
            const std::uint64_t since = std::max(shared.lastConnectedCycle.load(), m_openedAtCycle);
            return !shared.carrying.load() && shared.cycles.load() > since + kCutAfterCycles;
        };
        waitFor([&] { return shared.written.load() >= m_accepted || cut(); });
        const std::uint64_t cycle = shared.cycles.load();
        waitFor([&] { return shared.cycles.load() > cycle + 1; });
    }
    // libjack crashes closing a client whose server went; its callbacks'
    // argument stays, as a thread of the dead client may still hold it.
    if (shared.gone.load()) {
        keepUntilExit(std::move(m_shared));
        return;
    }
    jack_client_close(m_client);
}

void JackMidiOutput::send(const std::uint8_t* bytes, std::size_t size)
{
    if (size == 0 || size > 3)
        return;
    Message message;
    for (std::size_t i = 0; i < size; ++i)
        message.bytes[i] = bytes[i];
    message.size = static_cast<std::uint8_t>(size);
    message.sentAt = jack_get_time();
    if (m_shared->queue.push(message))
        ++m_accepted;
}

// On the server's real-time thread: no lock, no allocation.
int JackMidiOutput::process(unsigned frames, void* self)
{
    auto& shared = *static_cast<Shared*>(self);
    void* buffer = jack_port_get_buffer(shared.port, frames);
    jack_midi_clear_buffer(buffer);
    const bool connected = jack_port_connected(shared.port) > 0;
    if (connected)
        shared.lastConnectedCycle.store(shared.cycles.load(std::memory_order_relaxed), std::memory_order_relaxed);
    if (shared.gate.cycle(connected)) {
        shared.carrying.store(true, std::memory_order_relaxed);
        std::uint64_t written = 0;
        for (;;) {
            if (!shared.hasPending && !(shared.hasPending = shared.queue.pop(shared.pending)))
                break;
            if (jack_midi_event_write(buffer, 0, shared.pending.bytes.data(), shared.pending.size) != 0)
                break;  // the buffer is full: the rest in the next cycle
            shared.hasPending = false;
            ++written;
        }
        shared.written.fetch_add(written, std::memory_order_release);
    } else {
        // Not carrying yet: what has waited too long goes, oldest first.
        const jack_time_t now = jack_get_time();
        std::uint64_t dropped = 0;
        for (;;) {
            if (!shared.hasPending && !(shared.hasPending = shared.queue.pop(shared.pending)))
                break;
            if (now < shared.pending.sentAt || now - shared.pending.sentAt < kStaleMicroseconds)
                break;
            shared.hasPending = false;
            ++dropped;
        }
        shared.written.fetch_add(dropped, std::memory_order_release);
    }
    shared.cycles.fetch_add(1, std::memory_order_release);
    return 0;
}

// On JACK's thread: no JACK call.
void JackMidiOutput::shutdown(void* self)
{
    static_cast<Shared*>(self)->gone.store(true);
}

} // namespace zembrak
