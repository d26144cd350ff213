// The seams to time: the time of day, by which recordings are timed (Clock;
// the program's is SystemClock, tests use FakeClock), and a clock for
// durations that only moves forward (MonotonicClock).
#pragma once

#include <chrono>

namespace zembrak {

// Local time of day in seconds since midnight. Single precision on purpose:
// recordings store differences of such readings, with their coarse steps.
class Clock {
public:
    virtual ~Clock() = default;
    virtual float secondsSinceMidnight() = 0;
};

// Seconds since some fixed moment, never going back: for "how long since".
// May be read from any thread.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual double seconds() const = 0;
};

// The machine's steady clock.
class SteadyClock final : public MonotonicClock {
public:
    double seconds() const override
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

} // namespace zembrak
