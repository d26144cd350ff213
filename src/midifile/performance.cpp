// performanceFile: milliseconds into ticks, notes paired up on each channel,
// and the one-track or track-per-channel layout.
#include "midifile/performance.h"

#include "midifile/smfwriter.h"
#include "platform/texts.h"

#include <array>
#include <bitset>
#include <cmath>

namespace zembrak {

namespace {

constexpr std::uint8_t kNoteOff = 0x80;
constexpr std::uint8_t kNoteOn = 0x90;
constexpr std::uint8_t kControlChange = 0xB0;
constexpr std::uint8_t kReleaseVelocity = 64;
constexpr std::uint8_t kAllSoundOff = 120;
constexpr std::uint8_t kResetAllControllers = 121;
constexpr std::uint8_t kAllNotesOff = 123;
// Sustain, sostenuto and soft: down from 64 up.
constexpr std::array<int, 3> kPedals = {64, 66, 67};
constexpr std::uint8_t kPedalDown = 64;

bool isPedal(int controller)
{
    return controller == 64 || controller == 66 || controller == 67;
}

struct Unpacked {
    std::uint8_t status;
    std::uint8_t data1;
    std::uint8_t data2;
};

// Unpacks a short message with the status in the low byte and the data in the next two, so
// 0x00403C90 gives status 0x90, note 0x3C and velocity 0x40; status below 0x80 (running data) or
// 0xF0 and up (system) is rejected.
bool isChannelMessage(std::uint32_t message, Unpacked& out)
{
    out.status = static_cast<std::uint8_t>(message & 0xFF);
    out.data1 = static_cast<std::uint8_t>((message >> 8) & 0xFF);
    out.data2 = static_cast<std::uint8_t>((message >> 16) & 0xFF);
    if (out.status < 0x80 || out.status > 0xEF || out.data1 > 127)
        return false;
    const int kind = out.status & 0xF0;
    // One data byte: whatever the packing left in the second is not sent.
    if (kind == 0xC0 || kind == 0xD0)
        out.data2 = 0;
    return out.data2 <= 127;
}

} // namespace

std::uint32_t ticksForMs(std::int64_t ms)
{
    if (ms < 0)
        throw std::invalid_argument("time before the start of the performance");
    // 960 ticks in 500 ms: ms x 48 / 25, rounded half up.
    const std::int64_t limitMs = (std::int64_t{0xFFFFFFFF} * 25) / 48;
    if (ms > limitMs)
        throw PerformanceTooLong(translatedText(ZEMBRAK_TEXT("Export", "The performance is too long for a MIDI file.")));
    // Worked: 1000 ms gives (48000 + 12) / 25 = 1920 ticks, and 1 ms gives 60 / 25 = 2, which is
    // 1.92 rounded; limitMs keeps this result within 32 bits.
    return static_cast<std::uint32_t>((ms * 48 + 12) / 25);
}

std::vector<std::uint8_t> performanceFile(const std::vector<TimedMessage>& messages, std::int64_t endMs,
                                          PerformanceLayout layout, const std::optional<PerformanceGrid>& grid)
{
    const int division = grid ? grid->division() : kPerformanceDivision;
    // On a grid, ticks count from the bar line in beats of division ticks: at 500000 microseconds
    // a beat and 960 ticks, 500 ms after the bar line gives 500 × 1000 × 960 / 500000 = 960, one
    // beat.
    auto tickOf = [&](std::int64_t ms) -> std::uint32_t {
        if (!grid)
            return ticksForMs(ms);
        if (ms < 0)
            throw std::invalid_argument("time before the start of the performance");
        const double ticks = std::round((static_cast<double>(ms) - grid->barLineMs) * 1000.0 * division /
                                        grid->microsecondsPerBeat());
        if (ticks > static_cast<double>(0xFFFFFFFFu))
            throw PerformanceTooLong(translatedText(ZEMBRAK_TEXT("Export", "The performance is too long for a MIDI file.")));
        return static_cast<std::uint32_t>(ticks);
    };
    const std::uint32_t endTick = tickOf(endMs);
    const bool oneTrack = layout == PerformanceLayout::OneTrack;
    // Format 0 writes into the first track, after the tempo; format 1 into
    // the track of each message's channel.
    std::array<SmfTrack, 16> tracks;
    SmfTrack conductor;
    if (grid) {
        conductor.tempo(0, grid->microsecondsPerBeat());
        conductor.timeSignature(0, grid->beatsPerBar, 2);
    } else {
        conductor.tempo(0, kPerformanceTempo);
    }
    // Format 0 starts its single track with the conductor's tempo (and time signature), so every
    // message follows it; format 1 keeps the conductor as its own first track.
    if (oneTrack)
        tracks[0] = conductor;
    auto trackOf = [&](int channel) -> SmfTrack& { return tracks[oneTrack ? 0 : static_cast<std::size_t>(channel)]; };

    // For each channel, which notes are sounding and which pedals (indexed by controller number)
    // are held, so that repeats and unmatched offs can be caught and the ends closed.
    std::array<std::bitset<128>, 16> sounding;
    std::array<std::bitset<128>, 16> pedalsDown;
    // Writes a note-off at release velocity for each sounding note of the channel, lowest note
    // first, then forgets them all.
    auto endNotes = [&](int channel, std::uint32_t tick) {
        auto& notes = sounding[static_cast<std::size_t>(channel)];
        for (std::uint8_t note = 0; note < 128; ++note) {
            if (notes.test(note))
                trackOf(channel).message(tick, static_cast<std::uint8_t>(kNoteOff | channel), note, kReleaseVelocity);
        }
        notes.reset();
    };
    std::int64_t previousMs = 0;
    for (const TimedMessage& timed : messages) {
        Unpacked m{};
        if (!isChannelMessage(timed.message, m))
            continue;
        // previousMs starts at 0, so a negative time also throws here.
        if (timed.ms < previousMs || timed.ms > endMs)
            throw std::invalid_argument("messages out of time order");
        previousMs = timed.ms;
        const std::uint32_t tick = tickOf(timed.ms);
        const int channel = m.status & 0x0F;
        const int kind = m.status & 0xF0;
        SmfTrack& track = trackOf(channel);
        auto& notes = sounding[static_cast<std::size_t>(channel)];
        // A note-on of velocity 0 is not counted here and falls to the next branch as a note-off.
        if (kind == kNoteOn && m.data2 > 0) {
            // A struck-again note first gets its own note-off at the same tick; the note-on below
            // then starts it afresh.
            if (notes.test(m.data1))
                track.message(tick, static_cast<std::uint8_t>(kNoteOff | channel), m.data1, kReleaseVelocity);
            notes.set(m.data1);
        } else if (kind == kNoteOff || kind == kNoteOn) {
            // An off for a note that is not sounding is dropped by skipping the write at the end
            // of the loop.
            if (!notes.test(m.data1))
                continue;
            notes.reset(m.data1);
        } else if (kind == kControlChange) {
            // All Sound Off and All Notes Off end the notes they silence
            // where they silence them, so that a reader finds them ended.
            if (m.data1 == kAllSoundOff || m.data1 == kAllNotesOff)
                endNotes(channel, tick);
            // A value of 64 or more holds the pedal and anything lower lets it up, so 63 counts as
            // up.
            if (isPedal(m.data1))
                pedalsDown[static_cast<std::size_t>(channel)].set(m.data1, m.data2 >= kPedalDown);
            else if (m.data1 == kResetAllControllers)
                for (const int pedal : kPedals)
                    pedalsDown[static_cast<std::size_t>(channel)].reset(static_cast<std::size_t>(pedal));
        }
        // Every message that got this far is written as it was sent, after any note-off inserted
        // above.
        track.message(tick, m.status, m.data1, m.data2);
    }
    // Whatever still sounds or is held ends with the file.
    for (int channel = 0; channel < 16; ++channel) {
        // Notes and pedals still on are closed at endTick, which the track ends at too.
        endNotes(channel, endTick);
        for (const int pedal : kPedals) {
            if (pedalsDown[static_cast<std::size_t>(channel)].test(static_cast<std::size_t>(pedal)))
                trackOf(channel).message(endTick, static_cast<std::uint8_t>(kControlChange | channel),
                                         static_cast<std::uint8_t>(pedal), 0);
        }
    }

    if (oneTrack)
        return smfFormat0(division, tracks[0], endTick);
    // Format 1: the conductor first, then the tracks of the channels that got any message, lowest
    // channel first; empty channels get no track.
    std::vector<SmfTrack> used{conductor};
    for (SmfTrack& track : tracks) {
        if (!track.empty())
            used.push_back(std::move(track));
    }
    return smfFormat1(division, used, endTick);
}

} // namespace zembrak
