// The seam to the time of day, by which recordings are timed (Clock). The
// program's is SystemClock; tests use FakeClock.
#pragma once

namespace zembrak {

// Local time of day in seconds since midnight. Single precision on purpose:
// recordings store differences of such readings, with their coarse steps.
class Clock {
public:
    virtual ~Clock() = default;
    virtual float secondsSinceMidnight() = 0;
};

} // namespace zembrak
