// The waits between attempts to reach a sound server that went away, as the
// outputs are told of losses, attempts and returns.
#include "audio/reconnectbackoff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zembrak {
namespace {

// Events: 'F' a failure reported (a loss, or the attempt under way failed),
// 'A' an attempt starts, 'R' connected again. `waits` holds what each 'F'
// answers, 0 for no wait (a report of a failure that has its wait already).
TEST(ReconnectBackoff, OneStepPerFailedAttempt)
{
    const struct {
        const char* name;
        double first, longest;
        const char* events;
        std::vector<double> waits;
    } cases[] = {
        {"a loss then failed attempts", 0.25, 2, "FAFAFAFAF", {0.25, 0.5, 1, 2, 2}},
        // The connection and the stream each report the loss, and an attempt
        // may fail on both counts too.
        {"each failure told twice", 0.25, 2, "FFAFFAFFAF", {0.25, 0, 0.5, 0, 1, 0, 2}},
        {"a return starts over", 0.25, 2, "FAFAFRFAF", {0.25, 0.5, 1, 0.25, 0.5}},
        {"an attempt that fails after a return", 0.25, 2, "FRF", {0.25, 0.25}},
        {"longest shorter than the first wait", 1, 0.5, "FAFAF", {1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReconnectBackoff backoff(c.first, c.longest);
        std::vector<double> waits;
        for (const char* event = c.events; *event; ++event) {
            switch (*event) {
            case 'F': waits.push_back(backoff.failed().value_or(0)); break;
            case 'A': backoff.attemptStarted(); break;
            case 'R': backoff.reset(); break;
            }
        }
        EXPECT_EQ(waits, c.waits);
    }
}

} // namespace
} // namespace zembrak
