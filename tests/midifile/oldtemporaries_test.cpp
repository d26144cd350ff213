// Temporaries left by a killed writer are swept at start; nothing else is.
#include "midifile/oldtemporaries.h"

#include "recorder/tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zembrak {
namespace {

namespace fs = std::filesystem;

TEST(OldTemporaries, OnlyOursOlderThanADayGo)
{
    test::TempFolder folder;
    // Milliseconds since the epoch, taken once: each entry's age is set from it and the same value
    // goes to removeOldTemporaries, so clock drift during the test cannot change an entry's age.
    const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    const std::int64_t hour = 3600 * 1000;
    struct Entry {
        const char* name;
        std::int64_t ageMs;
        enum { File, Link, Folder } kind;
        bool goes;
    };
    // Each entry that stays differs from a removed one in one respect only: case, length, a
    // suffix, its age (23 against 25 hours, either side of a day) or its kind.
    const Entry entries[] = {
        {".zembrak-render-0123456789abcdef", 25 * hour, Entry::File, true},
        {".zembrak-a1b2c3d4e5", 25 * hour, Entry::File, true},
        {".zembrak-render-0123456789abcdee", 23 * hour, Entry::File, false},  // a render may still be under way
        {".zembrak-a1b2c3d4e6", 1 * hour, Entry::File, false},
        {".zembrak-render-0123456789ABCDEF", 25 * hour, Entry::File, false},  // not a name of ours
        {".zembrak-a1b2c3d4e", 25 * hour, Entry::File, false},
        {".zembrak-a1b2c3d4e5.mid", 25 * hour, Entry::File, false},
        {"song.rec", 100 * hour, Entry::File, false},
        {".zembrak-aaaaaaaaaa", 25 * hour, Entry::Link, false},  // a link is not followed, nor removed
        {".zembrak-bbbbbbbbbb", 25 * hour, Entry::Folder, false},
    };
    std::ofstream(folder.file("target")) << "kept";
    for (const Entry& e : entries) {
        const std::string path = folder.file(e.name);
        if (e.kind == Entry::Link)
            fs::create_symlink(folder.file("target"), path);
        else if (e.kind == Entry::Folder)
            fs::create_directory(path);
        else
            std::ofstream(path) << "part of a file";
        // Example: 25 hours is 90,000,000 ms, so the timestamp is set to now minus that, cut to
        // whole seconds with zero nanoseconds.
        const std::int64_t when = now - e.ageMs;
        const timespec times[2] = {{when / 1000, 0}, {when / 1000, 0}};
        // AT_SYMLINK_NOFOLLOW dates the link itself, so the link entry looks old while its target
        // stays new.
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << e.name;
    }
    // Two is the number of entries marked to go.
    EXPECT_EQ(removeOldTemporaries(folder.folder(), now), 2);
    for (const Entry& e : entries)
        EXPECT_EQ(fs::exists(fs::symlink_status(folder.file(e.name))), !e.goes) << e.name;
    EXPECT_TRUE(fs::exists(folder.file("target")));
    // A folder that does not exist is not an error: nothing is swept and the count is zero.
    EXPECT_EQ(removeOldTemporaries(folder.file("nowhere"), now), 0);
}

// A folder several people write to (a shared music folder, saved to last):
// a temporary of someone else's is theirs to clear, whatever its name.
TEST(OldTemporaries, AnotherUsersIsLeft)
{
    test::TempFolder folder;
    const std::string path = folder.file(".zembrak-render-0123456789abcdef");
    std::ofstream(path) << "someone else's render";
    const uid_t other = ::geteuid() + 1;
    // chown to another uid fails without privilege, and the test is skipped rather than failed.
    if (::chown(path.c_str(), other, static_cast<gid_t>(-1)) != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    // Twice the age limit past now makes the file old by any reckoning, so only its owner keeps
    // it.
    EXPECT_EQ(removeOldTemporaries(folder.folder(), now + 2 * kOldTemporaryMs), 0);
    EXPECT_TRUE(fs::exists(path));
}

} // namespace
} // namespace zembrak
