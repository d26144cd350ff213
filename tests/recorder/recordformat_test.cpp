// The recording file format: line forms, numbers as the player reads them,
// waits, names, and the line reader.
#include "recorder/player.h"
#include "recorder/recordingname.h"
#include "recorder/recordingreader.h"
#include "recorder/recordlines.h"
#include "recorder/recordnumber.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zembrak::test {
namespace {

TEST(RecordLines, DelayLineForms)
{
    const struct {
        float seconds;
        const char* line;
    } cases[] = {
        {1.25f, " 1.25 "},
        {0.375f, " .375 "},
        {2.0f, " 2 "},
        {100.0f, " 100 "},
        {0.0f, " 0 "},
        {-0.0f, " 0 "},  // zero always takes the blank sign
        {-86399.25f, "-86399.25 "},
        {-0.5f, "-.5 "},
        {0.2578125f, " .2578125 "},
        {1.0f / 3.0f, " .3333333 "},
        {0.1f, " .1 "},  // the float's tail beyond 7 digits is not written
        {86399.99f, " 86399.99 "},
        {1234567.0f, " 1234567 "},
        {0.00390625f, " .00390625 "},
        {0.0001f, " .0001 "},
        {3.90625e-5f, " 3.90625E-05 "},
        {1e-30f, " 1E-30 "},
        {12345678.0f, " 1.234568E+07 "},
        {std::numeric_limits<float>::quiet_NaN(), " 0 "},
        {std::numeric_limits<float>::infinity(), " 0 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(delayLine(c.seconds), std::string(c.line) + "\r\n") << c.seconds;
}

TEST(RecordLines, KeyAndDrumLines)
{
    EXPECT_EQ(keyLine(90), " 90 \r\n");
    EXPECT_EQ(keyLine(188), " 188 \r\n");
    EXPECT_EQ(drumLine(38), "*38\r\n");
    EXPECT_EQ(drumLine(57), "*57\r\n");
}

TEST(RecordNumber, ReadsLinesAsThePlayerDoes)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* text;
        bool drumLine;
        double value;
    } cases[] = {
        {" 1.25 ", false, 1.25},
        {" .375 ", false, 0.375},
        {" 0.375 ", false, 0.375},
        {" 3.90625E-03 ", false, 0.00390625},
        {"-86399.25 ", false, -86399.25},
        {" 90 ", false, 90},
        {" 1 2 ", false, 12},           // blanks ignored inside the number
        {"\t-\t5\n0", false, -50},      // tabs and line feeds too
        {"+7", false, 7},
        {"1e3", false, 1000},
        {"2E+2", false, 200},
        {"25e-1", false, 2.5},
        {"1E", false, 1},               // an exponent without digits adds nothing
        {"1.5x9", false, 1.5},          // stops at the first character that cannot go on
        {"12.34.5", false, 12.34},
        {"1,5", false, 1},              // "." is the only decimal point
        {"007", false, 7},
        {"-.5", false, -0.5},
        {"abc", false, 0},
        {"", false, 0},
        {".", false, 0},
        {"-", false, 0},
        {"*38", false, 0},              // read whole, a drum line is no number
        {"1E400", false, inf},
        {"-1E400", false, -inf},
        {"1E-400", false, 0},
        {"1E99999999999999999999", false, inf},
        {"0.0000000000000000000000000000001E31", false, 1},
        {"*38", true, 38},
        {"*57", true, 57},
        {"*9", true, 0},                // the "*" stops the number at once
        {"*127", true, 27},             // three digits lose the first
        {"*", true, 0},
        {"*-5", true, -5},
    };
    for (const auto& c : cases) {
        const double value = c.drumLine ? drumLineNumber(c.text) : readNumber(c.text);
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

TEST(RecordNumber, RoundsHalvesToEven)
{
    const struct {
        double value;
        double rounded;
    } cases[] = {
        {0.0625 * 1000, 62}, {0.1875 * 1000, 188}, {0.2578125 * 1000, 258},
        {2.5, 2},            {3.5, 4},             {-2.5, -2},
        {-3.5, -4},          {89.5, 90},           {90.5, 90},
        {90.49, 90},         {-0.4, 0},            {1e300, 1e300},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
    EXPECT_TRUE(std::isinf(roundHalfEven(std::numeric_limits<double>::infinity())));
}

TEST(PlaybackWait, DelaysBecomeSleeps)
{
    const std::optional<unsigned> none;
    const struct {
        double seconds;
        std::optional<unsigned> ms;
    } cases[] = {
        {1.25, 1250u},
        {0.0, 0u},
        {0.0625, 62u},
        {0.1875, 188u},
        {-0.0004, 0u},              // rounds to zero, not a negative wait
        {86399.999, 86399999u},     // the longest delay a recording can hold
        {86400.0, none},            // a day or more: a damaged file, no freeze
        {4294967.295, none},
        {4294967.296, none},
        {1e300, none},
        {std::numeric_limits<double>::infinity(), none},
        {-86399.25, 750u},          // 0.75 s across midnight
        {-86340.5, 59500u},
        {-86400.0, 0u},
        {-86340.0, none},           // a minute or more: not a midnight gap
        {-5.0, none},               // clock set back: no wait
        {-86400.5, none},
        {-std::numeric_limits<double>::infinity(), none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(playbackWait(c.seconds), c.ms) << c.seconds;
}

TEST(RecordingName, AppendsRecUnlessPresent)
{
    const struct {
        const char* typed;
        const char* file;
    } cases[] = {
        {"song", "song.rec"},
        {"Song.REC", "Song.REC"},
        {"x.Rec", "x.Rec"},
        {"a.rec.txt", "a.rec.txt.rec"},
        {"ab", "ab.rec"},
        {"rec", "rec.rec"},
        {".rec", ".rec"},
        {"my song", "my song.rec"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(recordingFileName(c.typed), c.file) << c.typed;

    EXPECT_EQ(recordingPath("song", "/home/u/rec/"), "/home/u/rec/song.rec");
    EXPECT_EQ(recordingPath("song", "/home/u/rec"), "/home/u/rec/song.rec");
}

TEST(RecordingName, RejectsNamesThatLeaveTheFolder)
{
    EXPECT_FALSE(recordingNameProblem("song"));
    EXPECT_FALSE(recordingNameProblem("a\\b"));  // a plain character on this system
    EXPECT_TRUE(recordingNameProblem("../song"));
    EXPECT_TRUE(recordingNameProblem("sub/song"));
    EXPECT_TRUE(recordingNameProblem(std::string("so\0ng", 5)));
}

std::vector<std::string> readAllLines(const std::string& path)
{
    RecordingReader reader;
    EXPECT_TRUE(reader.open(path)) << reader.error();
    std::vector<std::string> lines;
    std::string line;
    while (!reader.atEnd()) {
        EXPECT_TRUE(reader.readLine(line));
        lines.push_back(line);
    }
    EXPECT_FALSE(reader.readLine(line));
    return lines;
}

TEST(RecordingReader, SplitsLinesAtCr)
{
    TempFolder temp;
    const std::string path = temp.file("a.rec");
    const struct {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {" 1 \r\n 90 \r\n", {" 1 ", " 90 "}},
        {" 1 \r\n 90 ", {" 1 ", " 90 "}},          // last line without CR LF
        {" 1 \r 90 \r", {" 1 ", " 90 "}},           // a lone CR ends a line too
        {"a\nb\r\nc\n", {"a\nb", "c\n"}},           // a lone LF stays in the line
        {"\r\n\r\n", {"", ""}},
        {std::string(20000, '7') + "\r\n", {std::string(20000, '7')}},  // longer than a buffer
        // Past 64 KiB a line keeps its start and its last two characters,
        // so a drum line still reads its note.
        {"*" + std::string(100000, ' ') + "38\r\n 1 \r\n", {"*" + std::string(65533, ' ') + "38", " 1 "}},
    };
    for (const auto& c : cases) {
        writeBytes(path, c.bytes);
        EXPECT_EQ(readAllLines(path), c.lines);
    }
}

TEST(RecordingReader, RefusesWhatIsNotAFile)
{
    TempFolder temp;
    RecordingReader reader;
    EXPECT_FALSE(reader.open(temp.file("missing.rec")));
    EXPECT_FALSE(reader.error().empty());

    ASSERT_EQ(::mkdir(temp.file("dir.rec").c_str(), 0700), 0);
    EXPECT_FALSE(reader.open(temp.file("dir.rec")));

    // Opening a FIFO for reading would wait for a writer forever.
    ASSERT_EQ(::mkfifo(temp.file("fifo.rec").c_str(), 0600), 0);
    EXPECT_FALSE(reader.open(temp.file("fifo.rec")));
    EXPECT_FALSE(reader.error().empty());

    // Gigabytes without a line end would be read into one line, holding the
    // window and all memory: more than 64 MiB is no recording. Sparse, so
    // the test writes nothing.
    for (const off_t size : {off_t{64} << 20, (off_t{64} << 20) + 1, off_t{8} << 30}) {
        const int fd = ::open(temp.file("huge.rec").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, size), 0);
        ::close(fd);
        const bool fits = size <= (off_t{64} << 20);
        EXPECT_EQ(reader.open(temp.file("huge.rec")), fits) << size;
        if (!fits)
            EXPECT_EQ(reader.error(), "It is too large to be a recording (" + std::to_string(size) + " bytes)");
        reader.close();
    }
}

} // namespace
} // namespace zembrak::test
