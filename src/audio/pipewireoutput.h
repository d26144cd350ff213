// The built-in synthesiser's own output to a PipeWire daemon, through
// PipeWire's stream API (PipeWireOutput).
#pragma once

#include "audio/audiomixin.h"
#include "audio/pacedcycles.h"
#include "audio/reconnectbackoff.h"

#include <fluidsynth.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct pw_context;
struct pw_core;
struct pw_stream;
struct pw_thread_loop;
struct spa_io_position;
struct spa_source;

namespace zembrak {

// The graph calls the stream's process callback once a cycle, in PipeWire's
// real-time data thread, and the synthesiser renders straight into the buffer
// it hands over: a note is heard one or two cycles after it was played.
// Nothing in that callback locks or allocates; the GUI thread's messages go
// into FluidSynth's own lock-free event queue, which the render drains.
// Messages that come while the output rests or wakes are held by the engine
// (WakeQueue) until it renders again, so that the first cycle does not
// start them all at one sample.
//
// The stream runs at the graph's rate (nothing is resampled) and asks for a
// small cycle (node.latency); the graph takes the smallest any of its nodes
// asks for.
//
// In silence the output is quiet like the PulseAudio one: the stream runs on
// silence written without the synthesiser, keeping the card awake. Told it
// need not be awake (setAwake(false)), the quiet output rests: the stream is
// made inactive, so the graph stops calling it, the daemon may suspend the
// card and the program does not wake at all; the next message or
// setAwake(true) makes it active again. If the daemon goes away, the output
// says so through Settings::onConnectionChange and tries again by itself,
// with waits growing from reconnectSeconds to reconnectMaxSeconds, one step
// per failed attempt (ReconnectBackoff), until one answers; the synthesiser
// keeps its state meanwhile. Every wait for the daemon (connecting, the
// stream taken, an attempt to connect again) ends after answerSeconds: a
// daemon that takes the connection and never answers is given up and tried
// again.
//
// The stream follows the graph's rate: coming back to a daemon whose graph
// runs at another rate, or seeing the graph's rate change under it, the
// output makes the stream anew at the graph's rate, with the synthesiser
// set to it while no stream renders, and asks for its cycle in the graph's
// frames. A graph faster than the synthesiser renders (96 kHz) resamples
// the stream instead.
//
// Opening comes in two steps so that the synthesiser can be made at the
// graph's rate: connect() reaches the daemon and learns the rate, start()
// adds the stream.
class PipeWireOutput {
public:
    struct Settings {
        // Asked-for cycle in frames at the graph's rate (node.latency).
        int latencyFrames = 256;
        // Asked for once quiet (silence written without the synthesiser) for
        // longCycleAfterSeconds: each cycle wakes the data thread, and in a
        // long silence the short cycle buys nothing but wake-ups. The next
        // message asks for the short one again at once. Not above
        // latencyFrames: never changes.
        int quietLatencyFrames = 1024;
        // Long enough that a pause between phrases keeps the short cycle:
        // the first note after the long one is asked for may wait for the
        // cycle under way.
        double longCycleAfterSeconds = 10;
        // Silence (nothing above -100 dBFS) lasting this long makes the output
        // quiet: it skips the synthesiser, and rests when not awake. 0:
        // always renders.
        double restAfterSeconds = 0.5;
        // After the daemon went away: the first wait before trying again,
        // and the longest it grows to (a daemon back is heard from within
        // that).
        double reconnectSeconds = 0.25;
        double reconnectMaxSeconds = 2;
        // The longest any wait for the daemon's answer lasts.
        double answerSeconds = 5;
        // A stream that plays (active) and is not run by the graph this
        // long is taken for a lost daemon, and connected again: a daemon
        // stopped where it is keeps the connection but runs nothing. 0:
        // never.
        double stallSeconds = 4;
        std::string name = "Zembrak";
        // Given every buffer handed to the graph after the synthesiser's
        // sound (or the silence written without it); null: none.
        AudioMixIn* mixIn = nullptr;
        // Called in the loop thread when the connection is lost (false) or
        // is back after a loss (true): back once the graph runs the stream
        // again, before the synthesiser is rendered into it. It must not
        // block.
        std::function<void(bool connected)> onConnectionChange;
    };

    // Connects to the daemon (PIPEWIRE_REMOTE, in PIPEWIRE_RUNTIME_DIR or
    // XDG_RUNTIME_DIR). Null, with a reason, when none answers.
    static std::unique_ptr<PipeWireOutput> connect(const Settings& settings, std::string& error);
    ~PipeWireOutput();
    PipeWireOutput(const PipeWireOutput&) = delete;
    PipeWireOutput& operator=(const PipeWireOutput&) = delete;

    // The rate the daemon's graph runs at, as it said when connecting.
    double graphRate() const { return m_graphRate; }

    // Adds the playback stream, rendering synth at sampleRate (which should
    // be graphRate()), and waits until the graph runs it (streaming). False,
    // with a reason, otherwise: refused, or taken and left paused (no
    // session manager linked it), or no answer within answerSeconds.
    bool start(fluid_synth_t* synth, double sampleRate, std::string& error);

    // Call before deciding, from isResting() and isWaking(), whether a
    // message can go to the synthesiser now: a rest the output begins after
    // this call is given up, so an output seen awake does not rest before
    // it renders the message.
    void messageComing() { m_changes.fetch_add(1); }
    // Call after every change made to the synthesiser from another thread:
    // it wakes a resting output. Never blocks.
    void wake();
    // While set, the output renders even in silence: something that runs on
    // the synthesiser's own clock (a MIDI file player) needs it to.
    void keepRendering(bool on);
    // Whether the stream should keep running in silence (the card awake).
    void setAwake(bool awake);
    // A player is about to play: the short cycle again. Never blocks.
    void expectNotes();
    // Resting: the stream inactive, nothing rendered until woken.
    bool isResting() const { return m_resting.load(); }
    // Told to play again after a rest, and not rendered since.
    bool isWaking() const { return m_waking.load(); }
    // After a return was told (Settings::onConnectionChange), the cycles are
    // silence until the owner calls this from its own thread, having
    // silenced the synthesiser.
    // The owner reads returnsTold() before it silences and passes it here:
    // a change told meanwhile stays silent until silenced in its turn.
    std::uint64_t returnsTold() const { return m_changesTold.load(); }
    void returnSilenced(std::uint64_t told);
    // Tries the daemon again at once if the connection is lost. Never waits.
    void reconnectNow();
    // Frames handed to the graph, and of those the ones the synthesiser
    // rendered (the rest were silence written without it).
    std::uint64_t framesWritten() const { return m_framesWritten.load(); }
    std::uint64_t framesSynthesised() const { return m_framesSynthesised.load(); }
    // Graph cycles answered from the synthesiser's side (rendered, or quiet),
    // at the graph's pace: cycles run in a burst (a driver catching up) are
    // one (PacedCycles); not those answered with silence while resting or
    // before a return was told.
    std::uint64_t cycles() const { return m_cycles.count(); }
    // Connected to a daemon with the stream in place (false while it is gone
    // and the output waits for it to come back).
    bool isConnected() const { return m_connected.load(); }

    // The graph's cycle in frames and its rate as the process callback last
    // saw them; 0 before the first cycle.
    int quantum() const { return m_quantum.load(); }
    double cycleRate() const { return m_cycleRate.load(); }
    // The rate the stream and the synthesiser run at: the graph's, once the
    // stream has followed it.
    double sampleRate() const { return m_sampleRate.load(); }

private:
    explicit PipeWireOutput(const Settings& settings);
    bool connectCore(std::string& error);
    bool createStream(std::string& error);
    void dropConnection();
    bool waitFor(const std::function<bool()>& done, double seconds);

    void process();
    void useGraphRate(double rate);
    void followGraphRate();
    void askCycle();
    void askShortCycle();
    void scheduleReconnect();
    void armTimer(double seconds);
    void connectionChanged(bool connected);
    void checkStall();
    friend struct PipeWireCallbacks;

    Settings m_settings;
    // Set once the stream is in place; from then on the data thread renders.
    std::atomic<fluid_synth_t*> m_synth{nullptr};
    std::atomic<double> m_sampleRate{0};
    double m_graphRate = 48000;

    // Owned by the loop thread once it runs (touch them with the loop locked).
    pw_thread_loop* m_loop = nullptr;
    pw_context* m_context = nullptr;
    pw_core* m_core = nullptr;
    pw_stream* m_stream = nullptr;
    struct Hooks;
    std::unique_ptr<Hooks> m_hooks;
    spa_source* m_wakeEvent = nullptr;
    spa_source* m_restEvent = nullptr;
    spa_source* m_reconnectTimer = nullptr;
    spa_source* m_rateEvent = nullptr;
    spa_source* m_cycleEvent = nullptr;
    spa_source* m_stallTimer = nullptr;
    // The loop thread's: frames written when last seen to move, and when.
    std::uint64_t m_stallFrames = 0;
    double m_stallSince = 0;
    ReconnectBackoff m_backoff;
    int m_syncSeq = -1;
    bool m_synced = false;
    bool m_streamPending = false;  // reconnecting: the stream follows the core's answer
    bool m_coreFailed = false;
    int m_streamState = 0;
    std::string m_streamError;

    std::atomic<bool> m_connected{false};
    // Set once the owner has been told of the connection (its callback
    // returned), cleared on a loss: the data thread renders the synthesiser
    // only while set.
    std::atomic<bool> m_told{false};
    // Changes told, and the last return the owner has silenced the
    // synthesiser for: it is rendered only while the two are the same.
    std::atomic<std::uint64_t> m_changesTold{0};
    std::atomic<std::uint64_t> m_returnsSilenced{0};
    std::atomic<spa_io_position*> m_position{nullptr};
    std::atomic<int> m_quantum{0};
    std::atomic<double> m_cycleRate{0};
    // Set by the data thread when the graph's rate is not the stream's; the
    // loop thread makes the stream anew and clears it.
    std::atomic<bool> m_rateChangeAsked{false};
    // The long cycle is (to be) asked for: set by the data thread once quiet,
    // cleared by the next message; the loop thread tells the daemon.
    std::atomic<bool> m_longCycle{false};

    // Shared between the data thread and the threads that change the
    // synthesiser: a change counts up m_changes (or sets m_awake) and then
    // looks at m_resting; the data thread sets m_resting and then looks at
    // m_changes and m_awake again, so one of the two always sees the other.
    std::atomic<std::uint64_t> m_changes{0};
    std::atomic<bool> m_resting{false};
    std::atomic<bool> m_waking{false};
    std::atomic<bool> m_keepRendering{false};
    std::atomic<bool> m_awake{true};
    std::atomic<std::uint64_t> m_framesWritten{0};
    std::atomic<std::uint64_t> m_framesSynthesised{0};
    PacedCycles m_cycles;  // counted in the data thread
    // Data thread only.
    long m_silentFrames = 0;
    long m_quietFrames = 0;  // written without the synthesiser since the last message
    std::uint64_t m_seenChanges = 0;
    bool m_threadPrepared = false;
};

} // namespace zembrak
