// The built-in synthesiser (FluidSynthEngine): FluidSynth with a General MIDI
// SoundFont, and the choice of audio output it plays through.
#pragma once

#include "audio/audiomixin.h"
#include "audio/awakepolicy.h"
#include "audio/pipewireoutput.h"
#include "audio/pulseoutput.h"
#include "audio/synthesisersound.h"
#include "audio/wakedispatcher.h"
#include "midi/shortmessage.h"
#include "platform/texts.h"

#include <fluidsynth.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

namespace zembrak {

// FluidSynth with the system's General MIDI SoundFont, playing through the
// first audio driver that opens. It starts on first use and then lives as long
// as the object (in the program: the whole process), so that reopening the
// MIDI port is instant. One object per process is the intended use; the audio
// thread is FluidSynth's own.
class FluidSynthEngine : public SynthesiserSound {
public:
    static constexpr const char* kDefaultSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";
    static constexpr const char* kFallbackSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

    struct Config {
        // Tried in order; the first that loads is used.
        std::vector<std::string> soundFonts{kDefaultSoundFont, kFallbackSoundFont};
        // The reverb; Small is the one FluidSynth plays with unless told.
        Room room = Room::Small;
        // Audio outputs, tried in order: our own PipeWire and PulseAudio
        // outputs, then FluidSynth's drivers by their names.
        std::vector<std::string> audioDrivers{"pipewire", "pulseaudio", "alsa", "jack", "sdl2"};
        // No audio driver at all: the caller pulls the audio with render().
        bool renderOnly = false;
        // Added to every buffer the PipeWire and PulseAudio outputs hand
        // over (the metronome's clicks); it must outlive the engine.
        AudioMixIn* mixIn = nullptr;

        // 48 kHz is what most devices and PipeWire run at, so nothing is
        // resampled. Where a PipeWire daemon answers, its graph's rate is
        // taken instead.
        double sampleRate = 48000.0;

        // PipeWire: the cycle asked for, in frames at the graph's rate
        // (node.latency); the graph runs the smallest cycle any of its nodes
        // asks for, rounded down to a power of two. Measured with bench/ on a
        // PipeWire null sink, note-on to sound at the sink, median / p99, and
        // gaps heard in 150 held notes, quiet 2-core virtual machine:
        //   our PulseAudio output through pipewire-pulse:  21.2 / 25.5 ms
        //   this output, 128-frame cycles:   4.3 / 8.6 ms, 7 gaps; busy 3.8 / 8.1 ms, 9 gaps
        //   this output, 256-frame cycles:   6.9 / 9.9 ms, 0 gaps; busy 6.4 / 10.5 ms, 2 gaps
        // A gap is a click in the music; 2.7 ms more is not heard as one. At
        // 128 frames (2.7 ms) every stall of the machine longer than a cycle
        // is a gap: this one stalls even real-time threads for 5-7 ms a few
        // times a minute. 64 frames gave as many gaps as 128 and twice the
        // wake-ups. Without real-time priority for PipeWire's data thread, no
        // cycle size kept held notes free of gaps on busy cores.
        int pipewireLatencyFrames = 256;
        // PipeWire, after a long silence (awake, nothing sounding for
        // pipewireLongCycleAfterSeconds): the cycle asked for instead, until
        // the next message. Each cycle wakes the output's data thread; awake
        // and silent on a 2-core virtual machine (bench/awake), the whole
        // program took 2.2-3.3 % of a core at 256 frames, 0.6 % at 1024. The
        // first note after such a silence is rendered in the cycle under way,
        // up to 1024 frames long, unless another stream on the graph keeps
        // the cycle short; a pause between phrases is shorter.
        int pipewireQuietLatencyFrames = 1024;
        double pipewireLongCycleAfterSeconds = 10;

        // PulseAudio (and PipeWire through it) is served by our own output,
        // which renders what the server asks for when it asks (PulseOutput).
        // Measured with bench/ on a PulseAudio null sink (note-on to sound at
        // the sink; the whole program's CPU while nothing plays, before the
        // output learnt to rest):
        //   FluidSynth's driver, 384-frame periods: median 10.4 ms, p99 15.7 ms, 7.9 %
        //   ours, 256-frame requests, 512 buffered: median 11.1 ms, p99 13.9 ms, 1.6 %
        //   ours, 128-frame requests, 512 buffered: median  8   ms, p99 10.5 ms, about twice that
        // The CPU follows the number of requests a second, each a wake-up of
        // the output's thread; the latency follows the buffer, which is also
        // the margin against a late thread.
        int pulseRequestFrames = 256;
        int pulseBufferFrames = 512;
        // After this long in silence the PipeWire and PulseAudio outputs skip
        // the synthesiser until the next message, writing silence that costs
        // nothing (0: never). When the awake policy lets them, they then rest:
        // the stream idle (corked, inactive), nothing rendered, and the server
        // free to suspend the card. Resting, the whole program takes about
        // 0.1 % of a core.
        double restAfterSeconds = 0.5;
        // How long the stream stays awake after the last note, and while the
        // window is active with nothing played (AwakePolicy).
        AwakePolicy::Durations awake;
        // The clock the awake policy reads; null: the machine's steady clock.
        const MonotonicClock* clock = nullptr;
        // The longest the PipeWire and PulseAudio outputs wait for a server
        // to answer (connecting, and each attempt to connect again).
        double serverWaitSeconds = 5;
        // Messages that come while the PipeWire or PulseAudio output wakes
        // from its rest are held until it renders again, then played with
        // the spacing they came with (WakeQueue). If it has not rendered
        // this long after the wake, they are played at once. Longer than a
        // Bluetooth headset takes to wake, and than a PulseAudio sink's
        // backlog a new stream waits behind (2 s).
        double wakeDeadlineSeconds = 3;
        // A PipeWire or PulseAudio stream that should play (not resting)
        // and is not asked for audio this long, its server still connected,
        // is taken for a lost server: told, and connected again. Longer
        // than a Bluetooth headset takes to wake; a PulseAudio stream not
        // played yet waits 2 s more, behind its sink's backlog.
        double outputStallSeconds = 4;

        // FluidSynth's own drivers (ALSA, JACK, SDL2). ALSA takes periods x
        // period-size as its buffer: 2 x 8 ms.
        int periodSize = 384;
        int periods = 2;
    };

    struct Latency {
        std::string audioDriver;  // the driver that opened; empty when none
        double sampleRate = 0;
        int periodSize = 0;  // rendered at a time (PulseAudio: per request; PipeWire: the graph's cycle)
        int periods = 0;     // buffered, in those units
        double periodMs() const { return sampleRate > 0 ? periodSize * 1000.0 / sampleRate : 0; }
    };

    FluidSynthEngine();
    explicit FluidSynthEngine(Config config);
    ~FluidSynthEngine();
    FluidSynthEngine(const FluidSynthEngine&) = delete;
    FluidSynthEngine& operator=(const FluidSynthEngine&) = delete;

    // Starts whatever is not running yet: the synthesiser with its SoundFont,
    // then (unless render-only) an audio driver. Answers true when ready;
    // otherwise error() says why in plain words and a later call tries again
    // (the SoundFont, once loaded, is kept).
    bool start();
    bool isStarted() const;
    const std::string& error() const { return m_error; }
    // What the libraries reported during the last failed start, for diagnosis.
    const std::vector<std::string>& errorDetails() const { return m_errorDetails; }

    // Plays one short message; ignored until started. While the PipeWire or
    // PulseAudio output rests or wakes, the message is held and played once
    // it renders again, keeping its spacing from the others held (WakeQueue);
    // otherwise it goes to FluidSynth at once.
    void send(const ShortMessageBytes& message);
    // While on, the synthesiser's audio is rendered even in silence, as a
    // MIDI file player on the synthesiser's own clock needs.
    void keepRendering(bool on);
    // The same for the mix-in: while on, it is given every buffer, even in
    // silence (a metronome ticks through the pauses).
    void keepRenderingForMixIn(bool on);
    // Whether the output in use gives the mix-in its buffers (PipeWire,
    // PulseAudio); FluidSynth's own drivers do not.
    bool outputMixesIn() const { return m_config.mixIn && (m_pipewireStarted || m_pulse); }
    // The PipeWire or PulseAudio output rests: silent and not rendering until
    // the next message. Always false on the other outputs.
    bool outputResting() const
    {
        return (m_pipewireStarted && m_pipewire->isResting()) || (m_pulse && m_pulse->isResting());
    }
    // What the window tells: it became active or inactive, the mouse came
    // into it. With the notes sent, these decide whether the output keeps
    // the sound card awake (AwakePolicy).
    void windowActive(bool active);
    void mouseEntered();
    // Whether the output was last told to keep its stream running.
    bool outputAwake() const;
    // False while the PipeWire or PulseAudio server is gone and the output
    // waits for it (note-ons are dropped meanwhile); true otherwise.
    bool outputConnected() const;
    // What to tell the user about the output, numbered so that each is said
    // once: empty at first, then that the server went away, that sound is
    // back, and so on.
    struct OutputNews {
        std::uint64_t number = 0;
        std::string text;
    };
    OutputNews outputNews() const;
    // Called (from another thread, and must not block) when there is news;
    // an empty function stops the calls.
    void setNewsListener(std::function<void()> listener);
    static constexpr const char* kServerLost = ZEMBRAK_NOOP("Synthesiser", "The sound server went away: reconnecting");
    static constexpr const char* kServerBack = ZEMBRAK_NOOP("Synthesiser", "Sound is back");
    // Frames the PipeWire or PulseAudio output handed to its server, those
    // the synthesiser rendered, and the underflows the server reported: for
    // measurements. 0 on other outputs.
    std::uint64_t outputFramesWritten() const;
    std::uint64_t outputFramesSynthesised() const;
    int outputUnderflows() const;
    // The PipeWire or PulseAudio output's cycles answered from the
    // synthesiser's side (WakeQueue); 0 on other outputs.
    std::uint64_t outputCycles() const;
    // Messages held so far while the output woke (WakeQueue).
    std::uint64_t messagesHeldInWakes() const { return m_wakes ? m_wakes->heldSoFar() : 0; }

    // Releases every sounding note on every channel (and drops the notes
    // held from a wake, which would only be released).
    void allNotesOff();
    // Back to the state of a freshly started synthesiser: every channel on its
    // default program and controllers, nothing sounding (nothing held from a
    // wake either).
    void reset();

    // Render-only mode: writes the next frames into two channel buffers.
    // Answers false (and writes nothing) when not started or when an audio
    // driver pulls the audio itself.
    bool render(float* left, float* right, int frames);

    // For attaching FluidSynth's MIDI player to the same synthesiser; null
    // until started.
    fluid_synth_t* synth() const { return m_synth; }
    Latency latency() const;

    // SynthesiserSound. useSoundFont may run on any thread while others play;
    // one switch at a time. Before the synthesiser starts, a SoundFont that
    // looks whole is put first in the list to try.
    std::string soundFont() const override;
    std::string useSoundFont(const std::string& path) override;
    Room room() const override;
    void setRoom(Room room) override;

    // Why the file at path cannot be a SoundFont (missing, unreadable, not
    // one), from its first bytes; empty when it looks like one.
    static std::string checkSoundFont(const std::string& path);

private:
    bool createSynth();
    bool loadSoundFont();
    bool openAudioDriver();
    void applyRoom();
    bool wantsPipeWire() const;
    void connectPipeWire();
    void fail(std::string reason, std::uint64_t logMark);
    void startAttention();
    void stopAttention();
    void attend();
    void playOutEffects();
    void outputConnectionChanged(bool connected);
    void setOutputAwake(bool awake);
    void play(const ShortMessageBytes& message);
    void playHeld(const ShortMessageBytes& message);
    void wakeOutput();
    void notePlayed();
    void announceMessage();
    void startWakes();
    void holdRendering(bool forSong, bool forMixIn);

    // Held in a wake for allNotesOff(); a status no message of MIDI has.
    static constexpr std::uint8_t kHeldAllNotesOff = 0xFD;

    Config m_config;
    fluid_settings_t* m_settings = nullptr;
    fluid_synth_t* m_synth = nullptr;
    fluid_audio_driver_t* m_driver = nullptr;
    // Connected before the synthesiser is made, so that it is made at the
    // graph's rate; playing once started.
    std::unique_ptr<PipeWireOutput> m_pipewire;
    std::string m_pipewireReason;
    bool m_pipewireStarted = false;
    std::unique_ptr<PulseOutput> m_pulse;
    std::atomic<int> m_soundFontId{-1};  // read by every thread that plays; changed by a switch
    std::string m_soundFontPath;
    mutable std::mutex m_soundMutex;  // m_soundFontPath, m_config.soundFonts and room against a switch
    std::mutex m_switchMutex;         // one SoundFont switch at a time
    std::string m_driverName;
    bool m_sdlAudioStarted = false;
    bool m_keepRendering = false;
    bool m_keepRenderingForMixIn = false;
    std::string m_error;
    std::vector<std::string> m_errorDetails;

    // The awake policy and what follows from it, in a thread of their own
    // that sleeps until the policy's answer or the connection changes. The
    // lock is taken by the threads that send messages and by the outputs'
    // connection threads, never by a render.
    SteadyClock m_steadyClock;
    mutable std::mutex m_attentionMutex;
    // Signalled after every change the attention thread is to look at; the
    // outputs' threads signal it without a lock.
    std::counting_semaphore<> m_attentionSignal{0};
    // A return the outputs answer with silence until the attention thread
    // has silenced the synthesiser.
    std::atomic<bool> m_returnToSilence{false};
    AwakePolicy m_policy;
    std::uint64_t m_attentionChanges = 0;
    bool m_attentionStopping = false;
    bool m_outputAwake = true;
    OutputNews m_news;
    std::function<void()> m_newsListener;
    std::thread m_attention;

    // Messages held while the PipeWire or PulseAudio output wakes, and the
    // thread that plays them; made when one of those outputs opens.
    std::unique_ptr<WakeDispatcher> m_wakes;
};

} // namespace zembrak
