// Routing of MIDI input: what sources send queued without waiting and passed
// on to the output, and what the window shows of it kept for the GUI thread.
#pragma once

#include "midi/midiinputparser.h"
#include "midi/spscring.h"

#include <array>
#include <atomic>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <semaphore.h>

namespace zembrak {

// What the window shows of the MIDI input, read by the GUI thread.
struct MidiInputDisplay {
    static constexpr int kFirstKeyNote = 48;  // the on-screen keys, channel 0
    static constexpr int kLastKeyNote = 83;
    static constexpr int kFirstPadNote = 27;  // the drum pads, channel 9
    static constexpr int kLastPadNote = 87;

    // Channel-0 notes 48 to 83 held by any source, index note - 48.
    std::bitset<36> keysHeld;
    // Channel-0 note-ons of those keys counted since the start: a key struck
    // and let go between two looks is still seen to have been played.
    std::array<std::uint32_t, 36> keyStrikes{};
    // Channel-9 note-ons counted per note since the start; a count that
    // changed since the last look is a hit to flash.
    std::array<std::uint32_t, 128> padHits{};
    // The last program change on channel 0 (-1: none yet), and how many
    // have come, so that the same program chosen twice is seen twice.
    int program = -1;
    std::uint32_t programChanges = 0;
};

// Passes what MIDI sources send on to the output and keeps what the window
// shows of it. Every source has its own Source (its running status, a queue,
// and what it holds down); sources call receive() from their own input
// threads, several at once, and may be real-time threads (JACK's process
// callback): receive() only parses and queues, and takes no lock and makes
// no allocation. A thread of the router's own takes the messages from every
// source's queue and calls the output, which may wait (the output is being
// opened on the GUI thread, a take is being read); the input threads never
// wait with it. displayChanged is called (on that thread) only when the
// display goes from read to changed, so a flood of messages costs the
// window one wake-up per repaint.
//
// Passed on: every channel message as it came (note-ons with velocity 0
// included, at the velocity sent: the window's slider is not applied).
// Dropped: system exclusive, system common and real-time messages.
//
// What each source holds is kept from what reached the output: keys down,
// the sustain (64), sostenuto (66) and soft (67) pedals (64 and above is
// down), and a pitch bend off centre. All Sound Off (120) and All Notes Off
// (123, and the mode messages 124 to 127, which imply it) end the channel's
// keys; Reset All Controllers (121) lets its pedals up and centres its bend.
// Releasing a source undoes whatever it still holds.
class MidiInputRouter {
public:
    // Where messages go: the same output the window's keys play through. It
    // is called on the router's own thread (or the thread of release() and
    // deliver()), one call at a time, with the time the message was played
    // (monotonicUs(); for the ends release() adds, the time it adds them).
    using TimedOutput = std::function<void(std::uint32_t message, std::int64_t playedUs)>;
    using Output = std::function<void(std::uint32_t message)>;

    // Messages a source may have queued and not yet delivered; more are
    // dropped (and counted) rather than wait, and once there is room again
    // the keys, pedals and bend they let go are let go first. 64 KiB a source: most of a
    // second of a 20,000-message flood while the router's thread is held up.
    static constexpr std::size_t kQueueSize = 16384;
    // receive() without a time: played as it arrives.
    static constexpr std::int64_t kArrival = -1;

    class Source {
    public:
        explicit Source(MidiInputRouter& router);
        // Delivers what is still queued; does not release what it holds.
        ~Source();
        Source(const Source&) = delete;
        Source& operator=(const Source&) = delete;

        // What this source holds, as far as it reached the output (after
        // deliver()): keys down, and pedals and bend per channel.
        bool holds(int channel, int note) const { return channelOf(channel).keys.test(static_cast<std::size_t>(note & 127)); }
        bool sustaining(int channel) const { return channelOf(channel).sustain; }
        bool sostenuto(int channel) const { return channelOf(channel).sostenuto; }
        bool soft(int channel) const { return channelOf(channel).soft; }
        bool bent(int channel) const { return channelOf(channel).bent; }
        // Messages dropped because the queue was full.
        std::uint64_t dropped() const { return m_dropped.load(std::memory_order_relaxed); }

    private:
        friend class MidiInputRouter;
        struct Channel {
            std::bitset<128> keys;
            bool sustain = false;
            bool sostenuto = false;
            bool soft = false;
            bool bent = false;
        };
        const Channel& channelOf(int channel) const { return m_channels[static_cast<std::size_t>(channel & 15)]; }

        // What a stream of messages holds down, kept on the input thread:
        // for what was queued, and while the queue is full, for what was
        // sent, so that the ends it dropped can be queued once there is room.
        struct Held {
            std::array<std::bitset<128>, 16> keys;
            std::array<std::uint8_t, 16> pedals{};  // bit 0 sustain, 1 sostenuto, 2 soft
            std::array<std::uint16_t, 16> bend{};   // 0: centre
            void apply(std::uint32_t message);
        };

        MidiInputRouter* m_router;
        // The input thread's.
        MidiInputParser m_parser;
        Held m_queued;
        Held m_sent;
        bool m_lagging = false;  // something was dropped, and not yet made good
        struct Timed {
            std::uint32_t message;
            std::int64_t playedUs;
        };
        SpscRing<Timed, kQueueSize> m_queue;
        std::atomic<std::uint64_t> m_dropped{0};
        // The delivering side's (under the router's delivery lock).
        std::array<Channel, 16> m_channels{};
    };

    explicit MidiInputRouter(TimedOutput output);
    explicit MidiInputRouter(Output output);
    // Stops the router's thread; sources still there are delivered no more.
    ~MidiInputRouter();
    MidiInputRouter(const MidiInputRouter&) = delete;
    MidiInputRouter& operator=(const MidiInputRouter&) = delete;

    // Parses and queues bytes from one source, played at playedUs (on
    // monotonicUs()'s clock; kArrival: now). Call from one thread per source
    // at a time. Never waits, never allocates.
    void receive(Source& source, const std::uint8_t* bytes, std::size_t size, std::int64_t playedUs = kArrival);

    // Some of what the source sent was lost on the way (an ALSA client's
    // input overflowed): a key let go or a pedal let up may be among it, so
    // everything it holds is ended, as soon as its queue has room. Call on
    // its input thread. Never waits, never allocates.
    void lost(Source& source, std::int64_t playedUs = kArrival);

    // The source is gone or disconnected: what it sent is delivered, then
    // each key it holds is ended with a note-off, its pedals are let up and
    // its pitch bend centred, so that nothing it started keeps sounding; its
    // running status is forgotten. Call once its input thread has stopped.
    void release(Source& source);
    // The same for a source whose input still runs (a port shared by senders
    // that cannot be told apart, one of which went): what it holds now is
    // undone, its running status kept.
    void releaseHeld(Source& source);

    // Delivers everything queued so far, on the calling thread.
    void deliver();

    // Called when the display changes after the last snapshot(); runs on the
    // delivering thread. Set it before any source exists.
    void setDisplayChanged(std::function<void()> displayChanged);
    // The display as it is now; reading it re-arms displayChanged.
    MidiInputDisplay snapshot();

private:
    void queue(Source& source, std::uint32_t message, std::int64_t playedUs, bool& queued);
    static bool catchUp(Source& source, std::int64_t playedUs);
    void attach(Source& source);
    void detach(Source& source);
    void deliverLocked(Source& source);
    void undoLocked(Source& source);
    void route(Source& source, std::uint32_t message, std::int64_t playedUs);
    void endKeys(Source& source, int channel);
    void noteHeld(int channel, int note, bool held);
    void changed();
    void run();

    TimedOutput m_output;
    std::function<void()> m_displayChanged;
    // Holders of each channel-0 key note, over all sources.
    std::array<std::atomic<std::uint16_t>, 36> m_keyHolders{};
    std::array<std::atomic<std::uint32_t>, 128> m_padHits{};
    std::array<std::atomic<std::uint32_t>, 36> m_keyStrikes{};
    std::atomic<int> m_program{-1};
    std::atomic<std::uint32_t> m_programChanges{0};
    std::atomic<bool> m_changed{false};

    // Taken by whoever delivers (the router's thread, release(), deliver())
    // and by sources coming and going; never by an input thread.
    std::mutex m_deliverMutex;
    std::vector<Source*> m_sources;
    // Input threads wake the router's thread with a semaphore post, which
    // takes no lock; m_wakePending spares a post per message in a flood.
    sem_t m_wake;
    std::atomic<bool> m_wakePending{false};
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

} // namespace zembrak
