// The real MIDI input of the window, on a JACK server of the test's own:
// another client plays into Zembrak through the source menu, the output seam
// receives what it sent in order, the keys show what it holds, and it goes
// away holding a chord; and a flood of messages leaves the window answering.
#include "doubles/jackbridge.h"
#include "doubles/jackmidisender.h"
#include "doubles/jackpeer.h"
#include "midi/systemmidiinputs.h"
#include "play/keytables.h"
#include "shell/eventlabel.h"
#include "shell/pianokeybutton.h"
#include "windowfixture.h"

#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>

#include <time.h>

using namespace zembrak;
using namespace zembrak::test;
using namespace std::chrono_literals;

namespace {

// Keys showing the input's grey, by note.
QList<int> greyKeys(FrmPiano& w)
{
    QList<int> notes;
    for (std::size_t i = 0; i < pianoKeyCodes.size(); ++i)
        if (w.CommandKey.at(pianoKeyCodes[i])->inputColour().isValid())
            notes << 48 + static_cast<int>(i);
    return notes;
}

// CPU time of the calling thread.
qint64 threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<qint64>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Runs the window's events until `done` or the timeout.
template <typename Done>
bool waitUntil(Done done, int timeoutMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(10);
    }
    return true;
}

// The user right-clicks the device symbol and clicks the source.
bool connectFromMenu(FrmPiano& w, const QString& source)
{
    const QPoint at = w.lblDevice->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, w.lblDevice->mapToGlobal(at));
    QApplication::sendEvent(w.lblDevice, &event);
    QMenu* menu = w.mnuMidiSources;
    if (!menu || !menu->isVisible())
        return false;
    for (QAction* action : menu->actions()) {
        if (action->text() == source && !action->isChecked()) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return !menu->isVisible();
        }
    }
    menu->hide();
    return false;
}

// The source menu's entries as the user sees them, "[x] name" when ticked.
QStringList menuEntries(FrmPiano& w)
{
    const QPoint at = w.lblDevice->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, w.lblDevice->mapToGlobal(at));
    QApplication::sendEvent(w.lblDevice, &event);
    QStringList entries;
    if (QMenu* menu = w.mnuMidiSources) {
        for (QAction* action : menu->actions())
            entries << (action->isChecked() ? "[x] " : "[ ] ") + action->text();
        menu->hide();
    }
    return entries;
}

std::vector<std::uint32_t> since(const std::vector<std::uint32_t>& all, std::size_t from)
{
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
}

} // namespace

class MidiInputJackTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        peer = std::make_unique<JackPeer>();
        if (const std::string whyNot = peer->start(); !whyNot.empty())
            QSKIP(("No JACK peer on this machine: " + whyNot).c_str());
    }
    void cleanup() { peer.reset(); }

    void keyboardPlaysShowsAndIsReleasedWhenItGoes()
    {
        SystemMidiInputs inputs({SystemMidiInputs::Api::Jack}, "Zembrak", 50ms);
        WindowHarness h(Edition::main(), &inputs);
        h.load();
        std::string error;
        auto keyboard = std::make_unique<JackMidiSender>("keyboard", "out", error);
        QVERIFY2(error.empty(), error.c_str());
        QVERIFY(connectFromMenu(*h.window, QStringLiteral("keyboard:out")));
        QVERIFY(keyboard->waitUntilHeard([&] { return h.midi.sentCount() > 0; }));
        QTest::qWait(50);
        h.midi.clear();

        std::vector<std::uint32_t> expected;
        auto play = [&](std::vector<std::uint8_t> bytes, std::uint32_t message) {
            keyboard->send(bytes);
            expected.push_back(message);
        };
        // A scale, C4 to C5.
        for (int note : {60, 62, 64, 65, 67, 69, 71, 72}) {
            play({0x90, static_cast<std::uint8_t>(note), 96}, 0x600090u | note << 8);
            play({0x80, static_cast<std::uint8_t>(note), 64}, 0x400080u | note << 8);
        }
        // A chord under the pedal, let go while the pedal holds it.
        play({0xB0, 64, 127}, 0x7F40B0);
        for (int note : {48, 52, 55})
            play({0x90, static_cast<std::uint8_t>(note), 80}, 0x500090u | note << 8);
        for (int note : {48, 52, 55})
            play({0x80, static_cast<std::uint8_t>(note), 0}, 0x80u | note << 8);
        play({0xB0, 64, 0}, 0x0040B0);
        // Violin, and a bend up.
        play({0xC0, 40}, 0x28C0);
        play({0xE0, 0x00, 0x60}, 0x6000E0);
        QVERIFY(waitUntil([&] { return h.midi.delivered().size() >= expected.size(); }));
        QCOMPARE(h.midi.delivered(), expected);
        QVERIFY(waitUntil([&] { return h.window->lblInstrument->text() == QStringLiteral("41\t   Violin"); }));

        // A chord held: the window shows it.
        const std::size_t before = h.midi.delivered().size();
        for (int note : {48, 52, 55, 84})
            keyboard->send({0x90, static_cast<std::uint8_t>(note), 100});
        QVERIFY(waitUntil([&] { return greyKeys(*h.window) == QList<int>{48, 52, 55}; }));

        // The keyboard goes away holding it: every note is released, and the
        // bend it left is centred.
        keyboard.reset();
        QVERIFY(waitUntil([&] { return h.midi.delivered().size() >= before + 9; }));
        const std::vector<std::uint32_t> released{0x3080, 0x3480, 0x3780, 0x5480, 0x4000E0};
        QCOMPARE(since(h.midi.delivered(), before + 4), released);
        QVERIFY(waitUntil([&] { return greyKeys(*h.window).isEmpty(); }));
        QVERIFY(h.boxes.shown.empty());
    }

    // 20,000 messages in one second through the real input: the window's
    // event loop keeps answering (a 10 ms timer is never held up by 50 ms or
    // more of the window's own work), every message arrives, and nothing is
    // left sounding.
    void floodLeavesTheWindowAnswering()
    {
        SystemMidiInputs inputs({SystemMidiInputs::Api::Jack}, "Zembrak", 50ms);
        WindowHarness h(Edition::main(), &inputs);
        h.load();
        std::string error;
        JackMidiSender sequencer("sequencer", "out", error);
        QVERIFY2(error.empty(), error.c_str());
        QVERIFY(connectFromMenu(*h.window, QStringLiteral("sequencer:out")));
        QVERIFY(sequencer.waitUntilHeard([&] { return h.midi.sentCount() > 0; }));
        QTest::qWait(50);
        h.midi.clear();

        constexpr int kMessages = 20000;
        constexpr int kPerMs = kMessages / 1000;
        std::atomic<bool> sent{false};
        std::thread sender([&] {
            auto next = std::chrono::steady_clock::now();
            for (int i = 0; i < kMessages; i += kPerMs) {
                for (int j = i; j < i + kPerMs; j += 2) {
                    const auto note = static_cast<std::uint8_t>(36 + (j / 2) % 60);
                    const std::uint8_t channel = (j / 2) % 5 == 0 ? 9 : 0;
                    sequencer.send({static_cast<std::uint8_t>(0x90 | channel), note, 100});
                    sequencer.send({static_cast<std::uint8_t>(0x80 | channel), note, 0});
                }
                next += 1ms;
                std::this_thread::sleep_until(next);
            }
            sent = true;
        });

        // A tick is late by the wall clock, and by the time this thread
        // itself was busy meanwhile: on a loaded machine the thread may wait
        // for a processor, which no program can help; what must not happen
        // is that the window's own work keeps it from the loop.
        QElapsedTimer clock;
        clock.start();
        qint64 last = clock.elapsed();
        qint64 lastCpu = threadCpuMs();
        qint64 worstLate = 0;
        qint64 worstBusy = 0;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            const qint64 cpu = threadCpuMs();
            worstLate = std::max(worstLate, now - last - 10);
            worstBusy = std::max(worstBusy, std::min(now - last - 10, cpu - lastCpu));
            last = now;
            lastCpu = cpu;
        });
        timer.start();
        const bool all = waitUntil([&] { return sent && h.midi.sentCount() >= std::size_t(kMessages); }, 15000);
        timer.stop();
        sender.join();
        const auto delivered = h.midi.delivered();
        qInfo("flood: %zu of %d messages arrived; the 10 ms timer was at worst %lld ms late, %lld ms of it busy",
              delivered.size(), kMessages, static_cast<long long>(worstLate), static_cast<long long>(worstBusy));
        QVERIFY(all);
        QCOMPARE(delivered.size(), std::size_t(kMessages));
        QVERIFY2(worstBusy < 50, qPrintable(QStringLiteral("the window was busy for %1 ms").arg(worstBusy)));

        // Every note-on was ended; the keys show nothing held.
        std::map<std::uint32_t, int> balance;
        for (std::uint32_t m : delivered)
            balance[m & 0xFF0F] += (m & 0xF0) == 0x90 ? 1 : -1;
        for (const auto& [note, held] : balance)
            QCOMPARE(held, 0);
        QVERIFY(waitUntil([&] { return greyKeys(*h.window).isEmpty(); }));
        QVERIFY(h.window->midiInputRouter().snapshot().keysHeld.none());
    }

    // PipeWire's JACK bridge showing a keyboard and Midi Through: the menu
    // lists the keyboard once, ticked, since it is connected by itself;
    // undone by a patchbay, the tick goes within a second; the server ends
    // while a chord is held: the output gets the note-offs, the keys let go.
    void bridgedKeyboardOnceTickedAndReleasedWhenTheServerGoes()
    {
        std::string error;
        auto bridge = std::make_unique<JackBridge>("Midi-Bridge", error);
        QVERIFY2(error.empty(), error.c_str());
        const std::string keystation = "Keystation 49:(capture_0) Keystation 49 MIDI 1";
        const std::string keystationPort = bridge->add(keystation);
        bridge->add("Midi Through:(capture_0) Midi Through Port-0");
        SystemMidiInputs inputs({SystemMidiInputs::Api::Jack}, "Zembrak", 50ms, [](const std::string&) {});
        WindowHarness h(Edition::main(), &inputs);
        h.load();
        QCOMPARE(menuEntries(*h.window), QStringList{"[x] Keystation 49:Keystation 49 MIDI 1"});

        // A patchbay undoes it: no tick within a second; the menu connects it again.
        jack_status_t status{};
        jack_client_t* patchbay = jack_client_open("patchbay", JackNoStartServer, &status);
        QVERIFY(patchbay);
        const char** others = jack_port_get_all_connections(patchbay, jack_port_by_name(patchbay, keystationPort.c_str()));
        QVERIFY(others && others[0] && !others[1]);
        QCOMPARE(jack_disconnect(patchbay, keystationPort.c_str(), others[0]), 0);
        jack_free(others);
        jack_client_close(patchbay);
        QVERIFY(waitUntil([&] { return menuEntries(*h.window) == QStringList{"[ ] Keystation 49:Keystation 49 MIDI 1"}; },
                          1000));
        QVERIFY(connectFromMenu(*h.window, QStringLiteral("Keystation 49:Keystation 49 MIDI 1")));
        QVERIFY2(h.boxes.shown.empty(), h.boxes.shown.empty() ? "" : h.boxes.shown[0].informative.c_str());
        QCOMPARE(menuEntries(*h.window), QStringList{"[x] Keystation 49:Keystation 49 MIDI 1"});

        QVERIFY(waitUntil([&] {
            bridge->send(keystation, {0xBF, 7, 100});
            return h.midi.sentCount() > 0;
        }));
        QTest::qWait(50);
        h.midi.clear();
        for (std::uint8_t note : {48, 52, 55})
            bridge->send(keystation, {0x90, note, 100});
        QVERIFY(waitUntil([&] { return greyKeys(*h.window) == QList<int>{48, 52, 55}; }));
        bridge.reset();
        peer->stopDump();
        peer->stopServer();
        QVERIFY(waitUntil([&] { return h.midi.delivered().size() >= 6; }, 1000));
        auto offs = since(h.midi.delivered(), 3);
        std::sort(offs.begin(), offs.end());
        QCOMPARE(offs, (std::vector<std::uint32_t>{0x3080, 0x3480, 0x3780}));
        QVERIFY(waitUntil([&] { return greyKeys(*h.window).isEmpty(); }));
        QVERIFY(h.boxes.shown.empty());
        // Said in the title, not in a box, and it stays there.
        QVERIFY2(waitUntil([&] { return h.window->windowTitle().contains("The JACK server went away"); }),
                 qPrintable(h.window->windowTitle()));
        QTest::qWait(300);
        QVERIFY(h.window->windowTitle().contains("The JACK server went away"));
    }

private:
    std::unique_ptr<JackPeer> peer;
};

QTEST_MAIN(MidiInputJackTest)
#include "midiinput_jack_test.moc"
