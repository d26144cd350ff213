// A recording in progress when the program is killed (SIGKILL: no handler,
// no destructor runs). Every record whose step had finished is in the file,
// whole, in order; at most the step under way when the kill came is there
// besides, and then whole too.
#include "doubles/childprocess.h"
#include "recorder/recordingreader.h"
#include "recorder/recordnumber.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <poll.h>

#include <chrono>
#include <string>
#include <vector>

namespace zembrak::test {
namespace {

// The lines the driver's steps write: press 90 (delay, key), release
// (delay), drum 38 (delay, drum), over and over. Empty for a delay line.
std::vector<std::string> expectedLines(unsigned long steps)
{
    std::vector<std::string> lines;
    for (unsigned long step = 1; step <= steps; ++step) {
        lines.emplace_back();
        if (step % 3 == 1)
            lines.emplace_back(" 90 ");
        else if (step % 3 == 0)
            lines.emplace_back("*38");
    }
    return lines;
}

// Reads the driver's reports until it has reported `steps` steps; answers
// the last number reported.
unsigned long waitForSteps(ChildProcess& driver, unsigned long steps, std::string& pending)
{
    unsigned long reported = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (reported < steps && std::chrono::steady_clock::now() < deadline) {
        pollfd ready{driver.readFd(), POLLIN, 0};
        if (::poll(&ready, 1, 100) <= 0)
            continue;
        char buffer[4096];
        const ssize_t n = ::read(driver.readFd(), buffer, sizeof buffer);
        if (n <= 0)
            break;
        pending.append(buffer, static_cast<size_t>(n));
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            reported = std::stoul(pending.substr(0, end));
    }
    return reported;
}

// What is left in the pipe once the driver is dead: its last reports.
unsigned long drainReports(ChildProcess& driver, unsigned long reported, std::string& pending)
{
    char buffer[4096];
    for (ssize_t n; (n = ::read(driver.readFd(), buffer, sizeof buffer)) > 0;)
        pending.append(buffer, static_cast<size_t>(n));
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
        reported = std::stoul(pending.substr(0, end));
    return reported;
}

TEST(KilledRecording, KeepsEveryRecordWrittenBeforeTheKill)
{
    // Kills early, a little later and much later, so that the kill falls
    // on different steps and, now and then, into a write.
    for (const unsigned long killAfter : {1ul, 40ul, 301ul, 1000ul}) {
        SCOPED_TRACE("killed after " + std::to_string(killAfter) + " steps");
        TempFolder temp;
        ChildProcess driver;
        ASSERT_TRUE(driver.start({ZEMBRAK_RECORDING_DRIVER, temp.folder(), "killed"}, ""));
        std::string pending;
        unsigned long reported = waitForSteps(driver, killAfter, pending);
        ASSERT_GE(reported, killAfter) << "the driver stopped reporting";
        driver.kill(SIGKILL);
        ASSERT_TRUE(WIFSIGNALED(driver.status()) && WTERMSIG(driver.status()) == SIGKILL);
        reported = drainReports(driver, reported, pending);

        const std::string bytes = readBytes(temp.file("killed.rec"));
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << "the file ends inside a line";

        RecordingReader reader;
        ASSERT_TRUE(reader.open(temp.file("killed.rec"))) << reader.error();
        std::vector<std::string> lines;
        for (std::string line; reader.readLine(line);)
            lines.push_back(line);
        // The steps reported, and perhaps the one whose write was done but
        // whose report was not.
        const std::vector<std::string> reportedLines = expectedLines(reported);
        const std::vector<std::string> oneMore = expectedLines(reported + 1);
        ASSERT_TRUE(lines.size() == reportedLines.size() || lines.size() == oneMore.size())
            << lines.size() << " lines after " << reported << " steps";
        for (size_t i = 0; i < lines.size(); ++i) {
            if (oneMore[i].empty()) {
                const double delay = readNumber(lines[i]);
                EXPECT_TRUE(lines[i].size() >= 2 && lines[i].front() == ' ' && lines[i].back() == ' ' && delay >= 0 && delay < 5)
                    << "line " << i + 1 << " is no delay line: \"" << lines[i] << "\"";
            } else {
                EXPECT_EQ(lines[i], oneMore[i]) << "line " << i + 1;
            }
        }
    }
}

} // namespace
} // namespace zembrak::test
