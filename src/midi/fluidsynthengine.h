#pragma once

#include "midi/shortmessage.h"

#include <fluidsynth.h>

#include <string>
#include <vector>

namespace zembrak {

// The built-in synthesiser: FluidSynth with the system's General MIDI
// SoundFont, playing through the first audio driver that opens. It starts on
// first use and then lives as long as the object (in the program: the whole
// process), so that reopening the MIDI port is instant. One object per process
// is the intended use; the audio thread is FluidSynth's own.
class FluidSynthEngine {
public:
    static constexpr const char* kDefaultSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";
    static constexpr const char* kFallbackSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

    struct Config {
        // Tried in order; the first that loads is used.
        std::vector<std::string> soundFonts{kDefaultSoundFont, kFallbackSoundFont};
        // FluidSynth driver names, tried in order.
        std::vector<std::string> audioDrivers{"pulseaudio", "alsa", "jack", "sdl2"};
        // No audio driver at all: the caller pulls the audio with render().
        bool renderOnly = false;

        // Key to sound about 10 to 15 ms. FluidSynth's PulseAudio output (also
        // what PipeWire desktops use) buffers exactly one period, and a note
        // waits for the period being rendered, so the period size alone sets
        // both the latency and the margin against dropouts. Measured on a
        // PulseAudio null sink at 48 kHz, note sent to sound at the sink:
        //   256 frames:  median  7.5 ms, max 10.5 ms, many dropouts under load
        //   384 frames:  median 11   ms, max 15   ms, few dropouts under load
        //   512 frames:  median 12.5 ms, max 17.5 ms, fewest dropouts
        // ALSA takes periods x period-size as its buffer: 2 x 8 ms. 48 kHz is
        // what most devices and PipeWire run at, so nothing is resampled.
        double sampleRate = 48000.0;
        int periodSize = 384;
        int periods = 2;
    };

    struct Latency {
        std::string audioDriver;  // the driver that opened; empty when none
        double sampleRate = 0;
        int periodSize = 0;
        int periods = 0;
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

    // Plays one short message; ignored until started.
    void send(const ShortMessageBytes& message);
    // Releases every sounding note on every channel.
    void allNotesOff();
    // Back to the state of a freshly started synthesiser: every channel on its
    // default program and controllers, nothing sounding.
    void reset();

    // Render-only mode: writes the next frames into two channel buffers.
    // Answers false (and writes nothing) when not started or when an audio
    // driver pulls the audio itself.
    bool render(float* left, float* right, int frames);

    // For attaching FluidSynth's MIDI player to the same synthesiser; null
    // until started.
    fluid_synth_t* synth() const { return m_synth; }
    Latency latency() const;
    const std::string& soundFont() const { return m_soundFontPath; }

private:
    bool createSynth();
    bool loadSoundFont();
    bool openAudioDriver();
    void fail(std::string reason, std::uint64_t logMark);

    Config m_config;
    fluid_settings_t* m_settings = nullptr;
    fluid_synth_t* m_synth = nullptr;
    fluid_audio_driver_t* m_driver = nullptr;
    int m_soundFontId = -1;
    std::string m_soundFontPath;
    std::string m_driverName;
    bool m_sdlAudioStarted = false;
    std::string m_error;
    std::vector<std::string> m_errorDetails;
};

} // namespace zembrak
