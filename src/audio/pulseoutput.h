// The built-in synthesiser's own output to a PulseAudio server (or PipeWire's
// PulseAudio service), rendering as the server asks (PulseOutput).
#pragma once

#include <fluidsynth.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

struct pa_context;
struct pa_mainloop_api;
struct pa_stream;
struct pa_threaded_mainloop;

namespace zembrak {

// FluidSynth's driver renders a whole period, then blocks in a second thread
// until the server has taken all of it: a note waits for that period and the
// one queued before it, and the two threads wake each other about 800 times a
// second even in silence. Here the server's requests drive the rendering: each
// request is answered at once, in the connection's own thread, with exactly as
// much audio as was asked for. The request size sets how long a note can wait
// for the next render and how often the thread wakes; the buffer is the margin
// against a thread that is late.
//
// When the synthesiser has been silent for a while, the output stops
// answering: the stream runs dry and the server stops asking, so an idle
// program does not wake hundreds of times a second. The stream stays open
// (the sound card is not given up), and the next message wakes the output,
// which answers at once with the audio that was asked for last.
class PulseOutput {
public:
    struct Settings {
        double sampleRate = 48000;
        int requestFrames = 128;  // rendered per request from the server
        int bufferFrames = 512;   // asked-for latency of the whole path
        // Real-time priority asked for the rendering thread (SCHED_FIFO); it
        // is granted where the user may have it, and 0 asks for none.
        int realtimePriority = 60;
        // Silence (no voice sounding, nothing above -100 dBFS) lasting this
        // long lets the output rest until the next message; 0 never rests.
        double restAfterSeconds = 0.5;
        std::string name = "Zembrak";
    };

    // Connects to the default server and sink and starts pulling audio from
    // the synthesiser. Null, with a reason, when there is no server or it
    // refuses the stream.
    static std::unique_ptr<PulseOutput> open(fluid_synth_t* synth, const Settings& settings, std::string& error);
    ~PulseOutput();
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // Call after every change made to the synthesiser from another thread
    // (a note, a controller): it wakes a resting output.
    void wake();
    // While set, the output renders even in silence: something that runs on
    // the synthesiser's own clock (a MIDI file player) needs it to.
    void keepRendering(bool on);
    // Resting: silent, and not rendering until woken.
    bool isResting() const { return m_resting.load(); }

private:
    PulseOutput(fluid_synth_t* synth, const Settings& settings);
    bool connect(std::string& error);
    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    static void onWritable(pa_stream* stream, size_t bytes, void* self);
    static void onWoken(pa_mainloop_api* api, void* self);
    void prepareThread();
    void render(pa_stream* stream, size_t bytes);

    fluid_synth_t* m_synth;
    Settings m_settings;
    pa_threaded_mainloop* m_mainloop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    bool m_priorityAsked = false;

    // Shared between the output's thread and the threads that change the
    // synthesiser: a change counts up m_changes and then looks at
    // m_resting; the output sets m_resting and then looks at m_changes
    // again, so one of the two always sees the other.
    std::atomic<std::uint64_t> m_changes{0};
    std::atomic<bool> m_resting{false};
    std::atomic<bool> m_keepRendering{false};
    long m_silentFrames = 0;  // output's thread only
};

} // namespace zembrak
