// AlsaInputClient: the program's ALSA input port, its reading thread, and
// each event passed on as coming from its sender.
#include "midi/alsainputclient.h"

#include "midi/playedtime.h"
#include "platform/texts.h"

#include <alsa/asoundlib.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace zembrak {

namespace {

// Long enough for any channel message, and for the four controllers of a
// (N)RPN event.
constexpr std::size_t kMessageBytes = 16;

} // namespace

AlsaSource* alsaSourceOf(const AlsaSourceSlots& slots, const snd_seq_event_t& event)
{
    for (std::size_t slot = 0; slot < AlsaSourceSlots::kSize; ++slot) {
        AlsaSource* source = slots.at(slot);
        if (source && source->client == event.source.client && source->port == event.source.port)
            return source;
    }
    return nullptr;
}

std::size_t alsaEventBytes(snd_midi_event_t* decoder, const snd_seq_event_t& event, std::uint8_t* out,
                           std::size_t capacity)
{
    // A system exclusive message is dropped on the way: its data may not fit.
    if (!decoder || event.type == SND_SEQ_EVENT_SYSEX || snd_seq_ev_is_variable(&event))
        return 0;
    const long size = snd_midi_event_decode(decoder, out, static_cast<long>(capacity), &event);
    return size > 0 ? static_cast<std::size_t>(size) : 0;
}

AlsaInputClient::AlsaInputClient(MidiInputRouter& router) : m_router(router), m_sources([this] { return drain(); }) {}

AlsaInputClient::~AlsaInputClient()
{
    if (m_thread.joinable()) {
        m_stopping = true;
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(m_wake, &one, sizeof one);
        m_thread.join();
    }
    if (m_seq)
        snd_seq_close(m_seq);
    if (m_wake >= 0)
        ::close(m_wake);
    if (m_shared.decoder)
        snd_midi_event_free(m_shared.decoder);
}

bool AlsaInputClient::open(const std::string& clientName, const std::string& portName,
                           MidiInputRouter::Source& shared)
{
    // Duplex: starting the queue is an event the client sends.
    if (snd_seq_open(&m_seq, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0) {
        m_seq = nullptr;
        return false;
    }
    snd_seq_set_client_name(m_seq, clientName.c_str());
    // Every event that arrives at the port, from any sender, is stamped with
    // the queue's real time: the time it was played, however late it is read.
    m_queue = snd_seq_alloc_named_queue(m_seq, clientName.c_str());
    snd_seq_port_info_t* info = nullptr;
    snd_seq_port_info_alloca(&info);
    snd_seq_port_info_set_name(info, portName.c_str());
    snd_seq_port_info_set_capability(info, SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE);
    snd_seq_port_info_set_type(info, SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    if (m_queue >= 0) {
        snd_seq_port_info_set_timestamping(info, 1);
        snd_seq_port_info_set_timestamp_real(info, 1);
        snd_seq_port_info_set_timestamp_queue(info, m_queue);
    }
    m_port = snd_seq_create_port(m_seq, info) < 0 ? -1 : snd_seq_port_info_get_port(info);
    if (m_queue >= 0 && (snd_seq_start_queue(m_seq, m_queue, nullptr) < 0 || snd_seq_drain_output(m_seq) < 0))
        m_queue = -1;  // unstamped: played when read
    m_wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    m_shared.decoder = newAlsaDecoder();
    m_shared.state = &shared;
    if (m_port < 0 || m_wake < 0 || !m_shared.decoder)
        return false;
    m_client = snd_seq_client_id(m_seq);
    m_thread = std::thread([this] { run(); });
    return true;
}

bool AlsaInputClient::add(int client, int port, MidiInputRouter::Source& state)
{
    return m_sources.add(client, port, state);
}

bool AlsaInputClient::remove(int client, int port)
{
    return m_sources.remove(client, port);
}

bool AlsaInputClient::drain()
{
    if (!m_thread.joinable() || m_ended.load())
        return true;
    const unsigned long long request = ++m_drainRequests;
    const std::uint64_t one = 1;
    if (::write(m_wake, &one, sizeof one) != sizeof one)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (m_drained.load() < request && !m_ended.load()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

void AlsaInputClient::run()
{
    const int count = snd_seq_poll_descriptors_count(m_seq, POLLIN);
    std::vector<pollfd> fds(static_cast<std::size_t>(count) + 1);
    fds[0] = {m_wake, POLLIN, 0};
    snd_seq_poll_descriptors(m_seq, fds.data() + 1, static_cast<unsigned>(count), POLLIN);
    std::uint8_t bytes[kMessageBytes];
    snd_seq_queue_status_t* status = nullptr;
    snd_seq_queue_status_alloca(&status);
    while (!m_stopping) {
        if (::poll(fds.data(), fds.size(), -1) < 0)
            continue;
        // The sequencer's descriptor broken (the device gone): nothing more
        // will come, and polling it again would answer at once for ever.
        bool broken = false;
        for (std::size_t i = 1; i < fds.size(); ++i)
            broken = broken || (fds[i].revents & (POLLERR | POLLNVAL)) != 0;
        if (broken) {
            std::fprintf(stderr, "Zembrak: %s\n",
                         translatedText(ZEMBRAK_TEXT("MidiInput", "the ALSA sequencer stopped answering: MIDI input through it has ended")).c_str());
            m_ended.store(true);
            return;
        }
        std::uint64_t ignored = 0;
        [[maybe_unused]] const auto read = ::read(m_wake, &ignored, sizeof ignored);
        // Asked before this reading: answered once the input was found empty.
        const unsigned long long requests = m_drainRequests.load();
        // The queue's clock and ours, read together once a batch.
        std::int64_t queueNs = -1;
        if (m_queue >= 0 && snd_seq_get_queue_status(m_seq, m_queue, status) >= 0) {
            const snd_seq_real_time_t* t = snd_seq_queue_status_get_real_time(status);
            queueNs = static_cast<std::int64_t>(t->tv_sec) * 1'000'000'000 + t->tv_nsec;
        }
        const std::int64_t ourNow = monotonicUs();
        m_sources.slots().enter();
        for (;;) {
            snd_seq_event_t* event = nullptr;
            const int left = snd_seq_event_input(m_seq, &event);
            if (left == -ENOSPC) {
                // Events were lost to an overflow, whose sender cannot be
                // told: a note-off among them would hold its note until the
                // source went. What every source holds is ended; reading
                // goes on.
                std::fprintf(stderr, "Zembrak: MIDI input through ALSA overflowed: held notes are ended\n");
                m_router.lost(*m_shared.state);
                for (std::size_t slot = 0; slot < AlsaSourceSlots::kSize; ++slot)
                    if (AlsaSource* source = m_sources.slots().at(slot))
                        m_router.lost(*source->state);
                continue;
            }
            if (left < 0)
                break;
            if (!event)
                continue;
            AlsaSource* source = alsaSourceOf(m_sources.slots(), *event);
            if (!source)
                source = &m_shared;
            const bool stamped = (event->flags & SND_SEQ_TIME_STAMP_MASK) == SND_SEQ_TIME_STAMP_REAL
                && event->queue == m_queue;
            const std::int64_t eventNs = stamped
                ? static_cast<std::int64_t>(event->time.time.tv_sec) * 1'000'000'000 + event->time.time.tv_nsec
                : -1;
            if (const std::size_t size = alsaEventBytes(source->decoder, *event, bytes, sizeof bytes))
                m_router.receive(*source->state, bytes, size, alsaEventPlayedUs(ourNow, queueNs, eventNs));
        }
        m_sources.slots().leave();
        m_drained.store(requests);
    }
}

} // namespace zembrak
