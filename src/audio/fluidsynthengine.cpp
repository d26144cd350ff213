// The built-in synthesiser: starting FluidSynth and loading the SoundFont,
// opening the first audio output that works, and playing messages into it.
#include "audio/fluidsynthengine.h"

#include "audio/librarylog.h"
#include "platform/texts.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zembrak {

namespace {

std::string driverTitle(const std::string& name)
{
    if (name == "pipewire")
        return "PipeWire";
    if (name == "pulseaudio")
        return "PulseAudio";
    if (name == "alsa")
        return "ALSA";
    if (name == "jack")
        return "JACK";
    if (name == "sdl2")
        return "SDL2";
    return name;
}

std::string joined(const std::vector<std::string>& parts, const char* separator)
{
    std::string out;
    for (const auto& part : parts) {
        if (!out.empty())
            out += separator;
        out += part;
    }
    return out;
}

// Only a regular file: opening a named pipe would wait for a writer, for
// ever.
bool readable(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    std::ifstream file(path, std::ios::binary);
    return file.good() && file.peek() != std::ifstream::traits_type::eof();
}

// FluidSynth's SDL2 driver needs the application to have started SDL's audio.
// SDL would otherwise also catch SIGINT and SIGTERM for its event queue.
bool startSdlAudio()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

struct ReverbSettings {
    double roomSize, damp, width, level;
};

// Small is read from FluidSynth's own defaults, so that it stays what the
// synthesiser played before there was a choice. The hall rings for about
// 1.7 s after a piano note (to -60 dB), the small room for 0.4 s.
ReverbSettings reverbFor(Room room, fluid_settings_t* settings)
{
    if (room == Room::Hall)
        return {0.8, 0.3, 1.0, 0.9};
    ReverbSettings out{0.2, 0.0, 0.5, 0.9};
    fluid_settings_getnum_default(settings, "synth.reverb.room-size", &out.roomSize);
    fluid_settings_getnum_default(settings, "synth.reverb.damp", &out.damp);
    fluid_settings_getnum_default(settings, "synth.reverb.width", &out.width);
    fluid_settings_getnum_default(settings, "synth.reverb.level", &out.level);
    return out;
}

// Reads the file through once, so that FluidSynth, which holds the
// synthesiser's lock while it loads, finds it in memory: a key pressed
// meanwhile waits less.
void readAhead(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    std::vector<char> buffer(1 << 20);
    while (::read(fd, buffer.data(), buffer.size()) > 0) {
    }
    ::close(fd);
}

// A SoundFont is one RIFF file of three lists (INFO, sdta, pdta): a file
// cut short is found here, before FluidSynth's readers try it
// (its DLS reader complains on the terminal about what it cannot read).
bool riffWhole(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    auto le32 = [](const unsigned char* p) {
        return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
    };
    unsigned char head[12];
    if (!file.read(reinterpret_cast<char*>(head), sizeof head) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "sfbk", 4) != 0)
        return false;
    file.seekg(0, std::ios::end);
    const auto size = static_cast<std::uint64_t>(file.tellg());
    const std::uint64_t end = std::uint64_t{le32(head + 4)} + 8;
    if (end > size)
        return false;
    std::uint64_t at = 12;
    bool hasPresets = false;
    while (at + 12 <= end) {
        unsigned char chunk[12];
        file.seekg(static_cast<std::streamoff>(at));
        if (!file.read(reinterpret_cast<char*>(chunk), sizeof chunk))
            return false;
        const std::uint64_t next = at + 8 + le32(chunk + 4);
        if (next > end)
            return false;
        hasPresets = hasPresets || (std::memcmp(chunk, "LIST", 4) == 0 && std::memcmp(chunk + 8, "pdta", 4) == 0);
        at = next + (next & 1);
    }
    return hasPresets;
}

} // namespace

const char* roomKey(Room room)
{
    switch (room) {
    case Room::Off: return "off";
    case Room::Hall: return "hall";
    case Room::Small: break;
    }
    return "small";
}

Room roomFromKey(const std::string& key)
{
    if (key == "off")
        return Room::Off;
    if (key == "hall")
        return Room::Hall;
    return Room::Small;
}

FluidSynthEngine::FluidSynthEngine() : FluidSynthEngine(Config{}) {}

FluidSynthEngine::FluidSynthEngine(Config config)
    : m_config(std::move(config)), m_policy(m_config.clock ? *m_config.clock : m_steadyClock, m_config.awake)
{
}

FluidSynthEngine::~FluidSynthEngine()
{
    stopAttention();
    // What is still held from a wake is dropped with the output.
    m_wakes.reset();
    // The outputs' threads render from the synth: stop them first.
    m_pipewire.reset();
    m_pulse.reset();
    if (m_driver)
        delete_fluid_audio_driver(m_driver);
    if (m_sdlAudioStarted)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (m_synth)
        delete_fluid_synth(m_synth);
    if (m_settings)
        delete_fluid_settings(m_settings);
}

bool FluidSynthEngine::isStarted() const
{
    return m_soundFontId >= 0 && (m_config.renderOnly || m_driver || m_pulse || m_pipewireStarted);
}

bool FluidSynthEngine::start()
{
    if (isStarted()) {
        // Chosen again while the server is gone: try it now rather than at
        // the next retry.
        if (m_pulse)
            m_pulse->reconnectNow();
        if (m_pipewireStarted)
            m_pipewire->reconnectNow();
        return true;
    }
    installLibraryLog();
    m_error.clear();
    m_errorDetails.clear();
    if (!m_synth && wantsPipeWire())
        connectPipeWire();
    if (!createSynth() || !loadSoundFont())
        return false;
    return m_config.renderOnly || openAudioDriver();
}

void FluidSynthEngine::fail(std::string reason, std::uint64_t logMark)
{
    m_error = std::move(reason);
    m_errorDetails = libraryErrorsSince(logMark);
}

bool FluidSynthEngine::createSynth()
{
    if (m_synth)
        return true;
    const auto mark = libraryLogMark();
    if (!m_settings)
        m_settings = new_fluid_settings();
    if (!m_settings) {
        fail(translatedText(ZEMBRAK_TEXT("Synthesiser", "The built-in synthesiser could not be set up.")), mark);
        return false;
    }
    // Samples of a preset load when a channel selects it: start-up takes a
    // fifth of the time and memory of loading the whole General MIDI set.
    fluid_settings_setint(m_settings, "synth.dynamic-sample-loading", 1);
    // FluidSynth's default gain (0.2) leaves a full-velocity note at about
    // -26 dBFS: too quiet next to other programs. 0.5 keeps a ten-note chord
    // with drums clear of clipping.
    fluid_settings_setnum(m_settings, "synth.gain", 0.5);
    fluid_settings_setnum(m_settings, "synth.sample-rate",
                          m_pipewire ? m_pipewire->graphRate() : m_config.sampleRate);
    // A MIDI file player on the synthesiser (the demo song) keeps time by
    // the system's clock in a thread of its own: on the default sample clock
    // it would run inside the render, where its program changes load
    // samples and its first cycle takes many times the cycle's budget.
    // Rendering offline sets the sample clock again.
    if (!m_config.renderOnly)
        fluid_settings_setstr(m_settings, "player.timing-source", "system");
    fluid_settings_setint(m_settings, "audio.period-size", m_config.periodSize);
    fluid_settings_setint(m_settings, "audio.periods", m_config.periods);
    // Without it FluidSynth's JACK output sits unconnected, and silent.
    fluid_settings_setint(m_settings, "audio.jack.autoconnect", 1);
    fluid_settings_setstr(m_settings, "audio.jack.id", "Zembrak");

    m_synth = new_fluid_synth(m_settings);
    if (!m_synth) {
        fail(translatedText(ZEMBRAK_TEXT("Synthesiser", "The built-in synthesiser could not be started.")), mark);
        return false;
    }
    applyRoom();
    return true;
}

void FluidSynthEngine::applyRoom()
{
    if (!m_synth)
        return;
    const Room room = this->room();
    // No room is the reverb at level 0, still running: turned off, FluidSynth
    // keeps what its delay lines held and plays it when it is turned on
    // again (an old chord's tail, long after); running, the tail dies away
    // unheard.
    if (room == Room::Off) {
        fluid_synth_set_reverb_group_level(m_synth, -1, 0);
        fluid_synth_reverb_on(m_synth, -1, 1);
        return;
    }
    const ReverbSettings reverb = reverbFor(room, m_settings);
    fluid_synth_set_reverb_group_roomsize(m_synth, -1, reverb.roomSize);
    fluid_synth_set_reverb_group_damp(m_synth, -1, reverb.damp);
    fluid_synth_set_reverb_group_width(m_synth, -1, reverb.width);
    fluid_synth_set_reverb_group_level(m_synth, -1, reverb.level);
    fluid_synth_reverb_on(m_synth, -1, 1);
}

Room FluidSynthEngine::room() const
{
    const std::lock_guard lock(m_soundMutex);
    return m_config.room;
}

void FluidSynthEngine::setRoom(Room room)
{
    {
        const std::lock_guard lock(m_soundMutex);
        m_config.room = room;
    }
    applyRoom();
}

std::string FluidSynthEngine::soundFont() const
{
    const std::lock_guard lock(m_soundMutex);
    if (!m_soundFontPath.empty() || m_config.soundFonts.empty())
        return m_soundFontPath;
    return m_config.soundFonts.front();
}

std::string FluidSynthEngine::checkSoundFont(const std::string& path)
{
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return path + ": " + std::strerror(path.empty() ? ENOENT : errno);
    if (S_ISDIR(info.st_mode))
        return path + ": " + std::strerror(EISDIR);
    if (!S_ISREG(info.st_mode))
        return translatedText(ZEMBRAK_TEXT("Synthesiser", "%1: Not a SoundFont (.sf2 or .sf3 file)"), {path});
    if (!readable(path))
        return path + ": " + (::access(path.c_str(), R_OK) != 0 ? std::strerror(EACCES) : translatedText(ZEMBRAK_TEXT("Files", "The file is empty")));
    // Anything else would go on to FluidSynth's DLS loader, which prints
    // its complaints on the terminal.
    if (!fluid_is_soundfont(path.c_str()))
        return translatedText(ZEMBRAK_TEXT("Synthesiser", "%1: Not a SoundFont (.sf2 or .sf3 file)"), {path});
    if (!riffWhole(path))
        return translatedText(ZEMBRAK_TEXT("Synthesiser", "%1: Not a SoundFont that can be played (the file is damaged or cut short)"), {path});
    return {};
}

std::string FluidSynthEngine::useSoundFont(const std::string& path)
{
    const std::lock_guard switching(m_switchMutex);
    if (std::string problem = checkSoundFont(path); !problem.empty())
        return problem;
    if (m_soundFontId < 0) {
        // Not started: it is tried first when the synthesiser starts.
        const std::lock_guard lock(m_soundMutex);
        auto& list = m_config.soundFonts;
        list.erase(std::remove(list.begin(), list.end(), path), list.end());
        list.insert(list.begin(), path);
        return {};
    }
    readAhead(path);
    const auto mark = libraryLogMark();

    // On top of the font playing, but no channel changes until the reset
    // below: what sounds goes on.
    const int id = fluid_synth_sfload(m_synth, path.c_str(), 0);
    if (id == FLUID_FAILED) {
        const auto details = libraryErrorsSince(mark);
        return details.empty() ? translatedText(ZEMBRAK_TEXT("Synthesiser", "%1: Not a SoundFont that can be played"), {path})
                               : translatedText(ZEMBRAK_TEXT("Synthesiser", "%1: Not a SoundFont that can be played (%2)"), {path, details.back()});
    }
    // Once the old font is out of the list, every channel selects its bank
    // and program again, from the new font alone: the next note sounds with
    // it, and an instrument it lacks falls back within it as on a fresh start
    // (selected while the old font was still listed, the channel would keep
    // the old font's preset and go silent when that is unloaded). One call,
    // so no note comes in between. Voices sounding keep their old samples
    // until they end; FluidSynth frees the old font after them.
    fluid_synth_sfunload(m_synth, m_soundFontId, 1);
    const std::lock_guard lock(m_soundMutex);
    m_soundFontId = id;
    m_soundFontPath = path;
    return {};
}

bool FluidSynthEngine::loadSoundFont()
{
    if (m_soundFontId >= 0)
        return true;
    const auto mark = libraryLogMark();
    std::vector<std::string> broken;
    std::vector<std::string> soundFonts;
    {
        const std::lock_guard lock(m_soundMutex);
        soundFonts = m_config.soundFonts;
    }
    for (const auto& path : soundFonts) {
        if (!readable(path))
            continue;
        // Anything else would go on to FluidSynth's DLS loader, which prints
        // its complaints on the terminal.
        if (!fluid_is_soundfont(path.c_str()) || !riffWhole(path)) {
            broken.push_back(path);
            continue;
        }
        const int id = fluid_synth_sfload(m_synth, path.c_str(), 1);
        if (id != FLUID_FAILED) {
            const std::lock_guard lock(m_soundMutex);
            m_soundFontId = id;
            m_soundFontPath = path;
            return true;
        }
        broken.push_back(path);
    }
    if (!broken.empty())
        fail(translatedText(ZEMBRAK_TEXT("Synthesiser", "SoundFont could not be loaded: %1"), {joined(broken, ", ")}), mark);
    else
        fail(translatedText(ZEMBRAK_TEXT("Synthesiser", "SoundFont not found or unreadable: %1"), {joined(soundFonts, ", ")}), mark);
    return false;
}

bool FluidSynthEngine::wantsPipeWire() const
{
    return !m_config.renderOnly && std::find(m_config.audioDrivers.begin(), m_config.audioDrivers.end(), "pipewire") !=
                                       m_config.audioDrivers.end();
}

void FluidSynthEngine::connectPipeWire()
{
    PipeWireOutput::Settings settings;
    settings.latencyFrames = m_config.pipewireLatencyFrames;
    settings.quietLatencyFrames = m_config.pipewireQuietLatencyFrames;
    settings.longCycleAfterSeconds = m_config.pipewireLongCycleAfterSeconds;
    settings.restAfterSeconds = m_config.restAfterSeconds;
    settings.answerSeconds = m_config.serverWaitSeconds;
    settings.stallSeconds = m_config.outputStallSeconds;
    settings.onConnectionChange = [this](bool connected) { outputConnectionChanged(connected); };
    settings.mixIn = m_config.mixIn;
    m_pipewireReason.clear();
    m_pipewire = PipeWireOutput::connect(settings, m_pipewireReason);
}

bool FluidSynthEngine::openAudioDriver()
{
    const auto mark = libraryLogMark();
    std::vector<std::string> tried;
    std::vector<std::string> reasons;  // our own outputs', beside what the libraries logged
    double sampleRate = m_config.sampleRate;
    fluid_settings_getnum(m_settings, "synth.sample-rate", &sampleRate);
    for (const auto& name : m_config.audioDrivers) {
        tried.push_back(driverTitle(name));
        if (name == "pipewire") {
            if (!m_pipewire)
                connectPipeWire();
            std::string reason = m_pipewireReason;
            // At the synthesiser's rate, which is the graph's unless the
            // synthesiser was made before a daemon answered.
            if (m_pipewire && m_pipewire->start(m_synth, sampleRate, reason)) {
                m_pipewireStarted = true;
                m_pipewire->keepRendering(m_keepRendering || m_keepRenderingForMixIn);
                m_driverName = name;
                startWakes();  // before the attention thread, which reads it
                startAttention();
                return true;
            }
            m_pipewire.reset();
            reasons.push_back(reason);
            continue;
        }
        if (name == "pulseaudio") {
            PulseOutput::Settings settings;
            settings.sampleRate = sampleRate;
            settings.requestFrames = m_config.pulseRequestFrames;
            settings.bufferFrames = m_config.pulseBufferFrames;
            settings.restAfterSeconds = m_config.restAfterSeconds;
            settings.connectSeconds = m_config.serverWaitSeconds;
            settings.stallSeconds = m_config.outputStallSeconds;
            settings.mixIn = m_config.mixIn;
            settings.onConnectionChange = [this](bool connected) { outputConnectionChanged(connected); };
            fluid_settings_getint(m_settings, "audio.realtime-prio", &settings.realtimePriority);
            std::string reason;
            m_pulse = PulseOutput::open(m_synth, settings, reason);
            if (m_pulse) {
                m_pulse->keepRendering(m_keepRendering || m_keepRenderingForMixIn);
                m_driverName = name;
                startWakes();  // before the attention thread, which reads it
                startAttention();
                return true;
            }
            reasons.push_back(reason);
            continue;
        }
        bool sdlStartedHere = false;
        if (name == "sdl2" && !m_sdlAudioStarted) {
            if (!startSdlAudio())
                continue;
            m_sdlAudioStarted = sdlStartedHere = true;
        }
        fluid_settings_setstr(m_settings, "audio.driver", name.c_str());
        m_driver = new_fluid_audio_driver(m_settings, m_synth);
        if (m_driver) {
            m_driverName = name;
            return true;
        }
        if (sdlStartedHere) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            m_sdlAudioStarted = false;
        }
    }
    fail(translatedText(ZEMBRAK_TEXT("Synthesiser", "No audio output could be opened (tried %1)"), {joined(tried, ", ")}), mark);
    m_errorDetails.insert(m_errorDetails.begin(), reasons.begin(), reasons.end());
    return false;
}

void FluidSynthEngine::send(const ShortMessageBytes& message)
{
    if (!m_synth || m_soundFontId < 0)
        return;
    const int kind = message.status() & 0xF0;
    const bool note = kind == 0x80 || kind == 0x90;
    // Nothing to keep in time (and 0xFD is what a held allNotesOff() looks
    // like): the other system messages mean nothing to a synthesiser.
    if (message.status() >= 0xF0 && message.status() != 0xFF) {
        play(message);
        return;
    }
    // Not kept for the server's return, where they would all start at once.
    if (kind == 0x90 && message.data2() > 0 && !outputConnected()) {
        notePlayed();
        return;
    }
    // A resting output (on a server that answers) renders again only some
    // time after the wake: held until it does, the message keeps its place
    // in time (WakeQueue). A PulseAudio stream just made waits likewise for
    // its sink to take it; woken (by the window, say) but not rendered yet is
    // no different.
    // The output hears that a message comes before it is asked whether it
    // renders: one that begins to rest after that gives the rest up, so a
    // message seen to find it awake is rendered before it rests, and never
    // goes into the first render of a wake with the ones held after it.
    announceMessage();
    const bool notRendering = outputResting() || (m_pipewireStarted && m_pipewire->isWaking()) ||
                              (m_pulse && (m_pulse->isStarting() || m_pulse->isWaking()));
    const bool held = m_wakes && m_wakes->hold(message, notRendering && outputConnected());
    // Told to the attention thread only once held or not: its wake makes a
    // resting output look awake before it renders.
    if (note)
        notePlayed();
    if (held)
        wakeOutput();
    else
        play(message);
}

void FluidSynthEngine::notePlayed()
{
    {
        const std::lock_guard lock(m_attentionMutex);
        m_policy.notePlayed();
        ++m_attentionChanges;
    }
    m_attentionSignal.release();
}

void FluidSynthEngine::announceMessage()
{
    if (m_pipewireStarted)
        m_pipewire->messageComing();
    if (m_pulse)
        m_pulse->messageComing();
}

void FluidSynthEngine::play(const ShortMessageBytes& message)
{
    const int channel = message.status() & 0x0F;
    const int d1 = message.data1();
    const int d2 = message.data2();
    // FluidSynth itself treats a note-on with velocity 0 as a release.
    switch (message.status() & 0xF0) {
    case 0x80: fluid_synth_noteoff(m_synth, channel, d1); break;
    case 0x90: fluid_synth_noteon(m_synth, channel, d1, d2); break;
    case 0xA0: fluid_synth_key_pressure(m_synth, channel, d1, d2); break;
    case 0xB0: fluid_synth_cc(m_synth, channel, d1, d2); break;
    case 0xC0: fluid_synth_program_change(m_synth, channel, d1); break;
    case 0xD0: fluid_synth_channel_pressure(m_synth, channel, d1); break;
    case 0xE0: fluid_synth_pitch_bend(m_synth, channel, d1 | (d2 << 7)); break;
    default:
        if (message.status() == 0xFF)
            fluid_synth_system_reset(m_synth);
        break; // other system messages mean nothing to a synthesiser
    }
    wakeOutput();
}

// In the wake dispatcher's thread, at the message's time.
void FluidSynthEngine::playHeld(const ShortMessageBytes& message)
{
    if (message.status() == kHeldAllNotesOff) {
        fluid_synth_all_notes_off(m_synth, -1);
        return;
    }
    // The server went away during the wake.
    if ((message.status() & 0xF0) == 0x90 && message.data2() > 0 && !outputConnected())
        return;
    play(message);
}

void FluidSynthEngine::wakeOutput()
{
    if (m_pipewireStarted)
        m_pipewire->wake();
    if (m_pulse)
        m_pulse->wake();
}

void FluidSynthEngine::startWakes()
{
    if (m_wakes)
        return;
    WakeDispatcher::Hooks hooks;
    hooks.cycles = [this] { return outputCycles(); };
    hooks.play = [this](const ShortMessageBytes& message) { playHeld(message); };
    // A held run is let go on the wall clock: on a busy machine a thread of
    // normal priority wakes milliseconds late, and the notes with it. Given
    // the priority FluidSynth gives its own MIDI threads, which take the
    // same lock; where the user may not have it, the thread keeps its own.
    int priority = 0;
    fluid_settings_getint(m_settings, "midi.realtime-prio", &priority);
    hooks.prepare = [priority] {
        if (priority <= 0)
            return;
        sched_param parameter{};
        parameter.sched_priority = priority;
        sched_setscheduler(0, SCHED_FIFO | SCHED_RESET_ON_FORK, &parameter);
    };
    m_wakes = std::make_unique<WakeDispatcher>(m_config.clock ? *m_config.clock : m_steadyClock, std::move(hooks),
                                               m_config.wakeDeadlineSeconds);
}

void FluidSynthEngine::keepRendering(bool on)
{
    holdRendering(on, m_keepRenderingForMixIn);
}

void FluidSynthEngine::keepRenderingForMixIn(bool on)
{
    holdRendering(m_keepRendering, on);
}

void FluidSynthEngine::holdRendering(bool forSong, bool forMixIn)
{
    const bool was = m_keepRendering || m_keepRenderingForMixIn;
    const bool on = forSong || forMixIn;
    {
        const std::lock_guard lock(m_attentionMutex);
        if (!on && was)
            m_policy.notePlayed();  // the song's last note, or the last click, was just now
        m_policy.holdAwake(on);
        ++m_attentionChanges;
    }
    m_attentionSignal.release();
    m_keepRendering = forSong;
    m_keepRenderingForMixIn = forMixIn;
    if (m_pipewireStarted)
        m_pipewire->keepRendering(on);
    if (m_pulse)
        m_pulse->keepRendering(on);
}

void FluidSynthEngine::windowActive(bool active)
{
    if (active && m_pipewireStarted)
        m_pipewire->expectNotes();
    {
        const std::lock_guard lock(m_attentionMutex);
        m_policy.setWindowActive(active);
        ++m_attentionChanges;
    }
    m_attentionSignal.release();
}

void FluidSynthEngine::mouseEntered()
{
    if (m_pipewireStarted)
        m_pipewire->expectNotes();
    {
        const std::lock_guard lock(m_attentionMutex);
        m_policy.mouseEntered();
        ++m_attentionChanges;
    }
    m_attentionSignal.release();
}

void FluidSynthEngine::setNewsListener(std::function<void()> listener)
{
    const std::lock_guard lock(m_attentionMutex);
    m_newsListener = std::move(listener);
}

bool FluidSynthEngine::outputAwake() const
{
    const std::lock_guard lock(m_attentionMutex);
    return m_outputAwake;
}

bool FluidSynthEngine::outputConnected() const
{
    if (m_pipewireStarted)
        return m_pipewire->isConnected();
    if (m_pulse)
        return m_pulse->isConnected();
    return true;
}

FluidSynthEngine::OutputNews FluidSynthEngine::outputNews() const
{
    const std::lock_guard lock(m_attentionMutex);
    return m_news;
}

std::uint64_t FluidSynthEngine::outputFramesWritten() const
{
    if (m_pipewireStarted)
        return m_pipewire->framesWritten();
    return m_pulse ? m_pulse->framesWritten() : 0;
}

std::uint64_t FluidSynthEngine::outputFramesSynthesised() const
{
    if (m_pipewireStarted)
        return m_pipewire->framesSynthesised();
    return m_pulse ? m_pulse->framesSynthesised() : 0;
}

std::uint64_t FluidSynthEngine::outputCycles() const
{
    if (m_pipewireStarted)
        return m_pipewire->cycles();
    return m_pulse ? m_pulse->cycles() : 0;
}

int FluidSynthEngine::outputUnderflows() const
{
    return m_pulse ? m_pulse->underflows() : 0;
}

// In the output's thread, which may be the one that renders (PulseAudio's):
// no lock here, the attention thread does the rest. A song's player plays
// into the synthesiser itself, past send(), and goes on while the server is
// gone: everything it started meanwhile would start at once on the return,
// at full scale. So on a return the output answers with silence until the
// attention thread has silenced the synthesiser (which waits for
// FluidSynth's lock, held for seconds by a SoundFont loading) and says so.
void FluidSynthEngine::outputConnectionChanged(bool connected)
{
    if (connected)
        m_returnToSilence.store(true);
    m_attentionSignal.release();
}

void FluidSynthEngine::setOutputAwake(bool awake)
{
    if (m_pipewireStarted)
        m_pipewire->setAwake(awake);
    if (m_pulse)
        m_pulse->setAwake(awake);
}

void FluidSynthEngine::startAttention()
{
    if (m_attention.joinable())
        return;
    m_attentionStopping = false;
    m_attention = std::thread([this] { attend(); });
}

void FluidSynthEngine::stopAttention()
{
    if (!m_attention.joinable())
        return;
    {
        const std::lock_guard lock(m_attentionMutex);
        m_attentionStopping = true;
    }
    m_attentionSignal.release();
    m_attention.join();
    // A return not silenced yet: nothing renders the synthesiser any more.
    m_returnToSilence.store(false);
}

// Sleeps until the policy's answer can change by time alone, or something
// happened (a note, the window, the connection), and passes the answer on.
void FluidSynthEngine::attend()
{
    std::unique_lock lock(m_attentionMutex);
    bool applied = false;
    bool first = true;
    bool connected = true;
    while (!m_attentionStopping) {
        const std::uint64_t changes = m_attentionChanges;
        const bool awake = m_policy.awake();
        if (first || awake != applied) {
            first = false;
            applied = awake;
            m_outputAwake = awake;
            lock.unlock();
            setOutputAwake(awake);
            lock.lock();
        }
        if (m_returnToSilence.exchange(false)) {
            // Only the returns told until now are silenced here: one told
            // while this runs keeps its output silent (and the effects
            // rendered here alone) until it is silenced in its turn.
            const std::uint64_t pipewireReturns = m_pipewireStarted ? m_pipewire->returnsTold() : 0;
            const std::uint64_t pulseReturns = m_pulse ? m_pulse->returnsTold() : 0;
            lock.unlock();
            fluid_synth_all_sounds_off(m_synth, -1);
            playOutEffects();
            if (m_pipewireStarted)
                m_pipewire->returnSilenced(pipewireReturns);
            if (m_pulse)
                m_pulse->returnSilenced(pulseReturns);
            lock.lock();
        }
        if (const bool now = outputConnected(); now != connected) {
            connected = now;
            m_news.number += 1;
            m_news.text = connected ? kServerBack : kServerLost;
            if (m_newsListener)
                m_newsListener();
            if (!connected) {
                // Held notes would sound on when the server is back, and the
                // note-offs may be lost meanwhile: silence them now. Notes
                // held in a wake would start on the return, late: dropped.
                lock.unlock();
                if (m_wakes)
                    m_wakes->dropNotes();
                fluid_synth_all_sounds_off(m_synth, -1);
                lock.lock();
            }
        }
        if (m_attentionChanges != changes || m_returnToSilence.load())
            continue;
        // Every change signals the semaphore after it is made, so one made
        // while this thread is not waiting yet ends the wait at once.
        const double until = m_policy.secondsUntilChange();
        lock.unlock();
        if (until < 0)
            m_attentionSignal.acquire();
        else
            m_attentionSignal.try_acquire_for(std::chrono::duration<double>(until + 0.001));
        lock.lock();
    }
}

// On a server's return, while the output answers with silence and renders
// nothing from the synthesiser: the reverb and chorus still hold what they
// were given before the loss (nothing rendered them since), and the first
// render would start with that tail, a chord's worth at once. Rendered here
// until it has died away (0.1 s below -100 dBFS, at most the longest room's
// tail), unheard.
void FluidSynthEngine::playOutEffects()
{
    constexpr int kBlock = 512;
    constexpr float kSilence = 1e-5f;
    double rate = m_config.sampleRate;
    if (m_pipewireStarted)
        rate = m_pipewire->sampleRate();
    else if (m_settings)
        fluid_settings_getnum(m_settings, "synth.sample-rate", &rate);
    const long quietFor = std::lround(0.1 * rate);
    const long atMost = std::lround(4.0 * rate);
    std::vector<float> left(kBlock), right(kBlock);
    long quiet = 0;
    for (long done = 0; done < atMost && quiet < quietFor; done += kBlock) {
        fluid_synth_write_float(m_synth, kBlock, left.data(), 0, 1, right.data(), 0, 1);
        float peak = 0;
        for (int i = 0; i < kBlock; ++i)
            peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
        quiet = peak < kSilence ? quiet + kBlock : 0;
    }
}

// Behind what is being played from a wake: the notes still held would
// only be released again, and a reset makes everything held before it
// pointless.
void FluidSynthEngine::allNotesOff()
{
    if (m_wakes && m_wakes->holdInstead({{kHeldAllNotesOff, 0, 0}, 1}, true))
        return;
    if (m_synth)
        fluid_synth_all_notes_off(m_synth, -1);
}

void FluidSynthEngine::reset()
{
    if (m_wakes && m_wakes->holdInstead({{0xFF, 0, 0}, 1}, false))
        return;
    if (m_synth)
        fluid_synth_system_reset(m_synth);
}

bool FluidSynthEngine::render(float* left, float* right, int frames)
{
    if (!m_config.renderOnly || !isStarted() || frames <= 0)
        return false;
    return fluid_synth_write_float(m_synth, frames, left, 0, 1, right, 0, 1) == FLUID_OK;
}

FluidSynthEngine::Latency FluidSynthEngine::latency() const
{
    Latency out;
    out.audioDriver = m_driverName;
    if (!m_settings) {
        out.sampleRate = m_config.sampleRate;
        out.periodSize = m_config.periodSize;
        out.periods = m_config.periods;
        return out;
    }
    fluid_settings_getnum(m_settings, "synth.sample-rate", &out.sampleRate);
    if (m_pipewireStarted) {
        // The stream follows the graph's rate, and the synthesiser with it.
        out.sampleRate = m_pipewire->sampleRate();
        // The graph's cycle as last seen; what was asked for until then.
        out.periodSize = m_pipewire->quantum() > 0 ? m_pipewire->quantum() : m_config.pipewireLatencyFrames;
        out.periods = 1;
        return out;
    }
    if (m_pulse) {
        out.periodSize = m_config.pulseRequestFrames;
        out.periods = m_config.pulseBufferFrames / m_config.pulseRequestFrames;
        return out;
    }
    fluid_settings_getint(m_settings, "audio.period-size", &out.periodSize);
    fluid_settings_getint(m_settings, "audio.periods", &out.periods);
    return out;
}

} // namespace zembrak
