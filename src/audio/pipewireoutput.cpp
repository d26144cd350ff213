// PipeWireOutput: reaching the daemon, the stream and its process callback
// in PipeWire's real-time thread, resting in silence, and connecting again.
#include "audio/pipewireoutput.h"

#include "platform/texts.h"

#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>
#include <spa/pod/builder.h>
#include <spa/utils/result.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace zembrak {

namespace {

constexpr std::uint32_t kChannels = 2;
constexpr std::uint32_t kFrameBytes = kChannels * sizeof(float);
// -100 dBFS: below the last bit of 16-bit audio.
constexpr float kSilence = 1e-5f;
// How often a playing stream is looked at for cycles that stopped.
constexpr double kStallCheckSeconds = 0.25;

void initialisePipeWire()
{
    static std::once_flag once;
    std::call_once(once, [] { pw_init(nullptr, nullptr); });
}

// FluidSynth renders at 8 to 96 kHz (its synth.sample-rate); on a graph
// outside that the stream keeps its rate and the graph resamples it.
bool synthRendersAt(double rate)
{
    return rate >= 8000 && rate <= 96000;
}

std::string reasonOf(int error)
{
    return std::string("PipeWire: ") + std::strerror(error);
}

} // namespace

struct PipeWireOutput::Hooks {
    spa_hook core{};
    spa_hook stream{};
};

// The C callbacks of the library, as a friend of the output.
struct PipeWireCallbacks {
    static void coreInfo(void* self, const pw_core_info* info)
    {
        auto* output = static_cast<PipeWireOutput*>(self);
        if (!info->props)
            return;
        if (const char* rate = spa_dict_lookup(info->props, "default.clock.rate")) {
            const double value = std::atof(rate);
            if (value >= 8000 && value <= 384000)
                output->m_graphRate = value;
        }
    }

    static void coreDone(void* self, uint32_t id, int seq)
    {
        auto* output = static_cast<PipeWireOutput*>(self);
        if (id == PW_ID_CORE && seq == output->m_syncSeq) {
            output->m_synced = true;
            // Coming back: the core has told its graph's rate by now, and the
            // stream plays and asks for its cycle at that rate.
            if (output->m_streamPending) {
                output->m_streamPending = false;
                output->useGraphRate(output->m_graphRate);
                // Back only once it plays (see streamState): active, it
                // rests again by itself after restAfterSeconds of silence.
                output->m_resting.store(false);
                std::string ignored;
                if (!output->createStream(ignored)) {
                    output->dropConnection();
                    output->scheduleReconnect();
                }
            }
            pw_thread_loop_signal(output->m_loop, false);
        }
    }

    static void coreError(void* self, uint32_t id, int, int res, const char* message)
    {
        auto* output = static_cast<PipeWireOutput*>(self);
        if (id != PW_ID_CORE)
            return;
        // The connection broke (the daemon went away) or was refused.
        output->m_coreFailed = true;
        if (output->m_streamError.empty())
            output->m_streamError = std::string("PipeWire: ") + (message && *message ? message : spa_strerror(res));
        output->m_streamPending = false;
        output->connectionChanged(false);
        output->scheduleReconnect();
        pw_thread_loop_signal(output->m_loop, false);
    }

    static void streamState(void* self, pw_stream_state, pw_stream_state state, const char* error)
    {
        auto* output = static_cast<PipeWireOutput*>(self);
        output->m_streamState = state;
        if (state == PW_STREAM_STATE_ERROR) {
            output->m_streamError = std::string("PipeWire: ") + (error ? error : translatedText(ZEMBRAK_TEXT("Synthesiser", "the stream failed")));
            output->connectionChanged(false);
            output->scheduleReconnect();
        } else if (state == PW_STREAM_STATE_STREAMING ||
                   (state == PW_STREAM_STATE_PAUSED && !output->m_synth.load())) {
            // Opening, the stream is in place once the daemon has taken it.
            // Coming back, only once the graph runs it: a daemon still
            // starting takes the stream before its session manager can link
            // it, and the session manager may fail it ("no node available")
            // just before linking it after all. Told at PAUSED, that one
            // restart would be told as two losses and two returns.
            output->connectionChanged(true);
        }
        pw_thread_loop_signal(output->m_loop, false);
    }

    static void streamIo(void* self, uint32_t id, void* area, uint32_t)
    {
        if (id == SPA_IO_Position)
            static_cast<PipeWireOutput*>(self)->m_position.store(static_cast<spa_io_position*>(area));
    }

    static void process(void* self) { static_cast<PipeWireOutput*>(self)->process(); }

    // In the loop thread, from wake(): the stream plays again.
    static void wakeEvent(void* self, uint64_t)
    {
        auto* output = static_cast<PipeWireOutput*>(self);
        if (output->m_stream && !output->m_resting.load())
            pw_stream_set_active(output->m_stream, true);
    }

    // In the loop thread, from the data thread that decided to rest: the
    // graph stops calling the stream (unless a message came meanwhile).
    static void restEvent(void* self, uint64_t)
    {
        auto* output = static_cast<PipeWireOutput*>(self);
        if (output->m_stream && output->m_resting.load())
            pw_stream_set_active(output->m_stream, false);
    }

    // In the loop thread, from the data thread that saw the graph's rate
    // change under the stream.
    static void rateEvent(void* self, uint64_t)
    {
        static_cast<PipeWireOutput*>(self)->followGraphRate();
    }

    // In the loop thread: the cycle asked for changed (quiet, or a message).
    static void cycleEvent(void* self, uint64_t) { static_cast<PipeWireOutput*>(self)->askCycle(); }

    static void stallTimer(void* self, uint64_t) { static_cast<PipeWireOutput*>(self)->checkStall(); }

    // Once a wait is over: the next attempt, or the deadline of the last one.
    static void reconnectTimer(void* self, uint64_t)
    {
        auto* output = static_cast<PipeWireOutput*>(self);
        if (output->m_connected.load())
            return;
        // An attempt still waiting for the daemon's answer is given up.
        output->m_streamPending = false;
        output->dropConnection();
        output->m_backoff.attemptStarted();
        std::string ignored;
        if (!output->connectCore(ignored)) {
            output->dropConnection();
            output->scheduleReconnect();
            return;
        }
        // The stream is made once the core has answered (with its rate); the
        // stream's state tells the rest, an error the next wait, and if
        // nothing comes the timer ends the attempt.
        output->m_streamPending = true;
        output->m_syncSeq = pw_core_sync(output->m_core, PW_ID_CORE, 0);
        output->armTimer(output->m_settings.answerSeconds);
    }
};

namespace {

const pw_core_events kCoreEvents = [] {
    pw_core_events events{};
    events.version = PW_VERSION_CORE_EVENTS;
    events.info = PipeWireCallbacks::coreInfo;
    events.done = PipeWireCallbacks::coreDone;
    events.error = PipeWireCallbacks::coreError;
    return events;
}();

const pw_stream_events kStreamEvents = [] {
    pw_stream_events events{};
    events.version = PW_VERSION_STREAM_EVENTS;
    events.state_changed = PipeWireCallbacks::streamState;
    events.io_changed = PipeWireCallbacks::streamIo;
    events.process = PipeWireCallbacks::process;
    return events;
}();

} // namespace

PipeWireOutput::PipeWireOutput(const Settings& settings)
    : m_settings(settings), m_hooks(std::make_unique<Hooks>()),
      m_backoff(settings.reconnectSeconds, settings.reconnectMaxSeconds)
{
}

std::unique_ptr<PipeWireOutput> PipeWireOutput::connect(const Settings& settings, std::string& error)
{
    initialisePipeWire();
    std::unique_ptr<PipeWireOutput> output(new PipeWireOutput(settings));
    output->m_loop = pw_thread_loop_new("zembrak-pipewire", nullptr);
    if (!output->m_loop) {
        error = reasonOf(errno);
        return nullptr;
    }
    pw_loop* loop = pw_thread_loop_get_loop(output->m_loop);
    // The real-time client set-up: PipeWire raises its data thread, where the
    // stream renders, to real-time priority where the user may have it.
    output->m_context = pw_context_new(loop, pw_properties_new(PW_KEY_CONFIG_NAME, "client-rt.conf", nullptr), 0);
    if (!output->m_context) {
        error = reasonOf(errno);
        return nullptr;
    }
    output->m_wakeEvent = pw_loop_add_event(loop, PipeWireCallbacks::wakeEvent, output.get());
    output->m_restEvent = pw_loop_add_event(loop, PipeWireCallbacks::restEvent, output.get());
    output->m_reconnectTimer = pw_loop_add_timer(loop, PipeWireCallbacks::reconnectTimer, output.get());
    output->m_rateEvent = pw_loop_add_event(loop, PipeWireCallbacks::rateEvent, output.get());
    output->m_cycleEvent = pw_loop_add_event(loop, PipeWireCallbacks::cycleEvent, output.get());
    output->m_stallTimer = pw_loop_add_timer(loop, PipeWireCallbacks::stallTimer, output.get());
    if (pw_thread_loop_start(output->m_loop) < 0) {
        error = reasonOf(errno);
        return nullptr;
    }

    pw_thread_loop_lock(output->m_loop);
    bool ok = output->connectCore(error);
    if (ok) {
        // The daemon answers the sync after it has sent the core's info.
        output->m_syncSeq = pw_core_sync(output->m_core, PW_ID_CORE, 0);
        ok = output->waitFor([&] { return output->m_synced || output->m_coreFailed; }, settings.answerSeconds);
        if (!output->m_synced) {
            error = output->m_coreFailed ? output->m_streamError : translatedText(ZEMBRAK_TEXT("Synthesiser", "PipeWire: the daemon did not answer"));
            ok = false;
        }
    }
    pw_thread_loop_unlock(output->m_loop);
    if (!ok)
        return nullptr;
    return output;
}

PipeWireOutput::~PipeWireOutput()
{
    // Stopping joins the loop thread; destroying the stream waits for the
    // data thread to leave it. No callback runs after that.
    if (m_loop)
        pw_thread_loop_stop(m_loop);
    dropConnection();
    if (m_loop) {
        pw_loop* loop = pw_thread_loop_get_loop(m_loop);
        for (spa_source* source :
             {m_wakeEvent, m_restEvent, m_reconnectTimer, m_rateEvent, m_cycleEvent, m_stallTimer})
            if (source)
                pw_loop_destroy_source(loop, source);
    }
    if (m_context)
        pw_context_destroy(m_context);
    if (m_loop)
        pw_thread_loop_destroy(m_loop);
}

// With the loop locked. Only the socket's connect waits: it fails at once
// when no daemon listens.
bool PipeWireOutput::connectCore(std::string& error)
{
    m_synced = false;
    m_coreFailed = false;
    m_streamError.clear();
    m_core = pw_context_connect(m_context, nullptr, 0);
    if (!m_core) {
        error = reasonOf(errno);
        return false;
    }
    pw_core_add_listener(m_core, &m_hooks->core, &kCoreEvents, this);
    return true;
}

// With the loop locked.
bool PipeWireOutput::createStream(std::string& error)
{
    const auto rate = static_cast<std::uint32_t>(std::lround(m_sampleRate.load()));
    pw_properties* properties = pw_properties_new(
        PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Playback", PW_KEY_MEDIA_ROLE, "Music",
        PW_KEY_APP_NAME, m_settings.name.c_str(), PW_KEY_NODE_NAME, m_settings.name.c_str(), nullptr);
    // The cycle in the graph's frames: asked at another rate, the graph
    // converts it and rounds the result down to a power of two.
    pw_properties_setf(properties, PW_KEY_NODE_LATENCY, "%d/%u", m_settings.latencyFrames,
                       static_cast<std::uint32_t>(std::lround(m_graphRate)));
    m_longCycle.store(false);
    m_streamState = PW_STREAM_STATE_UNCONNECTED;
    m_stream = pw_stream_new(m_core, "Built-in synthesiser", properties);
    if (!m_stream) {
        error = reasonOf(errno);
        return false;
    }
    pw_stream_add_listener(m_stream, &m_hooks->stream, &kStreamEvents, this);

    std::uint8_t podBuffer[1024];
    spa_pod_builder builder{};
    spa_pod_builder_init(&builder, podBuffer, sizeof podBuffer);
    spa_audio_info_raw format{};
    format.format = SPA_AUDIO_FORMAT_F32;
    format.rate = rate;
    format.channels = kChannels;
    format.position[0] = SPA_AUDIO_CHANNEL_FL;
    format.position[1] = SPA_AUDIO_CHANNEL_FR;
    const spa_pod* parameters[] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &format)};

    // Made anew at the graph's rate while resting: resting still, the next
    // message makes it active.
    auto flags = static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS |
                                              PW_STREAM_FLAG_RT_PROCESS);
    if (m_resting.load())
        flags = static_cast<pw_stream_flags>(flags | PW_STREAM_FLAG_INACTIVE);
    const int result = pw_stream_connect(m_stream, PW_DIRECTION_OUTPUT, PW_ID_ANY, flags, parameters, 1);
    if (result < 0) {
        error = reasonOf(-result);
        return false;
    }
    return true;
}

// With the loop locked, or with the loop thread stopped.
void PipeWireOutput::dropConnection()
{
    m_connected.store(false);
    m_told.store(false);
    if (m_stream) {
        pw_stream_destroy(m_stream);
        m_stream = nullptr;
    }
    m_position.store(nullptr);
    m_rateChangeAsked.store(false);
    if (m_core) {
        spa_hook_remove(&m_hooks->core);
        pw_core_disconnect(m_core);
        m_core = nullptr;
    }
}

// With the loop locked, from another thread than the loop's.
bool PipeWireOutput::waitFor(const std::function<bool()>& done, double seconds)
{
    timespec deadline{};
    pw_thread_loop_get_time(m_loop, &deadline, static_cast<std::int64_t>(seconds * SPA_NSEC_PER_SEC));
    while (!done()) {
        if (pw_thread_loop_timed_wait_full(m_loop, &deadline) < 0)
            return done();
    }
    return true;
}

// In the loop thread, every kStallCheckSeconds: a stream that should play
// and has not been run by the graph for stallSeconds is on a daemon that
// stopped where it is: it goes, as on a loss, and the daemon is tried again.
void PipeWireOutput::checkStall()
{
    const double now = PacedCycles::now();
    const std::uint64_t written = m_framesWritten.load(std::memory_order_relaxed);
    if (!m_stream || !m_connected.load() || m_resting.load() || written != m_stallFrames) {
        m_stallFrames = written;
        m_stallSince = now;
        return;
    }
    if (now - m_stallSince < m_settings.stallSeconds)
        return;
    m_stallSince = now;
    m_streamError = translatedText(ZEMBRAK_TEXT("Synthesiser", "PipeWire: the graph stopped running the stream"));
    m_streamPending = false;
    connectionChanged(false);
    dropConnection();
    scheduleReconnect();
}

// In the loop thread: tells the owner of a loss, or of a return after one.
void PipeWireOutput::connectionChanged(bool connected)
{
    const bool was = m_connected.exchange(connected);
    if (connected)
        m_backoff.reset();
    // The data thread may already run the stream; it renders the
    // synthesiser only once the owner has silenced what was started while
    // the daemon was gone (returnSilenced()).
    if (was != connected && m_synth.load() && m_settings.onConnectionChange) {
        m_changesTold.fetch_add(1);
        m_told.store(false);
        m_settings.onConnectionChange(connected);
        return;
    }
    m_told.store(connected);
}

// In the loop thread: try the daemon again after a wait that doubles with
// each failed attempt, up to reconnectMaxSeconds; a return starts it over. A
// daemon gone is told by the core and by the stream: one wait.
void PipeWireOutput::scheduleReconnect()
{
    if (!m_synth.load() || !m_reconnectTimer)
        return;  // not playing yet: the caller of connect() or start() hears of it
    if (const auto wait = m_backoff.failed())
        armTimer(*wait);
}

// In the loop thread, or with the loop locked: the reconnect timer fires once,
// after seconds.
void PipeWireOutput::armTimer(double seconds)
{
    const auto nanoseconds = static_cast<std::int64_t>(std::max(seconds, 1e-9) * 1e9);
    timespec when{};
    when.tv_sec = static_cast<time_t>(nanoseconds / 1000000000);
    when.tv_nsec = static_cast<long>(nanoseconds % 1000000000);
    timespec never{};
    pw_loop_update_timer(pw_thread_loop_get_loop(m_loop), m_reconnectTimer, &when, &never, false);
}

// In the loop thread with no stream in place, so nothing renders: the
// synthesiser takes the graph's rate before the stream is made at it.
// FluidSynth keeps its channels (programs, controllers) through the change.
void PipeWireOutput::useGraphRate(double rate)
{
    if (!synthRendersAt(rate) || std::lround(rate) == std::lround(m_sampleRate.load()))
        return;
    if (fluid_synth_t* synth = m_synth.load()) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        // Deprecated for a change while rendering; here nothing renders.
        fluid_synth_set_sample_rate(synth, static_cast<float>(rate));
#pragma GCC diagnostic pop
    }
    m_sampleRate.store(rate);
}

// In the loop thread: the graph runs at another rate than the stream (its
// rate forced, or changed for another stream). The stream is made anew at
// the graph's rate rather than resampled.
void PipeWireOutput::followGraphRate()
{
    const double rate = m_cycleRate.load();
    if (!m_stream || !m_rateChangeAsked.load() || !synthRendersAt(rate)) {
        m_rateChangeAsked.store(false);
        return;
    }
    pw_stream_destroy(m_stream);
    m_stream = nullptr;
    m_position.store(nullptr);
    m_graphRate = rate;
    useGraphRate(rate);
    m_rateChangeAsked.store(false);
    std::string ignored;
    if (!createStream(ignored)) {
        connectionChanged(false);
        dropConnection();
        scheduleReconnect();
    }
}

bool PipeWireOutput::start(fluid_synth_t* synth, double sampleRate, std::string& error)
{
    pw_thread_loop_lock(m_loop);
    m_sampleRate.store(sampleRate);
    bool ok = createStream(error);
    if (ok) {
        // Chosen only once the graph runs the stream: a daemon without a
        // session manager (or one that plays nothing itself, PulseAudio
        // playing the sound) takes the stream and leaves it paused for
        // ever, silent, and the next output is never tried.
        ok = waitFor([&] {
            return m_streamState == PW_STREAM_STATE_STREAMING || m_streamState == PW_STREAM_STATE_ERROR ||
                   m_coreFailed;
        }, m_settings.answerSeconds);
        if (m_streamState == PW_STREAM_STATE_ERROR || m_coreFailed) {
            error = m_streamError.empty() ? translatedText(ZEMBRAK_TEXT("Synthesiser", "PipeWire: the stream was refused")) : m_streamError;
            ok = false;
        } else if (!ok && m_streamState == PW_STREAM_STATE_PAUSED) {
            error = translatedText(ZEMBRAK_TEXT("Synthesiser", "PipeWire: the daemon took the stream but never played it (no session manager linked it)"));
        } else if (!ok) {
            error = translatedText(ZEMBRAK_TEXT("Synthesiser", "PipeWire: the daemon did not take the stream"));
        }
    }
    if (ok) {
        // From here on the data thread renders; a daemon that goes away is
        // tried again.
        m_synth.store(synth);
        if (m_settings.stallSeconds > 0 && m_stallTimer) {
            m_stallSince = PacedCycles::now();
            timespec every{};
            every.tv_nsec = static_cast<long>(kStallCheckSeconds * 1e9);
            pw_loop_update_timer(pw_thread_loop_get_loop(m_loop), m_stallTimer, &every, &every, false);
        }
    }
    pw_thread_loop_unlock(m_loop);
    return ok;
}

// In the loop thread: tells the daemon the cycle now wanted; the graph runs
// the new one from its next cycle on.
void PipeWireOutput::askCycle()
{
    if (!m_stream)
        return;
    const bool longCycle = m_longCycle.load() && m_settings.quietLatencyFrames > m_settings.latencyFrames;
    char latency[32];
    std::snprintf(latency, sizeof latency, "%d/%ld",
                  longCycle ? m_settings.quietLatencyFrames : m_settings.latencyFrames, std::lround(m_graphRate));
    const spa_dict_item items[] = {SPA_DICT_ITEM_INIT(PW_KEY_NODE_LATENCY, latency)};
    const spa_dict properties = SPA_DICT_INIT_ARRAY(items);
    pw_stream_update_properties(m_stream, &properties);
}

// From any thread: a message is coming, and the short cycle with it.
void PipeWireOutput::askShortCycle()
{
    if (m_longCycle.load() && m_longCycle.exchange(false))
        pw_loop_signal_event(pw_thread_loop_get_loop(m_loop), m_cycleEvent);
}

void PipeWireOutput::wake()
{
    m_changes.fetch_add(1);
    askShortCycle();
    if (!m_resting.load())
        return;
    m_waking.store(true);
    if (m_resting.exchange(false))
        pw_loop_signal_event(pw_thread_loop_get_loop(m_loop), m_wakeEvent);
}

// A player about to play (the window activated, the mouse come in): the
// short cycle, so that the first note does not wait for a long one. Counted
// as a change, so that the quiet count starts again and the long cycle
// comes back only after a long silence.
void PipeWireOutput::expectNotes()
{
    m_changes.fetch_add(1);
    askShortCycle();
}

void PipeWireOutput::setAwake(bool awake)
{
    m_awake.store(awake);
    if (awake)
        expectNotes();
    if (awake && m_resting.load()) {
        m_waking.store(true);
        if (m_resting.exchange(false))
            pw_loop_signal_event(pw_thread_loop_get_loop(m_loop), m_wakeEvent);
    }
}

void PipeWireOutput::returnSilenced(std::uint64_t told)
{
    m_returnsSilenced.store(told, std::memory_order_release);
    if (m_connected.load())
        m_told.store(true, std::memory_order_release);
}

void PipeWireOutput::reconnectNow()
{
    if (m_connected.load() || !m_synth.load())
        return;
    pw_thread_loop_lock(m_loop);
    if (!m_connected.load() && !m_streamPending) {
        m_backoff.reset();
        armTimer(0);
    }
    pw_thread_loop_unlock(m_loop);
}

void PipeWireOutput::keepRendering(bool on)
{
    m_keepRendering.store(on);
    if (on)
        wake();
}

// In PipeWire's data thread, once a graph cycle: no locks, no allocation.
void PipeWireOutput::process()
{
    if (!m_threadPrepared) {
        m_threadPrepared = true;
#if defined(__SSE__)
        // The reverb's tail decays into denormal numbers, which the FPU
        // computes many times slower. Treated as zero, they are inaudible.
        _mm_setcsr(_mm_getcsr() | 0x8040);  // flush to zero, denormals are zero
#endif
    }
    pw_stream* stream = m_stream;
    pw_buffer* buffer = stream ? pw_stream_dequeue_buffer(stream) : nullptr;
    if (!buffer)
        return;
    spa_data& data = buffer->buffer->datas[0];
    auto* samples = static_cast<float*>(data.data);
    if (!samples) {
        pw_stream_queue_buffer(stream, buffer);
        return;
    }
    std::uint32_t frames = data.maxsize / kFrameBytes;
    if (buffer->requested > 0)
        frames = std::min(frames, static_cast<std::uint32_t>(buffer->requested));
    const double sampleRate = m_sampleRate.load(std::memory_order_relaxed);
    if (const spa_io_position* position = m_position.load(std::memory_order_relaxed)) {
        m_quantum.store(static_cast<int>(position->clock.duration), std::memory_order_relaxed);
        if (position->clock.rate.denom > 0 && position->clock.rate.num > 0) {
            const double rate = static_cast<double>(position->clock.rate.denom) / position->clock.rate.num;
            m_cycleRate.store(rate, std::memory_order_relaxed);
            // Not the stream's rate: the loop thread makes the stream anew.
            if (std::lround(rate) != std::lround(sampleRate) && synthRendersAt(rate) &&
                !m_rateChangeAsked.exchange(true))
                pw_loop_signal_event(pw_thread_loop_get_loop(m_loop), m_rateEvent);
        }
    }

    const std::uint64_t changesBefore = m_changes.load();
    if (changesBefore != m_seenChanges) {
        // Something was sent: the synthesiser may sound again.
        m_seenChanges = changesBefore;
        m_silentFrames = 0;
        m_quietFrames = 0;
    }
    const bool resting = m_resting.load();
    const double restAfterFrames = m_settings.restAfterSeconds * sampleRate;
    const bool keep = m_keepRendering.load() || restAfterFrames <= 0;
    fluid_synth_t* synth = m_synth.load();
    if (!m_told.load(std::memory_order_acquire) ||
        m_returnsSilenced.load(std::memory_order_acquire) != m_changesTold.load())
        synth = nullptr;
    if (resting || !synth || (!keep && static_cast<double>(m_silentFrames) >= restAfterFrames)) {
        // Quiet, or resting until the loop thread has made the stream
        // inactive: silence without the synthesiser, in long cycles once
        // the silence is long.
        std::memset(samples, 0, static_cast<std::size_t>(frames) * kFrameBytes);
        m_quietFrames += frames;
        if (!resting && synth && m_settings.quietLatencyFrames > m_settings.latencyFrames
            && static_cast<double>(m_quietFrames) >= m_settings.longCycleAfterSeconds * sampleRate
            && m_changes.load() == changesBefore && !m_longCycle.exchange(true))
            pw_loop_signal_event(pw_thread_loop_get_loop(m_loop), m_cycleEvent);
    } else {
        askShortCycle();
        m_quietFrames = 0;
        fluid_synth_write_float(synth, static_cast<int>(frames), samples, 0, 2, samples, 1, 2);
        float peak = 0;
        for (std::uint32_t i = 0; i < kChannels * frames; ++i)
            peak = std::max(peak, std::fabs(samples[i]));
        m_silentFrames = peak < kSilence ? m_silentFrames + frames : 0;
        m_framesSynthesised.fetch_add(frames, std::memory_order_relaxed);
    }
    if (m_settings.mixIn && !resting)
        m_settings.mixIn->mixInto(samples, static_cast<int>(frames), sampleRate);
    data.chunk->offset = 0;
    data.chunk->stride = static_cast<std::int32_t>(kFrameBytes);
    data.chunk->size = frames * kFrameBytes;
    pw_stream_queue_buffer(stream, buffer);
    m_framesWritten.fetch_add(frames, std::memory_order_relaxed);
    if (!resting && synth)
        m_cycles.answered(PacedCycles::now(), frames / std::max(sampleRate, 1.0));
    if (!resting)
        m_waking.store(false);

    if (resting || keep || static_cast<double>(m_silentFrames) < restAfterFrames || m_awake.load())
        return;
    m_resting.store(true);
    // A change that came while this audio was rendered may not be in it.
    if (m_changes.load() != changesBefore || m_keepRendering.load() || m_awake.load()) {
        m_resting.store(false);
        return;
    }
    pw_loop_signal_event(pw_thread_loop_get_loop(m_loop), m_restEvent);
}

} // namespace zembrak
