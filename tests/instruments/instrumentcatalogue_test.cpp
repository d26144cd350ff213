// Reading the catalogue through its temporary copy: no file left, stale copies
// and planted links, folders that cannot be written, damaged text.
#include "instruments/instrumentcatalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <stdlib.h>
#include <unistd.h>

namespace zembrak {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh private folder per test; `folder` ends with the separator, as the
// temporary folder the program passes does.
class InstrumentCatalogueFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "zembrak-catalogue-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        folder = pattern + "/";
        path = m_dir / catalogueFileName;
    }

    void TearDown() override
    {
        std::error_code ignored;
        fs::permissions(m_dir, fs::perms::owner_all, ignored);
        fs::remove_all(m_dir, ignored);
    }

    bool folderIsEmpty() const { return fs::is_empty(m_dir); }

    fs::path m_dir;
    std::string folder;
    fs::path path;
};

TEST_F(InstrumentCatalogueFile, ReadsTheEmbeddedCatalogueAndLeavesNoFile)
{
    const CatalogueReading reading = readInstrumentCatalogue(folder);
    ASSERT_TRUE(reading.ok()) << reading.error;
    const InstrumentCatalogue& catalogue = reading.catalogue;

    ASSERT_EQ(catalogue.instruments.size(), 128u);
    ASSERT_EQ(catalogue.drums.size(), 32u);
    EXPECT_EQ(catalogue.instruments[0], "1\tGrand Piano");
    EXPECT_EQ(catalogue.instruments[27], "28\tElectric clean Guitar");
    EXPECT_EQ(catalogue.instruments[127], "128\tGunshot");
    EXPECT_EQ(catalogue.drums[0], "35\tBass Drum");
    EXPECT_EQ(catalogue.drums[12], "47\tLow -Mid Tom Tom");
    EXPECT_EQ(catalogue.drums[31], "66\tLo Timbale");
    // Item k is program k, entry j is drum note 35 + j, and no line end stays behind.
    for (std::size_t k = 0; k < catalogue.instruments.size(); ++k) {
        EXPECT_EQ(catalogue.instruments[k].rfind(std::to_string(k + 1) + "\t", 0), 0u) << k;
        EXPECT_EQ(catalogue.instruments[k].find_first_of("\r\n"), std::string::npos) << k;
    }
    for (std::size_t j = 0; j < catalogue.drums.size(); ++j) {
        EXPECT_EQ(catalogue.drums[j].rfind(std::to_string(35 + j) + "\t", 0), 0u) << j;
        EXPECT_EQ(catalogue.drums[j].find_first_of("\r\n"), std::string::npos) << j;
    }

    EXPECT_TRUE(folderIsEmpty());
}

TEST_F(InstrumentCatalogueFile, ReplacesAStaleCopy)
{
    // Longer than the catalogue, so a copy written over it without
    // truncating would keep a tail of it.
    std::string stale;
    for (int i = 1; i <= 300; ++i)
        stale += std::to_string(i) + "\tStale name from an older run\r\n";
    writeFile(path, stale);

    const CatalogueReading reading = readInstrumentCatalogue(folder);
    ASSERT_TRUE(reading.ok()) << reading.error;
    EXPECT_EQ(reading.catalogue.instruments[0], "1\tGrand Piano");
    EXPECT_EQ(reading.catalogue.drums[31], "66\tLo Timbale");
    EXPECT_TRUE(folderIsEmpty());
}

TEST_F(InstrumentCatalogueFile, NeverWritesThroughAPlantedLink)
{
    // The target lies outside the temporary folder, where a link planted by
    // someone else would point.
    std::string outsidePattern = (fs::temp_directory_path() / "zembrak-victim-XXXXXX").string();
    ASSERT_NE(::mkdtemp(outsidePattern.data()), nullptr);
    const fs::path outside = outsidePattern;
    const fs::path existingTarget = outside / "precious";
    const fs::path missingTarget = outside / "not-yet-there";
    writeFile(existingTarget, "keep me");

    for (const fs::path& target : {existingTarget, missingTarget}) {
        SCOPED_TRACE(target.filename().string());
        fs::create_symlink(target, path);

        const CatalogueReading reading = readInstrumentCatalogue(folder);
        ASSERT_TRUE(reading.ok()) << reading.error;
        EXPECT_EQ(reading.catalogue.instruments[127], "128\tGunshot");
        EXPECT_TRUE(folderIsEmpty());  // the link went with the copy
    }
    EXPECT_EQ(readFile(existingTarget), "keep me");
    EXPECT_FALSE(fs::exists(missingTarget));
    fs::remove_all(outside);
}

// With no temporary folder the bare name would be a path in the current
// folder: a file of that name there was deleted and replaced.
TEST_F(InstrumentCatalogueFile, NoFolderTouchesNothingInTheCurrentFolder)
{
    const fs::path before = fs::current_path();
    fs::current_path(m_dir);
    writeFile(path, "a file of the user's");
    for (const std::string folder : {"", "relative/"}) {
        const CatalogueReading reading = readInstrumentCatalogue(folder);
        EXPECT_EQ(reading.error, "Cannot write the instrument list: there is no private temporary folder");
    }
    fs::current_path(before);
    EXPECT_EQ(readFile(path), "a file of the user's");
}

TEST_F(InstrumentCatalogueFile, ReportsAFolderThatCannotBeWritten)
{
    struct Case {
        const char* name;
        bool rootCanWrite;  // permissions do not stop root
        // Prepares the folder and answers the folder to pass.
        std::string (*prepare)(const fs::path& dir);
    };
    const Case cases[] = {
        {"missing folder", false, [](const fs::path& dir) { return (dir / "gone").string() + "/"; }},
        {"a file where the folder should be", false,
         [](const fs::path& dir) {
             writeFile(dir / "plain", "x");
             return (dir / "plain").string() + "/";
         }},
        {"a folder in the way of the copy", false,
         [](const fs::path& dir) {
             fs::create_directories(dir / "inner" / catalogueFileName / "child");
             return (dir / "inner").string() + "/";
         }},
        {"read-only folder", true,
         [](const fs::path& dir) {
             fs::create_directory(dir / "locked");
             fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
             return (dir / "locked").string() + "/";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.rootCanWrite && ::geteuid() == 0)
            continue;
        const std::string badFolder = c.prepare(m_dir);
        const std::string expectedStart =
            "Cannot write the instrument list to " + badFolder + "PianoInstruments: ";

        const CatalogueReading reading = readInstrumentCatalogue(badFolder);
        EXPECT_FALSE(reading.ok());
        EXPECT_EQ(reading.error.rfind(expectedStart, 0), 0u) << reading.error;
        EXPECT_GT(reading.error.size(), expectedStart.size()) << "no reason given";
        EXPECT_TRUE(reading.catalogue.instruments.empty());
    }
}

TEST_F(InstrumentCatalogueFile, ReadsLinesEndedByCrAlone)
{
    // A line runs up to CR; the LF after it is optional, and a last line
    // needs no line end at all.
    std::string text;
    for (int n = 1; n <= 128; ++n)
        text += std::to_string(n) + "\tItem" + (n % 2 ? "\r" : "\r\n");
    text += "\r";
    for (int note = 35; note <= 66; ++note)
        text += std::to_string(note) + "\tDrum" + (note < 66 ? "\r" : "");

    const CatalogueReading reading = readInstrumentCatalogue(folder, text);
    ASSERT_TRUE(reading.ok()) << reading.error;
    ASSERT_EQ(reading.catalogue.instruments.size(), 128u);
    ASSERT_EQ(reading.catalogue.drums.size(), 32u);
    EXPECT_EQ(reading.catalogue.instruments[0], "1\tItem");
    EXPECT_EQ(reading.catalogue.instruments[1], "2\tItem");
    EXPECT_EQ(reading.catalogue.drums[0], "35\tDrum");
    EXPECT_EQ(reading.catalogue.drums[31], "66\tDrum");
    EXPECT_TRUE(folderIsEmpty());
}

TEST_F(InstrumentCatalogueFile, ReportsTextThatEndsEarly)
{
    const std::string_view text = catalogueText();
    // The first 100 lines: cut just after the 100th CR LF.
    std::size_t cut = 0;
    for (int i = 0; i < 100; ++i)
        cut = text.find("\r\n", cut) + 2;

    const CatalogueReading reading = readInstrumentCatalogue(folder, text.substr(0, cut));
    EXPECT_EQ(reading.error, "Cannot read the instrument list from " + folder
                                 + "PianoInstruments: the text ends after line 100 of 161");
    EXPECT_TRUE(reading.catalogue.instruments.empty());
    EXPECT_TRUE(folderIsEmpty());
}

} // namespace
} // namespace zembrak
