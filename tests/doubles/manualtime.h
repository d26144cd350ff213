// Virtual time shared by the doubles: sleeps advance it, recorded messages
// are stamped with it, so timing is asserted without racing a wall clock.
#pragma once

#include <cstdint>

namespace zembrak::test {

struct ManualTime {
    std::int64_t nowMs = 0;
    void advance(std::int64_t ms) { nowMs += ms; }
};

} // namespace zembrak::test
