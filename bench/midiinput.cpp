// MIDI input figures:
//   input to seam: a message handed over by an input thread (as the input
//     clients call the router, on a thread of its own) until the MIDI output seam receives it,
//     through the real router (its queue and its thread) and port, with the built-in synthesiser behind
//     the seam rendering in a thread of its own as its audio output would;
//   JACK client to seam: another JACK client sends a note into Zembrak's JACK
//     input on a dummy server (256-frame periods at 48 kHz); mostly the wait
//     for the server's next period;
//   flood: 20,000 messages in one second from another JACK client into the
//     main window's real input; what arrives, how long the last takes, and how
//     late a 10 ms timer of the window's event loop runs meanwhile.
#include "audio/fluidsynthengine.h"
#include "doubles/jackmidisender.h"
#include "doubles/jackpeer.h"
#include "doubles/scriptedmessageboxes.h"
#include "midi/midiinputrouter.h"
#include "midi/systemmidiinputs.h"
#include "midi/systemmidioutput.h"
#include "midi/vbmidi.h"
#include "noexternalports.h"
#include "stats.h"
#include "windowfixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <mutex>
#include <thread>

namespace zembrak::bench {
namespace {

using namespace std::chrono_literals;

// The seam, stamping each message as it arrives, in front of the real one.
class StampingOutput : public MidiOutput {
public:
    explicit StampingOutput(MidiOutput& real) : m_real(real) {}
    std::atomic<std::int64_t> lastNs{0};
    std::atomic<std::uint64_t> count{0};

    int deviceCount() override { return m_real.deviceCount(); }
    std::string deviceName(int id) override { return m_real.deviceName(id); }
    int open(MidiHandle& h, int id) override { return m_real.open(h, id); }
    std::string lastOpenError() const override { return m_real.lastOpenError(); }
    void close(MidiHandle h) override { m_real.close(h); }
    void shortMessage(MidiHandle h, std::uint32_t message) override
    {
        lastNs.store(nowNs());
        count.fetch_add(1);
        m_real.shortMessage(h, message);
    }

private:
    MidiOutput& m_real;
};

void inputToSeam()
{
    FluidSynthEngine::Config config;
    config.renderOnly = true;
    FluidSynthEngine synthesiser(config);
    NoExternalPorts ports;
    SystemMidiOutput system(synthesiser, ports);
    StampingOutput seam(system);
    test::ScriptedMessageBoxes boxes;
    VBMIDI port(seam, boxes);
    port.midiDeviceId = 0;
    port.OpenMidiOut();
    if (port.lastMidiResult != 0) {
        std::printf("input to seam: the built-in synthesiser did not start\n");
        return;
    }
    // The audio output's thread: 256 frames every 5.3 ms.
    std::atomic<bool> rendering{true};
    std::thread audio([&] {
        std::vector<float> left(256), right(256);
        auto next = std::chrono::steady_clock::now();
        while (rendering) {
            synthesiser.render(left.data(), right.data(), 256);
            next += std::chrono::microseconds(5333);
            std::this_thread::sleep_until(next);
        }
    });
    MidiInputRouter router([&](std::uint32_t m) { port.passOn(m); });
    MidiInputRouter::Source source(router);
    std::vector<double> us;
    std::thread input([&] {
        for (int i = 0; i < 4000; ++i) {
            const std::uint8_t note = static_cast<std::uint8_t>(48 + i % 36);
            const std::uint8_t bytes[3] = {static_cast<std::uint8_t>(i % 2 ? 0x80 : 0x90), note, 100};
            const std::uint64_t arrived = seam.count.load() + 1;
            const std::int64_t before = nowNs();
            router.receive(source, bytes, 3);
            // The router's thread delivers it: wait for the seam to have it.
            while (seam.count.load() < arrived && nowNs() - before < 1'000'000'000)
                std::this_thread::yield();
            us.push_back(static_cast<double>(seam.lastNs.load() - before) / 1000.0);
            std::this_thread::sleep_for(500us);
        }
    });
    input.join();
    rendering = false;
    audio.join();
    char extra[96];
    std::snprintf(extra, sizeof extra, "p99 %.3f us, max %.3f us", percentile(us, 99), maximum(us));
    printResult("MIDI input callback to output seam", us, "us", extra);
}

// Another JACK client's note until the seam has it, and the flood.
void throughJack(test::JackPeer&)
{
    SystemMidiInputs inputs({SystemMidiInputs::Api::Jack}, "Zembrak", 50ms);
    test::WindowHarness h(Edition::main(), &inputs);
    h.load();
    std::string error;
    test::JackMidiSender sender("bench-keyboard", "out", error);
    std::string id;
    for (const auto& source : inputs.sources())
        if (source.name == "bench-keyboard:out")
            id = source.id;
    if (!error.empty() || !inputs.connect(id, error)) {
        std::printf("JACK: the sender could not connect: %s\n", error.c_str());
        return;
    }
    auto waitFor = [&](std::size_t count, int timeoutMs) {
        QElapsedTimer t;
        t.start();
        while (h.midi.sentCount() < count && t.elapsed() < timeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        return h.midi.sentCount() >= count;
    };

    // One note at a time: sent, then waited for.
    std::vector<double> ms;
    for (int i = 0; i < 200; ++i) {
        const std::size_t before = h.midi.sentCount();
        const std::int64_t sentNs = nowNs();
        sender.send({static_cast<std::uint8_t>(i % 2 ? 0x80 : 0x90), 60, 100});
        std::int64_t arrivedNs = 0;
        while (h.midi.sentCount() <= before && nowNs() - sentNs < 1'000'000'000)
            std::this_thread::sleep_for(20us);
        arrivedNs = nowNs();
        ms.push_back(static_cast<double>(arrivedNs - sentNs) / 1e6);
        std::this_thread::sleep_for(std::chrono::microseconds(1000 + (i * 377) % 5000));
    }
    char extra[96];
    std::snprintf(extra, sizeof extra, "p99 %.3f ms (JACK period 5.333 ms)", percentile(ms, 99));
    printResult("JACK client note to output seam", ms, "ms", extra);

    // The flood.
    h.midi.clear();
    constexpr int kMessages = 20000;
    std::atomic<std::int64_t> lastSentNs{0};
    std::thread flood([&] {
        auto next = std::chrono::steady_clock::now();
        for (int i = 0; i < kMessages; i += 20) {
            for (int j = i; j < i + 20; j += 2) {
                const auto note = static_cast<std::uint8_t>(36 + (j / 2) % 60);
                sender.send({0x90, note, 100});
                sender.send({0x80, note, 0});
            }
            next += 1ms;
            std::this_thread::sleep_until(next);
        }
        lastSentNs = nowNs();
    });
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    std::vector<double> late;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (last)
            late.push_back(static_cast<double>(now - last) / 1e6 - 10.0);
        last = now;
    });
    timer.start(10);
    const bool all = waitFor(kMessages, 15000);
    const std::int64_t drainedNs = nowNs();
    timer.stop();
    flood.join();
    std::printf("flood: %zu of %d messages reached the seam%s; the last %.1f ms after the last was sent\n",
                h.midi.delivered().size(), kMessages, all ? "" : " (timed out)",
                static_cast<double>(drainedNs - lastSentNs.load()) / 1e6);
    std::snprintf(extra, sizeof extra, "p99 %.2f ms, worst %.2f ms, %zu ticks", percentile(late, 99), maximum(late),
                  late.size());
    printResult("flood: 10 ms GUI timer lateness", late, "ms", extra);
}

} // namespace
} // namespace zembrak::bench

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zembrak::bench::inputToSeam();
    zembrak::test::JackPeer peer;
    if (const std::string whyNot = peer.start(); !whyNot.empty()) {
        std::printf("JACK figures skipped: %s\n", whyNot.c_str());
        return 0;
    }
    zembrak::bench::throughJack(peer);
    return 0;
}
