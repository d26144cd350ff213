// Sequencer double: keeps every command with its virtual time and answers
// the two status questions from settable values (in sixteenth notes). A
// negative value answers as a sequencer that cannot play: an error, and the
// buffer left as it was.
#pragma once

#include "doubles/manualtime.h"
#include "song/sequencer.h"

#include <cstring>
#include <string>
#include <vector>

namespace zembrak::test {

class RecordingSequencer : public Sequencer {
public:
    explicit RecordingSequencer(ManualTime* time = nullptr) : m_time(time) {}

    struct Command {
        std::string text;
        std::int64_t atMs;
    };
    std::vector<Command> commands;
    int length = 656;
    int position = 0;

    int sendString(const std::string& command, char* returnBuffer, int bufferLength) override
    {
        commands.push_back({command, m_time ? m_time->nowMs : 0});
        const auto endsWith = [&](const char* suffix) {
            const std::string s(suffix);
            return command.size() > s.size() && command.compare(command.size() - s.size(), s.size(), s) == 0;
        };
        if (command.rfind("status ", 0) == 0) {
            const int value = endsWith(" length") ? length : position;
            if (value < 0)
                return 3;
            const std::string reply = std::to_string(value);
            if (static_cast<int>(reply.size()) + 1 > bufferLength)
                return 4;
            std::memcpy(returnBuffer, reply.c_str(), reply.size() + 1);
        }
        return 0;
    }

    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const auto& c : commands)
            out.push_back(c.text);
        return out;
    }

private:
    ManualTime* m_time;
};

} // namespace zembrak::test
