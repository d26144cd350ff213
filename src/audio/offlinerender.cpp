// Offline rendering: a render-only FluidSynthEngine (the built-in
// synthesiser's own settings and SoundFont choice) pulled as fast as it goes,
// messages put in between the blocks at their sample times, the tail rendered
// until it has died away, all written with libsndfile to a temporary file
// that takes the target's name once complete.
#include "audio/offlinerender.h"

#include "platform/texts.h"

#include <sndfile.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zembrak {

namespace {

constexpr int kChunkFrames = 4096;
constexpr int kDrumChannel = 9;
// A WAV file counts its bytes in 32 bits: 6 bytes a frame, and room for the
// header.
constexpr std::int64_t kLongestRenderMs = std::int64_t{24} * 3600 * 1000;
constexpr std::int64_t kLargestWavFrames = (0xFFFFFFFFLL - 1024) / 6;

std::string lowerExtension(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string out = path.substr(dot);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

class Renderer {
public:
    Renderer(const OfflineRenderOptions& options, const std::string& outputPath)
        : m_options(options), m_outputPath(outputPath)
    {
        m_result.sampleRate = options.sampleRate;
    }
    ~Renderer() { abandon(); }
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The output's temporary file, then the synthesiser.
    bool open()
    {
        const AudioFileType type = audioFileTypeFor(m_outputPath);
        if (type == AudioFileType::Unknown)
            return fail(translatedText(ZEMBRAK_TEXT("Render", "cannot write %1: the name must end in .wav or .flac"), {m_outputPath}));
        if (cancelled())
            return false;
        struct stat target {};
        if (::stat(m_outputPath.c_str(), &target) == 0 && S_ISDIR(target.st_mode))
            return fail(translatedText(ZEMBRAK_TEXT("Render", "cannot write %1: %2"), {m_outputPath, std::strerror(EISDIR)}));
        if (!openTemporary(type))
            return false;
        FluidSynthEngine::Config config;
        config.renderOnly = true;
        config.soundFonts = m_options.soundFonts;
        config.room = m_options.room;
        config.sampleRate = m_options.sampleRate;
        m_engine = std::make_unique<FluidSynthEngine>(config);
        if (!m_engine->start())
            return fail(m_engine->error());
        m_result.soundFont = m_engine->soundFont();
        m_left.resize(kChunkFrames);
        m_right.resize(kChunkFrames);
        m_interleaved.resize(2 * kChunkFrames);
        return true;
    }

    fluid_synth_t* synth() const { return m_engine->synth(); }
    std::int64_t position() const { return m_position; }

    std::int64_t framesFor(std::int64_t ms) const
    {
        return std::llround(static_cast<double>(std::max<std::int64_t>(ms, 0)) * m_options.sampleRate / 1000.0);
    }

    // FluidSynth renders in blocks of its own and takes what it is sent at
    // the next block's start: a message is best put in at the block boundary
    // nearest its time.
    std::int64_t nearestBlockStart(std::int64_t frame) const
    {
        const std::int64_t block = std::max(1, fluid_synth_get_internal_bufsize(synth()));
        return (frame + block / 2) / block * block;
    }

    void setShare(std::function<double()> share) { m_share = std::move(share); }

    // Renders and writes up to the frame `until`; false when stopped.
    bool renderTo(std::int64_t until)
    {
        while (m_position < until) {
            const int frames = static_cast<int>(std::min<std::int64_t>(kChunkFrames, until - m_position));
            if (!renderChunk(frames) || !write(frames))
                return false;
            reportProgress();
        }
        return true;
    }

    // Renders frames that are not written.
    bool discard(int frames) { return renderChunk(std::min(frames, kChunkFrames)); }

    // One packed short message, as the program's port would send it.
    void send(std::uint32_t message)
    {
        const auto status = static_cast<std::uint8_t>(message & 0xFF);
        const auto d1 = static_cast<std::uint8_t>((message >> 8) & 0xFF);
        const auto d2 = static_cast<std::uint8_t>((message >> 16) & 0xFF);
        ShortMessageBytes bytes;
        if (status == 0xFF) {  // system reset
            bytes.bytes = {status, 0, 0};
            bytes.size = 1;
            m_engine->send(bytes);
            return;
        }
        // Only channel messages mean anything to a synthesiser; a data byte
        // with its top bit set would make no message at all.
        if (status < 0x80 || status >= 0xF0)
            return;
        const std::size_t size = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 2 : 3;
        if ((d1 & 0x80) || (size == 3 && (d2 & 0x80)))
            return;
        bytes.bytes = {status, d1, size == 3 ? d2 : std::uint8_t{0}};
        bytes.size = size;
        m_engine->send(bytes);
    }

    // The end of what was played: pedals up and held notes let go, but for
    // the drums, which have no key to let go and ring out as struck.
    void endHeldNotes()
    {
        const int channels = fluid_synth_count_midi_channels(synth());
        for (int channel = 0; channel < channels; ++channel) {
            if (channel == kDrumChannel)
                continue;
            for (const int pedal : {64, 66, 67})
                fluid_synth_cc(synth(), channel, pedal, 0);
            fluid_synth_all_notes_off(synth(), channel);
        }
    }

    // Renders on until the sound has stayed quiet for a while, or the tail
    // has gone on for its longest, faded out over its last moments.
    bool renderTail()
    {
        const std::int64_t quietNeeded = std::max<std::int64_t>(1, framesFor(m_options.tailQuietMs));
        const std::int64_t last = m_position + std::max(quietNeeded, framesFor(m_options.tailMaxMs));
        const std::int64_t fade = std::min(framesFor(m_options.tailFadeMs), last - m_position);
        std::int64_t quiet = 0;
        while (quiet < quietNeeded && m_position < last) {
            int frames = static_cast<int>(std::min<std::int64_t>(kChunkFrames, last - m_position));
            if (!renderChunk(frames))
                return false;
            for (int i = 0; i < frames; ++i) {
                const float peak = std::max(std::abs(m_left[i]), std::abs(m_right[i]));
                quiet = peak < m_options.tailThreshold ? quiet + 1 : 0;
                if (quiet == quietNeeded) {
                    frames = i + 1;
                    break;
                }
            }
            for (int i = 0; i < frames; ++i) {
                const std::int64_t left = last - (m_position + i);
                if (left <= fade && fade > 0) {
                    const float gain = static_cast<float>(left - 1) / static_cast<float>(fade);
                    m_left[i] *= gain;
                    m_right[i] *= gain;
                }
            }
            if (!write(frames))
                return false;
        }
        return true;
    }

    // Whether a file of this many frames can be written at all: a WAV file
    // stops where its 32-bit sizes do, known before rendering hours.
    bool fits(std::int64_t frames)
    {
        if (frames > m_maxFrames)
            return fail(translatedText(ZEMBRAK_TEXT("Render", "cannot write %1: too long for a WAV file (about 4 hours); FLAC can hold it"), {m_outputPath}));
        return true;
    }

    // Closes the file, checks it holds every frame, and gives it its name.
    OfflineRenderResult finish()
    {
        const int closed = sf_close(m_file);
        m_file = nullptr;
        if (closed != 0) {
            fail(translatedText(ZEMBRAK_TEXT("Render", "cannot write %1: %2"), {m_outputPath, sf_error_number(closed)}));
            return stopped();
        }
        // libsndfile's close can lose the encoder's last write (a disk that
        // filled at the very end): read back what the file says it holds.
        SF_INFO written{};
        SNDFILE* check = sf_open(m_temporary.c_str(), SFM_READ, &written);
        const bool whole = check != nullptr && written.frames == m_position;
        if (check)
            sf_close(check);
        if (!whole) {
            fail(translatedText(ZEMBRAK_TEXT("Render", "cannot write %1: the file could not be written whole (is the disk full?)"), {m_outputPath}));
            return stopped();
        }
        // A file replaced keeps its permissions; a new one gets the user's
        // usual ones (created 0666, less the umask).
        struct stat replaced {};
        if (::lstat(m_outputPath.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode) &&
            ::fchmod(m_fd, replaced.st_mode & 07777) != 0) {
            failErrno();
            return stopped();
        }
        if (::fsync(m_fd) != 0) {
            failErrno();
            return stopped();
        }
        // A Cancel pressed during the tail or the checks still wins.
        if (cancelled())
            return stopped();
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0 || ::rename(m_temporary.c_str(), m_outputPath.c_str()) != 0) {
            failErrno();
            return stopped();
        }
        m_temporary.clear();
        m_result.outcome = OfflineRenderResult::Outcome::Written;
        m_result.frames = m_position;
        if (m_options.progress)
            m_options.progress(1.0);
        return std::move(m_result);
    }

    // The result of a render that stopped: the temporary file is gone.
    OfflineRenderResult stopped()
    {
        abandon();
        return std::move(m_result);
    }

    bool fail(std::string reason)
    {
        if (m_result.error.empty() && m_result.outcome != OfflineRenderResult::Outcome::Cancelled)
            m_result.error = std::move(reason);
        return false;
    }

private:
    bool failErrno() { return fail(translatedText(ZEMBRAK_TEXT("Render", "cannot write %1: %2"), {m_outputPath, std::strerror(errno)})); }

    bool cancelled()
    {
        if (m_options.cancel && m_options.cancel->load(std::memory_order_relaxed)) {
            m_result.outcome = OfflineRenderResult::Outcome::Cancelled;
            m_result.error.clear();
            return true;
        }
        return false;
    }

    bool openTemporary(AudioFileType type)
    {
        const auto slash = m_outputPath.find_last_of('/');
        const std::string folder = slash == std::string::npos ? std::string() : m_outputPath.substr(0, slash + 1);
        // Created 0666 so that the umask applies (the process-wide umask is
        // never changed: other threads create files meanwhile).
        for (int attempt = 0; m_fd < 0 && attempt < 100; ++attempt) {
            std::uint64_t random = 0;
            if (::getrandom(&random, sizeof random, 0) != sizeof random)
                random = static_cast<std::uint64_t>(::getpid()) * 1000003u + static_cast<std::uint64_t>(attempt);
            char name[40];
            std::snprintf(name, sizeof name, ".zembrak-render-%016llx", static_cast<unsigned long long>(random));
            m_temporary = folder + name;
            m_fd = ::open(m_temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_fd < 0 && errno != EEXIST)
                break;
        }
        if (m_fd < 0) {
            m_temporary.clear();
            return failErrno();
        }
        SF_INFO info{};
        info.samplerate = static_cast<int>(std::lround(m_options.sampleRate));
        info.channels = 2;
        // Plain PCM WAV, which every program reads (RF64 and the extensible
        // header are not); it stops where its 32-bit sizes do.
        info.format = (type == AudioFileType::Flac ? SF_FORMAT_FLAC : SF_FORMAT_WAV) | SF_FORMAT_PCM_24;
        m_maxFrames = type == AudioFileType::Wav ? kLargestWavFrames : std::numeric_limits<std::int64_t>::max();
        m_file = sf_open_fd(m_fd, SFM_WRITE, &info, SF_FALSE);
        if (!m_file)
            return fail(translatedText(ZEMBRAK_TEXT("Render", "cannot write %1: %2"), {m_outputPath, sf_strerror(nullptr)}));
        // FLAC's fastest setting: on a take of piano and drums the higher
        // ones save under 5 % of the size and cost a tenth of the speed.
        if (type == AudioFileType::Flac) {
            double level = 0.0;
            sf_command(m_file, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
        }
        // A chord louder than full scale is clipped, not wrapped round.
        sf_command(m_file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
        return true;
    }

    bool renderChunk(int frames)
    {
        if (cancelled())
            return false;
        if (!m_engine->render(m_left.data(), m_right.data(), frames))
            return fail(translatedText(ZEMBRAK_TEXT("Render", "the synthesiser stopped rendering")));
        return true;
    }

    bool write(int frames)
    {
        if (m_position + frames > m_maxFrames)
            return fail(translatedText(ZEMBRAK_TEXT("Render", "cannot write %1: too long for a WAV file (about 4 hours); FLAC can hold it"), {m_outputPath}));
        for (int i = 0; i < frames; ++i) {
            m_interleaved[2 * static_cast<std::size_t>(i)] = m_left[i];
            m_interleaved[2 * static_cast<std::size_t>(i) + 1] = m_right[i];
        }
        if (sf_writef_float(m_file, m_interleaved.data(), frames) != frames)
            return fail(translatedText(ZEMBRAK_TEXT("Render", "cannot write %1: %2"), {m_outputPath, sf_strerror(m_file)}));
        m_position += frames;
        return true;
    }

    void reportProgress()
    {
        if (!m_options.progress || !m_share)
            return;
        // 1 only once the file is complete: the tail and the write are still to come.
        const double share = std::clamp(m_share(), 0.0, 0.99);
        // Often enough for a progress bar, seldom enough to cost nothing.
        if (share >= m_reported + 0.005) {
            m_reported = share;
            m_options.progress(share);
        }
    }

    void abandon()
    {
        if (m_file) {
            sf_close(m_file);
            m_file = nullptr;
        }
        if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
        }
        if (!m_temporary.empty()) {
            ::unlink(m_temporary.c_str());
            m_temporary.clear();
        }
    }

    const OfflineRenderOptions& m_options;
    std::string m_outputPath;
    OfflineRenderResult m_result;
    std::unique_ptr<FluidSynthEngine> m_engine;
    std::string m_temporary;
    int m_fd = -1;
    SNDFILE* m_file = nullptr;
    std::vector<float> m_left, m_right, m_interleaved;
    std::int64_t m_position = 0;
    std::int64_t m_maxFrames = 0;
    std::function<double()> m_share;
    double m_reported = 0;
};

} // namespace

AudioFileType audioFileTypeFor(const std::string& path)
{
    const std::string extension = lowerExtension(path);
    if (extension == ".wav")
        return AudioFileType::Wav;
    if (extension == ".flac")
        return AudioFileType::Flac;
    return AudioFileType::Unknown;
}

OfflineRenderResult renderPerformance(const std::vector<TimedMessage>& messages, std::int64_t endMs,
                                      const std::string& outputPath, const OfflineRenderOptions& options)
{
    Renderer renderer(options, outputPath);
    if (!renderer.open())
        return renderer.stopped();
    const std::int64_t endFrame = renderer.framesFor(endMs);
    if (!renderer.fits(endFrame))
        return renderer.stopped();
    renderer.setShare([&] { return endFrame > 0 ? double(renderer.position()) / double(endFrame) : 1.0; });
    for (const TimedMessage& message : messages) {
        if (message.ms > endMs)
            continue;
        // A message stamped before the one it follows waits for it: nothing
        // is played back in time.
        if (!renderer.renderTo(renderer.nearestBlockStart(renderer.framesFor(message.ms))))
            return renderer.stopped();
        renderer.send(message.message);
    }
    if (!renderer.renderTo(endFrame))
        return renderer.stopped();
    renderer.endHeldNotes();
    if (!renderer.renderTail())
        return renderer.stopped();
    return renderer.finish();
}

OfflineRenderResult renderMidiFile(const std::vector<std::uint8_t>& midiFile, const std::string& outputPath,
                                   const OfflineRenderOptions& options)
{
    Renderer renderer(options, outputPath);
    if (!renderer.open())
        return renderer.stopped();
    // The player's clock is the synthesiser's samples, not the wall clock.
    fluid_settings_setstr(fluid_synth_get_settings(renderer.synth()), "player.timing-source", "sample");
    const std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)> player(new_fluid_player(renderer.synth()),
                                                                                   &delete_fluid_player);
    if (!player || fluid_player_add_mem(player.get(), midiFile.data(), midiFile.size()) != FLUID_OK ||
        fluid_player_play(player.get()) != FLUID_OK) {
        renderer.fail(translatedText(ZEMBRAK_TEXT("Render", "FluidSynth's MIDI player cannot play the file")));
        return renderer.stopped();
    }
    renderer.setShare([&] {
        const int total = fluid_player_get_total_ticks(player.get());
        return total > 0 ? double(fluid_player_get_current_tick(player.get())) / total : 0.0;
    });
    // FluidSynth's player sends its events at the start of each internal
    // block, however many blocks one call renders, and they are heard from
    // the next block on: the first block, always silent, is left out, so
    // that they are heard at their times.
    if (!renderer.discard(fluid_synth_get_internal_bufsize(renderer.synth())))
        return renderer.stopped();
    // A few bytes can ask for days of music: such a file is refused once it
    // has played longer than anyone's performance.
    const std::int64_t longest = renderer.framesFor(kLongestRenderMs);
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) {
        if (renderer.position() > longest) {
            renderer.fail(translatedText(ZEMBRAK_TEXT("Render", "the MIDI file plays longer than 24 hours")));
            return renderer.stopped();
        }
        if (!renderer.renderTo(renderer.position() + kChunkFrames))
            return renderer.stopped();
    }
    renderer.endHeldNotes();
    if (!renderer.renderTail())
        return renderer.stopped();
    return renderer.finish();
}

} // namespace zembrak
