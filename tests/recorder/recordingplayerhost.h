// PlayerHost double: a file list, a loop switch, and every call the player
// makes kept in a shared log (usually the event pump's, so sleeps, pumps
// and notes read in one sequence) and stamped with the virtual time.
#pragma once

#include "doubles/manualtime.h"
#include "recorder/playerhost.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zembrak::test {

class RecordingPlayerHost : public PlayerHost {
public:
    struct Stamped {
        std::int64_t atMs;
        std::string what;
        bool operator==(const Stamped&) const = default;
    };

    RecordingPlayerHost(ManualTime& time, std::vector<std::string>& log) : m_time(time), m_log(log) {}

    std::vector<std::string> paths;
    int selected = 0;
    bool loop = false;
    int loopOnCallsLeft = 1000;    // then loopOn() answers false: a runaway loop ends
    std::vector<Stamped> events;   // key and drum calls with their times
    std::vector<bool> playingCalls;

    int entryCount() override { return static_cast<int>(paths.size()); }
    int selectedIndex() override { return selected; }
    std::string entryPath(int index) override { return paths.at(static_cast<size_t>(index)); }
    void keyDown(int keyCode) override { note("down " + std::to_string(keyCode)); }
    void keyUp(int keyCode) override { note("up " + std::to_string(keyCode)); }
    void noteOn(int channel, int note, int velocity) override
    {
        this->note("noteOn " + std::to_string(channel) + " " + std::to_string(note) + " " +
                   std::to_string(velocity));
    }
    bool loopOn() override { return loopOnCallsLeft-- > 0 && loop; }
    void setPlaying(bool playing) override { playingCalls.push_back(playing); }

private:
    void note(const std::string& what)
    {
        m_log.push_back(what);
        events.push_back({m_time.nowMs, what});
    }

    ManualTime& m_time;
    std::vector<std::string>& m_log;
};

} // namespace zembrak::test
