// The committed demo song: rebuilt byte for byte by its generator, and the
// file it should be.
#include "song/midifilesummary.h"

#include "smfbytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zembrak {
namespace {

namespace fs = std::filesystem;

TEST(SongFile, GeneratorRebuildsTheCommittedFileByteForByte)
{
    fs::path dir = fs::path(testing::TempDir()) / "songgen-output";
    fs::create_directories(dir);
    fs::path out = dir / "AveMaria.mid";
    fs::remove(out);

    std::string command = std::string("\"") + ZEMBRAK_SONGGEN + "\" \"" + out.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    test::Bytes generated = test::readFile(out);
    test::Bytes committed = test::readFile(ZEMBRAK_SONG_FILE);
    ASSERT_FALSE(committed.empty());
    EXPECT_TRUE(generated == committed)
        << "resources/AveMaria.mid is not what songgen makes: run songgen to rebuild it ("
        << generated.size() << " bytes made, " << committed.size() << " committed)";
    fs::remove_all(dir);
}

TEST(SongFile, IsAFormat1FileOf41BarsAt240TicksAQuarter)
{
    test::Bytes bytes = test::readFile(ZEMBRAK_SONG_FILE);
    ASSERT_GE(bytes.size(), 14u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "MThd");
    EXPECT_EQ(bytes[12] << 8 | bytes[13], 240); // read where the sequencer reads it

    std::optional<MidiFileSummary> summary = summariseMidiFile(bytes);
    ASSERT_TRUE(summary.has_value());
    EXPECT_EQ(summary->format, 1);
    EXPECT_EQ(summary->trackCount, 4); // tempo and meta, violin, piano, cello
    EXPECT_EQ(summary->division, 240);
    // 41 bars of 4/4: 164 quarter notes, 656 sixteenths, the length the
    // progress bar is drawn for.
    EXPECT_EQ(summary->lastTick, 39'360u);
}

} // namespace
} // namespace zembrak
