// What MIDI input shows in the window and how its menu works, with a
// scripted input (tests/doubles/scriptedmidiinputs.h). The real input on a
// JACK server is in midiinput_jack_test.cpp.
#include "doubles/scriptedmidiinputs.h"
#include "instrumentpicking.h"
#include "midi/systemmidiinputs.h"
#include "play/keytables.h"
#include "shell/imagewidget.h"
#include "shell/pianokeybutton.h"
#include "shell/twips.h"

#include <QContextMenuEvent>
#include <QMenu>

using namespace zembrak;
using namespace zembrak::test;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Keys (by note) that show the input's grey, and pads lit.
QList<int> greyKeys(FrmPiano& w)
{
    QList<int> notes;
    const QColor grey = bgr(w.backgroundColourAt(10, 500));
    for (std::size_t i = 0; i < pianoKeyCodes.size(); ++i) {
        const QColor c = w.CommandKey.at(pianoKeyCodes[i])->inputColour();
        if (c.isValid()) {
            notes << 48 + static_cast<int>(i);
            if (c != grey)
                notes << -1;  // a colour other than the press's grey
        }
    }
    return notes;
}

QList<int> litPads(FrmPiano& w)
{
    QList<int> notes;
    for (const auto& [note, pad] : w.ImageDrum)
        if (note > 0 && pad->isLit())
            notes << note;
    return notes;
}

void rightClick(QWidget* widget)
{
    const QPoint at = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

// Runs the window's events until the display caught up (it repaints at the
// screen's rate, a frame at most after the last change).
void settle()
{
    QTest::qWait(40);
    QCoreApplication::processEvents();
}

} // namespace

Q_DECLARE_METATYPE(Bytes)

class MidiInputWindowTest : public QObject {
    Q_OBJECT

private slots:
    void shownOnKeysPadsAndLabel_data()
    {
        QTest::addColumn<Bytes>("bytes");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("pads");
        QTest::addColumn<QString>("caption");
        const QString none = QStringLiteral(">>");
        QTest::newRow("chord at both ends of the keys")
            << Bytes{0x90, 48, 100, 0x90, 60, 100, 0x90, 83, 100} << QList<int>{48, 60, 83} << QList<int>{} << none;
        QTest::newRow("released, by note-off and by velocity 0")
            << Bytes{0x90, 48, 100, 0x90, 50, 100, 0x80, 48, 0, 0x90, 50, 0} << QList<int>{} << QList<int>{} << none;
        QTest::newRow("outside the keys and on other channels: nothing shows")
            << Bytes{0x90, 47, 100, 0x90, 84, 100, 0x91, 60, 100} << QList<int>{} << QList<int>{} << none;
        QTest::newRow("drums flash their pads; notes without a pad show nothing")
            << Bytes{0x99, 27, 127, 0x99, 87, 127, 0x99, 36, 127, 0x99, 38, 127} << QList<int>{}
            << QList<int>{27, 38, 87} << none;
        QTest::newRow("program change on channel 0 reads as a pick")
            << Bytes{0xC0, 40} << QList<int>{} << QList<int>{} << QStringLiteral("41\t   Violin");
        QTest::newRow("program change on channel 1 does not")
            << Bytes{0xC1, 40} << QList<int>{} << QList<int>{} << none;
    }
    void shownOnKeysPadsAndLabel()
    {
        QFETCH(Bytes, bytes);
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, pads);
        QFETCH(QString, caption);
        ScriptedMidiInputs inputs;
        WindowHarness h(Edition::main(), &inputs);
        h.load();
        QCOMPARE(inputs.log, std::vector<std::string>{"start"});
        inputs.play("keyboard", bytes);
        settle();
        QCOMPARE(greyKeys(*h.window), keys);
        QCOMPARE(litPads(*h.window), pads);
        QCOMPARE(h.window->lblInstrument->text(), caption);
        // Pads go dark again by themselves.
        QTest::qWait(250);
        QCOMPARE(litPads(*h.window), QList<int>{});
    }

    // The chosen instrument follows the keyboard's program change, so a
    // device change sends what the label says; the program change itself
    // went out as it came, without bank selects.
    void programChangeBecomesTheChosenInstrument()
    {
        ScriptedMidiInputs inputs;
        WindowHarness h(Edition::main(), &inputs);
        h.load();
        inputs.play("keyboard", {0xC0, 40});
        settle();
        QCOMPARE(h.midi.delivered(), std::vector<std::uint32_t>{0x28C0});
        QCOMPARE(instrumentWindow()->selectedIndex(), 40);
        QVERIFY(!instrumentWindow()->isVisible());
        h.midi.clear();
        h.window->mnuDevice_Click(1);
        const auto sent = h.midi.delivered();
        QCOMPARE(sent, instrumentMessages(40));
    }

    // A chord held on a MIDI keyboard while another device is chosen ends
    // on the device that sounds it, before that device closes: an external
    // synthesiser would keep playing it, and the keyboard's note-offs go to
    // the new device. Drums are one-shot and get no note-off.
    void notesHeldThroughADeviceChangeEndOnTheOldDevice()
    {
        ScriptedMidiInputs inputs;
        WindowHarness h(Edition::main(), &inputs);
        h.midi.names = {"Zembrak Synthesizer", "USB MIDI Cable"};
        h.load();
        h.midi.clear();
        inputs.play("keyboard", {0x90, 60, 100, 0x91, 64, 90, 0x99, 38, 127, 0x90, 67, 80});
        const MidiHandle old = h.window->port().hMidiOut;
        h.window->mnuDevice_Click(2);
        std::vector<std::uint32_t> onOld;
        for (const auto& sent : h.midi.sent)
            if (sent.handle == old && sent.toOpenHandle)
                onOld.push_back(sent.message);
        QCOMPARE(onOld, (std::vector<std::uint32_t>{0x643C90, 0x5A4091, 0x7F2699, 0x504390, 0x3C80, 0x4380, 0x4081}));
        QVERIFY(h.midi.openHandles.count(old) == 0);

        // The keyboard lets go: the new device hears note-offs of notes it
        // never played, which sound nothing.
        inputs.play("keyboard", {0x80, 60, 0, 0x81, 64, 0, 0x80, 67, 0});
        QCOMPARE(h.midi.delivered().size(), onOld.size() + 3);
        QVERIFY(h.midi.sent.back().handle != old);
    }

    // A source seen on both systems is connected through the one the output
    // device uses: told at the start and at each device change.
    void inputFollowsTheOutputsSystem()
    {
        ScriptedMidiInputs inputs;
        WindowHarness h(Edition::main(), &inputs);
        h.midi.names = {"Zembrak Synthesizer", "USB MIDI Cable 20:0", "qsynth:midi_00"};
        h.midi.jackDevices = {2};
        h.load();
        QVERIFY(!inputs.preferred.empty());
        QCOMPARE(inputs.preferred.back(), MidiSystem::Alsa);
        h.window->mnuDevice_Click(3);
        QCOMPARE(inputs.preferred.back(), MidiSystem::Jack);
        h.window->mnuDevice_Click(2);
        QCOMPARE(inputs.preferred.back(), MidiSystem::Alsa);
        h.window->mnuDevice_Click(3);
        h.window->mnuDevice_Click(0);
        QCOMPARE(inputs.preferred.back(), MidiSystem::Alsa);  // the default output is the synthesiser
    }

    void sliderDoesNotScaleInputVelocity()
    {
        ScriptedMidiInputs inputs;
        WindowHarness h(Edition::main(), &inputs);
        h.load();
        h.window->velocity() = 20;
        inputs.play("keyboard", {0x90, 60, 100, 0x90, 62, 1});
        QCOMPARE(h.midi.delivered(), (std::vector<std::uint32_t>{0x643C90, 0x013E90}));
    }

    // What a MIDI keyboard plays is kept in the take, as the keys are.
    void takeKeepsWhatTheInputPlayed()
    {
        ScriptedMidiInputs inputs;
        WindowHarness h(Edition::main(), &inputs);
        h.load();
        inputs.play("keyboard", {0xC0, 40, 0x90, 60, 100});
        inputs.play("keyboard", {0x80, 60, 0});
        std::int64_t endMs = 0;
        std::vector<std::uint32_t> kept;
        for (const auto& timed : h.window->take().messages(endMs))
            kept.push_back(timed.message);
        QCOMPARE(kept, (std::vector<std::uint32_t>{0x28C0, 0x643C90, 0x3C80}));
    }

    // The input plays as the keys do: not while the song holds the port closed.
    void silentWhileTheSongHoldsThePortClosed()
    {
        ScriptedMidiInputs inputs;
        WindowHarness h(Edition::main(), &inputs);
        h.load();
        h.window->ImageMusic_Click();
        h.midi.clear();
        inputs.play("keyboard", {0x90, 60, 100});
        QCOMPARE(h.midi.messages(), std::vector<std::uint32_t>{0x643C90});
        QVERIFY(h.midi.delivered().empty());
        h.window->ImageStopRec_Click();
        h.midi.clear();
        inputs.play("keyboard", {0x80, 60, 0});
        QCOMPARE(h.midi.delivered(), std::vector<std::uint32_t>{0x3C80});
    }

    void closingReleasesHeldNotesBeforeThePortCloses()
    {
        ScriptedMidiInputs inputs;
        WindowHarness h(Edition::main(), &inputs);
        h.load();
        inputs.play("keyboard", {0x90, 60, 100});
        h.midi.clear();
        h.window->Form_Unload();
        QCOMPARE(inputs.log.back(), std::string("stop"));
        QCOMPARE(h.midi.delivered(), std::vector<std::uint32_t>{0x3C80});
        QCOMPARE(h.midi.calls.back().what, std::string("close"));
    }

    void rightClickListsSourcesAndConnects()
    {
        ScriptedMidiInputs inputs;
        inputs.list = {{"USB Keyboard:USB Keyboard MIDI 1 24:0", true}, {"Sequencer & Co:out 130:0", false}};
        WindowHarness h(Edition::main(), &inputs);
        h.load();
        FrmPiano& w = *h.window;

        rightClick(w.lblDevice);
        QMenu* menu = w.mnuMidiSources;
        QVERIFY(menu && menu->isVisible());
        QVERIFY(!w.mnuMain.at(3)->isVisible());  // not the device menu
        const auto actions = menu->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions[0]->text(), QStringLiteral("USB Keyboard:USB Keyboard MIDI 1 24:0"));
        QCOMPARE(actions[1]->text(), QStringLiteral("Sequencer && Co:out 130:0"));
        QVERIFY(actions[0]->isChecked());
        QVERIFY(!actions[1]->isChecked());
        actions[1]->trigger();
        actions[0]->trigger();
        menu->hide();
        QCOMPARE(inputs.log, (std::vector<std::string>{"start", "connect Sequencer & Co:out 130:0",
                                                        "disconnect USB Keyboard:USB Keyboard MIDI 1 24:0"}));

        // Opened again, it shows the state now.
        rightClick(w.lblDevice);
        QVERIFY(!menu->actions()[0]->isChecked());
        QVERIFY(menu->actions()[1]->isChecked());
        menu->hide();

        // A source that cannot be connected says why.
        inputs.connectError = "The MIDI source is no longer there: Sequencer & Co:out 130:0";
        w.mnuMidiSource_Click("Sequencer & Co:out 130:0", true);
        QCOMPARE(h.boxes.shown.size(), std::size_t(1));
        QCOMPARE(h.boxes.shown[0].text, std::string("The MIDI source could not be connected"));
        QCOMPARE(h.boxes.shown[0].informative, inputs.connectError);

        // The left click still opens the device menu alone.
        QTest::mouseClick(w.lblDevice, Qt::LeftButton);
        QVERIFY(w.mnuMain.at(3)->isVisible());
        QVERIFY(!menu->isVisible());
        w.mnuMain.at(3)->hide();
    }

    // A JACK server gone stays in the title through other news, until one is
    // back; that line passes.
    void jackServerNewsInTheTitle()
    {
        ScriptedMidiInputs inputs;
        auto h = std::make_unique<WindowHarness>(Edition::main(), &inputs);
        h->load();
        QVERIFY(inputs.notice);
        const auto tell = [&](const std::string& line) {
            inputs.notice(line);
            QCoreApplication::processEvents();
            return h->window->windowTitle();
        };
        const QString gone = QStringLiteral(" \u2014 The JACK server went away: its MIDI sources are disconnected, and Zembrak plays on");
        QCOMPARE(tell(SystemMidiInputs::kJackGone), QStringLiteral(" Zembrak") + gone);
        QCOMPARE(tell("the MIDI source could not be connected: Foo"),
                 QStringLiteral(" Zembrak \u2014 The MIDI source could not be connected: Foo") + gone);
        QCOMPARE(tell(SystemMidiInputs::kJackBack),
                 QStringLiteral(" Zembrak \u2014 The JACK server is back: its MIDI sources are connected again"));
        QTRY_COMPARE_WITH_TIMEOUT(h->window->windowTitle(), QStringLiteral(" Zembrak"), 7000);
        // Gone with the window: nothing calls into it afterwards.
        h.reset();
        QVERIFY(!inputs.notice);
    }

    void noSourcesSaysSo()
    {
        ScriptedMidiInputs inputs;
        WindowHarness h(Edition::main(), &inputs);
        h.load();
        rightClick(h.window->lblDevice);
        const auto actions = h.window->mnuMidiSources->actions();
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions[0]->text(), QStringLiteral("No MIDI sources"));
        QVERIFY(!actions[0]->isEnabled());
        h.window->mnuMidiSources->hide();
    }
};

QTEST_MAIN(MidiInputWindowTest)
#include "midiinput_window_test.moc"
