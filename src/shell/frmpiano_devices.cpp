// Output device menu of the main window.
#include "shell/frmpiano.h"

#include "practice/metronome.h"

#include "shell/eventlabel.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>

namespace zembrak {

namespace {

// An '&' in a device name would otherwise mark a shortcut letter and vanish.
QString menuText(const std::string& caption)
{
    // The built-in devices are named in English inside (the preference rule
    // reads the name) and shown in the player's language.
    return QCoreApplication::translate("MidiOutput", caption.c_str()).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

// Lists the outputs (entry i for device i - 1) and picks the preferred one.
// Runs once, at start-up; the port is opened by the load sequence afterwards.
void FrmPiano::FillDeviceMenu()
{
    m_port.midiDeviceId = m_deviceMenu.fill(m_services.midi, m_port.midiDeviceId);

    QMenu* menu = mnuMain[3];
    const auto& entries = m_deviceMenu.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QAction* action = i == 0 ? mnuDevice[0] : menu->addAction(QString());
        if (i > 0)
            mnuDevice.push_back(action);
        action->setText(menuText(entries[i].caption));
        action->setCheckable(true);
        const int index = static_cast<int>(i);
        QObject::connect(action, &QAction::triggered, this, [this, index] { mnuDevice_Click(index); });
    }
    showDeviceChecks();
    preferInputSystem();
}

// A source seen on both systems (a keyboard bridged into JACK) is connected
// through the one the output uses: with a JACK output, through JACK.
void FrmPiano::preferInputSystem()
{
    if (m_services.midiInputs)
        m_services.midiInputs->setPreferredSystem(m_services.midi.isJackDevice(m_port.midiDeviceId) ? MidiSystem::Jack
                                                                                                   : MidiSystem::Alsa);
}

void FrmPiano::showDeviceChecks()
{
    const auto& entries = m_deviceMenu.entries();
    for (std::size_t i = 0; i < mnuDevice.size(); ++i)
        mnuDevice[i]->setChecked(i < entries.size() && entries[i].checked);
}

// Pops the device menu up at the pointer; a choice arrives as
// mnuDevice_Click, a dismissal does nothing. Pressed from a screen reader,
// with the pointer elsewhere, it pops up at the symbol instead.
void FrmPiano::lblDevice_Click()
{
    QPoint at = QCursor::pos();
    if (!lblDevice->rect().contains(lblDevice->mapFromGlobal(at)))
        at = lblDevice->mapToGlobal(lblDevice->rect().bottomLeft());
    mnuMain[3]->popup(at);
}

// Switches the output to device index - 1 and sends the chosen instrument
// there, so that the new device plays what the label says.
void FrmPiano::mnuDevice_Click(int index)
{
    // Keys held on the computer keyboard while the device changes are let go
    // on the device that sounds them: an external synthesiser that is closed
    // with a note on keeps playing it, and the key-up would reach the new one.
    m_engine.releaseKeys(m_heldKeys.takeAll());
    metronome().letGoOfClick();  // the same for a click sounding
    m_port.CloseMidiOut();
    m_port.midiDeviceId = m_deviceMenu.choose(index);
    showDeviceChecks();
    openPortWithInstrument();
}

void FrmPiano::openPortWithInstrument()
{
    preferInputSystem();
    m_port.OpenMidiOut();
    const int instrument = m_form1 ? m_form1->selectedIndex() : -1;
    if (instrument >= 0)
        m_port.SetInstrument(0, static_cast<std::int16_t>(instrument));
    routeMetronome();
}

} // namespace zembrak
