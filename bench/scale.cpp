// Zembrak at scale:
//   a recordings folder of 10,000 files: the first opening of the panel,
//     which reads the folder into the list (target under 100 ms);
//   a one-hour recording of 100,000 records made with the mouse on the real
//     window (virtual clock): every record written, each with its key or drum
//     and its delays; then played back by the real window into the built-in
//     synthesiser: the time each record costs beyond its waits (target under
//     0.5 ms per record), over all 100,000 records with the waits counted
//     rather than slept, plus how late a real sleep of the same waits comes
//     back, measured over the first 2,000 records;
//   all 36 keys (on a sustaining organ) and the 12 keypad drums held for a
//     minute on the sound server: the sink's monitor recorded for the whole
//     minute, every silent stretch of 5 ms or more counted as a gap, and the
//     server's underruns counted (target: none); and the same minute
//     rendered by the synthesiser alone, in the output's 256-frame blocks:
//     gaps in what it rendered, and the CPU time of its slowest block against
//     the 5.3 ms the block lasts (what the program itself owes; the rest of
//     a gap heard at the sink is the machine's or the server's).
//
// Usage: zembrak_scale [--files N] [--records N] [--hold SECONDS] [--server-log PATH] [--only NAME]
// NAME is one of list, recording, hold, render. "hold" needs a PulseAudio server
// (scripts/bench starts one with a null sink and points PULSE_SERVER at it).
#include "audio/fluidsynthengine.h"
#include "doubles/fakeclock.h"
#include "doubles/manualtime.h"
#include "doubles/recordingeventpump.h"
#include "doubles/scriptedmessageboxes.h"
#include "midi/systemmidioutput.h"
#include "monkeyfiles.h"
#include "noexternalports.h"
#include "play/keytables.h"
#include "recorder/player.h"
#include "recorder/recordnumber.h"
#include "shell/edition.h"
#include "shell/frmpiano.h"
#include "shell/imagewidget.h"
#include "stats.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <cstring>
#include <thread>

namespace zembrak::bench {
namespace {

long countUnderruns(const std::string& path)
{
    if (path.empty())
        return 0;
    long count = 0;
    if (FILE* f = std::fopen(path.c_str(), "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, f))
            if (std::strstr(line, "underrun of '") || std::strstr(line, "Underrun on '"))
                ++count;
        std::fclose(f);
    }
    return count;
}

// Sleeps counted, not slept: what is left of the wall time is the player's
// own cost. Pumps are real.
class CountingPump : public EventPump {
public:
    double sleptMs = 0;
    bool realSleeps = false;
    double overshootMs = 0;
    long sleeps = 0;
    void sleep(unsigned milliseconds) override
    {
        sleptMs += milliseconds;
        ++sleeps;
        if (realSleeps) {
            const std::int64_t before = nowNs();
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
            overshootMs += double(nowNs() - before) / 1e6 - milliseconds;
        }
    }
    void pumpEvents() override
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
};

// ---- A folder of 10,000 recordings.

void listBench(int files)
{
    std::vector<double> ms;
    QTemporaryDir dir;
    test::TempFolders folders(dir.path().toStdString() + "/");
    QDir(dir.path()).mkpath(QStringLiteral("tmp"));
    QDir(dir.path()).mkpath(QStringLiteral("recordings"));
    const std::string body = " .5 \r\n 90 \r\n .25 \r\n";
    for (int i = 0; i < files; ++i) {
        QFile f(QString::fromStdString(folders.recordingsFolder()) + QStringLiteral("take %1.rec").arg(i));
        f.open(QIODevice::WriteOnly);
        f.write(body.data(), qint64(body.size()));
    }
    for (int run = 0; run < 7; ++run) {
        test::ManualTime time;
        test::RecordingMidiOutput midi(&time);
        test::ScriptedMessageBoxes boxes;
        test::FakeClock clock(&time, 36000.0f);
        test::RecordingEventPump pump(&time);
        pump.realPump = [] { QCoreApplication::processEvents(); };
        FrmPiano window(Services{midi, boxes, clock, pump, folders, [] {}, nullptr}, Edition::main(),
                        folders.tempFolder());
        window.Form_Load();
        QCoreApplication::processEvents();
        const std::int64_t before = nowNs();
        window.ImageShowPlayer_Click();  // the first opening reads the folder
        ms.push_back(double(nowNs() - before) / 1e6);
        if (window.File1->count() != files) {
            std::printf("list: %d entries listed of %d files\n", window.File1->count(), files);
            std::exit(1);
        }
    }
    printResult("panel opens a folder of " + std::to_string(files) + " recordings", ms, "ms", "target < 100 ms");
}

// ---- A one-hour recording.

void recordingBench(int records)
{
    QTemporaryDir dir;
    test::TempFolders folders(dir.path().toStdString() + "/");
    QDir(dir.path()).mkpath(QStringLiteral("tmp"));
    QDir(dir.path()).mkpath(QStringLiteral("recordings"));

    // Recorded on the real window with a virtual clock, the handlers of the
    // mouse called as the controls call them.
    std::vector<monkey::FileEvent> played;
    std::int64_t writeNs = 0;
    {
        test::ManualTime time;
        test::RecordingMidiOutput midi(&time);
        test::ScriptedMessageBoxes boxes;
        test::FakeClock clock(&time, 7200.0f);
        test::RecordingEventPump pump(&time);
        pump.realPump = [] { QCoreApplication::processEvents(); };
        FrmPiano window(Services{midi, boxes, clock, pump, folders, [] {}, nullptr}, Edition::main(),
                        folders.tempFolder());
        window.Form_Load();
        window.ImageShowPlayer_Click();
        window.Text1->setText(QStringLiteral("hour"));
        window.ImageRec_Click();
        midi.clear();
        pump.log.clear();
        const std::int64_t start = nowNs();
        // An hour: 36 ms a record on average, key records held 20 ms.
        for (int i = 0; i < records; ++i) {
            if (i % 3 == 2) {
                time.advance(28 + i % 10);
                const int note = drumKeyNotes[std::size_t(i) % drumKeyNotes.size()];
                window.ImageDrum_Click(static_cast<std::int16_t>(note));
                played.push_back({monkey::FileEvent::Drum, note});
            } else {
                const int code = pianoKeyCodes[std::size_t(i) % pianoKeyCodes.size()];
                time.advance(10 + i % 10);
                window.CommandKey_MouseDown(code);
                time.advance(20);
                window.CommandKey_MouseUp(code);
                played.push_back({monkey::FileEvent::Press, code});
                played.push_back({monkey::FileEvent::Release, 0});
            }
            if (i % 1000 == 0) {
                midi.clear();
                pump.log.clear();
                pump.sleeps.clear();
            }
        }
        window.ImageStopRec_Click();
        writeNs = nowNs() - start;
        std::printf("recording: %d records played in %.1f s of virtual time, written in %.2f s\n", records,
                    double(time.nowMs) / 1000.0, double(writeNs) / 1e9);
    }
    const std::string path = folders.recordingsFolder() + "hour.rec";
    const std::string bytes = monkey::readAll(path);
    std::vector<monkey::FileEvent> events;
    if (const auto problem = monkey::readEvents(bytes, events)) {
        std::printf("recording: %s\n", problem->c_str());
        std::exit(1);
    }
    std::size_t same = 0;
    while (same < events.size() && same < played.size() && events[same] == played[same])
        ++same;
    const long lost = long(played.size()) - long(same);
    std::printf("recording: %zu bytes, %zu events written of %zu played, first difference at %zu\n", bytes.size(),
                events.size(), played.size(), same);
    printResult("one-hour recording: events lost", {double(lost)}, "", "target 0 of " + std::to_string(played.size()));
    if (lost != 0 || events.size() != played.size())
        std::exit(1);

    // Played back by the real window into the built-in synthesiser.
    FluidSynthEngine::Config config;
    config.renderOnly = true;
    FluidSynthEngine synthesiser(config);
    NoExternalPorts ports;
    SystemMidiOutput midi(synthesiser, ports);
    test::ScriptedMessageBoxes boxes;
    test::ManualTime time;
    test::FakeClock clock(&time, 36000.0f);
    CountingPump pump;
    FrmPiano window(Services{midi, boxes, clock, pump, folders, [] {}, nullptr}, Edition::main(),
                    folders.tempFolder());
    window.Form_Load();
    window.ImageShowPlayer_Click();
    window.File1->setCurrentRow(0);
    pump.sleptMs = 0;
    pump.sleeps = 0;
    const std::int64_t start = nowNs();
    window.ImagePlay_Click();
    const double wallMs = double(nowNs() - start) / 1e6;
    const double perRecord = wallMs / records;
    const double waitsPerRecord = double(pump.sleeps) / records;
    std::printf("playback: %d records, %ld waits summing %.0f s, played in %.2f s beyond its waits\n", records,
                pump.sleeps, pump.sleptMs / 1000.0, wallMs / 1000.0);

    // How late real sleeps of the same waits come back: the first 2,000 records.
    {
        std::size_t lines = 0;
        int whole = 0;
        for (const auto& e : played) {
            lines += e.kind == monkey::FileEvent::Release ? 1 : 2;
            whole += e.kind != monkey::FileEvent::Press;
            if (whole == 2000)
                break;
        }
        std::size_t at = 0;
        for (std::size_t i = 0; i < lines; ++i)
            at = bytes.find("\r\n", at) + 2;
        QFile f(QString::fromStdString(folders.recordingsFolder() + "head.rec"));
        f.open(QIODevice::WriteOnly);
        f.write(bytes.data(), qint64(at));
    }
    pump.realSleeps = true;
    pump.sleeps = 0;
    pump.overshootMs = 0;
    {
        // Read the folder again through a recording-free route: a fresh list.
        FrmPiano second(Services{midi, boxes, clock, pump, folders, [] {}, nullptr}, Edition::main(),
                        folders.tempFolder());
        second.Form_Load();
        second.ImageShowPlayer_Click();
        for (int row = 0; row < second.File1->count(); ++row)
            if (second.File1->item(row)->text() == QStringLiteral("head.rec"))
                second.File1->setCurrentRow(row);
        pump.sleeps = 0;
        pump.overshootMs = 0;
        second.ImagePlay_Click();
    }
    const double overshootPerWait = pump.sleeps ? pump.overshootMs / double(pump.sleeps) : 0;
    char extra[160];
    std::snprintf(extra, sizeof extra, "own cost %.4f ms + %.2f waits x %.4f ms late each; target < 0.5 ms",
                  perRecord, waitsPerRecord, overshootPerWait);
    printResult("one-hour recording: drift per record", {perRecord + waitsPerRecord * overshootPerWait}, "ms",
                extra);
}

// ---- 48 notes held for a minute.

void holdBench(double seconds, const std::string& serverLog)
{
    FluidSynthEngine synthesiser;
    NoExternalPorts ports;
    SystemMidiOutput midi(synthesiser, ports);
    MidiHandle handle = 0;
    if (midi.open(handle, 0) != 0) {
        std::printf("hold: the built-in synthesiser did not open: %s\n", midi.lastOpenError().c_str());
        std::exit(1);
    }
    constexpr int kRate = 48000;
    const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, kRate, 2};
    pa_buffer_attr attr{};
    attr.maxlength = attr.tlength = attr.prebuf = attr.minreq = std::uint32_t(-1);
    attr.fragsize = 480 * 2 * sizeof(float);
    int error = 0;
    // The monitor of the sink the synthesiser plays to (scripts/bench names it
    // in PULSE_SINK), else the server's default source.
    const char* sink = std::getenv("PULSE_SINK");
    const std::string monitor = sink ? std::string(sink) + ".monitor" : std::string();
    pa_simple* rec = pa_simple_new(nullptr, "zembrak-scale", PA_STREAM_RECORD, sink ? monitor.c_str() : nullptr,
                                   "hold", &format, nullptr, &attr, &error);
    if (!rec) {
        std::printf("hold: cannot record the sink's monitor: %s\n", pa_strerror(error));
        std::exit(1);
    }
    const long underrunsBefore = countUnderruns(serverLog);
    // A church organ sustains as long as its keys are held: a gap is silence.
    midi.shortMessage(handle, 0x13C0);
    for (int i = 0; i < 36; ++i)
        midi.shortMessage(handle, 0x90u | std::uint32_t(firstPianoNote + i) << 8 | 100u << 16);
    for (std::uint8_t note : drumKeyNotes)
        midi.shortMessage(handle, 0x99u | std::uint32_t(note) << 8 | 127u << 16);

    std::vector<float> buffer(480 * 2);
    const long total = long(seconds * kRate);
    long frames = 0, silentRun = 0, gaps = 0, started = 0;
    double longestGapMs = 0;
    while (frames < total) {
        if (pa_simple_read(rec, buffer.data(), buffer.size() * sizeof(float), &error) < 0) {
            std::printf("hold: recording failed: %s\n", pa_strerror(error));
            std::exit(1);
        }
        for (std::size_t i = 0; i < buffer.size(); i += 2) {
            const bool silent = std::fabs(buffer[i]) < 1e-4f && std::fabs(buffer[i + 1]) < 1e-4f;
            if (!started) {
                started = !silent;
                continue;
            }
            ++frames;
            if (silent) {
                ++silentRun;
            } else {
                if (silentRun >= kRate / 200) {
                    ++gaps;
                    longestGapMs = std::max(longestGapMs, silentRun * 1000.0 / kRate);
                    std::printf("  gap of %.1f ms at %.3f s\n", silentRun * 1000.0 / kRate,
                                double(frames - silentRun) / kRate);
                }
                silentRun = 0;
            }
        }
    }
    if (silentRun >= kRate / 200)
        ++gaps;
    pa_simple_free(rec);
    for (int i = 0; i < 36; ++i)
        midi.shortMessage(handle, 0x80u | std::uint32_t(firstPianoNote + i) << 8);
    midi.close(handle);
    const long underruns = countUnderruns(serverLog) - underrunsBefore;
    char extra[160];
    std::snprintf(extra, sizeof extra, "longest %.1f ms; server underruns %s; target 0", longestGapMs,
                  serverLog.empty() ? "not counted" : std::to_string(underruns).c_str());
    printResult("36 keys + 12 drums held " + std::to_string(int(seconds)) + " s: gaps", {double(gaps)}, "", extra);
}

// The 48 notes of holdBench rendered without a sound server, block by block
// as an output renders them.
void renderHoldBench(double seconds)
{
    FluidSynthEngine::Config config;
    config.renderOnly = true;
    FluidSynthEngine synthesiser(config);
    if (!synthesiser.start()) {
        std::printf("render: the synthesiser did not start: %s\n", synthesiser.error().c_str());
        std::exit(1);
    }
    synthesiser.send({{0xC0, 0x13, 0}, 2});
    for (int i = 0; i < 36; ++i)
        synthesiser.send({{0x90, std::uint8_t(firstPianoNote + i), 100}, 3});
    for (std::uint8_t note : drumKeyNotes)
        synthesiser.send({{0x99, note, 127}, 3});

    constexpr int kBlock = 256;
    const double rate = synthesiser.latency().sampleRate;
    const double blockMs = kBlock * 1000.0 / rate;
    std::vector<float> left(kBlock), right(kBlock);
    std::vector<double> costs;
    long silentRun = 0, gaps = 0, slowestBlock = 0;
    bool started = false;
    const long blocks = long(seconds * rate / kBlock);
    for (long b = 0; b < blocks; ++b) {
        timespec before{}, after{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
        synthesiser.render(left.data(), right.data(), kBlock);
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
        costs.push_back(double(after.tv_sec - before.tv_sec) * 1e3 + double(after.tv_nsec - before.tv_nsec) / 1e6);
        if (costs.back() > costs[std::size_t(slowestBlock)])
            slowestBlock = b;
        for (int i = 0; i < kBlock; ++i) {
            const bool silent = std::fabs(left[std::size_t(i)]) < 1e-4f && std::fabs(right[std::size_t(i)]) < 1e-4f;
            if (!started) {
                started = !silent;
                continue;
            }
            if (silent) {
                ++silentRun;
            } else {
                gaps += silentRun >= long(rate / 200);
                silentRun = 0;
            }
        }
    }
    gaps += silentRun >= long(rate / 200);
    std::sort(costs.begin(), costs.end());
    char extra[240];
    std::snprintf(extra, sizeof extra,
                  "block of %.2f ms rendered in: median %.3f ms, p99 %.3f ms, slowest %.3f ms of CPU (block %ld); "
                  "target 0",
                  blockMs, costs[costs.size() / 2], costs[costs.size() * 99 / 100], costs.back(), slowestBlock);
    printResult("36 keys + 12 drums rendered " + std::to_string(int(seconds)) + " s: gaps", {double(gaps)}, "",
                extra);
}

} // namespace
} // namespace zembrak::bench

int main(int argc, char** argv)
{
    int files = 10000;
    int records = 100000;
    double hold = 60;
    std::string serverLog;
    std::string only;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--files")
            files = std::atoi(argv[i + 1]);
        else if (a == "--records")
            records = std::atoi(argv[i + 1]);
        else if (a == "--hold")
            hold = std::atof(argv[i + 1]);
        else if (a == "--server-log")
            serverLog = argv[i + 1];
        else if (a == "--only")
            only = argv[i + 1];
    }
    QApplication app(argc, argv);
    if (only.empty() || only == "list")
        zembrak::bench::listBench(files);
    if (only.empty() || only == "recording")
        zembrak::bench::recordingBench(records);
    if (only.empty() || only == "render")
        zembrak::bench::renderHoldBench(hold);
    if (only.empty() || only == "hold")
        zembrak::bench::holdBench(hold, serverLog);
    return 0;
}
