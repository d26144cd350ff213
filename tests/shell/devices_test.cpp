// The output device menu of the main window: the built-in synthesiser chosen
// at start-up, reopening on a choice, held keys and failures, a JACK port.
#include "audio/fluidsynthengine.h"
#include "doubles/jackpeer.h"
#include "doubles/scriptedmidiports.h"
#include "instrumentpicking.h"
#include "midi/rtmidioutputs.h"
#include "midi/systemmidioutput.h"

#include <QMenu>

using namespace zembrak;
using namespace zembrak::test;

namespace {

QMenu* deviceMenu(WindowHarness& h)
{
    return h.window->mnuMain.at(3);
}

// The check marks of the entries as a text of 0s and 1s, entry 0 first.
QString checkMarks(WindowHarness& h)
{
    QString marks;
    for (QAction* entry : h.window->mnuDevice)
        marks += entry->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return marks;
}

// The user clicks the device label and then an entry of the menu.
void chooseDevice(WindowHarness& h, int entry)
{
    QCursor::setPos(300, 200);
    QTest::mouseClick(h.window->lblDevice, Qt::LeftButton);
    QMenu* menu = deviceMenu(h);
    QVERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(h.window->mnuDevice.at(size_t(entry))).center());
    QVERIFY(!menu->isVisible());
}

using Call = RecordingMidiOutput::Call;

bool sameCalls(const std::vector<Call>& actual, const std::vector<std::pair<std::string, int>>& expected)
{
    if (actual.size() != expected.size())
        return false;
    for (size_t i = 0; i < actual.size(); ++i)
        if (actual[i].what != expected[i].first || (actual[i].what == "open" && actual[i].device != expected[i].second))
            return false;
    return true;
}

} // namespace

class DevicesTest : public QObject {
    Q_OBJECT

private slots:
    void startupPrefersTheBuiltInSynthesiser_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("captions");  // entry 1 on; entry 0 is the default output
        QTest::addColumn<QString>("marks");
        QTest::addColumn<int>("device");
        const QString synthesiser = QString::fromLatin1(SystemMidiOutput::kSynthesiserName);
        QTest::newRow("built-in synthesiser as device 0, ALSA ports after it")
            << QStringList{synthesiser, "Midi Through:Midi Through Port-0 14:0", "Midi Through:Midi Through Port-1 14:1"}
            << QStringList{synthesiser, "Midi Through:Midi Through Port-0 14:0", "Midi Through:Midi Through Port-1 14:1"}
            << "0100" << 0;
        QTest::newRow("only device 1 matches")
            << QStringList{"USB MIDI Cable", synthesiser} << QStringList{"USB MIDI Cable", synthesiser} << "001" << 1;
        QTest::newRow("both match, the later is used")
            << QStringList{synthesiser, "FluidSynth synthesiser 2"} << QStringList{synthesiser, "FluidSynth synthesiser 2"}
            << "011" << 1;
        QTest::newRow("no match opens device 0")
            << QStringList{"Zembrak Synthesizer", "USB MIDI Cable"}
            << QStringList{"Zembrak Synthesizer", "USB MIDI Cable"} << "000" << 0;
        QTest::newRow("words in other letter case")
            << QStringList{"fluidsynth built-in Synthesiser"} << QStringList{"fluidsynth built-in Synthesiser"} << "00" << 0;
        QTest::newRow("words beyond the name field, name shown whole")
            << QStringList{"A rather long MIDI output name: FluidSynth synthesiser"}
            << QStringList{"A rather long MIDI output name: FluidSynth synthesiser"} << "00" << 0;
        QTest::newRow("ampersand shown as itself")
            << QStringList{"Port A&B"} << QStringList{"Port A&&B"} << "00" << 0;
    }
    void startupPrefersTheBuiltInSynthesiser()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, captions);
        QFETCH(QString, marks);
        QFETCH(int, device);
        WindowHarness h;
        h.midi.names.clear();
        for (const QString& name : names)
            h.midi.names.push_back(name.toStdString());
        h.window->Form_Load();

        const auto& entries = h.window->mnuDevice;
        QCOMPARE(entries.size(), size_t(names.size() + 1));
        QCOMPARE(entries[0]->text(), QStringLiteral("Default output"));
        for (qsizetype i = 0; i < captions.size(); ++i)
            QCOMPARE(entries[size_t(i + 1)]->text(), captions[i]);
        for (QAction* entry : entries)
            QVERIFY(entry->isCheckable());
        QCOMPARE(deviceMenu(h)->actions(), QList<QAction*>(entries.begin(), entries.end()));
        QCOMPARE(checkMarks(h), marks);
        QCOMPARE(h.window->port().midiDeviceId, device);
        QCOMPARE(h.midi.calls.front().what, std::string("open"));
        QCOMPARE(h.midi.calls.front().device, device);
    }

    void choosingAnEntryReopensThePortThere_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("marks");
        QTest::newRow("default output") << 0 << "100";
        QTest::newRow("device 0") << 1 << "010";
        QTest::newRow("device 1, already in use") << 2 << "001";
    }
    void choosingAnEntryReopensThePortThere()
    {
        QFETCH(int, entry);
        QFETCH(QString, marks);
        WindowHarness h;
        // Both match: two marks after start-up, one after the first choice.
        h.midi.names = {"FluidSynth synthesiser A", "FluidSynth synthesiser B"};
        h.load();
        QCOMPARE(checkMarks(h), QStringLiteral("011"));
        const MidiHandle before = h.window->port().hMidiOut;

        chooseDevice(h, entry);

        QVERIFY(sameCalls(h.midi.calls, {{"close", 0}, {"open", entry - 1}}));
        QCOMPARE(h.midi.calls[0].handle, before);
        QCOMPARE(h.window->port().midiDeviceId, entry - 1);
        QCOMPARE(checkMarks(h), marks);
        // No instrument chosen yet: nothing is sent.
        QVERIFY(h.midi.sent.empty());
        QVERIFY(h.boxes.shown.empty());
    }

    void dismissingTheMenuChangesNothing()
    {
        WindowHarness h;
        h.load();
        QTest::mouseClick(h.window->lblDevice, Qt::LeftButton);
        QMenu* menu = deviceMenu(h);
        QVERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Escape);
        QVERIFY(!menu->isVisible());
        QVERIFY(h.midi.calls.empty());
        QVERIFY(h.midi.sent.empty());
    }

    void newDeviceGetsTheChosenInstrument()
    {
        WindowHarness h;
        h.midi.names = {"Zembrak Synthesizer", "USB MIDI Cable"};
        h.load();
        pickInstrument(h, 40);  // Violin
        h.midi.clear();

        chooseDevice(h, 2);
        QVERIFY(sameCalls(h.midi.calls, {{"close", 0}, {"open", 1}}));
        QCOMPARE(h.midi.delivered(), instrumentMessages(40));
        for (const auto& sent : h.midi.sent)
            QCOMPARE(sent.handle, h.midi.calls.back().handle);

        // The same entry again: closed, reopened, sent again.
        h.midi.clear();
        chooseDevice(h, 2);
        QVERIFY(sameCalls(h.midi.calls, {{"close", 0}, {"open", 1}}));
        QCOMPARE(h.midi.delivered(), instrumentMessages(40));
    }

    // Found by the monkey: a key held through a change of device left its
    // note sounding on the old device, closed with it; the key-up went to
    // the new one. The old device now hears the note-off before it closes,
    // and the key-up afterwards sounds nothing anywhere.
    void keysHeldThroughADeviceChangeEndOnTheOldDevice()
    {
        WindowHarness h;
        h.midi.names = {"Zembrak Synthesizer", "USB MIDI Cable"};
        h.load();
        h.window->activateWindow();
        QApplication::setActiveWindow(h.window.get());
        QTest::keyPress(h.window.get(), Qt::Key_G);
        const MidiHandle old = h.window->port().hMidiOut;
        QCOMPARE(h.midi.delivered(), (std::vector<std::uint32_t>{noteOn(0, 54, 127)}));

        chooseDevice(h, 2);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_G);
        QCOMPARE(h.midi.delivered(), (std::vector<std::uint32_t>{noteOn(0, 54, 127), noteOff(0, 54)}));
        QCOMPARE(h.midi.sent[1].handle, old);
        QVERIFY(sameCalls(h.midi.calls, {{"close", 0}, {"open", 1}}));
    }

    // Found by the monkey: a key let go while the device menu was open (the
    // menu takes the keyboard) kept its note sounding after the menu closed.
    void keyReleasedWhileTheMenuIsOpenEndsItsNote()
    {
        WindowHarness h;
        h.load();
        h.window->activateWindow();
        QApplication::setActiveWindow(h.window.get());
        QTest::keyPress(h.window.get(), Qt::Key_D);
        QCursor::setPos(300, 200);
        QTest::mouseClick(h.window->lblDevice, Qt::LeftButton);
        QMenu* menu = deviceMenu(h);
        QVERIFY(menu->isVisible());
        QTest::keyRelease(menu, Qt::Key_D);
        QCOMPARE(h.midi.delivered(), (std::vector<std::uint32_t>{noteOn(0, 51, 127), noteOff(0, 51)}));
        QTest::keyClick(menu, Qt::Key_Escape);  // a key pressed in the menu is the menu's
        QVERIFY(!menu->isVisible());
        QCOMPARE(h.midi.delivered().size(), size_t(2));
    }

    void failedOpenIsReportedAndKeepsTheChoice()
    {
        WindowHarness h;
        h.midi.names = {"Zembrak Synthesizer", "USB MIDI Cable"};
        h.midi.openResult[1] = 4;
        h.midi.openError = "MIDI output is no longer available: USB MIDI Cable";
        h.load();
        pickInstrument(h, 40);
        h.midi.clear();

        chooseDevice(h, 2);
        QCOMPARE(h.boxes.shown.size(), size_t(1));
        QCOMPARE(h.boxes.shown[0].text, std::string("Open MIDI Out failed"));
        QCOMPARE(h.boxes.shown[0].informative, h.midi.openError);
        QCOMPARE(checkMarks(h), QStringLiteral("001"));
        QCOMPARE(h.window->port().midiDeviceId, 1);
        QVERIFY(h.midi.delivered().empty());  // silent until a choice succeeds

        chooseDevice(h, 1);
        QCOMPARE(checkMarks(h), QStringLiteral("010"));
        QCOMPARE(h.midi.delivered(), instrumentMessages(40));
    }

    // The outputs of this system as the user meets them: the built-in
    // synthesiser is ticked and chosen at start, whatever ports follow it.
    void builtInSynthesiserIsTickedAtStart()
    {
        FluidSynthEngine::Config config;
        config.renderOnly = true;
        FluidSynthEngine synthesiser(config);
        ScriptedMidiPorts ports;
        ports.names = {"Midi Through:Midi Through Port-0 14:0", "FLUID Synth (4242):Synth input port (4242:0)"};
        SystemMidiOutput output(synthesiser, ports);
        WindowHarness h;
        h.window.reset();
        h.window = std::make_unique<FrmPiano>(
            Services{output, h.boxes, h.clock, h.pump, h.folders, [&h] { ++h.programEnded; }, &h.sequencer},
            Edition::main(), h.folders.tempFolder());
        h.window->Form_Load();

        QCOMPARE(checkMarks(h), QStringLiteral("0100"));
        QCOMPARE(h.window->mnuDevice[1]->text(), QString::fromLatin1(SystemMidiOutput::kSynthesiserName));
        QCOMPARE(h.window->mnuDevice[3]->text(), QStringLiteral("FLUID Synth (4242):Synth input port (4242:0)"));
        QCOMPARE(h.window->port().midiDeviceId, 0);
        QVERIFY(h.boxes.shown.empty());
    }

    // The real outputs: a JACK client listening beside the built-in
    // synthesiser. Chosen in the menu, it gets the instrument, then the notes
    // of a key.
    void jackPortChosenInTheMenuReceivesThePickAndTheKeys()
    {
        JackPeer peer;  // outlives every JACK client below
        if (const std::string whyNot = peer.start(); !whyNot.empty())
            QSKIP(("No JACK peer on this machine: " + whyNot).c_str());

        FluidSynthEngine::Config config;
        config.renderOnly = true;
        FluidSynthEngine synthesiser(config);
        RtMidiOutputs ports({RtMidiOutputs::Api::Jack});
        SystemMidiOutput output(synthesiser, ports);
        WindowHarness h;
        h.window.reset();
        h.window = std::make_unique<FrmPiano>(
            Services{output, h.boxes, h.clock, h.pump, h.folders, [&h] { ++h.programEnded; }, &h.sequencer},
            Edition::main(), h.folders.tempFolder());
        h.window->Form_Load();
        pickInstrument(h, 40);

        int entry = -1;
        for (size_t i = 0; i < h.window->mnuDevice.size(); ++i)
            if (h.window->mnuDevice[i]->text() == QLatin1String(JackPeer::kDumpPort))
                entry = int(i);
        QVERIFY2(entry >= 2, "the peer's port is listed after the built-in synthesiser");
        QVERIFY(peer.readMessages().empty());  // the greeting went to the synthesiser

        chooseDevice(h, entry);
        QTest::keyPress(h.window.get(), Qt::Key_Z);
        QTest::keyRelease(h.window.get(), Qt::Key_Z);

        const std::vector<JackPeer::Message> expected{"b0 00 00", "b0 20 00", "c0 28", "90 30 7f", "80 30 00"};
        const auto received = peer.received(expected.size());
        QVERIFY2(received == expected, peer.rawOutput().c_str());
    }
};

QTEST_MAIN(DevicesTest)
#include "devices_test.moc"
