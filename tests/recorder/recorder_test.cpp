// The recorder: a reference recording written byte for byte, its questions,
// records written whole when complete, and a full disk.
#include "doubles/fakeclock.h"
#include "doubles/recordingeventpump.h"
#include "doubles/scriptedmessageboxes.h"
#include "recorder/player.h"
#include "recorder/recorder.h"
#include "recordingplayerhost.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zembrak::test {
namespace {

// A reference recording, 8 lines and 59 bytes: a key, a drum, a key.
const std::string kReferenceRecording =
    " 1.25 \r\n"
    " 90 \r\n"
    " .375 \r\n"
    " .625 \r\n"
    "*38\r\n"
    " .5 \r\n"
    " 81 \r\n"
    " .2578125 \r\n";

class RecorderTest : public ::testing::Test {
protected:
    TempFolder temp;
    ManualTime time;
    FakeClock clock{&time};
    RecordingEventPump pump{&time};
    ScriptedMessageBoxes boxes;
    Recorder recorder{boxes, clock, pump};
};

TEST_F(RecorderTest, WritesAReferenceRecordingByteForByteAndPlaysItBack)
{
    // Start, then each step's two readings (event time, new lastEventTime).
    clock.readings = {100.25f,
                      101.5f, 101.5078125f,        // press 90
                      101.8828125f, 101.8828125f,  // release 90
                      102.5078125f, 102.51171875f, // drum 38
                      103.01171875f, 103.015625f,  // press 81
                      103.2734375f, 103.2734375f}; // release 81
    ASSERT_EQ(recorder.start("example", temp.folder(), -1), Recorder::StartResult::Started);
    EXPECT_TRUE(recorder.isRecording());
    EXPECT_EQ(recorder.lastEventTime(), 100.25f);
    EXPECT_TRUE(recorder.press(90).ok);
    EXPECT_TRUE(recorder.release(90).ok);
    EXPECT_TRUE(recorder.drum(38).ok);
    EXPECT_TRUE(recorder.press(81).ok);
    EXPECT_TRUE(recorder.release(81).ok);
    EXPECT_EQ(recorder.lastEventTime(), 103.2734375f);
    EXPECT_EQ(recorder.stop(), std::nullopt);
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_TRUE(clock.readings.empty());
    EXPECT_EQ(pump.pumps, 8);  // two per press and drum, one per release

    const std::string path = temp.file("example.rec");
    EXPECT_EQ(recorder.path(), path);
    const std::string bytes = readBytes(path);
    EXPECT_EQ(bytes.size(), 59u);
    EXPECT_EQ(bytes, kReferenceRecording);

    ManualTime playTime;
    RecordingEventPump playPump(&playTime);
    RecordingPlayerHost host(playTime, playPump.log);
    host.paths = {path};
    Player player(host, playPump, boxes);
    EXPECT_EQ(player.play(), Player::PlayResult::Played);
    EXPECT_EQ(playPump.log, (std::vector<std::string>{
                                "sleep 1250", "down 90", "sleep 375", "up 90", "pump",
                                "sleep 625", "noteOn 9 38 127", "pump",
                                "sleep 500", "down 81", "sleep 258", "up 81", "pump"}));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(RecorderTest, StartAndStopWithoutEventsLeavesAnEmptyFile)
{
    ASSERT_EQ(recorder.start("Song.REC", temp.folder(), 2), Recorder::StartResult::Started);
    recorder.stop();
    EXPECT_EQ(readBytes(temp.file("Song.REC")), "");
    EXPECT_FALSE(std::filesystem::exists(temp.file("Song.REC.rec")));
}

TEST_F(RecorderTest, EmptyNameAsksForOneAndChangesNothing)
{
    EXPECT_EQ(recorder.start("", temp.folder(), 0), Recorder::StartResult::NoName);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Enter File Name or Select Existing File");
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::Ok);
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_EQ(clock.reads, 0);
    EXPECT_TRUE(std::filesystem::is_empty(temp.folder()));
}

TEST_F(RecorderTest, ExistingFileAsksBeforeOverwriting)
{
    const struct {
        MessageAnswer answer;
        int listIndex;
        Recorder::StartResult result;
        std::optional<int> reselect;
        const char* bytesAfter;
    } cases[] = {
        {MessageAnswer::No, 4, Recorder::StartResult::Declined, std::nullopt, "old"},
        {MessageAnswer::Yes, 4, Recorder::StartResult::Started, 4, ""},
        {MessageAnswer::Yes, -1, Recorder::StartResult::Started, -1, ""},
    };
    const std::string path = temp.file("old.rec");
    for (const auto& c : cases) {
        writeBytes(path, "old");
        ::chmod(path.c_str(), 0640);
        struct stat before {};
        ::stat(path.c_str(), &before);
        boxes.shown.clear();
        boxes.answers = {c.answer};

        EXPECT_EQ(recorder.start("old", temp.folder(), c.listIndex), c.result);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, "Overwrite Existing File?");
        EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(recorder.stop(), c.reselect);
        EXPECT_EQ(readBytes(path), c.bytesAfter);

        struct stat after {};
        ::stat(path.c_str(), &after);
        EXPECT_EQ(after.st_mode, before.st_mode);
        if (c.answer == MessageAnswer::No) {
            EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
            EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        }
    }
    // A new file has nothing to select again.
    boxes.shown.clear();
    EXPECT_EQ(recorder.start("new", temp.folder(), 4), Recorder::StartResult::Started);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(recorder.stop(), std::nullopt);
}

TEST_F(RecorderTest, RejectsNamesThatCannotBeCreatedAndChangesNothing)
{
    const std::string victim = temp.file("victim.txt");
    writeBytes(victim, "keep me");
    ::symlink(victim.c_str(), temp.file("link.rec").c_str());
    ::symlink(temp.file("created-through-link").c_str(), temp.file("dangling.rec").c_str());
    ::mkdir(temp.file("dir.rec").c_str(), 0700);
    ::mkfifo(temp.file("fifo.rec").c_str(), 0600);
    ::mkdir(temp.file("locked").c_str(), 0500);

    const struct {
        const char* name;
        std::string folder;
        bool needsNonRoot;  // root writes into a read-only folder anyway
    } cases[] = {
        {"sub/song", temp.folder(), false},
        {"song", temp.file("missing") + "/", false},
        {"song", temp.file("victim.txt") + "/", false},  // the "folder" is a file
        {"link", temp.folder(), false},
        {"dangling", temp.folder(), false},
        {"dir", temp.folder(), false},
        {"fifo", temp.folder(), false},
        {"song", temp.file("locked") + "/", true},
    };
    const auto listing = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.folder()))
            names.push_back(entry.path().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const auto before = listing();
    for (const auto& c : cases) {
        if (c.needsNonRoot && ::geteuid() == 0)
            continue;
        boxes.shown.clear();
        EXPECT_EQ(recorder.start(c.name, c.folder, 1), Recorder::StartResult::Rejected) << c.name;
        ASSERT_EQ(boxes.shown.size(), 1u) << c.name;  // no overwrite question first
        EXPECT_EQ(boxes.shown[0].text, "Cannot Create Recording File");
        EXPECT_FALSE(boxes.shown[0].informative.empty());
        EXPECT_FALSE(recorder.isRecording());
        EXPECT_EQ(recorder.stop(), std::nullopt);
    }
    EXPECT_EQ(listing(), before);
    EXPECT_EQ(readBytes(victim), "keep me");
}

TEST_F(RecorderTest, EachRecordReachesTheFileWhenComplete)
{
    clock.readings = {0.0f, 1.0f, 1.0f, 1.5f, 1.5f};
    ASSERT_EQ(recorder.start("live", temp.folder(), -1), Recorder::StartResult::Started);
    const std::string path = temp.file("live.rec");
    recorder.press(90);
    // Read while the recording is still open: nothing waits in a buffer.
    EXPECT_EQ(readBytes(path), " 1 \r\n 90 \r\n");
    recorder.release(90);
    EXPECT_EQ(readBytes(path), " 1 \r\n 90 \r\n .5 \r\n");
}

TEST_F(RecorderTest, StepsHandledInsideARecordAreWrittenAfterIt)
{
    // A quick click: the release (and a drum click queued behind it) are
    // handled in the pump between the press's two readings.
    clock.readings = {10.0f,
                      11.0f,           // press: event time
                      11.25f, 11.5f,   // release and drum, inside the press's pump
                      11.75f,          // press: second reading
                      12.0f,           // after the queued steps: new lastEventTime
                      13.0f, 13.0f};   // a later press of 81
    pump.onPump = [&](int n) {
        if (n == 1) {
            EXPECT_TRUE(recorder.release(90).ok);
            EXPECT_TRUE(recorder.drum(38).ok);
        }
    };
    ASSERT_EQ(recorder.start("quick", temp.folder(), -1), Recorder::StartResult::Started);
    EXPECT_TRUE(recorder.press(90).ok);
    EXPECT_EQ(recorder.lastEventTime(), 12.0f);
    pump.onPump = nullptr;
    recorder.press(81);
    recorder.stop();
    // Key record (1 s, 90, held .25 s), drum record (.25 s later, 38), then
    // a press measured from the reading after them.
    EXPECT_EQ(readBytes(temp.file("quick.rec")),
              " 1 \r\n 90 \r\n .25 \r\n"
              " .25 \r\n*38\r\n"
              " 1 \r\n 81 \r\n");
}

// Found by the monkey: a second mouse button pressed on a key already held
// wrote a second key line before the first hold line, and the file read
// back as a wait of 55 seconds. Only what sounds is written: the first press
// and the release that ends it; presses and releases of other buttons on the
// held key, and a release whose press is not in the file, write nothing.
TEST_F(RecorderTest, OnlyWholeKeyRecordsAreWritten)
{
    clock.readings = {0.0f,
                      1.0f, 1.0f,   // press 55 (middle button)
                      1.5f, 1.5f,   // release 55 (left button), which ends the note
                      2.0f, 2.0f};  // drum 38
    ASSERT_EQ(recorder.start("buttons", temp.folder(), -1), Recorder::StartResult::Started);
    recorder.release(90);  // pressed before the recording began
    recorder.press(55);
    recorder.press(55);    // the left button joins on the same key
    recorder.release(55);
    recorder.release(55);  // the middle button comes up: nothing sounded
    recorder.drum(38);
    recorder.stop();
    const std::string bytes = readBytes(temp.file("buttons.rec"));
    EXPECT_EQ(bytes, " 1 \r\n 55 \r\n .5 \r\n .5 \r\n*38\r\n");
}

TEST_F(RecorderTest, StopInsideAStepDropsOnlyTheUnfinishedRecord)
{
    clock.readings = {0.0f, 1.0f, 1.0f, 2.0f};
    ASSERT_EQ(recorder.start("closing", temp.folder(), -1), Recorder::StartResult::Started);
    recorder.drum(38);
    pump.onPump = [&](int) { recorder.stop(); };  // the window closes in the press's pump
    EXPECT_TRUE(recorder.press(90).ok);
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_EQ(readBytes(temp.file("closing.rec")), " 1 \r\n*38\r\n");
    EXPECT_TRUE(recorder.release(90).ok);  // not recording: nothing happens
    EXPECT_EQ(readBytes(temp.file("closing.rec")), " 1 \r\n*38\r\n");
}

// Lowers the file size limit of this process for one scope; a write past it
// fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_saved;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int);
};

TEST_F(RecorderTest, FullDiskKeepsEveryCompleteRecordAndReportsIt)
{
    clock.readings = {100.25f, 101.5f, 101.5078125f, 101.8828125f, 101.8828125f,
                      102.5078125f, 102.51171875f};
    ASSERT_EQ(recorder.start("full", temp.folder(), -1), Recorder::StartResult::Started);
    ASSERT_TRUE(recorder.press(90).ok);
    ASSERT_TRUE(recorder.release(90).ok);
    const std::string path = temp.file("full.rec");
    const std::string complete = kReferenceRecording.substr(0, 22);  // one key record
    ASSERT_EQ(readBytes(path), complete);

    StepResult failed;
    {
        // The drum record needs 13 bytes; only 8 fit.
        FileSizeLimit limit(30);
        failed = recorder.drum(38);
    }
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.text.empty());
    EXPECT_NE(failed.informative.find(path), std::string::npos);
    EXPECT_NE(failed.informative.find("File too large"), std::string::npos);
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_EQ(readBytes(path), complete);  // the 8 bytes that fit were taken back

    EXPECT_TRUE(recorder.drum(38).ok);  // the recording has ended: nothing written
    EXPECT_EQ(readBytes(path), complete);
    EXPECT_EQ(recorder.stop(), std::nullopt);
}

TEST(RecordingFile, WriteToAFullDeviceFails)
{
    const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        GTEST_SKIP() << "no /dev/full";
    RecordingFile file;
    file.adopt(fd);
    EXPECT_FALSE(file.appendRecord(" 1 \r\n*38\r\n"));
    EXPECT_EQ(file.error(), "No space left on device");
}

} // namespace
} // namespace zembrak::test
