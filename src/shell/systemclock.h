// The program's Clock: the local time of day.
#pragma once

#include "platform/clock.h"

namespace zembrak {

// Local time of day, to the millisecond, as single-precision seconds.
class SystemClock : public Clock {
public:
    float secondsSinceMidnight() override;
};

} // namespace zembrak
