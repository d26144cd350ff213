// What was played, kept so that it can be saved as a Standard MIDI File:
// every channel message that went out to a sounding output, split into
// takes at long pauses and journaled to disk as it is played.
#pragma once

#include "midi/midioutput.h"
#include "midifile/beatgrid.h"
#include "midifile/channelstate.h"
#include "midifile/performance.h"
#include "midifile/takejournal.h"

#include <array>
#include <atomic>
#include <bitset>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zembrak {

// Messages may come from any thread (the GUI thread and a MIDI input thread
// alike); every member is safe to call concurrently. record() takes one
// short lock and never touches the disk.
//
// A take begins with a sounding note (a note-on of velocity above 0) after a
// pause of kPauseMs or more, or the first of all. A pause is the time since
// the last sound: a note struck, or a key or the sustain pedal let go (a key
// held, or a note ringing under the pedal, is no pause). What comes in the
// silence after the last sound (an instrument or device chosen, a pedal let
// up) belongs to the take only if a note follows within the pause; else it
// only changes what the channels carry into the next one. Each take starts
// with the channel state it was played with (instrument, controllers,
// parameters, pitch bend).
//
// Takes are kept in a folder (keepIn()) as journals, written by a thread of
// the take's own every kFlushMs, so that closing, a crash or kill -9 lose at
// most that much, and the takes of earlier runs are offered again. Without a
// folder they are kept in memory. When the disk refuses a write (full, a
// quota), nothing already written goes: what could not be written waits in
// memory and is written, in order, as soon as the disk takes it again (tried
// at most once every kRetryMs, and once more at close). Either way within
// the same bounds of age and size, oldest first out.
class Take {
public:
    static constexpr std::int64_t kPauseMs = 30'000;
    // A file ends this long after its last message (the sound dies away),
    // unless a key is still held when it is saved.
    static constexpr std::int64_t kRingOutMs = 2'000;
    static constexpr std::int64_t kFlushMs = 250;
    static constexpr std::int64_t kRetryMs = 1'000;
    // A take that goes on this long, or grows past a quarter of the size
    // bound, goes on in a new take at its next message: so a file can always be
    // made of it, and the oldest part can go first without the rest.
    static constexpr std::int64_t kLongestTakeMs = std::int64_t{24} * 3600 * 1000;

    // Milliseconds of a clock that never goes back (steady by default).
    using Now = std::function<std::int64_t()>;
    explicit Take(Now now = {});
    ~Take();
    Take(const Take&) = delete;
    Take& operator=(const Take&) = delete;

    void setClock(Now now);
    // The beat being played to now (a metronome running), asked at each
    // message kept: a take keeps each new grid it sees, and its file is
    // written on the first. Called under the take's lock; it must not block.
    using GridSource = std::function<std::optional<BeatGrid>()>;
    void setGridSource(GridSource source);
    // Milliseconds since 1970 (the system clock by default): when each take
    // began, as shown to the user and kept in its journal.
    void setWallClock(Now now);

    // Keeps takes in folder (ending with '/', created private to the user
    // if missing) from the next take on, and offers the takes already there.
    // Answers an empty string, or why the folder cannot be used (then takes
    // stay in memory).
    std::string keepIn(const std::string& folder, TakeLimits limits = {});
    TakeLimits limits();
    // Whether takes go to a folder now (keepIn() worked and the last write
    // did not fail).
    bool keptOnDisk();
    // Told, on the writer's thread (or the one calling sync() or closing)
    // and never while record() could wait for it, each time
    // keptOnDisk() changes once keepIn() worked: false when the disk first
    // refuses (what is played is then in memory only), true once all that
    // waited is written.
    void setDiskListener(std::function<void(bool keptOnDisk)> listener);
    // Writes out what is not written yet (trying again at once if the disk
    // refused), and makes the journals survive the machine, not only the
    // process.
    void sync();

    // agoUs: how long before now it was played (a MIDI source's message
    // passed on late keeps its time); 0 for now. Below 0 on a source whose
    // clock runs ahead of ours (a JACK server catching up on late cycles):
    // kept on that clock, so that its spacing stays.
    void record(std::uint32_t message, std::int64_t agoUs = 0);
    // Played at playedUs on monotonicUs()'s clock (a MIDI source's stamp).
    // Its age is read beside the take's own clock, under the take's lock: an
    // age taken before the call would count the wait for that lock (or a
    // thread preempted on the way) as time the message was played later.
    void recordPlayedAt(std::uint32_t message, std::int64_t playedUs);
    // The output closed: whatever keys were down are up (their note-offs
    // went nowhere and will never come).
    void releaseHeld();
    // The output was opened again (the built-in synthesiser reset, another
    // device, the port back after the demo song): channels now have what a
    // fresh receiver has, and that is what the next take carries (and the
    // take under way, if a note comes within the pause).
    void outputReset();

    struct Info {
        std::string id;  // for file() and messages(): the journal's path, or a name in memory
        std::int64_t startedEpochMs = 0;
        std::int64_t lengthMs = 0;  // as its file would last
        bool current = false;       // the take being played: a key is held, or the last note is recent
    };
    // Newest first: the current take, then the earlier ones of this run in
    // the order they were played, then those of earlier runs in the order
    // they were played (never by the wall clock, which may have been stepped
    // between them; journals of earlier versions, which do not say, last, by
    // their start).
    std::vector<Info> takes();

    // The newest take as a format 1 file (one track for each channel used).
    // Empty when nothing was played.
    std::vector<std::uint8_t> file();
    std::vector<std::uint8_t> file(const std::string& id);

    // A take's messages in milliseconds from its start, the state carried
    // into it first, and where its file ends. For tests and file().
    std::vector<TimedMessage> messages(std::int64_t& endMs);
    std::vector<TimedMessage> messages(const std::string& id, std::int64_t& endMs);

private:
    // Journal text in pieces: appending never copies what is there, and a
    // reader's copy is a list of pointers and the last piece.
    class Text {
    public:
        void append(std::string_view text);
        void append(Text&& after);  // after's pieces move here
        std::uint64_t size() const { return m_size; }
        bool empty() const { return m_size == 0; }
        std::string joined() const;

    private:
        std::vector<std::shared_ptr<const std::string>> m_pieces;
        std::string m_last;
        std::uint64_t m_size = 0;
    };
    struct Journal {
        std::string id;
        std::int64_t startedEpochMs = 0;
        std::int64_t startMs = 0;  // steady clock
        std::int64_t lastMs = 0;   // steady clock, of its last message (its last sound)
        std::uint64_t bytes = 0;   // the whole journal's
        bool onDisk = false;
        bool ended = false;
        std::optional<std::uint64_t> gridEpoch;  // of the last grid kept
        // On disk: the lines the writer has not written yet. In memory: the
        // whole journal.
        Text unwritten;
        TakeJournalFile file;  // the writer's alone (under m_io)
    };
    using JournalPtr = std::shared_ptr<Journal>;

    void startTake(std::int64_t now);
    void endTake();
    void appendLine(std::int64_t ms, std::uint32_t message);
    void keepGrid(std::int64_t now);
    void trimMemory();
    bool anyKeyHeld() const;
    bool ringing() const;  // a key held, or a note let go under the sustain pedal
    void follow(std::uint32_t message);
    std::int64_t endOf(const Journal& journal, std::int64_t now) const;
    std::int64_t pruneNow() const;
    std::string journalOf(const std::string& id, bool& current, std::int64_t& currentEndMs);
    void writerLoop();
    // Writes what waits; unless forced, not before m_retryAtMs while the
    // disk refuses.
    void flush(bool force);
    void keep(std::uint32_t message, std::int64_t agoUs, std::optional<std::int64_t> playedUs);
    void keepInMemory(const JournalPtr& journal, const std::string& inFile);
    void putBack(const JournalPtr& journal, Text lines);
    void tellDisk(bool refusedBefore);
    bool isCurrent(const Journal& journal, std::int64_t now) const;

    // m_io is taken before m_mutex, never after: the writer holds it while
    // it writes, readers of journals while they read, record() never.
    std::mutex m_io;
    std::mutex m_mutex;
    Now m_now;
    Now m_nowUs;  // the same clock in microseconds
    Now m_wallNow;
    GridSource m_gridSource;
    std::string m_folder;
    TakeLimits m_limits;
    ChannelState m_state;
    std::array<std::bitset<128>, 16> m_held;  // keys down now, drums aside
    std::array<std::bitset<128>, 16> m_sustained;  // let go, ringing under the pedal
    std::bitset<16> m_pedalDown;
    // Messages since the last sound, steady-clock times: the take's if a
    // note follows within the pause.
    std::vector<TimedMessage> m_pending;
    JournalPtr m_current;
    std::vector<JournalPtr> m_recent;  // ended takes still in memory or being written, oldest first
    int m_count = 0;
    // This run's number in the folder: one past the highest of those before.
    std::int64_t m_run = 0;
    // This run's journals, oldest first: the order takes were played in,
    // whatever the wall clock said meanwhile.
    std::vector<std::string> m_ours;
    // The wall clock when keepIn() was called, and the steady clock then:
    // the folder's takes age by the steady clock from there, so that a wall
    // clock stepped forward while playing prunes nothing.
    std::int64_t m_wallAtKeep = 0;
    std::int64_t m_steadyAtKeep = 0;
    bool m_diskRefused = false;  // the last write failed: what waits is in memory only
    std::int64_t m_retryAtMs = 0;  // steady clock: when the writer tries the disk again
    std::function<void(bool)> m_diskListener;  // called under m_io only

    std::condition_variable m_wake;
    bool m_stopping = false;
    std::thread m_writer;
};

// The output seam with the take listening: every message goes on to the
// real output unchanged and, while listening, into the take as well, as
// long as it went to a port that is open: a note that went nowhere (the
// port closed for the demo song or a device change) did not sound.
class TakeOutput : public MidiOutput {
public:
    TakeOutput(MidiOutput& output, Take& take) : m_output(output), m_take(take) {}

    // Off at first: the window turns it on once its start-up sounds are over.
    void setListening(bool on) { m_listening = on; }

    int deviceCount() override { return m_output.deviceCount(); }
    std::string deviceName(int deviceId) override { return m_output.deviceName(deviceId); }
    bool isJackDevice(int deviceId) override { return m_output.isJackDevice(deviceId); }
    int open(MidiHandle& handle, int deviceId) override;
    std::string lastOpenError() const override { return m_output.lastOpenError(); }
    void close(MidiHandle handle) override;
    void shortMessage(MidiHandle handle, std::uint32_t message) override;
    void shortMessagePlayed(MidiHandle handle, std::uint32_t message, std::int64_t playedUs) override;
    // Goes on to the output only: the take holds what the player played.
    void accompany(MidiHandle handle, std::uint32_t message) override { m_output.shortMessage(handle, message); }

private:
    MidiOutput& m_output;
    Take& m_take;
    std::atomic<bool> m_listening{false};
    // Whether a message reached an open port and its keeping in the take
    // are one step against closing: a note from a MIDI input thread that
    // saw the port open is kept before close() lets every key up, or not
    // at all, never after (it would stay held for good).
    std::mutex m_openLock;
    // The handle that is open now, 0 for none; the port opens one at a time.
    MidiHandle m_openHandle = 0;
    bool m_isOpen = false;
};

} // namespace zembrak
