// The export: the real player run over the recording with time counted, not
// slept, and its messages kept or made into a file; the safe write of that file.
#include "midifile/recordingexport.h"

#include "midi/vbmidi.h"
#include "midifile/fileplayerhost.h"
#include "midifile/performance.h"
#include "platform/texts.h"
#include "play/keyboardengine.h"
#include "recorder/player.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zembrak {

namespace {

// The output the player sends to: every message kept with the time counted
// so far.
class CapturedOutput : public MidiOutput {
public:
    explicit CapturedOutput(const std::int64_t& now) : m_now(now) {}
    std::vector<TimedMessage> messages;

    int deviceCount() override { return 1; }
    std::string deviceName(int) override { return "MIDI file"; }
    int open(MidiHandle& handle, int) override
    {
        handle = 1;
        return 0;
    }
    std::string lastOpenError() const override { return {}; }
    void close(MidiHandle) override {}
    void shortMessage(MidiHandle, std::uint32_t message) override { messages.push_back({m_now, message}); }

private:
    const std::int64_t& m_now;
};

// Waits are counted instead of slept; there are no window events to pump.
class CountedTime : public EventPump {
public:
    std::int64_t now = 0;
    void sleep(unsigned milliseconds) override { now += milliseconds; }
    void pumpEvents() override {}
};

// The player's questions go nowhere; a failure to read is kept as the reason.
class KeptMessages : public MessageBoxes {
public:
    std::string reason;
    MessageAnswer show(const MessageRequest& request) override
    {
        if (reason.empty())
            reason = request.informative.empty() ? request.text : request.informative;
        return MessageAnswer::No;
    }
};

} // namespace

RecordedPerformance playRecording(const std::string& recordingPath, int program, int velocity)
{
    RecordedPerformance result;
    if (program < 0 || program > 127 || velocity < 0 || velocity > 127) {
        result.error = translatedText(ZEMBRAK_TEXT("Export", "The instrument or velocity is out of range."));
        return result;
    }
    CountedTime time;
    CapturedOutput output(time.now);
    KeptMessages boxes;
    VBMIDI port(output, boxes);
    port.OpenMidiOut();
    NoKeyboardSurface surface;
    KeyboardEngine engine(port, surface);
    engine.velocity = static_cast<std::int16_t>(velocity);
    FilePlayerHost host(engine, port, recordingPath);
    Player player(host, time, boxes);

    output.messages.push_back({0, 0xC0u | static_cast<std::uint32_t>(program) << 8});
    if (player.play() != Player::PlayResult::Played) {
        result.error = boxes.reason.empty() ? translatedText(ZEMBRAK_TEXT("Export", "It cannot be read.")) : boxes.reason;
        return result;
    }
    result.messages = std::move(output.messages);
    result.endMs = time.now;
    return result;
}

RecordingExport exportRecording(const std::string& recordingPath, int program, int velocity)
{
    RecordingExport result;
    const RecordedPerformance played = playRecording(recordingPath, program, velocity);
    if (!played.ok()) {
        result.error = played.error;
        return result;
    }
    try {
        result.bytes = performanceFile(played.messages, played.endMs + kExportRingOutMs, PerformanceLayout::OneTrack);
    } catch (const PerformanceTooLong& error) {
        result.error = recordingPath + ": " + error.what();
        result.tooLong = true;
    } catch (const std::exception& error) {
        result.error = recordingPath + ": " + error.what();
    }
    return result;
}

std::string midiFileNameFor(const std::string& recordingFileName)
{
    std::string name = recordingFileName;
    if (name.size() >= 4) {
        std::string tail;
        for (const char c : name.substr(name.size() - 4))
            tail += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (tail == ".rec")
            name.resize(name.size() - 4);
    }
    return name + ".mid";
}

namespace {

// A name for the temporary beside the target that no other writer (another
// thread, another copy of the program) picks at the same time: O_EXCL
// refuses one that is taken, and another is tried.
std::string temporaryName(const std::string& folderPrefix)
{
    static std::atomic<unsigned> counter{0};
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::uint64_t seed = 0;
    if (::getrandom(&seed, sizeof seed, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof seed))
        seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    seed ^= static_cast<std::uint64_t>(::getpid()) << 32 ^ counter.fetch_add(1);
    std::string name = folderPrefix + ".zembrak-";
    for (int i = 0; i < 10; ++i) {
        name += digits[seed % 36];
        seed /= 36;
    }
    return name;
}

} // namespace

std::string writeFileWhole(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    const auto slash = path.find_last_of('/');
    const std::string prefix = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string folder = prefix.empty() ? std::string(".") : prefix;
    auto reason = [&](int error) { return path + ": " + std::strerror(error); };

    // Created as any new file is (0666 less the umask, which the kernel
    // applies), so no thread ever has to change the process's umask.
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName(prefix);
        fd = ::open(temporary.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST && errno != EINTR)
            break;
    }
    if (fd < 0)
        return reason(errno);
    auto fail = [&](int error) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.c_str());
        return reason(error);
    };

    // A file replaced keeps who may read and write it. A link is replaced,
    // not followed, so what it points at lends nothing.
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)
        && ::fchmod(fd, existing.st_mode & 0777) != 0)
        return fail(errno);

    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(n < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0)
        return fail(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return fail(errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return fail(errno);

    // The new name lasts a crash only once the folder is on disk too. The
    // file is in place whatever that answers: the save is done, and saying
    // it failed would have the user save again over a whole file.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        if (::fsync(dir) != 0) {
            // Nothing to do: the data and the rename reached the file system.
        }
        ::close(dir);
    }
    return {};
}

} // namespace zembrak
