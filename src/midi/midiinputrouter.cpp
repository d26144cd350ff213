// MidiInputRouter: each source's messages queued on its input thread and
// delivered on the router's, what each source holds, and the display kept in
// atomics.
#include "midi/midiinputrouter.h"

#include "midi/playedtime.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <utility>

namespace zembrak {

namespace {

constexpr std::uint32_t controller(int channel, int number, int value)
{
    return static_cast<std::uint32_t>(0xB0 | channel | (number << 8) | (value << 16));
}

constexpr int kSustain = 64;
constexpr int kSostenuto = 66;
constexpr int kSoft = 67;
constexpr int kBendCentre = 0x2000;

} // namespace

MidiInputRouter::Source::Source(MidiInputRouter& router) : m_router(&router)
{
    router.attach(*this);
}

MidiInputRouter::Source::~Source()
{
    if (m_router)
        m_router->detach(*this);
}

MidiInputRouter::MidiInputRouter(TimedOutput output) : m_output(std::move(output))
{
    ::sem_init(&m_wake, 0, 0);
}

MidiInputRouter::MidiInputRouter(Output output)
    : MidiInputRouter(TimedOutput([output = std::move(output)](std::uint32_t message, std::int64_t) { output(message); }))
{
}

MidiInputRouter::~MidiInputRouter()
{
    m_stopping.store(true);
    ::sem_post(&m_wake);
    if (m_thread.joinable())
        m_thread.join();
    const std::lock_guard lock(m_deliverMutex);
    for (Source* source : m_sources)
        source->m_router = nullptr;
    m_sources.clear();
    ::sem_destroy(&m_wake);
}

void MidiInputRouter::attach(Source& source)
{
    const std::lock_guard lock(m_deliverMutex);
    m_sources.push_back(&source);
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
}

void MidiInputRouter::detach(Source& source)
{
    const std::lock_guard lock(m_deliverMutex);
    deliverLocked(source);
    m_sources.erase(std::remove(m_sources.begin(), m_sources.end(), &source), m_sources.end());
}

void MidiInputRouter::setDisplayChanged(std::function<void()> displayChanged)
{
    const std::lock_guard lock(m_deliverMutex);
    m_displayChanged = std::move(displayChanged);
}

void MidiInputRouter::receive(Source& source, const std::uint8_t* bytes, std::size_t size, std::int64_t playedUs)
{
    if (playedUs == kArrival)
        playedUs = monotonicUs();
    bool queued = false;
    source.m_parser.feed(bytes, size, [this, &source, playedUs, &queued](std::uint32_t message) {
        queue(source, message, playedUs, queued);
    });
    // Bytes that pass nothing on (a keyboard's active sensing, a clock) are
    // a chance to make good what was dropped as well.
    if (source.m_lagging && catchUp(source, playedUs))
        queued = true;
    // sem_post takes no lock (it may even be called from a signal handler).
    if (queued && !m_wakePending.exchange(true))
        ::sem_post(&m_wake);
}

void MidiInputRouter::lost(Source& source, std::int64_t playedUs)
{
    if (playedUs == kArrival)
        playedUs = monotonicUs();
    // As after a dropped flood, with nothing known to be held any more.
    if (!source.m_lagging)
        source.m_lagging = true;
    source.m_sent = Source::Held{};
    if (catchUp(source, playedUs) && !m_wakePending.exchange(true))
        ::sem_post(&m_wake);
}

void MidiInputRouter::Source::Held::apply(std::uint32_t message)
{
    const int status = static_cast<int>(message & 0xF0);
    const auto channel = static_cast<std::size_t>(message & 0x0F);
    const int d1 = static_cast<int>((message >> 8) & 0x7F);
    const int d2 = static_cast<int>((message >> 16) & 0x7F);
    if (status == 0x90 && d2 > 0) {
        keys[channel].set(static_cast<std::size_t>(d1));
    } else if (status == 0x80 || status == 0x90) {
        keys[channel].reset(static_cast<std::size_t>(d1));
    } else if (status == 0xE0) {
        const int value = d1 | (d2 << 7);
        bend[channel] = static_cast<std::uint16_t>(value == kBendCentre ? 0 : value);
    } else if (status == 0xB0) {
        const auto pedal = [&](int bit) {
            pedals[channel] = static_cast<std::uint8_t>(d2 >= 64 ? pedals[channel] | (1 << bit) : pedals[channel] & ~(1 << bit));
        };
        if (d1 == kSustain)
            pedal(0);
        else if (d1 == kSostenuto)
            pedal(1);
        else if (d1 == kSoft)
            pedal(2);
        else if (d1 == 121)
            pedals[channel] = 0, bend[channel] = 0;
        else if (d1 == 120 || d1 >= 123)
            keys[channel].reset();
    }
}

// On the input thread. While the queue is full, what comes is dropped but
// kept in m_sent; a key let go, a pedal let up or a bend moved then would
// otherwise never reach the output, and the note would sound on until the
// source goes.
void MidiInputRouter::queue(Source& source, std::uint32_t message, std::int64_t playedUs, bool& queued)
{
    if (source.m_lagging && !catchUp(source, playedUs)) {
        source.m_sent.apply(message);
        source.m_dropped.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    if (source.m_queue.push({message, playedUs})) {
        source.m_queued.apply(message);
        queued = true;
        return;
    }
    source.m_lagging = true;
    source.m_sent = source.m_queued;
    source.m_sent.apply(message);
    source.m_dropped.fetch_add(1, std::memory_order_relaxed);
}

// Queues the ends that were dropped (keys up, pedals up, the bend where it
// is now), once the queue has room for them and one message more. A key
// struck while the queue was full is not played late.
bool MidiInputRouter::catchUp(Source& source, std::int64_t playedUs)
{
    Source::Held& queued = source.m_queued;
    const Source::Held& sent = source.m_sent;
    std::size_t needed = 1;
    for (std::size_t ch = 0; ch < 16; ++ch) {
        needed += (queued.keys[ch] & ~sent.keys[ch]).count();
        needed += static_cast<std::size_t>(std::popcount(static_cast<unsigned>(queued.pedals[ch] & ~sent.pedals[ch])));
        needed += queued.bend[ch] != sent.bend[ch] ? 1 : 0;
    }
    if (source.m_queue.room() < needed)
        return false;
    for (std::size_t ch = 0; ch < 16; ++ch) {
        const auto channel = static_cast<std::uint32_t>(ch);
        const std::bitset<128> up = queued.keys[ch] & ~sent.keys[ch];
        for (std::size_t n = 0; n < 128; ++n)
            if (up.test(n))
                source.m_queue.push({0x80 | channel | static_cast<std::uint32_t>(n << 8), playedUs});
        const unsigned pedalsUp = queued.pedals[ch] & ~sent.pedals[ch];
        if (pedalsUp & 1)
            source.m_queue.push({controller(static_cast<int>(ch), kSustain, 0), playedUs});
        if (pedalsUp & 2)
            source.m_queue.push({controller(static_cast<int>(ch), kSostenuto, 0), playedUs});
        if (pedalsUp & 4)
            source.m_queue.push({controller(static_cast<int>(ch), kSoft, 0), playedUs});
        if (queued.bend[ch] != sent.bend[ch]) {
            const int value = sent.bend[ch] ? sent.bend[ch] : kBendCentre;
            source.m_queue.push(
                {0xE0 | channel | static_cast<std::uint32_t>(((value & 0x7F) << 8) | ((value >> 7) << 16)), playedUs});
        }
        queued.keys[ch] &= sent.keys[ch];
        queued.pedals[ch] &= sent.pedals[ch];
        queued.bend[ch] = sent.bend[ch];
    }
    source.m_lagging = false;
    return true;
}

void MidiInputRouter::run()
{
    for (;;) {
        while (::sem_wait(&m_wake) != 0 && errno == EINTR) {
        }
        if (m_stopping.load())
            return;
        // Cleared before looking, so that a message queued while delivering
        // posts again; an exchange, so that every message queued before the
        // flag was last set is seen.
        m_wakePending.exchange(false);
        deliver();
    }
}

void MidiInputRouter::deliver()
{
    const std::lock_guard lock(m_deliverMutex);
    for (Source* source : m_sources)
        deliverLocked(*source);
}

void MidiInputRouter::deliverLocked(Source& source)
{
    Source::Timed timed{};
    while (source.m_queue.pop(timed))
        route(source, timed.message, timed.playedUs);
}

void MidiInputRouter::route(Source& source, std::uint32_t message, std::int64_t playedUs)
{
    const int status = static_cast<int>(message & 0xF0);
    const int channel = static_cast<int>(message & 0x0F);
    const int d1 = static_cast<int>((message >> 8) & 0x7F);
    const int d2 = static_cast<int>((message >> 16) & 0x7F);

    // The output first: what is heard must not wait for what is shown.
    m_output(message, playedUs);

    auto& state = source.m_channels[static_cast<std::size_t>(channel)];
    const auto note = static_cast<std::size_t>(d1);
    switch (status) {
    case 0x90:
        if (d2 > 0) {
            if (!state.keys.test(note)) {
                state.keys.set(note);
                noteHeld(channel, d1, true);
            }
            if (channel == 0 && d1 >= MidiInputDisplay::kFirstKeyNote && d1 <= MidiInputDisplay::kLastKeyNote) {
                m_keyStrikes[note - MidiInputDisplay::kFirstKeyNote].fetch_add(1, std::memory_order_relaxed);
                changed();
            }
            if (channel == 9 && d1 >= MidiInputDisplay::kFirstPadNote && d1 <= MidiInputDisplay::kLastPadNote) {
                m_padHits[note].fetch_add(1, std::memory_order_relaxed);
                changed();
            }
            break;
        }
        [[fallthrough]];  // a note-on at velocity 0 ends the note
    case 0x80:
        if (state.keys.test(note)) {
            state.keys.reset(note);
            noteHeld(channel, d1, false);
        }
        break;
    case 0xB0:
        switch (d1) {
        case kSustain:
            state.sustain = d2 >= 64;
            break;
        case kSostenuto:
            state.sostenuto = d2 >= 64;
            break;
        case kSoft:
            state.soft = d2 >= 64;
            break;
        case 121:  // reset all controllers: pedals up, bend centred; keys stay down
            state.sustain = state.sostenuto = state.soft = state.bent = false;
            break;
        case 120:  // all sound off
        case 123:  // all notes off
        case 124:  // omni off, omni on, mono, poly: each is an all notes off too
        case 125:
        case 126:
        case 127:
            endKeys(source, channel);
            break;
        default:
            break;
        }
        break;
    case 0xE0:
        state.bent = (d1 | (d2 << 7)) != kBendCentre;
        break;
    case 0xC0:
        if (channel == 0) {
            m_program.store(d1, std::memory_order_relaxed);
            m_programChanges.fetch_add(1, std::memory_order_release);
            changed();
        }
        break;
    default:
        break;
    }
}

void MidiInputRouter::endKeys(Source& source, int channel)
{
    auto& keys = source.m_channels[static_cast<std::size_t>(channel)].keys;
    for (std::size_t n = 0; n < 128; ++n)
        if (keys.test(n))
            noteHeld(channel, static_cast<int>(n), false);
    keys.reset();
}

void MidiInputRouter::noteHeld(int channel, int note, bool held)
{
    if (channel != 0 || note < MidiInputDisplay::kFirstKeyNote || note > MidiInputDisplay::kLastKeyNote)
        return;
    auto& holders = m_keyHolders[static_cast<std::size_t>(note - MidiInputDisplay::kFirstKeyNote)];
    if (held)
        holders.fetch_add(1, std::memory_order_relaxed);
    else
        holders.fetch_sub(1, std::memory_order_relaxed);
    changed();
}

void MidiInputRouter::changed()
{
    // Only the first change after a snapshot wakes the window.
    if (!m_changed.exchange(true, std::memory_order_acq_rel) && m_displayChanged)
        m_displayChanged();
}

void MidiInputRouter::release(Source& source)
{
    const std::lock_guard lock(m_deliverMutex);
    deliverLocked(source);
    undoLocked(source);
    // The input thread has stopped: its parser is free to touch.
    source.m_parser.reset();
    source.m_queued = source.m_sent = Source::Held{};
    source.m_lagging = false;
}

void MidiInputRouter::releaseHeld(Source& source)
{
    const std::lock_guard lock(m_deliverMutex);
    deliverLocked(source);
    undoLocked(source);
}

// Keys first, then the pedals that might keep their sound, then the bend, so
// that nothing sounds on at a bent pitch once the keys are up.
void MidiInputRouter::undoLocked(Source& source)
{
    const std::int64_t now = monotonicUs();
    for (int channel = 0; channel < 16; ++channel) {
        auto& state = source.m_channels[static_cast<std::size_t>(channel)];
        for (int note = 0; note < 128; ++note) {
            if (!state.keys.test(static_cast<std::size_t>(note)))
                continue;
            m_output(static_cast<std::uint32_t>(0x80 | channel | (note << 8)), now);
            noteHeld(channel, note, false);
        }
        if (state.sustain)
            m_output(controller(channel, kSustain, 0), now);
        if (state.sostenuto)
            m_output(controller(channel, kSostenuto, 0), now);
        if (state.soft)
            m_output(controller(channel, kSoft, 0), now);
        if (state.bent)
            m_output(static_cast<std::uint32_t>(0xE0 | channel | ((kBendCentre & 0x7F) << 8) | ((kBendCentre >> 7) << 16)),
                     now);
        state = Source::Channel{};
    }
}

MidiInputDisplay MidiInputRouter::snapshot()
{
    m_changed.store(false, std::memory_order_release);
    MidiInputDisplay display;
    for (std::size_t i = 0; i < m_keyHolders.size(); ++i)
        display.keysHeld.set(i, m_keyHolders[i].load(std::memory_order_relaxed) > 0);
    for (std::size_t i = 0; i < m_keyStrikes.size(); ++i)
        display.keyStrikes[i] = m_keyStrikes[i].load(std::memory_order_relaxed);
    for (std::size_t n = 0; n < 128; ++n)
        display.padHits[n] = m_padHits[n].load(std::memory_order_relaxed);
    display.programChanges = m_programChanges.load(std::memory_order_acquire);
    display.program = m_program.load(std::memory_order_relaxed);
    return display;
}

} // namespace zembrak
