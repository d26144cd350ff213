// PulseOutput: the connection and its stream in a threaded main loop,
// rendering each of the server's requests at once, quiet, resting and waking,
// and connecting again when the server comes back.
#include "audio/pulseoutput.h"

#include "platform/texts.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop-api.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sched.h>
#include <sys/eventfd.h>
#include <sys/time.h>
#include <unistd.h>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace zembrak {

namespace {

constexpr std::size_t kFrameBytes = 2 * sizeof(float);
// -100 dBFS: below the last bit of 16-bit audio.
constexpr float kSilence = 1e-5f;
// A sink that has just woken may hold this much it rendered before the
// stream came, and asks the stream for nothing until it has played it.
constexpr double kSinkBacklogSeconds = 2;
// How often a playing stream is looked at for requests that stopped.
constexpr double kStallCheckSeconds = 0.25;

timeval inSeconds(double seconds)
{
    timeval when{};
    gettimeofday(&when, nullptr);
    pa_timeval_add(&when, static_cast<pa_usec_t>(std::max(0.0, seconds) * PA_USEC_PER_SEC));
    return when;
}

std::string reasonOf(pa_context* context)
{
    return std::string("PulseAudio: ") + pa_strerror(context ? pa_context_errno(context) : PA_ERR_UNKNOWN);
}

} // namespace

PulseOutput::PulseOutput(fluid_synth_t* synth, const Settings& settings)
    : m_synth(synth), m_settings(settings), m_backoff(settings.reconnectSeconds, settings.reconnectMaxSeconds)
{
}

std::unique_ptr<PulseOutput> PulseOutput::open(fluid_synth_t* synth, const Settings& settings, std::string& error)
{
    std::unique_ptr<PulseOutput> output(new PulseOutput(synth, settings));
    output->m_mainloop = pa_threaded_mainloop_new();
    if (!output->m_mainloop) {
        error = translatedText(ZEMBRAK_TEXT("Synthesiser", "PulseAudio: out of memory"));
        return nullptr;
    }
    output->m_api = pa_threaded_mainloop_get_api(output->m_mainloop);
    // Before the loop's thread runs, so no lock is needed to add it.
    output->m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (output->m_wakeFd >= 0)
        output->m_wakeEvent =
            output->m_api->io_new(output->m_api, output->m_wakeFd, PA_IO_EVENT_INPUT, onWakeSignal, output.get());
    if (!output->m_wakeEvent) {
        error = translatedText(ZEMBRAK_TEXT("Synthesiser", "PulseAudio: the connection's thread could not be set up"));
        return nullptr;
    }
    if (pa_threaded_mainloop_start(output->m_mainloop) < 0) {
        error = translatedText(ZEMBRAK_TEXT("Synthesiser", "PulseAudio: the connection's thread could not be started"));
        return nullptr;
    }
    pa_threaded_mainloop_lock(output->m_mainloop);
    bool ok = output->beginConnect(error);
    if (ok) {
        // The loop's lock is let go while waiting: the connection's thread
        // runs the callbacks that end the wait, or the deadline does.
        const timeval deadline = inSeconds(settings.connectSeconds);
        pa_time_event* timer = output->m_api->time_new(output->m_api, &deadline, onOpenDeadline, output.get());
        while (!output->m_connected.load() && !output->m_failed && !output->m_timedOut)
            pa_threaded_mainloop_wait(output->m_mainloop);
        if (timer)
            output->m_api->time_free(timer);
        ok = output->m_connected.load();
        if (!ok)
            error = output->m_failed ? output->m_error : translatedText(ZEMBRAK_TEXT("Synthesiser", "PulseAudio: the server did not answer in time"));
    }
    if (ok) {
        output->m_opened = true;
        if (settings.stallSeconds > 0) {
            output->m_stallSince = PacedCycles::now();
            const timeval first = inSeconds(kStallCheckSeconds);
            output->m_stallTimer = output->m_api->time_new(output->m_api, &first, onStallCheck, output.get());
        }
    }
    pa_threaded_mainloop_unlock(output->m_mainloop);
    if (!ok)
        return nullptr;
    return output;
}

PulseOutput::~PulseOutput()
{
    // Stopping joins the connection's thread: no callback runs after it.
    if (m_mainloop)
        pa_threaded_mainloop_stop(m_mainloop);
    if (m_retryTimer)
        m_api->time_free(m_retryTimer);
    if (m_stallTimer)
        m_api->time_free(m_stallTimer);
    if (m_wakeEvent)
        m_api->io_free(m_wakeEvent);
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
    tearDown();
    if (m_mainloop)
        pa_threaded_mainloop_free(m_mainloop);
}

// With the loop locked, or in its thread: a context, connecting; the rest
// follows in the state callbacks.
bool PulseOutput::beginConnect(std::string& error)
{
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, m_settings.name.c_str());
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "music");
    m_context = pa_context_new_with_proplist(m_api, m_settings.name.c_str(), properties);
    pa_proplist_free(properties);
    if (!m_context) {
        error = translatedText(ZEMBRAK_TEXT("Synthesiser", "PulseAudio: out of memory"));
        return false;
    }
    pa_context_set_state_callback(m_context, onContextState, this);
    // Never a server of our own: started from here it would run outside
    // the deadline, and on a reconnect bring back one the user stopped.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        error = reasonOf(m_context);
        return false;
    }
    return true;
}

// In the output's thread, once the context is ready.
bool PulseOutput::createStream(std::string& error)
{
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "music");
    const pa_sample_spec sampleFormat{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(m_settings.sampleRate), 2};
    m_stream = pa_stream_new_with_proplist(m_context, "Built-in synthesiser", &sampleFormat, nullptr, properties);
    pa_proplist_free(properties);
    if (!m_stream) {
        error = reasonOf(m_context);
        return false;
    }
    pa_stream_set_state_callback(m_stream, onStreamState, this);
    pa_stream_set_write_callback(m_stream, onWritable, this);
    pa_stream_set_underflow_callback(m_stream, onUnderflow, this);

    // The server splits the asked-for latency between its own buffer and
    // ours; it asks for more audio whenever a request's worth has been played.
    // Playback starts as soon as one request's worth is there.
    pa_buffer_attr attributes{};
    attributes.maxlength = static_cast<std::uint32_t>(-1);
    attributes.tlength = static_cast<std::uint32_t>(m_settings.bufferFrames * kFrameBytes);
    attributes.minreq = static_cast<std::uint32_t>(m_settings.requestFrames * kFrameBytes);
    attributes.prebuf = attributes.minreq;
    attributes.fragsize = static_cast<std::uint32_t>(-1);
    // A fresh stream plays: whether it may rest is decided as it renders.
    m_resting.store(false);
    m_waking.store(false);
    m_starting.store(true);
    m_startRequests = 0;
    if (pa_stream_connect_playback(m_stream, nullptr, &attributes, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) {
        error = reasonOf(m_context);
        return false;
    }
    return true;
}

// In the output's thread, or with it stopped.
void PulseOutput::tearDown()
{
    if (m_stream) {
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_set_underflow_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
}

bool PulseOutput::streamReady() const
{
    return m_stream && pa_stream_get_state(m_stream) == PA_STREAM_READY;
}

// The sink takes audio from the stream: what is rendered from now on is heard
// after the buffer, and no longer behind what the sink held before.
// A return is told here: what a song's player started in the synthesiser
// until now would all start in this first render; the engine silences it.
void PulseOutput::startedPlaying()
{
    m_starting.store(false);
    if (m_returnUntold && m_settings.onConnectionChange) {
        m_returnsTold.fetch_add(1);
        m_settings.onConnectionChange(true);
    }
    m_returnUntold = false;
}

void PulseOutput::connected()
{
    const bool was = m_connected.exchange(true);
    m_backoff.reset();
    if (m_opened && !was) {
        if (m_starting.load()) {
            m_returnUntold = true;
        } else if (m_settings.onConnectionChange) {
            m_returnsTold.fetch_add(1);
            m_settings.onConnectionChange(true);
        }
    }
    pa_threaded_mainloop_signal(m_mainloop, 0);
}

void PulseOutput::failed(std::string reason)
{
    m_error = std::move(reason);
    m_failed = true;
    m_returnUntold = false;
    const bool was = m_connected.exchange(false);
    if (m_opened) {
        if (was && m_settings.onConnectionChange)
            m_settings.onConnectionChange(false);
        // The connection and the stream both report a server gone: one wait.
        if (const auto wait = m_backoff.failed())
            scheduleRetry(*wait);
    }
    pa_threaded_mainloop_signal(m_mainloop, 0);
}

void PulseOutput::scheduleRetry(double seconds)
{
    const timeval when = inSeconds(seconds);
    if (m_retryTimer)
        m_api->time_restart(m_retryTimer, &when);
    else
        m_retryTimer = m_api->time_new(m_api, &when, onRetry, this);
}

void PulseOutput::onRetry(pa_mainloop_api*, pa_time_event* event, const timeval*, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    output->m_api->time_restart(event, nullptr);  // once: failures schedule the next
    if (output->m_connected.load())
        return;
    // An attempt still waiting for the server's answer is given up here.
    output->tearDown();
    output->m_backoff.attemptStarted();
    std::string error;
    if (!output->beginConnect(error)) {
        output->failed(error);
        return;
    }
    // The state callbacks tell the rest; a server that takes the connection
    // and never answers is left at the deadline and tried again.
    output->scheduleRetry(output->m_settings.connectSeconds);
}

// In the output's thread, every kStallCheckSeconds: a stream that should be
// asked for audio and has not been for stallSeconds is on a server that
// stopped where it is (or a sink that never plays): it goes, as on a loss,
// and the server is tried again.
void PulseOutput::onStallCheck(pa_mainloop_api*, pa_time_event* event, const timeval*, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    const timeval next = inSeconds(kStallCheckSeconds);
    output->m_api->time_restart(event, &next);
    const double now = PacedCycles::now();
    const std::uint64_t written = output->m_framesWritten.load(std::memory_order_relaxed);
    // A suspended sink (by the user, or as the desktop session switches
    // away) asks for nothing either, but the server is there: not a loss.
    if (!output->m_connected.load() || output->m_resting.load() || !output->streamReady() ||
        pa_stream_is_suspended(output->m_stream) == 1 || written != output->m_stallFrames) {
        output->m_stallFrames = written;
        output->m_stallSince = now;
        return;
    }
    const double limit =
        output->m_settings.stallSeconds + (output->m_starting.load() ? kSinkBacklogSeconds : 0);
    if (now - output->m_stallSince < limit)
        return;
    output->m_stallSince = now;
    output->tearDown();
    output->failed(translatedText(ZEMBRAK_TEXT("Synthesiser", "PulseAudio: the server stopped asking for audio")));
}

void PulseOutput::onOpenDeadline(pa_mainloop_api*, pa_time_event*, const timeval*, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    output->m_timedOut = true;
    pa_threaded_mainloop_signal(output->m_mainloop, 0);
}

void PulseOutput::onContextState(pa_context* context, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    if (context != output->m_context)
        return;
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY) {
        std::string error;
        if (!output->createStream(error))
            output->failed(error);
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        output->failed(reasonOf(context));
    }
    pa_threaded_mainloop_signal(output->m_mainloop, 0);
}

void PulseOutput::onStreamState(pa_stream* stream, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    if (stream != output->m_stream)
        return;
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_READY)
        output->connected();
    else if (!PA_STREAM_IS_GOOD(state))
        output->failed(reasonOf(output->m_context));
}

void PulseOutput::reconnectNow()
{
    if (!m_mainloop || m_connected.load())
        return;
    pa_threaded_mainloop_lock(m_mainloop);
    if (m_opened && !m_connected.load()) {
        m_backoff.reset();
        scheduleRetry(0);
    }
    pa_threaded_mainloop_unlock(m_mainloop);
}

void PulseOutput::wake()
{
    m_changes.fetch_add(1);
    resume();
}

void PulseOutput::keepRendering(bool on)
{
    m_keepRendering.store(on);
    if (on)
        resume();
}

void PulseOutput::setAwake(bool awake)
{
    m_awake.store(awake);
    if (awake)
        resume();
}

// From any thread, without the main loop's lock (which the output's thread
// holds while it renders): uncorked and rendered in the output's thread,
// which has the priority and the floating-point mode for it, woken through
// the event counter it watches.
void PulseOutput::resume()
{
    if (!m_resting.load() || m_wakeFd < 0)
        return;
    m_waking.store(true);
    if (m_resting.exchange(false)) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(m_wakeFd, &one, sizeof one);
    }
}

void PulseOutput::cork(bool corked)
{
    if (pa_operation* operation = pa_stream_cork(m_stream, corked ? 1 : 0, nullptr, nullptr))
        pa_operation_unref(operation);
}

void PulseOutput::onWakeSignal(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* self)
{
    std::uint64_t count = 0;
    [[maybe_unused]] const auto read = ::read(fd, &count, sizeof count);
    auto* output = static_cast<PulseOutput*>(self);
    if (!output->m_stream || output->m_resting.load() || pa_stream_get_state(output->m_stream) != PA_STREAM_READY)
        return;
    output->cork(false);
    // What the server asked for while the output rested, still unanswered.
    const size_t asked = pa_stream_writable_size(output->m_stream);
    if (asked != static_cast<size_t>(-1) && asked > 0)
        output->render(asked);
}

// Runs in the connection's thread, each time the server wants more audio.
void PulseOutput::onWritable(pa_stream* stream, size_t bytes, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    if (stream != output->m_stream)
        return;
    output->prepareThread();
    if (output->m_starting.load()) {
        // The first request fills the buffer before anything plays; the next
        // comes once the sink takes audio from the stream.
        if (++output->m_startRequests < 2 || !output->streamReady()) {
            output->writeSilence(bytes);
            return;
        }
        output->startedPlaying();
    }
    if (output->m_resting.load())
        return;
    output->render(bytes);
}

void PulseOutput::onUnderflow(pa_stream* stream, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    if (stream == output->m_stream && !output->m_resting.load())
        output->m_underflows.fetch_add(1);
}

void PulseOutput::prepareThread()
{
    if (m_priorityAsked)
        return;
    m_priorityAsked = true;
#if defined(__SSE__)
    // The reverb's tail decays into denormal numbers, which the FPU computes
    // many times slower: the silence after every note would cost twice the
    // CPU of the silence before it. Treated as zero, they are inaudible
    // (below -700 dBFS).
    _mm_setcsr(_mm_getcsr() | 0x8040);  // flush to zero, denormals are zero
#endif
    // As FluidSynth does for its own audio threads. Without the right to it
    // (most users) the thread keeps its normal priority.
    if (m_settings.realtimePriority > 0) {
        sched_param parameter{};
        parameter.sched_priority = m_settings.realtimePriority;
        sched_setscheduler(0, SCHED_FIFO | SCHED_RESET_ON_FORK, &parameter);
    }
}

// Silence without the synthesiser, not counted towards resting.
void PulseOutput::writeSilence(size_t bytes)
{
    while (bytes >= kFrameBytes) {
        void* data = nullptr;
        size_t size = bytes;
        if (pa_stream_begin_write(m_stream, &data, &size) < 0 || !data)
            return;
        size = std::min(size, bytes) / kFrameBytes * kFrameBytes;
        if (size == 0) {
            pa_stream_cancel_write(m_stream);
            return;
        }
        std::memset(data, 0, size);
        if (pa_stream_write(m_stream, data, size, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return;
        m_framesWritten.fetch_add(size / kFrameBytes, std::memory_order_relaxed);
        bytes -= size;
    }
}

void PulseOutput::render(size_t bytes)
{
    if (m_returnsSilenced.load(std::memory_order_acquire) != m_returnsTold.load()) {
        writeSilence(bytes);
        return;
    }
    pa_stream* stream = m_stream;
    const std::uint64_t changes = m_changes.load();
    if (changes != m_seenChanges) {
        // Something was sent: the synthesiser may sound again.
        m_seenChanges = changes;
        m_silentFrames = 0;
    }
    const double restAfterFrames = m_settings.restAfterSeconds * m_settings.sampleRate;
    const bool keep = m_keepRendering.load() || restAfterFrames <= 0;
    bool wrote = false;
    long answered = 0;  // frames
    while (bytes >= kFrameBytes) {
        void* data = nullptr;
        size_t size = bytes;
        if (pa_stream_begin_write(stream, &data, &size) < 0 || !data)
            break;
        const auto frames = static_cast<int>(std::min(size, bytes) / kFrameBytes);
        if (frames == 0) {
            pa_stream_cancel_write(stream);
            break;
        }
        auto* samples = static_cast<float*>(data);
        if (!keep && static_cast<double>(m_silentFrames) >= restAfterFrames) {
            // Quiet: silence without the synthesiser.
            std::memset(samples, 0, static_cast<std::size_t>(frames) * kFrameBytes);
        } else {
            fluid_synth_write_float(m_synth, frames, samples, 0, 2, samples, 1, 2);
            float peak = 0;
            for (int i = 0; i < 2 * frames; ++i)
                peak = std::max(peak, std::fabs(samples[i]));
            m_silentFrames = peak < kSilence ? m_silentFrames + frames : 0;
            m_framesSynthesised.fetch_add(static_cast<std::uint64_t>(frames), std::memory_order_relaxed);
        }
        if (m_settings.mixIn)
            m_settings.mixIn->mixInto(samples, frames, m_settings.sampleRate);
        if (pa_stream_write(stream, data, static_cast<size_t>(frames) * kFrameBytes, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            break;
        m_framesWritten.fetch_add(static_cast<std::uint64_t>(frames), std::memory_order_relaxed);
        m_waking.store(false);
        bytes -= static_cast<size_t>(frames) * kFrameBytes;
        answered += frames;
        wrote = true;
    }
    // One cycle however many pieces the request took: the wake counts them.
    if (wrote)
        m_cycles.answered(PacedCycles::now(), static_cast<double>(answered) / m_settings.sampleRate);
    if (bytes >= kFrameBytes || keep || static_cast<double>(m_silentFrames) < restAfterFrames || m_awake.load())
        return;
    m_resting.store(true);
    // A change that came while this audio was rendered may not be in it.
    if (m_changes.load() != changes || m_keepRendering.load() || m_awake.load()) {
        m_resting.store(false);
        return;
    }
    cork(true);
}

} // namespace zembrak
