// The converter as scripts run it: every recording of the fuzz corpus (the
// hostile files) is converted or refused with a message, never a crash; a
// file it cannot read, or one too long for a MIDI file, gives a non-zero
// exit and says which.
#include "commandtool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zembrak::test::quoted;
using zembrak::test::runTool;
using zembrak::test::ToolOutcome;

class Rec2Mid : public testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::path(testing::TempDir()) / ("rec2mid-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    ToolOutcome run(const std::string& arguments)
    {
        return runTool(ZEMBRAK_REC2MID, arguments, m_dir / "stderr.txt");
    }

    fs::path m_dir;
};

TEST_F(Rec2Mid, HostileRecordingsAreConvertedOrRefusedWithAReason)
{
    int converted = 0;
    for (const char* corpus : {"player", "recordingreader"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(ZEMBRAK_FUZZ_CORPUS) / corpus)) {
            SCOPED_TRACE(entry.path().string());
            const fs::path out = m_dir / "out.mid";
            fs::remove(out);
            const ToolOutcome r = run(quoted(entry.path().string()) + " " + quoted(out.string()));
            ASSERT_FALSE(r.signalled) << r.err;
            if (r.exitCode == 0) {
                ++converted;
                std::ifstream in(out, std::ios::binary);
                char tag[4] = {};
                in.read(tag, 4);
                EXPECT_EQ(std::string(tag, 4), "MThd");
                EXPECT_EQ(r.err, "");
            } else {
                EXPECT_EQ(r.exitCode, 1);
                EXPECT_NE(r.err.find("zembrak-rec2mid: "), std::string::npos);
            }
        }
    }
    EXPECT_GT(converted, 0);
}

// An input that cannot be read says so and why; one read whole that is only
// too long for a MIDI file says that instead.
TEST_F(Rec2Mid, RefusedInputExitsNonZeroWithItsReason)
{
    const fs::path fifo = m_dir / "fifo.rec";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path unreadable = m_dir / "locked.rec";
    std::ofstream(unreadable) << " 1 \r\n*38\r\n";
    fs::permissions(unreadable, fs::perms::none);
    // Records a little under a day long each: about 30 days in all.
    const fs::path tooLong = m_dir / "long.rec";
    {
        std::ofstream out(tooLong, std::ios::binary);
        for (int i = 0; i < 30; ++i)
            out << "86399 \r\n*38\r\n";
    }
    const std::string cannotRead = "zembrak-rec2mid: cannot read the recording ";
    struct Case {
        const char* what;
        std::string argument;
        std::string says;
        const char* reason;
    };
    std::vector<Case> cases = {
        {"missing", (m_dir / "gone.rec").string(), cannotRead, "No such file"},
        {"folder", m_dir.string(), cannotRead, "folder"},
        {"fifo", fifo.string(), cannotRead, "not a regular file"},
        {"too long", tooLong.string(), "zembrak-rec2mid: " + tooLong.string() + ": too long for a MIDI file\n", ""},
    };
    if (::geteuid() != 0)  // root reads any file
        cases.push_back({"no permission", unreadable.string(), cannotRead, "Permission denied"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ToolOutcome r = run(quoted(c.argument) + " " + quoted((m_dir / "x.mid").string()));
        EXPECT_FALSE(r.signalled);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err.rfind(c.says, 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(m_dir / "x.mid"));
    }
}

TEST_F(Rec2Mid, WritesBesideTheRecordingByDefault)
{
    const fs::path in = m_dir / "Song.REC";
    std::ofstream(in, std::ios::binary) << " .5 \r\n 90 \r\n .25 \r\n";
    const ToolOutcome r = run(quoted(in.string()));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::exists(m_dir / "Song.mid"));

    const ToolOutcome unwritable =
        run(quoted(in.string()) + " " + quoted((m_dir / "no" / "such" / "x.mid").string()));
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(unwritable.err.find("cannot write the MIDI file"), std::string::npos) << unwritable.err;

    EXPECT_EQ(run("").exitCode, 2);
    EXPECT_NE(run("").err.find("usage"), std::string::npos);
}

} // namespace
