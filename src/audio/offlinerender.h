// Rendering what was played into an audio file, offline: the built-in
// synthesiser as fast as it can go, into WAV or FLAC.
#pragma once

#include "audio/fluidsynthengine.h"
#include "midi/shortmessage.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zembrak {

struct OfflineRenderOptions {
    // The built-in synthesiser's SoundFonts, tried in the same order.
    std::vector<std::string> soundFonts = FluidSynthEngine::Config{}.soundFonts;
    Room room = Room::Small;
    double sampleRate = 48000.0;
    // Set by another thread to stop; the render then leaves no file.
    const std::atomic<bool>* cancel = nullptr;
    // Called now and then with the share done, rising from 0 to 1 (1 once the
    // file is complete), on the rendering thread.
    std::function<void(double)> progress;

    // After the end the sound rings out until it stays below tailThreshold
    // (peak, full scale 1) for tailQuietMs, but for tailMaxMs at most; the
    // last tailFadeMs of a tail cut there fade out instead of clicking.
    double tailThreshold = 0.000316;  // -70 dBFS
    std::int64_t tailQuietMs = 200;
    std::int64_t tailMaxMs = 15000;
    std::int64_t tailFadeMs = 100;
};

struct OfflineRenderResult {
    enum class Outcome { Written, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    // Why, when Failed: "cannot write OUT: reason" when the output could not be
    // written, else the synthesiser's own words (a SoundFont that will not load).
    std::string error;
    std::int64_t frames = 0;     // written, at sampleRate
    double sampleRate = 0;
    std::string soundFont;       // the one used
    bool ok() const { return outcome == Outcome::Written; }
};

// The audio file format for a file name: by its extension, ".wav" or
// ".flac" in any letter case; Unknown for anything else.
enum class AudioFileType { Unknown, Wav, Flac };
AudioFileType audioFileTypeFor(const std::string& path);

// Renders timed short messages (in time order; the rest wait for the one
// before them) through the built-in synthesiser's settings and SoundFont
// into outputPath, a WAV or FLAC file by its name (stereo, 24 bits). Each
// message is played at its time to within half of FluidSynth's internal
// block (0.67 ms at 48 kHz); messages after endMs are left out. At endMs the
// pedals come up and the notes still held end, except on the drum channel
// (9), whose sounds ring out as struck; then the tail is kept until the sound
// has died away. The file is written under a temporary name beside outputPath
// and takes its name only when complete, so a failure or a cancel leaves no
// file behind (and an existing file at outputPath untouched). Runs on the
// calling thread, any thread; the synthesiser is its own.
OfflineRenderResult renderPerformance(const std::vector<TimedMessage>& messages, std::int64_t endMs,
                                      const std::string& outputPath, const OfflineRenderOptions& options = {});

// The same for a Standard MIDI File's bytes, played by FluidSynth's MIDI
// player on the synthesiser's sample clock; the file ends where its player
// finishes, then the notes held end and the tail rings out as above.
OfflineRenderResult renderMidiFile(const std::vector<std::uint8_t>& midiFile, const std::string& outputPath,
                                   const OfflineRenderOptions& options = {});

} // namespace zembrak
