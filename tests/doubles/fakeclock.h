// Clock double: answers scripted readings in order; once they run out it
// follows the virtual time (offset seconds + virtual milliseconds).
#pragma once

#include "doubles/manualtime.h"
#include "platform/clock.h"

#include <deque>

namespace zembrak::test {

class FakeClock : public Clock {
public:
    explicit FakeClock(ManualTime* time = nullptr, float offsetSeconds = 0.0f)
        : m_time(time), m_offset(offsetSeconds) {}

    std::deque<float> readings;
    int reads = 0;

    float secondsSinceMidnight() override
    {
        ++reads;
        if (!readings.empty()) {
            const float r = readings.front();
            readings.pop_front();
            return r;
        }
        return m_offset + (m_time ? static_cast<float>(m_time->nowMs) / 1000.0f : 0.0f);
    }

private:
    ManualTime* m_time;
    float m_offset;
};

} // namespace zembrak::test
