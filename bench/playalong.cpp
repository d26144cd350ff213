// Play along on a ten-minute piece of 30,000 notes: each frame's work (the
// follower's step and the falling notes drawn, 1440x720 at the zoom asked)
// at 60 frames a second through the whole piece, offscreen. A frame must
// stay under 16 ms; the thread's CPU time of each is given too, as on a busy
// machine a frame's wall time includes the time it waited for a core.
//   zembrak_playalong [--zoom 2] [--every N]   (N: draw one frame in N; 1 draws all 36,000)
#include "stats.h"

#include "practice/follower.h"
#include "practice/piecereader.h"
#include "shell/fallingnotes.h"

#include <QApplication>
#include <QPixmap>

#include <ctime>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace zembrak;

namespace {

class FrameClock final : public MonotonicClock {
public:
    double now = 0.0;
    double seconds() const override { return now; }
};

void appendVariableLength(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    std::vector<std::uint8_t> reversed{static_cast<std::uint8_t>(value & 0x7F)};
    while ((value >>= 7) != 0)
        reversed.push_back(static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
    out.insert(out.end(), reversed.rbegin(), reversed.rend());
}

void appendChunk(std::vector<std::uint8_t>& out, const char* tag, const std::vector<std::uint8_t>& body)
{
    out.insert(out.end(), tag, tag + 4);
    const auto size = static_cast<std::uint32_t>(body.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(size >> shift));
    out.insert(out.end(), body.begin(), body.end());
}

// Two tracks of 15,000 notes each, a chord-rich right hand and a left hand
// over four octaves (folded onto the keys), 120 beats a minute, 200 ticks a second.
std::vector<std::uint8_t> longPiece()
{
    std::vector<std::uint8_t> file;
    appendChunk(file, "MThd", {0, 1, 0, 2, 0, 100});
    for (int track = 0; track < 2; ++track) {
        std::vector<std::uint8_t> body;
        for (int i = 0; i < 15'000; ++i) {
            const auto key = static_cast<std::uint8_t>(track == 0 ? 48 + (i * 7) % 36 : 24 + (i * 5) % 48);
            appendVariableLength(body, i == 0 ? 0 : 4);
            body.insert(body.end(), {static_cast<std::uint8_t>(0x90 | track), key, 90});
            appendVariableLength(body, 4);
            body.insert(body.end(), {static_cast<std::uint8_t>(0x80 | track), key, 0});
        }
        body.insert(body.end(), {0, 0xFF, 0x2F, 0});
        appendChunk(file, "MTrk", body);
    }
    return file;
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    int every = 10;
    const char* zoom = "1";
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--zoom") == 0)
            zoom = argv[++i];
        else if (std::strcmp(argv[i], "--every") == 0)
            every = std::max(1, std::atoi(argv[++i]));
    }
    qputenv("QT_SCALE_FACTOR", zoom);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const std::vector<std::uint8_t> bytes = longPiece();
    const std::int64_t readStart = bench::nowNs();
    auto read = practice::readPiece(bytes);
    const double readMs = (bench::nowNs() - readStart) / 1e6;
    const auto* piece = std::get_if<practice::Piece>(&read);
    if (piece == nullptr) {
        std::fprintf(stderr, "the piece was not read\n");
        return 1;
    }
    FrameClock clock;
    practice::Follower follower(*piece, practice::defaultPart(*piece), clock);
    follower.setMode(practice::PlayMode::Play);
    follower.start();
    QStringList labels;
    for (int i = 0; i < 36; ++i)
        labels << QString::number(i);
    FallingNotes notes(follower.playerNotes(), labels);
    notes.resize(1440, 720);
    QPixmap frame(notes.size() * notes.devicePixelRatioF());
    frame.setDevicePixelRatio(notes.devicePixelRatioF());

    // The first frame, drawn when the window opens, loads the font: not a frame of the piece.
    notes.show(0.0, {});
    notes.render(&frame);

    std::vector<double> frameMs;
    std::vector<double> cpuMs;
    std::size_t messages = 0;
    int over = 0;
    const int frames = static_cast<int>(piece->length * 60.0) + 60;
    for (int f = 0; f < frames; ++f) {
        clock.now = f / 60.0;
        const std::int64_t start = bench::nowNs();
        const double cpuStart = threadCpuMs();
        const practice::FollowerStep step = follower.step();
        messages += step.messages.size();
        if (f % every == 0) {
            notes.show(follower.position(), follower.awaitedKeys());
            notes.render(&frame);
            const double ms = (bench::nowNs() - start) / 1e6;
            frameMs.push_back(ms);
            cpuMs.push_back(threadCpuMs() - cpuStart);
            over += ms > 16.0 ? 1 : 0;
        }
    }
    const std::string extra = "zoom " + std::string(zoom) + ", " + std::to_string(piece->notes.size()) + " notes, " +
                              std::to_string(static_cast<int>(piece->length)) + " s, " + std::to_string(frameMs.size()) +
                              " frames drawn, " + std::to_string(over) + " over 16 ms, max " +
                              std::to_string(bench::maximum(frameMs)) + " ms, read " + std::to_string(readMs) + " ms, " +
                              std::to_string(messages) + " messages sent";
    bench::printResult("playalong.frame", frameMs, "ms", extra);
    bench::printResult("playalong.frame.cpu", cpuMs, "ms", "max " + std::to_string(bench::maximum(cpuMs)) + " ms");
    return 0;
}
