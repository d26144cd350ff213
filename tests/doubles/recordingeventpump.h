// Event pump double: sleeps advance virtual time instead of blocking; every
// call is logged; a test may hook work to run at a pump (a click arriving in
// the middle of a long action), and window tests may forward to the real pump.
#pragma once

#include "doubles/manualtime.h"
#include "platform/eventpump.h"

#include <functional>
#include <string>
#include <vector>

namespace zembrak::test {

class RecordingEventPump : public EventPump {
public:
    explicit RecordingEventPump(ManualTime* time) : m_time(time) {}

    std::vector<std::string> log;  // "sleep 100", "pump"
    std::vector<unsigned> sleeps;
    int pumps = 0;
    std::function<void(int pumpNumber)> onPump;  // runs inside pumpEvents()
    std::function<void()> realPump;              // e.g. QCoreApplication::processEvents

    void sleep(unsigned milliseconds) override
    {
        sleeps.push_back(milliseconds);
        log.push_back("sleep " + std::to_string(milliseconds));
        if (m_time)
            m_time->advance(milliseconds);
    }
    void pumpEvents() override
    {
        ++pumps;
        log.push_back("pump");
        if (realPump)
            realPump();
        if (onPump)
            onPump(pumps);
    }

private:
    ManualTime* m_time;
};

} // namespace zembrak::test
