// FluidSequencer: the commands carried out on FluidSynth's player, the gate
// that silences a stopped song, and the channels given back to live playing.
#include "song/fluidsequencer.h"

#include "song/midifilesummary.h"
#include "song/sequencercommand.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>

namespace zembrak {

namespace {

// A channel's instrument as live playing chose it: bank and program. The
// SoundFont id is left out: after a reset FluidSynth reports 0 for it, which
// names no SoundFont, while the bank and program find the preset again.
struct Program {
    int bank = 0;
    int preset = 0;
    bool operator==(const Program&) const = default;
};

std::optional<Program> programOf(fluid_synth_t* synth, int channel)
{
    int soundFont = 0;
    Program program;
    if (fluid_synth_get_program(synth, channel, &soundFont, &program.bank, &program.preset) != FLUID_OK) {
        return std::nullopt;
    }
    return program;
}

std::optional<std::vector<std::uint8_t>> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

int reply(const std::string& text, char* buffer, int length)
{
    if (buffer == nullptr || length < 0 || text.size() >= static_cast<std::size_t>(length)) {
        return errorCode(SequencerError::ReplyTooLong);
    }
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return 0;
}

} // namespace

struct FluidSequencer::Song {
    std::string path;
    MidiFileSummary summary;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
    std::vector<std::optional<Program>> programsBefore; // by channel, when "play" came
    bool stopped = false;

    // Shared with the rendering thread, under `gate`.
    std::mutex gate;
    bool silenced = false;
    std::uint64_t usedChannels = 0; // bit per channel the song sent anything to

    ~Song()
    {
        if (player != nullptr) {
            delete_fluid_player(player);
        }
    }

    std::uint64_t sixteenths(std::uint64_t ticks) const
    {
        return ticks * 4 / static_cast<std::uint64_t>(summary.division);
    }

    // The player's playback callback, in the rendering thread.
    static int forward(void* data, fluid_midi_event_t* event)
    {
        Song& song = *static_cast<Song*>(data);
        std::lock_guard lock(song.gate);
        if (song.silenced) {
            return FLUID_OK;
        }
        int type = fluid_midi_event_get_type(event);
        int channel = fluid_midi_event_get_channel(event);
        if (type >= 0x80 && type < 0xF0 && channel >= 0 && channel < 64) {
            song.usedChannels |= std::uint64_t{1} << channel;
        }
        return fluid_synth_handle_midi_event(song.synth, event);
    }
};

FluidSequencer::FluidSequencer(fluid_synth_t* synth) : m_synth(synth) {}

FluidSequencer::~FluidSequencer()
{
    close();
    // The Songs delete their players here (see the header for when that is safe).
}

int FluidSequencer::sendString(const std::string& command, char* returnBuffer, int bufferLength)
{
    std::optional<SequencerCommand> parsed = parseSequencerCommand(command);
    if (!parsed) {
        return errorCode(SequencerError::UnknownCommand);
    }
    if (parsed->verb == SequencerVerb::Play) {
        return play(parsed->path);
    }
    Song* song = openSong(parsed->path);
    if (song == nullptr) {
        return errorCode(SequencerError::NotOpen);
    }
    switch (parsed->verb) {
    case SequencerVerb::StatusLength:
        return reply(std::to_string(song->sixteenths(song->summary.lastTick)), returnBuffer, bufferLength);
    case SequencerVerb::StatusPosition: {
        // The player's tick runs on past the last event until it notices the
        // end; a position never lies beyond the length.
        std::uint64_t tick = static_cast<std::uint64_t>(std::max(0, fluid_player_get_current_tick(song->player)));
        tick = std::min(tick, song->summary.lastTick);
        return reply(std::to_string(song->sixteenths(tick)), returnBuffer, bufferLength);
    }
    case SequencerVerb::Stop:
        stop(*song);
        return 0;
    case SequencerVerb::Close:
        close();
        return 0;
    case SequencerVerb::Play:
        break;
    }
    return errorCode(SequencerError::UnknownCommand);
}

bool FluidSequencer::isPlaying() const
{
    return m_song != nullptr && !m_song->stopped;
}

FluidSequencer::Song* FluidSequencer::openSong(const std::string& path) const
{
    return m_song != nullptr && m_song->path == path ? m_song.get() : nullptr;
}

int FluidSequencer::play(const std::string& path)
{
    // fluid_player_add takes any file and fails only later, silently, in the
    // rendering thread; so the file is read and checked here, and the player
    // is given exactly the bytes that were checked.
    if (m_synth == nullptr || !fluid_is_midifile(path.c_str())) {
        return errorCode(SequencerError::CannotPlay);
    }
    std::optional<std::vector<std::uint8_t>> bytes = readFile(path);
    if (!bytes) {
        return errorCode(SequencerError::CannotPlay);
    }
    std::optional<MidiFileSummary> summary = summariseMidiFile(*bytes);
    if (!summary) {
        return errorCode(SequencerError::CannotPlay);
    }

    close();

    auto song = std::make_unique<Song>();
    song->path = path;
    song->summary = *summary;
    song->synth = m_synth;
    int channels = fluid_synth_count_midi_channels(m_synth);
    for (int channel = 0; channel < channels; ++channel) {
        song->programsBefore.push_back(programOf(m_synth, channel));
    }
    song->player = new_fluid_player(m_synth);
    if (song->player == nullptr) {
        return errorCode(SequencerError::CannotPlay);
    }
    fluid_player_set_playback_callback(song->player, &Song::forward, song.get());
    if (fluid_player_add_mem(song->player, bytes->data(), bytes->size()) != FLUID_OK
        || fluid_player_play(song->player) != FLUID_OK) {
        m_closed.push_back(std::move(song));
        return errorCode(SequencerError::CannotPlay);
    }
    m_song = std::move(song);
    return 0;
}

void FluidSequencer::stop(Song& song)
{
    // Once only: a "close" after "stop" must not undo a program that live
    // playing selected in between.
    if (song.stopped) {
        return;
    }
    song.stopped = true;
    std::uint64_t used = 0;
    {
        std::lock_guard lock(song.gate);
        song.silenced = true;
        used = song.usedChannels;
    }
    fluid_player_stop(song.player);

    for (int channel = 0; channel < 64; ++channel) {
        if ((used >> channel & 1) == 0) {
            continue;
        }
        fluid_synth_cc(m_synth, channel, 64, 0); // sustain off first, or the notes would hang on
        fluid_synth_all_notes_off(m_synth, channel);
        fluid_synth_cc(m_synth, channel, 121, 0); // reset all controllers
    }
    for (std::size_t channel = 0; channel < song.programsBefore.size(); ++channel) {
        const std::optional<Program>& before = song.programsBefore[channel];
        int c = static_cast<int>(channel);
        if (before && programOf(m_synth, c) != before) {
            fluid_synth_bank_select(m_synth, c, before->bank);
            fluid_synth_program_change(m_synth, c, before->preset);
        }
    }
}

void FluidSequencer::close()
{
    if (m_song == nullptr) {
        return;
    }
    stop(*m_song);
    m_closed.push_back(std::move(m_song));
}

} // namespace zembrak
