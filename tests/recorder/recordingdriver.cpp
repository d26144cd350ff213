// A recording made by the real Recorder with the real time of day, for the
// test that kills it (killedrecording_test). Records into FOLDER/NAME.rec
// forever, cycling press 90, release 90, drum 38 about once a millisecond,
// and after each step writes the number of steps done so far to stdout, one
// line each, unbuffered: whatever it reported was written before it died.
//
//   recording_driver FOLDER NAME
#include "platform/clock.h"
#include "platform/eventpump.h"
#include "platform/messageboxes.h"
#include "recorder/recorder.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using namespace zembrak;

class TimeOfDay : public Clock {
public:
    float secondsSinceMidnight() override
    {
        const auto now = std::chrono::system_clock::now();
        const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
        std::tm local{};
        ::localtime_r(&seconds, &local);
        const auto fraction = now - std::chrono::system_clock::from_time_t(seconds);
        return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec
                                  + std::chrono::duration<double>(fraction).count());
    }
};

// No window: nothing to pump; sleeps are real.
class NoWindow : public EventPump {
public:
    void sleep(unsigned milliseconds) override { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
    void pumpEvents() override {}
};

class NoQuestions : public MessageBoxes {
public:
    MessageAnswer show(const MessageRequest& request) override
    {
        std::fprintf(stderr, "%s: %s\n", request.text.c_str(), request.informative.c_str());
        return request.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER NAME\n", argv[0]);
        return 2;
    }
    TimeOfDay clock;
    NoWindow pump;
    NoQuestions boxes;
    Recorder recorder(boxes, clock, pump);
    if (recorder.start(argv[2], argv[1], -1) != Recorder::StartResult::Started)
        return 1;
    for (unsigned long step = 1;; ++step) {
        StepResult result;
        switch (step % 3) {
        case 1: result = recorder.press(90); break;
        case 2: result = recorder.release(90); break;
        default: result = recorder.drum(38); break;
        }
        if (!result.ok) {
            std::fprintf(stderr, "%s %s\n", result.text.c_str(), result.informative.c_str());
            return 1;
        }
        const std::string done = std::to_string(step) + "\n";
        if (::write(STDOUT_FILENO, done.data(), done.size()) != static_cast<ssize_t>(done.size()))
            return 1;
        pump.sleep(1);
    }
}
