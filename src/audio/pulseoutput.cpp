// PulseOutput: the connection and its stream in a threaded main loop,
// rendering each of the server's requests at once, resting and waking.
#include "audio/pulseoutput.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop-api.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sched.h>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace zembrak {

namespace {

constexpr std::size_t kFrameBytes = 2 * sizeof(float);
// -100 dBFS: below the last bit of 16-bit audio.
constexpr float kSilence = 1e-5f;

} // namespace

PulseOutput::PulseOutput(fluid_synth_t* synth, const Settings& settings) : m_synth(synth), m_settings(settings) {}

std::unique_ptr<PulseOutput> PulseOutput::open(fluid_synth_t* synth, const Settings& settings, std::string& error)
{
    std::unique_ptr<PulseOutput> output(new PulseOutput(synth, settings));
    if (!output->connect(error))
        return nullptr;
    return output;
}

PulseOutput::~PulseOutput()
{
    // Stopping joins the connection's thread: no callback runs after it.
    if (m_mainloop)
        pa_threaded_mainloop_stop(m_mainloop);
    if (m_stream) {
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
    }
    if (m_context) {
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    if (m_mainloop)
        pa_threaded_mainloop_free(m_mainloop);
}

bool PulseOutput::connect(std::string& error)
{
    m_mainloop = pa_threaded_mainloop_new();
    if (!m_mainloop) {
        error = "PulseAudio: out of memory";
        return false;
    }
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, m_settings.name.c_str());
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "music");
    m_context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_mainloop), m_settings.name.c_str(),
                                             properties);
    if (!m_context) {
        pa_proplist_free(properties);
        error = "PulseAudio: out of memory";
        return false;
    }
    pa_context_set_state_callback(m_context, onContextState, this);

    pa_threaded_mainloop_lock(m_mainloop);
    const auto unlockAnd = [this](bool result) {
        pa_threaded_mainloop_unlock(m_mainloop);
        return result;
    };
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0 ||
        pa_threaded_mainloop_start(m_mainloop) < 0) {
        error = std::string("PulseAudio: ") + pa_strerror(pa_context_errno(m_context));
        pa_proplist_free(properties);
        return unlockAnd(false);
    }
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(m_context);
        if (state == PA_CONTEXT_READY)
            break;
        if (!PA_CONTEXT_IS_GOOD(state)) {
            error = std::string("PulseAudio: ") + pa_strerror(pa_context_errno(m_context));
            pa_proplist_free(properties);
            return unlockAnd(false);
        }
        pa_threaded_mainloop_wait(m_mainloop);
    }

    const pa_sample_spec sampleFormat{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(m_settings.sampleRate), 2};
    m_stream = pa_stream_new_with_proplist(m_context, "Built-in synthesiser", &sampleFormat, nullptr, properties);
    pa_proplist_free(properties);
    if (!m_stream) {
        error = std::string("PulseAudio: ") + pa_strerror(pa_context_errno(m_context));
        return unlockAnd(false);
    }
    pa_stream_set_state_callback(m_stream, onStreamState, this);
    pa_stream_set_write_callback(m_stream, onWritable, this);

    // The server splits the asked-for latency between its own buffer and
    // ours; it asks for more audio whenever a request's worth has been played.
    // Playback starts as soon as one request's worth is there.
    pa_buffer_attr attributes{};
    attributes.maxlength = static_cast<std::uint32_t>(-1);
    attributes.tlength = static_cast<std::uint32_t>(m_settings.bufferFrames * kFrameBytes);
    attributes.minreq = static_cast<std::uint32_t>(m_settings.requestFrames * kFrameBytes);
    attributes.prebuf = attributes.minreq;
    attributes.fragsize = static_cast<std::uint32_t>(-1);
    if (pa_stream_connect_playback(m_stream, nullptr, &attributes, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) {
        error = std::string("PulseAudio: ") + pa_strerror(pa_context_errno(m_context));
        return unlockAnd(false);
    }
    for (;;) {
        const pa_stream_state_t state = pa_stream_get_state(m_stream);
        if (state == PA_STREAM_READY)
            break;
        if (!PA_STREAM_IS_GOOD(state)) {
            error = std::string("PulseAudio: ") + pa_strerror(pa_context_errno(m_context));
            return unlockAnd(false);
        }
        pa_threaded_mainloop_wait(m_mainloop);
    }
    return unlockAnd(true);
}

void PulseOutput::onContextState(pa_context*, void* self)
{
    pa_threaded_mainloop_signal(static_cast<PulseOutput*>(self)->m_mainloop, 0);
}

void PulseOutput::onStreamState(pa_stream*, void* self)
{
    pa_threaded_mainloop_signal(static_cast<PulseOutput*>(self)->m_mainloop, 0);
}

void PulseOutput::wake()
{
    m_changes.fetch_add(1);
    if (!m_resting.load() || !m_mainloop)
        return;
    const bool inOutputThread = pa_threaded_mainloop_in_thread(m_mainloop);
    if (!inOutputThread)
        pa_threaded_mainloop_lock(m_mainloop);
    if (m_resting.exchange(false)) {
        m_silentFrames = 0;
        // Rendered in the output's thread, which has the priority and the
        // floating-point mode for it; the call wakes that thread.
        pa_mainloop_api_once(pa_threaded_mainloop_get_api(m_mainloop), onWoken, this);
    }
    if (!inOutputThread)
        pa_threaded_mainloop_unlock(m_mainloop);
}

void PulseOutput::keepRendering(bool on)
{
    m_keepRendering.store(on);
    if (on)
        wake();
}

void PulseOutput::onWoken(pa_mainloop_api*, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    // What the server asked for while the output rested, still unanswered.
    const size_t asked = pa_stream_writable_size(output->m_stream);
    if (asked != static_cast<size_t>(-1) && asked > 0)
        output->render(output->m_stream, asked);
}

// Runs in the connection's thread, each time the server wants more audio.
void PulseOutput::onWritable(pa_stream* stream, size_t bytes, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    output->prepareThread();
    if (output->m_resting.load())
        return;
    output->render(stream, bytes);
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

void PulseOutput::render(pa_stream* stream, size_t bytes)
{
    const std::uint64_t changesBefore = m_changes.load();
    while (bytes >= kFrameBytes) {
        void* data = nullptr;
        size_t size = bytes;
        if (pa_stream_begin_write(stream, &data, &size) < 0 || !data)
            return;
        const auto frames = static_cast<int>(std::min(size, bytes) / kFrameBytes);
        if (frames == 0) {
            pa_stream_cancel_write(stream);
            return;
        }
        auto* samples = static_cast<float*>(data);
        fluid_synth_write_float(m_synth, frames, samples, 0, 2, samples, 1, 2);
        float peak = 0;
        for (int i = 0; i < 2 * frames; ++i)
            peak = std::max(peak, std::fabs(samples[i]));
        if (peak < kSilence && fluid_synth_get_active_voice_count(m_synth) == 0)
            m_silentFrames += frames;
        else
            m_silentFrames = 0;
        if (pa_stream_write(stream, data, static_cast<size_t>(frames) * kFrameBytes, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return;
        bytes -= static_cast<size_t>(frames) * kFrameBytes;
    }
    const double restAfterFrames = m_settings.restAfterSeconds * m_settings.sampleRate;
    if (restAfterFrames <= 0 || static_cast<double>(m_silentFrames) < restAfterFrames || m_keepRendering.load())
        return;
    m_resting.store(true);
    // A change that came while this audio was rendered may not be in it.
    if (m_changes.load() != changesBefore || m_keepRendering.load()) {
        m_resting.store(false);
        m_silentFrames = 0;
    }
}

} // namespace zembrak
