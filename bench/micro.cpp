// Google Benchmark measurements inside one process:
//   key event -> short message: a Qt key event, delivered to the control with
//     the focus as the window system's would be, through the main window's
//     real key handling, until the MIDI seam receives the message;
//   synthesiser headroom: CPU time to render 10 s with all 36 keys held and a
//     drum every 100 ms, against the 10 s it plays for;
//   player drift: a recording of 1,000 records with delays of a few
//     milliseconds played by the real window with its real waits and pumps,
//     the built-in synthesiser sounding; the wall time beyond the sum of the
//     waits, per record.
// Each is repeated (--benchmark_repetitions); the summary at the end gives the
// median and range of the repetitions in the RESULT format of stats.h.
#include "audio/fluidsynthengine.h"
#include "doubles/fakeclock.h"
#include "doubles/manualtime.h"
#include "doubles/recordingeventpump.h"
#include "doubles/scriptedmessageboxes.h"
#include "midi/systemmidioutput.h"
#include "noexternalports.h"
#include "play/keytables.h"
#include "recorder/player.h"
#include "recorder/recordlines.h"
#include "recorder/recordnumber.h"
#include "shell/edition.h"
#include "shell/frmpiano.h"
#include "shell/qteventpump.h"
#include "shell/systemclock.h"
#include "stats.h"
#include "windowfixture.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>
#include <map>
#include <memory>
#include <sys/prctl.h>

namespace zembrak::bench {
namespace {

// The MIDI seam, timing when each message arrives.
class TimingMidiOutput : public MidiOutput {
public:
    std::int64_t lastNs = 0;
    std::uint32_t lastMessage = 0;

    int deviceCount() override { return 1; }
    std::string deviceName(int deviceId) override { return deviceId == -1 ? "Default output" : "Timing"; }
    int open(MidiHandle& handle, int) override
    {
        handle = 1;
        return 0;
    }
    std::string lastOpenError() const override { return {}; }
    void close(MidiHandle) override {}
    void shortMessage(MidiHandle, std::uint32_t message) override
    {
        lastNs = nowNs();
        lastMessage = message;
    }
};

// The main window as the program builds it, over doubles that take no time
// (virtual sleeps, so that loading is quick), shown and active.
struct KeyWindow {
    KeyWindow()
        : folders(dir.path().toStdString() + "/"), clock(&time, 36000.0f), pump(&time)
    {
        QDir(dir.path()).mkpath(QStringLiteral("tmp"));
        QDir(dir.path()).mkpath(QStringLiteral("recordings"));
        pump.realPump = [] { QCoreApplication::processEvents(); };
        window = std::make_unique<FrmPiano>(Services{midi, boxes, clock, pump, folders, [] {}, nullptr},
                                            Edition::main(), folders.tempFolder());
        window->Form_Load();
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get(), 2000);
        QCoreApplication::processEvents();
    }

    QTemporaryDir dir;
    test::TempFolders folders;
    test::ManualTime time;
    TimingMidiOutput midi;
    test::ScriptedMessageBoxes boxes;
    test::FakeClock clock;
    test::RecordingEventPump pump;
    std::unique_ptr<FrmPiano> window;
};

struct LetterKey {
    Qt::Key key;
    quint32 scanCode;  // X keycode
    quint32 keysym;
    const char* text;
};
// Z X C V B: five piano keys of the lower row, pressed in turn.
constexpr LetterKey kKeys[] = {{Qt::Key_Z, 52, 0x7a, "z"},
                               {Qt::Key_X, 53, 0x78, "x"},
                               {Qt::Key_C, 54, 0x63, "c"},
                               {Qt::Key_V, 55, 0x76, "v"},
                               {Qt::Key_B, 56, 0x62, "b"}};

// Sends the event where the window system's would go (the focus), and
// answers the microseconds until the seam had a new message (-1: none).
double deliver(KeyWindow& w, QEvent::Type type, const LetterKey& k)
{
    QKeyEvent event(type, k.key, Qt::NoModifier, k.scanCode, k.keysym, 0, QString::fromLatin1(k.text));
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w.window.get();
    const std::int64_t before = nowNs();
    w.midi.lastNs = 0;
    QCoreApplication::sendEvent(target, &event);
    return w.midi.lastNs ? static_cast<double>(w.midi.lastNs - before) / 1000.0 : -1;
}

void setLatencyCounters(benchmark::State& state, const std::vector<double>& us)
{
    state.counters["median_us"] = median(us);
    state.counters["p99_us"] = percentile(us, 99);
}

void BM_KeyPressToNoteOn(benchmark::State& state)
{
    KeyWindow w;
    std::vector<double> us;
    std::size_t i = 0;
    for (auto _ : state) {
        const LetterKey& k = kKeys[i++ % std::size(kKeys)];
        const double t = deliver(w, QEvent::KeyPress, k);
        if (t < 0) {
            state.SkipWithError("a key press sent no message");
            break;
        }
        state.SetIterationTime(t / 1e6);
        us.push_back(t);
        state.PauseTiming();
        deliver(w, QEvent::KeyRelease, k);
        QCoreApplication::processEvents();  // what the event loop does between keys
        state.ResumeTiming();
    }
    setLatencyCounters(state, us);
}
BENCHMARK(BM_KeyPressToNoteOn)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_KeyReleaseToNoteOff(benchmark::State& state)
{
    KeyWindow w;
    std::vector<double> us;
    std::size_t i = 0;
    for (auto _ : state) {
        const LetterKey& k = kKeys[i++ % std::size(kKeys)];
        state.PauseTiming();
        deliver(w, QEvent::KeyPress, k);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        const double t = deliver(w, QEvent::KeyRelease, k);
        if (t < 0) {
            state.SkipWithError("a key release sent no message");
            break;
        }
        state.SetIterationTime(t / 1e6);
        us.push_back(t);
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    setLatencyCounters(state, us);
}
BENCHMARK(BM_KeyReleaseToNoteOff)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The synthesiser as shipped, pulled in the output's request size.
void BM_SynthHeadroom(benchmark::State& state)
{
    constexpr double kSeconds = 10;
    FluidSynthEngine::Config config;
    config.renderOnly = true;
    const int block = config.pulseRequestFrames;
    const auto rate = static_cast<int>(config.sampleRate);
    for (auto _ : state) {
        state.PauseTiming();
        FluidSynthEngine engine(config);
        if (!engine.start()) {
            state.SkipWithError(engine.error().c_str());
            break;
        }
        std::vector<float> left(static_cast<std::size_t>(block)), right(static_cast<std::size_t>(block));
        state.ResumeTiming();
        const double cpuBefore = threadCpuSeconds();
        for (int i = 0; i < 36; ++i)
            engine.send({{0x90, static_cast<std::uint8_t>(firstPianoNote + i), 100}, 3});
        const int total = static_cast<int>(kSeconds * rate);
        const int drumEvery = rate / 10;
        int nextDrum = 0;
        std::size_t drum = 0;
        for (int done = 0; done < total; done += block) {
            if (done >= nextDrum) {
                engine.send({{0x99, drumKeyNotes[drum++ % drumKeyNotes.size()], 127}, 3});
                nextDrum += drumEvery;
            }
            engine.render(left.data(), right.data(), block);
        }
        const double cpu = threadCpuSeconds() - cpuBefore;
        state.SetIterationTime(cpu);
        state.counters["x_realtime"] = kSeconds / cpu;
        state.counters["voices"] = fluid_synth_get_active_voice_count(engine.synth());
    }
}
BENCHMARK(BM_SynthHeadroom)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// 1,000 records: two key records (wait 1 ms, key, hold 1 ms) to every drum
// record (wait 2 ms, drum), over the piano keys in turn. Answers the sum of
// the waits the player makes for them.
double writeDriftRecording(const std::string& path)
{
    std::string bytes;
    double waitMs = 0;
    auto delay = [&](float seconds) {
        bytes += delayLine(seconds);
        waitMs += static_cast<double>(*playbackWait(readNumber(delayLine(seconds))));
    };
    for (int i = 0; i < 1000; ++i) {
        if (i % 3 == 2) {
            delay(0.002f);
            bytes += drumLine(drumKeyNotes[static_cast<std::size_t>(i) % drumKeyNotes.size()]);
        } else {
            delay(0.001f);
            bytes += keyLine(pianoKeyCodes[static_cast<std::size_t>(i) % pianoKeyCodes.size()]);
            delay(0.001f);
        }
    }
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return waitMs;
}

// The window as the program builds it: real clock, sleeps and pumps, and the
// built-in synthesiser on the sound server.
struct PlayingWindow {
    PlayingWindow() : folders(dir.path().toStdString() + "/"), midi(synthesiser, ports)
    {
        ::prctl(PR_SET_TIMERSLACK, 1UL);  // as main() sets it for the program
        QDir(dir.path()).mkpath(QStringLiteral("tmp"));
        QDir(dir.path()).mkpath(QStringLiteral("recordings"));
        window = std::make_unique<FrmPiano>(Services{midi, boxes, clock, pump, folders, [] {}, nullptr},
                                            Edition::main(), folders.tempFolder());
        window->Form_Load();
    }

    QTemporaryDir dir;
    test::TempFolders folders;
    FluidSynthEngine synthesiser;
    NoExternalPorts ports;
    SystemMidiOutput midi;
    test::ScriptedMessageBoxes boxes;
    SystemClock clock;
    QtEventPump pump;
    std::unique_ptr<FrmPiano> window;
};

void BM_PlayerDrift(benchmark::State& state)
{
    PlayingWindow w;
    if (!w.boxes.shown.empty()) {
        state.SkipWithError(("the built-in synthesiser did not open: " + w.boxes.shown.front().informative).c_str());
        for (auto _ : state) {
        }
        return;
    }
    const double waitsMs = writeDriftRecording(w.folders.recordingsFolder() + "drift.rec");
    w.window->ImageShowPlayer_Click();
    QCoreApplication::processEvents();
    auto* list = w.window->File1;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text() == QStringLiteral("drift.rec"))
            list->setCurrentRow(row);
    for (auto _ : state) {
        const std::int64_t start = nowNs();
        w.window->ImagePlay_Click();
        const double wallMs = static_cast<double>(nowNs() - start) / 1e6;
        state.SetIterationTime(wallMs / 1000);
        state.counters["drift_ms_per_record"] = (wallMs - waitsMs) / 1000.0;
        state.counters["waits_ms"] = waitsMs;
    }
}
BENCHMARK(BM_PlayerDrift)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Prints Google Benchmark's own table and, at the end, one RESULT line per
// figure over the repetitions.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    SummaryReporter() : benchmark::ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            auto& figures = m_values[run.run_name.function_name];
            for (const auto& [name, counter] : run.counters)
                figures[name].push_back(counter.value);
        }
    }

    void Finalize() override
    {
        benchmark::ConsoleReporter::Finalize();
        auto values = [this](const std::string& bench, const std::string& counter) {
            return m_values[bench][counter];
        };
        auto p99Extra = [&](const std::string& bench) {
            const auto p99 = values(bench, "p99_us");
            char text[96];
            std::snprintf(text, sizeof text, "p99 per run: median %.2f us, %.2f .. %.2f us", median(p99), minimum(p99),
                          maximum(p99));
            return std::string(text);
        };
        if (!values("BM_KeyPressToNoteOn", "median_us").empty())
            printResult("key press -> note-on at the MIDI seam", values("BM_KeyPressToNoteOn", "median_us"), "us",
                        p99Extra("BM_KeyPressToNoteOn"));
        if (!values("BM_KeyReleaseToNoteOff", "median_us").empty())
            printResult("key release -> note-off at the MIDI seam", values("BM_KeyReleaseToNoteOff", "median_us"),
                        "us", p99Extra("BM_KeyReleaseToNoteOff"));
        if (!values("BM_SynthHeadroom", "x_realtime").empty())
            printResult("synthesiser headroom (36 keys + drums)", values("BM_SynthHeadroom", "x_realtime"),
                        "x", "real time / CPU time");
        if (!values("BM_PlayerDrift", "drift_ms_per_record").empty())
            printResult("player drift per record (1,000 records)", values("BM_PlayerDrift", "drift_ms_per_record"),
                        "ms");
    }

private:
    std::map<std::string, std::map<std::string, std::vector<double>>> m_values;
};

} // namespace
} // namespace zembrak::bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    zembrak::bench::SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
