// The player: waits of a reference recording, stop requests, the loop, new
// selections, odd and unreadable files.
#include "doubles/recordingeventpump.h"
#include "doubles/scriptedmessageboxes.h"
#include "recorder/player.h"
#include "recordingplayerhost.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zembrak::test {
namespace {

using Log = std::vector<std::string>;

// Members are built in declaration order, and each double takes the ones above it. The pump and
// host share the ManualTime, the host writes into pump.log, and the player uses host, pump and
// boxes.
class PlayerTest : public ::testing::Test {
protected:
    // Each call appends to host.paths, so files are listed in the order they were written. The
    // returned path lets a test rewrite or delete the file.
    std::string recording(const std::string& name, const std::string& bytes)
    {
        const std::string path = temp.file(name);
        writeBytes(path, bytes);
        host.paths.push_back(path);
        return path;
    }

    TempFolder temp;
    ManualTime time;
    RecordingEventPump pump{&time};
    RecordingPlayerHost host{time, pump.log};
    ScriptedMessageBoxes boxes;
    Player player{host, pump, boxes};
};

TEST_F(PlayerTest, PlaysAReferenceRecordingWithItsWaits)
{
    // Each record starts with a delay line in seconds. A key record follows it with a code line
    // and then a hold line; a drum record follows it with a line starting with *.
    recording("example.rec", " 1.25 \r\n 90 \r\n .375 \r\n .625 \r\n*38\r\n .5 \r\n 81 \r\n .2578125 \r\n");
    EXPECT_EQ(player.play(), Player::PlayResult::Played);
    using S = RecordingPlayerHost::Stamped;
    // Stamps are in milliseconds. Down 90 comes after the 1.25 s delay and up after its .375 s
    // hold at 1625. The drum follows .625 s later at 2250 on channel 9, velocity 127. Key 81's
    // release lands at 2750 + 257.8125, shown as 3008.
    EXPECT_EQ(host.events, (std::vector<S>{{1250, "down 90"},
                                           {1625, "up 90"},
                                           {2250, "noteOn 9 38 127"},
                                           {2750, "down 81"},
                                           {3008, "up 81"}}));
    // There is one pump after each of the three completed records.
    EXPECT_EQ(pump.pumps, 3);
    EXPECT_EQ(host.playingCalls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PlayerTest, NeedsASelectedEntry)
{
    EXPECT_EQ(player.play(), Player::PlayResult::EmptyList);
    EXPECT_TRUE(boxes.shown.empty());

    recording("a.rec", " 1 \r\n*38\r\n");
    host.selected = -1;
    // With a file listed but none selected, the player shows one message and starts nothing: no
    // playing call and no events.
    EXPECT_EQ(player.play(), Player::PlayResult::NoSelection);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Select File");
    EXPECT_TRUE(host.playingCalls.empty());
    EXPECT_TRUE(pump.log.empty());
    EXPECT_FALSE(player.requestStop());  // nothing plays: no request is kept
    EXPECT_FALSE(player.stopRequested());
}

TEST_F(PlayerTest, StopDuringALongWaitEndsAfterTheFollowingRecord)
{
    // The request made in the first pump, after record one, lets only the following record play,
    // key-up included. Play then returns without pumping again, so the looped drum record is never
    // reached.
    recording("long.rec",
              " 10 \r\n 90 \r\n .5 \r\n"   // the stop is clicked during this 10 s wait
              " 1 \r\n 81 \r\n .25 \r\n"   // still played in full, key-up included
              " 1 \r\n*38\r\n");
    host.loop = true;
    pump.onPump = [&](int n) {
        if (n == 1) {
            EXPECT_TRUE(player.requestStop());
        }
    };
    EXPECT_EQ(player.play(), Player::PlayResult::Played);
    EXPECT_EQ(pump.log, (Log{"sleep 10000", "down 90", "sleep 500", "up 90", "pump",
                             "sleep 1000", "down 81", "sleep 250", "up 81"}));
    // The request does not outlive the play that it ended.
    EXPECT_FALSE(player.stopRequested());
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(PlayerTest, StopAfterTheLastRecordPreventsTheNextPass)
{
    recording("a.rec", " .1 \r\n*38\r\n");
    host.loop = true;
    pump.onPump = [&](int) { player.requestStop(); };
    player.play();
    // Loop is on, but a stop in the pump after the last record leaves no second pass.
    EXPECT_EQ(pump.log, (Log{"sleep 100", "noteOn 9 38 127", "pump"}));
}

TEST_F(PlayerTest, LoopToggleTakesEffectAtTheEndOfThePass)
{
    recording("a.rec", " .1 \r\n*38\r\n .1 \r\n*40\r\n");
    // Pumps count records across passes. Pump 1 follows the first record of pass one and pump 3
    // the first record of pass two, so exactly two passes play.
    pump.onPump = [&](int n) {
        if (n == 1)
            host.loop = true;   // switched on during a single play: one more pass
        if (n == 3)
            host.loop = false;  // switched off: that pass still finishes
    };
    player.play();
    EXPECT_EQ(pump.log, (Log{"sleep 100", "noteOn 9 38 127", "pump", "sleep 100", "noteOn 9 40 127", "pump",
                             "sleep 100", "noteOn 9 38 127", "pump", "sleep 100", "noteOn 9 40 127", "pump"}));
}

TEST_F(PlayerTest, ANewSelectionPlaysFromTheNextPass)
{
    recording("a.rec", " 0 \r\n*38\r\n 0 \r\n*39\r\n");
    recording("b.rec", " 0 \r\n*40\r\n");
    host.loop = true;
    // Pump 1 follows a.rec's first record. The new selection waits, so a.rec finishes with 39
    // before b.rec plays 40, and pump 3, after b.rec's record, stops the loop.
    pump.onPump = [&](int n) {
        if (n == 1)
            host.selected = 1;
        if (n == 3)
            player.requestStop();
    };
    player.play();
    EXPECT_EQ(host.events, (std::vector<RecordingPlayerHost::Stamped>{
                               {0, "noteOn 9 38 127"}, {0, "noteOn 9 39 127"}, {0, "noteOn 9 40 127"}}));
}

TEST_F(PlayerTest, OddFilesPlayWhatTheyCanWithoutReadingPastTheEnd)
{
    // A pump follows only a complete record. Unusable key codes and notes skip the press but keep
    // their waits, *200 keeps 00, and a wait of 4,294,968,000 ms, past 32 bits, is not slept.
    // -86399.25 s sleeps the 0.75 s left of a day, while -5 sleeps nothing.
    const struct {
        const char* what;
        std::string bytes;
        Log log;
    } cases[] = {
        {"key record without its hold line: the key is still released", " 1 \r\n 90 \r\n",
         {"sleep 1000", "down 90", "up 90"}},
        {"record with only its delay line", " 1 \r\n", {"sleep 1000"}},
        {"second record cut short", " 1 \r\n*38\r\n 2 \r\n",
         {"sleep 1000", "noteOn 9 38 127", "pump", "sleep 2000"}},
        {"last line without CR LF", " 1 \r\n*38", {"sleep 1000", "noteOn 9 38 127", "pump"}},
        {"huge numbers", "1E999\r\n1E300\r\n-1E999\r\n", {"pump"}},
        {"wait beyond 32 bits", " 4294968 \r\n*38\r\n", {"noteOn 9 38 127", "pump"}},
        {"key code 300", " 1 \r\n 300 \r\n 1 \r\n", {"sleep 1000", "sleep 1000", "pump"}},
        {"negative key code", " 0 \r\n-1 \r\n 0 \r\n", {"sleep 0", "sleep 0", "pump"}},
        {"negative note", " 0 \r\n*-5\r\n", {"sleep 0", "pump"}},
        {"three-digit note keeps its last two digits", " 0 \r\n*200\r\n",
         {"sleep 0", "noteOn 9 0 127", "pump"}},
        {"delay across midnight", "-86399.25 \r\n*38\r\n", {"sleep 750", "noteOn 9 38 127", "pump"}},
        {"clock set back", "-5 \r\n*38\r\n", {"noteOn 9 38 127", "pump"}},
        {"hold line beginning with *", " 1 \r\n 90 \r\n*5\r\n",
         {"sleep 1000", "down 90", "sleep 0", "up 90", "pump"}},
        {"text that is no number", "x\r\ny\r\nz\r\n", {"sleep 0", "down 0", "sleep 0", "up 0", "pump"}},
        {"empty file", "", {}},
    };
    // One file is reused for every case: each case rewrites it and clears the log, so play must
    // read the file afresh each time.
    const std::string path = recording("odd.rec", "");
    for (const auto& c : cases) {
        writeBytes(path, c.bytes);
        pump.log.clear();
        EXPECT_EQ(player.play(), Player::PlayResult::Played) << c.what;
        EXPECT_EQ(pump.log, c.log) << c.what;
        EXPECT_FALSE(player.isPlaying());
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PlayerTest, LoopingAFileWithoutCompleteRecordsStillPumps)
{
    const struct {
        const char* bytes;
        Log log;
    } cases[] = {
        {"", {"sleep 50", "pump"}},
        {" 1 \r\n 90 \r\n", {"sleep 1000", "down 90", "up 90", "sleep 50", "pump"}},
    };
    // With loop on, a pass without a complete record still sleeps 50 ms and pumps, so the loop
    // yields and the stop requested in that pump can end it.
    const std::string path = recording("empty.rec", "");
    host.loop = true;
    pump.onPump = [&](int) { player.requestStop(); };
    for (const auto& c : cases) {
        writeBytes(path, c.bytes);
        pump.log.clear();
        EXPECT_EQ(player.play(), Player::PlayResult::Played);
        EXPECT_EQ(pump.log, c.log) << c.bytes;
    }
    EXPECT_GT(host.loopOnCallsLeft, 990);
}

TEST_F(PlayerTest, AFileThatCannotBeOpenedEndsPlaybackWithAMessage)
{
    const std::string path = recording("gone.rec", " 1 \r\n*38\r\n");
    host.loop = true;
    // The file vanishes in the first pump, so the next pass cannot open it.
    pump.onPump = [&](int) { std::filesystem::remove(path); };  // deleted during the first pass
    EXPECT_EQ(player.play(), Player::PlayResult::CannotRead);
    EXPECT_EQ(pump.log, (Log{"sleep 1000", "noteOn 9 38 127", "pump"}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("gone.rec"), std::string::npos);
    // The message names the file and carries the system's error text.
    EXPECT_NE(boxes.shown[0].informative.find("No such file"), std::string::npos);
    EXPECT_EQ(host.playingCalls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(PlayerTest, ASelectionClearedDuringALoopEndsPlayback)
{
    recording("a.rec", " 1 \r\n*38\r\n");
    host.loop = true;
    // A cleared selection ends the loop at the next pass as an ordinary play, with no message.
    pump.onPump = [&](int) { host.selected = -1; };
    EXPECT_EQ(player.play(), Player::PlayResult::Played);
    EXPECT_EQ(pump.log, (Log{"sleep 1000", "noteOn 9 38 127", "pump"}));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(player.isPlaying());
}

} // namespace
} // namespace zembrak::test
