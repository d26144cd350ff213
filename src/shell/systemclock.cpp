// SystemClock: the local time of day from QTime.
#include "shell/systemclock.h"

#include <QTime>

namespace zembrak {

float SystemClock::secondsSinceMidnight()
{
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

} // namespace zembrak
