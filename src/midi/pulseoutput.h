#pragma once

#include <fluidsynth.h>

#include <memory>
#include <string>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace zembrak {

// The built-in synthesiser's own output to a PulseAudio server (or PipeWire's
// PulseAudio service). FluidSynth's driver renders a whole period, then blocks
// in a second thread until the server has taken all of it: a note waits for
// that period and the one queued before it, and the two threads wake each
// other about 800 times a second even in silence. Here the server's requests
// drive the rendering: each request is answered at once, in the connection's
// own thread, with exactly as much audio as was asked for. The request size
// sets how long a note can wait for the next render and how often the thread
// wakes; the buffer is the margin against a thread that is late.
class PulseOutput {
public:
    struct Settings {
        double sampleRate = 48000;
        int requestFrames = 128;  // rendered per request from the server
        int bufferFrames = 512;   // asked-for latency of the whole path
        // Real-time priority asked for the rendering thread (SCHED_FIFO); it
        // is granted where the user may have it, and 0 asks for none.
        int realtimePriority = 60;
        std::string name = "Zembrak";
    };

    // Connects to the default server and sink and starts pulling audio from
    // the synthesiser. Null, with a reason, when there is no server or it
    // refuses the stream.
    static std::unique_ptr<PulseOutput> open(fluid_synth_t* synth, const Settings& settings, std::string& error);
    ~PulseOutput();
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

private:
    PulseOutput(fluid_synth_t* synth, const Settings& settings);
    bool connect(std::string& error);
    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    static void onWritable(pa_stream* stream, size_t bytes, void* self);

    fluid_synth_t* m_synth;
    Settings m_settings;
    pa_threaded_mainloop* m_mainloop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    bool m_priorityAsked = false;
};

} // namespace zembrak
