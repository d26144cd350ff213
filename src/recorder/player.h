// Playing back a recording: the player's pass loop (Player) and the rule that
// turns a stored delay into a wait.
#pragma once

#include "platform/eventpump.h"
#include "platform/messageboxes.h"
#include "recorder/playerhost.h"
#include "recorder/recordingreader.h"

#include <optional>
#include <string>

namespace zembrak {

// Longest gap restored from a negative delay. A recording that runs across
// midnight stores the gap as (gap - 86,400 s); a negative delay of another
// size (the clock set back, a damaged file) has no meaningful wait.
constexpr unsigned kMidnightGapLimitMs = 60'000;

// Pause before another pass over a file that played no complete record, so
// looping an empty or broken file neither spins nor ignores the window.
constexpr unsigned kIdlePassMs = 50;

// The wait for a delay read from a file, in milliseconds: delay x 1000
// rounded to the nearest whole number, halves to even. Nothing (no sleep)
// for a delay of a day or more, which no recording can hold, and for a
// negative delay unless it is a midnight gap under kMidnightGapLimitMs,
// which is waited in full.
std::optional<unsigned> playbackWait(double delaySeconds);

// Plays the recording selected in the file list, once or in a loop, inside
// the click on ImagePlay. Delays become blocking sleeps; window events are
// pumped after every complete record, where the stop request, the loop
// toggle and a new selection come in.
class Player {
public:
    enum class PlayResult {
        Played,          // ended at the end of a pass or after a stop request
        EmptyList,       // nothing done, nothing shown
        NoSelection,     // "Select File" was shown
        CannotRead,      // a file could not be read; a message named it
        AlreadyPlaying,  // ignored
    };

    Player(PlayerHost& host, EventPump& pump, MessageBoxes& boxes);

    // ImagePlay_Click: returns when playback has ended.
    PlayResult play();

    // Playback branch of the stop action. True when playback runs (the
    // window then enables ImageMusic); the request is seen after the pump
    // that ends the current record, and the next record is still played.
    bool requestStop();

    // The window's close handler closes its one data file: the pass being
    // read ends where it is and no further pass starts.
    void closeFile();

    bool isPlaying() const { return m_playing; }
    // The file the current pass reads; empty while no pass runs.
    const std::string& passPath() const { return m_passPath; }
    bool stopRequested() const { return m_stopRequested; }

private:
    enum class PassEnd { Done, CannotRead };
    PassEnd playPass(const std::string& path, bool& pumped);
    void wait(const std::string& line);
    void showCannotRead(const std::string& path, const std::string& reason);

    PlayerHost& m_host;
    EventPump& m_pump;
    MessageBoxes& m_boxes;
    bool m_playing = false;
    bool m_stopRequested = false;
    bool m_fileClosed = false;
    RecordingReader m_reader;  // the file of the pass being played
    std::string m_passPath;
};

} // namespace zembrak
