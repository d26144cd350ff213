#include "midi/rtmidioutputs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <unistd.h>
#include <filesystem>
#include <string>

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

} // namespace
} // namespace zembrak
