// The main window built for a test with doubles (WindowHarness), and its
// temporary folders.
#pragma once

#include "doubles/fakeclock.h"
#include "doubles/manualtime.h"
#include "doubles/recordingeventpump.h"
#include "doubles/recordingmidioutput.h"
#include "doubles/recordingsequencer.h"
#include "doubles/scriptedmessageboxes.h"
#include "shell/frmpiano.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace zembrak::test {

// Folders double: both point into a temporary folder of the test.
class TempFolders : public Folders {
public:
    explicit TempFolders(std::string root) : m_root(std::move(root)) {}
    std::string tempFolder() override { return m_root + "tmp/"; }
    std::string recordingsFolder() override { return m_root + "recordings/"; }
    std::string takesFolder() override { return m_root + "takes/"; }

private:
    std::string m_root;
};

// A main window built with recording doubles: virtual time for sleeps and
// message stamps, real event pumps so queued Qt events run where they would.
struct WindowHarness {
    explicit WindowHarness(Edition edition = Edition::main(), MidiInputPorts* midiInputs = nullptr,
                           SynthesiserSound* sound = nullptr, OptionsStore* options = nullptr)
        : folders(dir.path().toStdString() + "/"), midi(&time), clock(&time, 36000.0f), pump(&time), sequencer(&time)
    {
        QDir(dir.path()).mkpath(QStringLiteral("tmp"));
        QDir(dir.path()).mkpath(QStringLiteral("recordings"));
        pump.realPump = [] { QCoreApplication::processEvents(); };
        window = std::make_unique<FrmPiano>(
            Services{midi, boxes, clock, pump, folders, [this] { ++programEnded; }, &sequencer, midiInputs, sound,
                     nullptr, options},
            std::move(edition),
            folders.tempFolder());
    }
    WindowHarness(Edition edition, MidiInputPorts* midiInputs, OptionsStore* options)
        : WindowHarness(std::move(edition), midiInputs, nullptr, options)
    {
    }

    void load()
    {
        window->Form_Load();
        midi.clear();
        pump.log.clear();
        pump.sleeps.clear();
        pump.pumps = 0;
    }

    QTemporaryDir dir;
    TempFolders folders;
    ManualTime time;
    RecordingMidiOutput midi;
    ScriptedMessageBoxes boxes;
    FakeClock clock;
    RecordingEventPump pump;
    RecordingSequencer sequencer;
    int programEnded = 0;
    std::unique_ptr<FrmPiano> window;
};

// The entry of that caption in a menu or one of its sub-menus.
inline QAction* menuAction(QMenu* menu, const QString& caption)
{
    for (QAction* a : menu->actions()) {
        if (a->text() == caption)
            return a;
        if (a->menu())
            if (QAction* inner = menuAction(a->menu(), caption))
                return inner;
    }
    return nullptr;
}

constexpr std::uint32_t noteOn(int ch, int note, int vel) { return 0x90u + ch + note * 0x100u + vel * 0x10000u; }
constexpr std::uint32_t noteOff(int ch, int note) { return 0x80u + ch + note * 0x100u; }

} // namespace zembrak::test
