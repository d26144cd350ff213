// Splitting sequencer commands into verb and path, and rejecting the rest.
#include "song/sequencercommand.h"

#include <gtest/gtest.h>

namespace zembrak {
namespace {

TEST(SequencerCommand, SplitsVerbAndPathTakenAsSent)
{
    struct Case {
        const char* command;
        SequencerVerb verb;
        const char* path;
    };
    // The path runs from after the verb's single space, so in the last case the second space stays
    // in the path. A status command splits only at its final space.
    const Case cases[] = {
        {"play /tmp/x/AveMaria.Mid", SequencerVerb::Play, "/tmp/x/AveMaria.Mid"},
        {"status /tmp/x/AveMaria.Mid length", SequencerVerb::StatusLength, "/tmp/x/AveMaria.Mid"},
        {"status /tmp/x/AveMaria.Mid position", SequencerVerb::StatusPosition, "/tmp/x/AveMaria.Mid"},
        {"stop /tmp/x/AveMaria.Mid", SequencerVerb::Stop, "/tmp/x/AveMaria.Mid"},
        {"close /tmp/x/AveMaria.Mid", SequencerVerb::Close, "/tmp/x/AveMaria.Mid"},
        // Spaces belong to the path, and only the last word is the status item.
        {"play /home/a b/My Songs/Ave.Mid", SequencerVerb::Play, "/home/a b/My Songs/Ave.Mid"},
        {"status /a length/b length", SequencerVerb::StatusLength, "/a length/b"},
        {"status /a b position", SequencerVerb::StatusPosition, "/a b"},
        {"play  leading space", SequencerVerb::Play, " leading space"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Every listed command must parse. ASSERT_TRUE stops this iteration before verb and path
        // are read from an empty optional.
        std::optional<SequencerCommand> parsed = parseSequencerCommand(c.command);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->verb, c.verb);
        EXPECT_EQ(parsed->path, c.path);
    }
}

TEST(SequencerCommand, RejectsOtherCommandsAndEmptyPaths)
{
    // Each fails on its own ground: a path that is empty after the verb, a status with no path
    // before its item ("status  length" leaves an empty one), an item that is missing or not
    // exactly length or position, or a verb outside play, status, stop and close, matched
    // case-sensitively.
    const char* commands[] = {
        "", "play", "play ", "stop ", "close ", "status ", "status length", "status  length",
        "status /a", "status /a size", "status /a lengths", "pause /a", "open /a", "PLAY /a",
        "resume /a", "seek /a to start",
    };
    for (const char* command : commands) {
        // Quotes around the command make empty and space-padded commands visible in the failure
        // output.
        EXPECT_FALSE(parseSequencerCommand(command).has_value()) << '"' << command << '"';
    }
}

} // namespace
} // namespace zembrak
