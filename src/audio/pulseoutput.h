// The built-in synthesiser's own output to a PulseAudio server (or PipeWire's
// PulseAudio service), rendering as the server asks (PulseOutput).
#pragma once

#include "audio/audiomixin.h"
#include "audio/pacedcycles.h"
#include "audio/reconnectbackoff.h"

#include <fluidsynth.h>
#include <pulse/mainloop-api.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;
struct pa_time_event;
struct timeval;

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
// Awake and quiet (silence for restAfterSeconds, nothing sent since), the
// stream keeps running on silence that costs no rendering: the synthesiser is
// skipped, and the card stays awake for the next note. Told it need not be
// awake (setAwake(false)), the quiet output corks its stream, so the server
// stops asking and may suspend the card; it rests, not rendering at all, until
// a message or setAwake(true) uncorks it. Messages that come while it wakes
// are held by the engine (WakeQueue) until it renders again, so that the
// first request does not start them all at one sample.
//
// A sink that has just woken, or has run with nobody asking for a short
// latency, may hold seconds of audio it rendered before the stream came (a
// null sink renders up to 2 s ahead) and does not take them back for a
// stream that asks for less: whatever the stream plays waits behind them, and
// the server asks for nothing more until they are played. So until the sink
// takes audio from the stream (the server asks for more than its first fill)
// the output is starting (isStarting()): the requests are answered with
// silence, without the synthesiser, and the engine holds the messages that
// come meanwhile, as in a wake, so that they keep their spacing instead of
// all starting in the first render. open() does not wait for it: the window
// does not freeze behind a sink's backlog.
//
// If the server goes away (or the stream fails), the output says so through
// Settings::onConnectionChange and tries again by itself, with waits growing
// from reconnectSeconds to reconnectMaxSeconds, one step per failed attempt
// (ReconnectBackoff), until one answers.
//
// Nothing in the render path takes a lock that another thread of the program
// holds: the synthesiser's messages reach it through FluidSynth's own queue,
// and the rest is atomics.
class PulseOutput {
public:
    struct Settings {
        double sampleRate = 48000;
        int requestFrames = 128;  // rendered per request from the server
        // Given every buffer written after the synthesiser's sound (or the
        // silence written without it); null: none.
        AudioMixIn* mixIn = nullptr;
        int bufferFrames = 512;   // asked-for latency of the whole path
        // Real-time priority asked for the rendering thread (SCHED_FIFO); it
        // is granted where the user may have it, and 0 asks for none.
        int realtimePriority = 60;
        // Silence (nothing above -100 dBFS) lasting this long makes the output
        // quiet: it skips the synthesiser, and corks the stream when not
        // awake. 0: always renders.
        double restAfterSeconds = 0.5;
        // The longest open(), or an attempt to connect again, waits for a
        // server to answer.
        double connectSeconds = 5;
        // After the server went away: the first wait before trying again, and
        // the longest it grows to.
        double reconnectSeconds = 0.25;
        double reconnectMaxSeconds = 2;
        // A stream that plays (not corked) and is not asked for audio this
        // long is taken for a lost server, and connected again: a server
        // stopped where it is keeps the connection but plays nothing. One
        // not played yet waits kSinkBacklogSeconds more. 0: never.
        double stallSeconds = 4;
        std::string name = "Zembrak";
        // Called in the output's thread when the connection is lost (false)
        // or is back after a loss (true); on a return, once the sink takes
        // audio from the new stream, before the first render, which waits
        // for returnSilenced(). It may run in the thread that renders: it
        // must take no lock.
        std::function<void(bool connected)> onConnectionChange;
    };

    // Connects to the default server and sink and starts pulling audio from
    // the synthesiser, waiting at most connectSeconds. Null, with a reason,
    // when there is no server, it does not answer in time, or it refuses the
    // stream.
    static std::unique_ptr<PulseOutput> open(fluid_synth_t* synth, const Settings& settings, std::string& error);
    ~PulseOutput();
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // Call before deciding, from isResting() and isWaking(), whether a
    // message can go to the synthesiser now: a rest the output begins after
    // this call is given up, so an output seen awake does not rest before
    // it renders the message.
    void messageComing() { m_changes.fetch_add(1); }
    // Call after every change made to the synthesiser from another thread
    // (a note, a controller): it wakes a resting output.
    void wake();
    // While set, the output renders even in silence: something that runs on
    // the synthesiser's own clock (a MIDI file player) needs it to.
    void keepRendering(bool on);
    // Whether the stream should keep running in silence (the card awake).
    void setAwake(bool awake);
    // Resting: the stream corked, nothing rendered until woken.
    bool isResting() const { return m_resting.load(); }
    // Told to play again after a rest, and not rendered since.
    bool isWaking() const { return m_waking.load(); }
    // The stream is in place on a server that answers.
    bool isConnected() const { return m_connected.load(); }
    // The stream is in place but its sink has not taken audio from it yet
    // (it plays what it held before); nothing is rendered meanwhile.
    bool isStarting() const { return m_starting.load(); }
    // After a return was told (Settings::onConnectionChange), the requests
    // are answered with silence until the owner calls this from its own
    // thread, having silenced the synthesiser: the thread that renders takes
    // no lock, and FluidSynth's may be held for seconds.
    // The owner reads returnsTold() before it silences and passes it here:
    // a return told meanwhile stays silent until silenced in its turn.
    std::uint64_t returnsTold() const { return m_returnsTold.load(); }
    void returnSilenced(std::uint64_t told) { m_returnsSilenced.store(told, std::memory_order_release); }
    // Tries the server again at once if the connection is lost. Never waits.
    void reconnectNow();

    // Frames handed to the server, and of those the ones the synthesiser
    // rendered (the rest were silence written without it).
    std::uint64_t framesWritten() const { return m_framesWritten.load(); }
    std::uint64_t framesSynthesised() const { return m_framesSynthesised.load(); }
    // The server's requests answered from the synthesiser's side (rendered,
    // or quiet), at the server's pace: a burst of requests (a fill, a sink
    // catching up) is one cycle (PacedCycles); not those answered while
    // resting or starting.
    std::uint64_t cycles() const { return m_cycles.count(); }
    // Times the server reported running out of audio while not corked.
    int underflows() const { return m_underflows.load(); }

private:
    PulseOutput(fluid_synth_t* synth, const Settings& settings);
    bool beginConnect(std::string& error);
    bool createStream(std::string& error);
    void tearDown();
    void connected();
    bool streamReady() const;
    void startedPlaying();
    void failed(std::string reason);
    void scheduleRetry(double seconds);
    void resume();
    void cork(bool corked);
    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    static void onWritable(pa_stream* stream, size_t bytes, void* self);
    static void onUnderflow(pa_stream* stream, void* self);
    static void onWakeSignal(pa_mainloop_api* api, pa_io_event* event, int fd, pa_io_event_flags_t flags,
                             void* self);
    static void onOpenDeadline(pa_mainloop_api* api, pa_time_event* event, const timeval* when, void* self);
    static void onRetry(pa_mainloop_api* api, pa_time_event* event, const timeval* when, void* self);
    static void onStallCheck(pa_mainloop_api* api, pa_time_event* event, const timeval* when, void* self);
    void prepareThread();
    void render(size_t bytes);
    void writeSilence(size_t bytes);

    fluid_synth_t* m_synth;
    Settings m_settings;
    pa_threaded_mainloop* m_mainloop = nullptr;
    pa_mainloop_api* m_api = nullptr;
    // The output's thread's, or under the main loop's lock.
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    pa_time_event* m_retryTimer = nullptr;
    pa_time_event* m_stallTimer = nullptr;
    // The output's thread's: frames written when last seen to move, and when.
    std::uint64_t m_stallFrames = 0;
    double m_stallSince = 0;
    // Written by wake() and the like, read by the output's thread.
    int m_wakeFd = -1;
    pa_io_event* m_wakeEvent = nullptr;
    ReconnectBackoff m_backoff;
    // The stream made is not played yet: the server's requests so far.
    std::atomic<bool> m_starting{false};
    int m_startRequests = 0;
    bool m_returnUntold = false;  // back on a stream still starting: told as it plays
    bool m_opened = false;     // open() has returned it: losses are retried
    bool m_failed = false;     // during open(): the attempt failed
    bool m_timedOut = false;   // during open(): the server did not answer in time
    std::string m_error;
    bool m_priorityAsked = false;

    // Shared between the output's thread and the threads that change the
    // synthesiser: a change counts up m_changes (or sets m_awake) and then
    // looks at m_resting; the output sets m_resting and then looks at
    // m_changes and m_awake again, so one of the two always sees the other.
    std::atomic<std::uint64_t> m_changes{0};
    std::atomic<bool> m_resting{false};
    std::atomic<bool> m_waking{false};
    std::atomic<bool> m_awake{true};
    std::atomic<bool> m_keepRendering{false};
    std::atomic<bool> m_connected{false};
    // Returns told, and the last of them the owner has silenced the
    // synthesiser for: it is rendered only while the two are the same.
    std::atomic<std::uint64_t> m_returnsTold{0};
    std::atomic<std::uint64_t> m_returnsSilenced{0};
    std::atomic<std::uint64_t> m_framesWritten{0};
    std::atomic<std::uint64_t> m_framesSynthesised{0};
    PacedCycles m_cycles;  // counted in the output's thread
    std::atomic<int> m_underflows{0};
    // Output's thread only.
    long m_silentFrames = 0;
    std::uint64_t m_seenChanges = 0;
};

} // namespace zembrak
