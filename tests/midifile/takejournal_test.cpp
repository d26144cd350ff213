// Takes kept on disk as they are played: the journal's lines read back
// after whatever cut them short, the folder kept within its bounds, and a
// program killed mid-take whose playing is offered at the next start.
#include "midifile/take.h"
#include "midifile/takejournal.h"

#include "smfread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zembrak {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t on(int ch, int note, int vel) { return 0x90u | ch | note << 8 | vel << 16; }
constexpr std::uint32_t off(int ch, int note) { return 0x80u | ch | note << 8; }

struct Folder : testing::Test {
    fs::path dir;
    std::string path;
    void SetUp() override
    {
        char pattern[] = "/tmp/zembrak-takes-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
        path = dir.string() + "/takes/";
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST(TakeJournalText, ReadsWhatWasWrittenWholeAndStopsWhereItBreaks)
{
    std::string whole = takeJournalHeader(1'700'000'000'123);
    appendTakeJournalLine(whole, 0, 0x7F3C90);
    appendTakeJournalLine(whole, 250, 0x3C80);
    appendTakeJournalLine(whole, 250, 0xFFFFFFFF);
    const std::vector<TimedMessage> all = {{0, 0x7F3C90}, {250, 0x3C80}, {250, 0xFFFFFFFF}};

    struct Row {
        const char* what;
        std::string bytes;
        bool ok;
        std::size_t kept;
    };
    const Row rows[] = {
        {"whole", whole, true, 3},
        {"last line cut as it was written", whole + "300 7f3", true, 3},
        {"cut inside the last line's newline", whole.substr(0, whole.size() - 1), true, 2},
        {"a line of nonsense", whole + "garbage\n400 90\n", true, 3},
        {"time going back", whole + "100 90\n", true, 3},
        {"a negative time", whole + "-5 90\n", true, 3},
        {"a message too long", whole + "400 123456789\n", true, 3},
        {"a time no take reaches", whole + "9000000000 80\n", true, 3},
        {"only the header", takeJournalHeader(5), true, 0},
        {"no header", "0 90\n", false, 0},
        {"the header cut", "zembrak-take 1 17", false, 0},
        {"empty", "", false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const TakeJournal journal = parseTakeJournal(row.bytes);
        EXPECT_EQ(journal.ok, row.ok);
        ASSERT_EQ(journal.messages.size(), row.kept);
        for (std::size_t i = 0; i < row.kept; ++i) {
            EXPECT_EQ(journal.messages[i], all[i]);
        }
        if (row.ok && row.kept > 0) {
            EXPECT_EQ(journal.startedEpochMs, 1'700'000'000'123);
        }
    }
}

// The run and number that order takes across runs, from a journal's name.
TEST(TakeJournalName, CarriesTheRunAndTheTakesNumberInIt)
{
    struct Row {
        std::string name;
        bool ok;
        std::int64_t run, number;
    };
    const Row rows[] = {
        {takeJournalName(3, 7, 1'700'000'000'123, 4242), true, 3, 7},
        {"r12-0-5-6.take", true, 12, 0},
        // Named by an earlier version: start, process, number.
        {"1700000000123-4242-7.take", false, 0, 0},
        {"r0-1-5-6.take", false, 0, 0},
        {"r-2-1-5-6.take", false, 0, 0},
        {"r3--1-5-6.take", false, 0, 0},
        {"r3-1.take", false, 0, 0},
        {"r3.take", false, 0, 0},
        {"r99999999999999999999-1-5-6.take", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::int64_t run = -1;
        std::int64_t number = -1;
        EXPECT_EQ(parseTakeJournalName(row.name, run, number), row.ok);
        EXPECT_EQ(run, row.run);
        EXPECT_EQ(number, row.number);
    }
}

TEST_F(Folder, TakesOfAnEarlierRunAreOfferedAtTheNextStart)
{
    // Both clocks are also read by the take's writer.
    std::atomic<std::int64_t> now = 0;
    std::atomic<std::int64_t> wall = 1'700'000'000'000;
    {
        Take run([&] { return now.load(); });
        run.setWallClock([&] { return wall.load(); });
        ASSERT_EQ(run.keepIn(path), "");
        EXPECT_TRUE(run.keptOnDisk());
        run.record(on(0, 60, 100));
        now += 500;
        run.record(off(0, 60));
        now += 60'000;
        wall += 60'500;
        run.record(on(0, 62, 100));
        now += 250;
        run.record(off(0, 62));
        ASSERT_EQ(run.takes().size(), 2u);
        EXPECT_TRUE(run.takes().front().current);
    }
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);  // what is played is private

    Take next;
    next.setWallClock([&] { return wall + 1000; });
    ASSERT_EQ(next.keepIn(path), "");
    const std::vector<Take::Info> takes = next.takes();
    ASSERT_EQ(takes.size(), 2u);
    EXPECT_FALSE(takes[0].current);
    EXPECT_EQ(takes[0].startedEpochMs, 1'700'000'060'500);
    EXPECT_EQ(takes[0].lengthMs, 250 + Take::kRingOutMs);
    EXPECT_EQ(takes[1].startedEpochMs, 1'700'000'000'000);
    EXPECT_EQ(takes[1].lengthMs, 500 + Take::kRingOutMs);
    EXPECT_EQ(test::noteOnCount(next.file(takes[1].id)), 1);
    EXPECT_EQ(next.file(), next.file(takes[0].id));  // the newest, with none played yet
}

// Oldest first out: what is older than the age bound, then the oldest
// while the folder is over the size bound; the take being played stays.
TEST_F(Folder, KeepsWithinItsAgeAndSize)
{
    fs::create_directories(path);
    const std::int64_t day = 24 * 3600 * 1000;
    const std::int64_t now = 1'700'000'000'000;
    struct File {
        const char* name;
        std::int64_t ageMs;
        std::size_t lines;
    };
    struct Row {
        const char* what;
        TakeLimits limits;
        std::vector<File> files;
        const char* playing;
        std::vector<std::string> left;
        std::vector<std::string> ours = {};  // this run's, oldest first
    };
    const Row rows[] = {
        {"all within", {7 * day, 1 << 20}, {{"a", 1 * day, 10}, {"b", 2 * day, 10}}, "", {"a", "b"}},
        {"one too old", {7 * day, 1 << 20}, {{"a", 1 * day, 10}, {"b", 8 * day, 10}}, "", {"a"}},
        {"too big: the oldest go", {7 * day, 1500}, {{"a", 1, 100}, {"b", 2, 100}, {"c", 3, 100}}, "", {"a"}},
        {"the one playing stays", {7 * day, 1000}, {{"a", 1, 100}, {"b", 2, 100}}, "b", {"b"}},
        {"other files are not takes", {0, 0}, {{"x.txt", 9 * day, 10}}, "", {"x.txt"}},
        {"cut before its first line: by age", {7 * day, 1 << 20}, {{"cut", 8 * day, 0}, {"new", 1, 0}}, "", {"new"}},
        // This run's takes were written with a wall clock stepped back, then
        // forward: they are the newest whatever their times say.
        {"too big: an earlier run's first, then ours in the order played", {7 * day, 2500},
         {{"earlier", 1, 100}, {"first", 2 * day, 100}, {"second", 3 * day, 100}, {"third", -day, 100}}, "",
         {"second", "third"}, {"first", "second", "third"}},
        {"ours never go by age", {7 * day, 1 << 20}, {{"earlier", 8 * day, 10}, {"ours", 9 * day, 10}}, "",
         {"ours"}, {"ours"}},
        // Earlier runs' takes, the clock stepped back between runs: the
        // later run's take looks older than it is.
        {"too big: the earliest run's first, whenever they were written", {7 * day, 2500},
         {{"r1-1-a", 1, 100}, {"r2-1-a", 2 * day, 100}, {"r2-2-a", 1 * day, 100}}, "", {"r2-1-a", "r2-2-a"}},
        {"a later run's take is as old as the newest before it", {7 * day, 1 << 20},
         {{"r1-1-a", 9 * day, 10}, {"r2-1-a", 6 * day, 10}, {"r3-1-a", 8 * day, 10}, {"r4-1-a", 10 * day, 10}}, "",
         {"r2-1-a", "r3-1-a", "r4-1-a"}},
        {"too big: an earlier version's first, then the runs in order", {7 * day, 1500},
         {{"1700000000000-7-1", 1, 100}, {"r1-1-a", 2 * day, 100}}, "", {"r1-1-a"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        fs::remove_all(path);
        fs::create_directories(path);
        for (const File& f : row.files) {
            const std::string name = std::string(f.name).find('.') == std::string::npos
                                         ? std::string(f.name) + ".take"
                                         : std::string(f.name);
            // A take of no lines stands for one cut before its header was whole.
            std::string text = f.lines ? takeJournalHeader(now - f.ageMs) : std::string("zembrak-ta");
            for (std::size_t i = 0; i < f.lines; ++i)
                appendTakeJournalLine(text, static_cast<std::int64_t>(i), on(0, 60, 100));
            std::ofstream(path + name) << text;
            const std::int64_t when = now - f.ageMs;
            const timespec times[2] = {{when / 1000, (when % 1000) * 1'000'000}, {when / 1000, (when % 1000) * 1'000'000}};
            ASSERT_EQ(::utimensat(AT_FDCWD, (path + name).c_str(), times, 0), 0);
        }
        const std::string playing = *row.playing ? path + row.playing + ".take" : std::string();
        std::vector<std::string> ours;
        for (const std::string& name : row.ours)
            ours.push_back(path + name + ".take");
        pruneStoredTakes(path, row.limits, now, playing, ours);
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(path)) {
            std::string name = entry.path().filename().string();
            if (name.ends_with(".take"))
                name.resize(name.size() - 5);
            left.push_back(name);
        }
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, row.left);
    }
}

TEST_F(Folder, AFolderThatCannotBeUsedKeepsTakesInMemory)
{
    fs::create_directories(dir);
    std::ofstream(dir / "file") << "not a folder";
    Take take;
    EXPECT_NE(take.keepIn((dir / "file").string() + "/"), "");
    EXPECT_FALSE(take.keptOnDisk());
    take.record(on(0, 60, 100));
    take.record(off(0, 60));
    EXPECT_FALSE(take.file().empty());
}

struct Player {
    std::atomic<std::int64_t> now = 0;  // also read by the take's writer
    Take take{[this] { return now.load(); }};
    void notes(int count)
    {
        for (int i = 0; i < count; ++i) {
            take.record(on(0, 60 + i % 12, 100));
            now += 100;
            take.record(off(0, 60 + i % 12));
            now += 100;
        }
    }
};

// The wall clock is stepped while playing (NTP setting a dual-boot clock
// right): the newest take is the one played last, and a clock gone forward
// prunes nothing that the time really played would keep.
TEST_F(Folder, AWallClockSteppedChangesNeitherTheNewestNorWhatIsKept)
{
    const std::int64_t day = 24 * 3600 * 1000;
    struct Row {
        const char* what;
        std::int64_t wallStep;    // before each take after the first
        std::int64_t steadyStep;  // the time that really passes between takes
        bool earlierRunKept;      // a take of a run 3 days before
    };
    const Row rows[] = {
        {"stepped back a day", -day, 60'000, true},
        {"stepped forward 8 days", 8 * day, 60'000, true},
        {"8 days really passed", 0, 4 * day, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        fs::remove_all(path);
        std::atomic<std::int64_t> wall = 1'700'000'000'000;
        std::string earlier;
        {
            // An earlier run's take, last written 3 days before this run.
            Take run;
            run.setWallClock([&] { return wall - 3 * day; });
            ASSERT_EQ(run.keepIn(path), "");
            run.record(on(0, 50, 100));
            run.record(off(0, 50));
            earlier = run.takes().front().id;
        }
        const std::int64_t when = wall - 3 * day;
        const timespec times[2] = {{when / 1000, 0}, {when / 1000, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, earlier.c_str(), times, 0), 0);

        Player player;
        player.take.setWallClock([&] { return wall.load(); });
        ASSERT_EQ(player.take.keepIn(path), "");
        for (int take = 1; take <= 3; ++take) {
            if (take > 1) {
                wall += row.wallStep + row.steadyStep;
                player.now += row.steadyStep;
            }
            player.notes(take);
            player.take.sync();  // the take before is written, closed and the folder pruned
        }
        const std::vector<Take::Info> takes = player.take.takes();
        ASSERT_EQ(takes.size(), row.earlierRunKept ? 4u : 3u);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(test::noteOnCount(player.take.file(takes[i].id)), 3 - i) << i;
        EXPECT_EQ(player.take.file(), player.take.file(takes[0].id));
        EXPECT_EQ(fs::exists(earlier), row.earlierRunKept);
    }
}

// The wall clock stepped between two runs (NTP setting a dual-boot clock
// right after the first): at the next start the later run's take is the
// newest, and the one kept when only one fits.
TEST_F(Folder, AWallClockSteppedBetweenRunsChangesNeitherTheNewestNorWhatIsKept)
{
    const std::int64_t hour = 3600 * 1000;
    const std::int64_t day = 24 * hour;
    struct Row {
        const char* what;
        std::int64_t wallStep;  // between the two runs
    };
    const Row rows[] = {
        {"stepped back an hour", -hour},
        {"stepped back 8 days", -8 * day},
        {"stepped forward an hour", hour},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        fs::remove_all(path);
        std::atomic<std::int64_t> wall = 1'700'000'000'000;
        // Each run plays a take as large as the other's, last written when
        // its wall clock said.
        auto play = [&](int lowest) {
            Player player;
            player.take.setWallClock([&] { return wall.load(); });
            EXPECT_EQ(player.take.keepIn(path), "");
            for (int note = lowest; note < lowest + 3; ++note) {
                player.take.record(on(0, note, 100));
                player.now += 100;
                player.take.record(off(0, note));
            }
            const std::string id = player.take.takes().front().id;
            player.take.sync();
            const std::int64_t when = wall;
            const timespec times[2] = {{when / 1000, 0}, {when / 1000, 0}};
            EXPECT_EQ(::utimensat(AT_FDCWD, id.c_str(), times, 0), 0);
            return id;
        };
        const std::string first = play(60);
        wall += row.wallStep;
        const std::string second = play(70);
        ASSERT_NE(first, second);
        wall += 1000;
        {
            const TakeLimits onlyOne{7 * day, std::max(fs::file_size(first), fs::file_size(second))};
            Take next;
            next.setWallClock([&] { return wall.load(); });
            ASSERT_EQ(next.keepIn(path, onlyOne), "");
            const std::vector<Take::Info> takes = next.takes();
            ASSERT_GE(takes.size(), 1u);
            EXPECT_EQ(takes[0].id, second);
            std::int64_t endMs = 0;
            const std::vector<TimedMessage> newest = next.messages(endMs);
            ASSERT_FALSE(newest.empty());
            EXPECT_EQ(newest.front().message, on(0, 70, 100));
        }  // its writer has pruned the folder
        EXPECT_TRUE(fs::exists(second));
        EXPECT_FALSE(fs::exists(first));
    }
}

// Journals named by an earlier version are read and offered as they were,
// after every take of this version's runs, the newest start first.
TEST_F(Folder, JournalsOfAnEarlierVersionAreOfferedAsBefore)
{
    fs::create_directories(path);
    const std::int64_t started = 1'700'000'000'000;
    for (int notes = 1; notes <= 2; ++notes) {
        std::string text = takeJournalHeader(started + notes * 60'000);
        for (int i = 0; i < notes; ++i) {
            appendTakeJournalLine(text, i * 200, on(0, 60 + i, 100));
            appendTakeJournalLine(text, i * 200 + 100, off(0, 60 + i));
        }
        std::ofstream(path + std::to_string(started + notes * 60'000) + "-4242-" + std::to_string(notes) + ".take")
            << text;
    }
    EXPECT_EQ(nextTakeRun(path), 1);

    // A run with the clock a day behind them.
    Player player;
    player.take.setWallClock([&] { return started - 24 * 3600 * 1000; });
    ASSERT_EQ(player.take.keepIn(path), "");
    player.notes(3);
    player.take.sync();
    const std::vector<Take::Info> takes = player.take.takes();
    ASSERT_EQ(takes.size(), 3u);
    EXPECT_EQ(test::noteOnCount(player.take.file(takes[0].id)), 3);
    const int notes[] = {3, 2, 1};
    for (int i = 1; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(takes[i].startedEpochMs, started + notes[i] * 60'000);
        EXPECT_EQ(takes[i].lengthMs, (notes[i] - 1) * 200 + 100 + Take::kRingOutMs);
        EXPECT_EQ(test::noteOnCount(player.take.file(takes[i].id)), notes[i]);
    }
    EXPECT_EQ(nextTakeRun(path), 2);
}

// The folder deleted while a take is played: the take goes on in memory,
// whole, and stays whole when the next one begins.
TEST_F(Folder, AFolderDeletedWhilePlayingLosesNothing)
{
    Player player;
    ASSERT_EQ(player.take.keepIn(path), "");
    player.notes(10);
    player.take.sync();
    fs::remove_all(path);
    player.notes(10);
    player.take.sync();
    EXPECT_EQ(test::noteOnCount(player.take.file()), 20);
    EXPECT_FALSE(player.take.keptOnDisk());
    player.now += 60'000;
    player.notes(1);
    player.take.sync();
    const std::vector<Take::Info> takes = player.take.takes();
    ASSERT_EQ(takes.size(), 2u);
    EXPECT_EQ(test::noteOnCount(player.take.file(takes[1].id)), 20);
}

// The disk refusing for long (here its folder gone for good): the takes
// waiting to be written stay within the size bound, oldest first out, as
// takes kept in memory do; the newest is whole.
TEST_F(Folder, TakesWaitingForTheDiskStayWithinTheBound)
{
    const TakeLimits limits{std::int64_t{7} * 24 * 3600 * 1000, 4096};
    Player player;
    ASSERT_EQ(player.take.keepIn(path, limits), "");
    player.notes(1);
    player.take.sync();
    fs::remove_all(path);
    for (int i = 0; i < 100; ++i) {
        player.now += 60'000;
        player.notes(20);
        player.take.sync();
    }
    EXPECT_FALSE(player.take.keptOnDisk());
    // Each ended take is 40 lines of at least 7 bytes; the current one is
    // not bounded but by its own size.
    const std::size_t takes = player.take.takes().size();
    EXPECT_LE(takes, 1 + limits.keepBytes / (40 * 7));
    EXPECT_GE(takes, 2u);
    EXPECT_EQ(test::noteOnCount(player.take.file()), 20);
}

// A disk that fills in the middle of a line: nothing already written goes,
// what is played meanwhile waits in memory, and it reaches the disk when
// room comes back (the writer finds out by itself, not before a second has
// passed) or at the latest at close. The player is told once each way. The
// next start offers what reached the disk. (A file size limit stands in for
// the full disk, in a child process; raising it is the space freed.)
TEST_F(Folder, ADiskThatFillsLosesNothingThatCanBeWritten)
{
    enum class Room { ComesBack, AtClose, Never };
    struct Row {
        const char* what;
        Room room;
        // Of the take played while the disk filled; the writer may have
        // got a few lines in before the disk was full.
        int fewestNotes, mostNotes;
    };
    const Row rows[] = {
        {"space freed while playing", Room::ComesBack, 35, 35},
        {"space freed before closing", Room::AtClose, 30, 30},
        {"never any room again: what reached the disk", Room::Never, 10, 12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        fs::remove_all(path);
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            auto fail = [&](const std::string& why) {
                const std::string line = why + "\n";
                if (::write(report[1], line.data(), line.size()) < 0)
                    ::_exit(2);
                ::_exit(1);
            };
            std::signal(SIGXFSZ, SIG_IGN);
            std::mutex toldLock;
            std::vector<bool> told;
            {
                Player player;
                player.take.setDiskListener([&](bool kept) {
                    const std::lock_guard lock(toldLock);
                    told.push_back(kept);
                });
                if (!player.take.keepIn(path).empty())
                    fail("no folder");
                player.notes(1);
                player.now += 60'000;
                player.notes(10);
                player.take.sync();
                // A line and a half more than the larger journal holds.
                std::uint64_t largest = 0;
                for (const auto& entry : fs::directory_iterator(path))
                    largest = std::max<std::uint64_t>(largest, entry.file_size());
                rlimit limit{largest + 37, RLIM_INFINITY};
                if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                    fail("setrlimit");
                player.notes(20);
                player.take.sync();
                if (player.take.keptOnDisk())
                    fail("kept on disk with the disk full");
                const std::vector<Take::Info> takes = player.take.takes();
                if (takes.size() != 2 || test::noteOnCount(player.take.file(takes[0].id)) != 30
                    || test::noteOnCount(player.take.file(takes[1].id)) != 1)
                    fail("a take lost notes while the disk was full");
                // Tried again by the writer only once a second has passed.
                limit.rlim_cur = RLIM_INFINITY;
                if (row.room == Room::ComesBack) {
                    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                        fail("setrlimit");
                    std::this_thread::sleep_for(std::chrono::milliseconds(3 * Take::kFlushMs));
                    if (player.take.keptOnDisk())
                        fail("tried again within the second");
                    player.notes(5);  // a second of playing
                    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                    while (!player.take.keptOnDisk() && std::chrono::steady_clock::now() < deadline)
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    if (!player.take.keptOnDisk())
                        fail("never tried again");
                } else if (row.room == Room::AtClose) {
                    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                        fail("setrlimit");
                }
            }  // closed
            const std::vector<bool> expected = row.room == Room::ComesBack ? std::vector<bool>{false, true}
                : row.room == Room::AtClose                               ? std::vector<bool>{false, true}
                                                                          : std::vector<bool>{false};
            if (told != expected)
                fail("told " + std::to_string(told.size()) + " times");
            ::_exit(0);
        }
        ::close(report[1]);
        char why[200] = {};
        const ssize_t n = ::read(report[0], why, sizeof why - 1);
        ::close(report[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << std::string(why, n > 0 ? static_cast<std::size_t>(n) : 0);

        // The next start.
        Take next;
        ASSERT_EQ(next.keepIn(path), "");
        const std::vector<Take::Info> takes = next.takes();
        ASSERT_EQ(takes.size(), 2u);
        EXPECT_GE(test::noteOnCount(next.file(takes[0].id)), row.fewestNotes);
        EXPECT_LE(test::noteOnCount(next.file(takes[0].id)), row.mostNotes);
        EXPECT_EQ(test::noteOnCount(next.file(takes[1].id)), 1);
        EXPECT_TRUE(next.keptOnDisk());
    }
}

// Two copies of the program keep their takes in the same folder: neither
// prunes the take the other is playing, whatever the bounds.
TEST_F(Folder, AnotherCopyNeverPrunesTheTakeBeingPlayed)
{
    Player first;
    ASSERT_EQ(first.take.keepIn(path), "");
    first.notes(30);
    first.take.sync();
    Player second;
    ASSERT_EQ(second.take.keepIn(path, {7LL * 24 * 3600 * 1000, 100}), "");
    second.notes(5);
    second.now += 60'000;
    second.notes(1);  // its first take ends, and the folder is pruned
    second.take.sync();
    first.notes(1);
    first.take.sync();
    EXPECT_EQ(test::noteOnCount(first.take.file()), 31);
    // Still on disk, not read back from a file that lost its name.
    EXPECT_TRUE(first.take.keptOnDisk());
    EXPECT_TRUE(fs::exists(first.take.takes().front().id));
}

// A take that outgrows a quarter of the size bound goes on in a new one:
// the folder then holds the newest notes up to the bound, not a few.
TEST_F(Folder, ATakeLargerThanTheBoundKeepsItsNewestPart)
{
    Player player;
    ASSERT_EQ(player.take.keepIn(path, {7LL * 24 * 3600 * 1000, 8000}), "");
    player.notes(300);
    player.take.sync();
    int kept = 0;
    for (const Take::Info& take : player.take.takes())
        kept += test::noteOnCount(player.take.file(take.id));
    EXPECT_GE(kept, 150);
    EXPECT_LE(kept, 300);
}

// A program playing into a take is killed with SIGKILL: the next start
// offers the take, with every note played up to the kill.
TEST_F(Folder, AKilledProgramsTakeIsOfferedWhole)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        Take take;
        if (!take.keepIn(path).empty())
            ::_exit(3);
        for (int i = 0;; ++i) {
            take.record(on(0, 40 + i % 40, 100));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            take.record(off(0, 40 + i % 40));
            // Tells the parent how many notes were played.
            const std::int32_t played = i + 1;
            if (::write(ready[1], &played, sizeof played) != sizeof played)
                ::_exit(4);
        }
    }
    ::close(ready[1]);
    // Notes played a second or more before the kill must all be kept.
    std::int32_t played = 0;
    std::int32_t secondBefore = 0;
    const auto until = [&](auto deadline) {
        while (std::chrono::steady_clock::now() < deadline)
            ASSERT_EQ(::read(ready[0], &played, sizeof played), static_cast<ssize_t>(sizeof played));
    };
    until(std::chrono::steady_clock::now() + std::chrono::milliseconds(500));
    secondBefore = played;
    until(std::chrono::steady_clock::now() + std::chrono::milliseconds(1000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GT(secondBefore, 10);

    Take next;
    ASSERT_EQ(next.keepIn(path), "");
    const std::vector<Take::Info> takes = next.takes();
    ASSERT_EQ(takes.size(), 1u);
    const int notes = test::noteOnCount(next.file(takes[0].id));
    // Every note played up to a second before the kill is in the file, and
    // nothing that was never played.
    EXPECT_GE(notes, secondBefore);
    EXPECT_LE(notes, played + 1);
}

} // namespace
} // namespace zembrak
