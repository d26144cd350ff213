// The RtMidi outputs without a JACK server, and on one of the test's own with
// a port or the whole server going away.
#include "doubles/jackpeer.h"
#include "midi/rtmidioutputs.h"
#include "midi/rtmidisupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

namespace zembrak {
namespace {

// Points libjack at a server name nobody runs, for the length of a test.
struct NoJackServer : ::testing::Test {
    void SetUp() override
    {
        if (const char* old = std::getenv("JACK_DEFAULT_SERVER"))
            m_saved = old;
        ::setenv("JACK_DEFAULT_SERVER", ("zembrak-test-none-" + std::to_string(::getpid())).c_str(), 1);
    }
    void TearDown() override
    {
        if (m_saved)
            ::setenv("JACK_DEFAULT_SERVER", m_saved->c_str(), 1);
        else
            ::unsetenv("JACK_DEFAULT_SERVER");
    }

private:
    std::optional<std::string> m_saved;
};

// The outputs' list leaves out the program's own ports on both systems:
// sending into its own input would play every note again, and again.
TEST(OwnPorts, KnownOnBothSystems)
{
    const std::vector<std::pair<std::string, bool>> cases{
        {"Zembrak:Zembrak", true},                 // JACK input
        {"Zembrak-01:Zembrak", true},              // a second copy's JACK input
        {"Zembrak:Zembrak 129:0", true},           // ALSA output's port
        {"Zembrak MIDI In:Zembrak 130:0", true},   // ALSA input
        {"Zembrak-x:out", false},
        {"Zembrakish:out 131:0", false},
        {"Midi Through:Midi Through Port-0 14:0", false},
        {"VMPK Input:in 132:0", false},
    };
    for (const auto& [name, own] : cases)
        EXPECT_EQ(isOwnPort(name, "Zembrak"), own) << name;
}

TEST_F(NoJackServer, ListsNothingOpensNothingAndSaysNothing)
{
    std::vector<RtMidiOutputs::Api> apis{RtMidiOutputs::Api::Jack};
    if (!std::filesystem::exists("/dev/snd/seq"))
        apis.push_back(RtMidiOutputs::Api::Alsa);
    RtMidiOutputs outputs(apis);

    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    const auto names = outputs.list();
    std::string error;
    const auto connection = outputs.open(0, error);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    EXPECT_TRUE(names.empty());
    EXPECT_EQ(connection, nullptr);
    EXPECT_FALSE(error.empty());
}

TEST_F(NoJackServer, DefaultApisNeverThrowOrPrint)
{
    RtMidiOutputs outputs;
    ::testing::internal::CaptureStderr();
    std::vector<std::string> names;
    EXPECT_NO_THROW(names = outputs.list());
    std::string error;
    EXPECT_NO_THROW(outputs.open(names.size(), error));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(error.empty());
}

// A port that goes away while open: sending and closing neither crash nor
// hang, and opening it again says it is gone.
TEST(RtMidiOutputsJack, VanishedPortIsHarmless)
{
    test::JackPeer peer;
    if (const std::string whyNot = peer.start(); !whyNot.empty())
        GTEST_SKIP() << "No JACK peer on this machine: " << whyNot;

    RtMidiOutputs outputs({RtMidiOutputs::Api::Jack});
    const auto names = outputs.list();
    const auto it = std::find(names.begin(), names.end(), test::JackPeer::kDumpPort);
    ASSERT_NE(it, names.end());
    const auto index = static_cast<std::size_t>(it - names.begin());
    EXPECT_TRUE(outputs.isJack(index));
    EXPECT_FALSE(outputs.isJack(names.size()));

    std::string error;
    auto connection = outputs.open(index, error);
    ASSERT_NE(connection, nullptr) << error;
    // The connection carries messages from a cycle after the open on (a
    // later one on a busy machine): a volume heard through it first.
    const std::uint8_t volume[] = {0xB0, 0x07, 0x64};
    for (int i = 0; i < 100 && peer.readMessages().empty(); ++i) {
        connection->send(volume, 3);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const std::size_t before = peer.received(1).size();
    ASSERT_GT(before, 0u) << "nothing came through the connection";
    const std::uint8_t noteOn[] = {0x90, 0x30, 0x7F};
    connection->send(noteOn, 3);
    const auto received = peer.received(before + 1);
    ASSERT_EQ(received.size(), before + 1);
    EXPECT_EQ(received.back(), "90 30 7f");

    peer.stopDump();
    // The server notices the client's end a moment later.
    RtMidiOutputs watcher({RtMidiOutputs::Api::Jack});
    const auto listed = [&watcher] {
        const auto now = watcher.list();
        return std::find(now.begin(), now.end(), test::JackPeer::kDumpPort) != now.end();
    };
    for (int i = 0; i < 500 && listed(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_FALSE(listed()) << "the dump's port is still there";
    const auto start = std::chrono::steady_clock::now();
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 100; ++i)
        connection->send(noteOn, 3);
    connection.reset();
    EXPECT_EQ(outputs.open(index, error), nullptr);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_NE(error.find("no longer available"), std::string::npos) << error;
}

TEST(RtMidiOutputsJack, ServerGoingAwayIsHarmless)
{
    test::JackPeer peer;
    if (const std::string whyNot = peer.start(); !whyNot.empty())
        GTEST_SKIP() << "No JACK peer on this machine: " << whyNot;

    RtMidiOutputs outputs({RtMidiOutputs::Api::Jack});
    const auto names = outputs.list();
    ASSERT_FALSE(names.empty());
    std::string error;
    auto connection = outputs.open(0, error);
    ASSERT_NE(connection, nullptr) << error;

    peer.stopServer();
    const auto start = std::chrono::steady_clock::now();
    ::testing::internal::CaptureStderr();
    const std::uint8_t noteOn[] = {0x90, 0x30, 0x7F};
    connection->send(noteOn, 3);
    connection.reset();
    EXPECT_EQ(outputs.open(0, error), nullptr);
    EXPECT_TRUE(outputs.list().empty());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

} // namespace
} // namespace zembrak
