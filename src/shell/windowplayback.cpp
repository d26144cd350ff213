// WindowPlayback: the window's file list, keys, port, loop toggle and play
// image as the player's host, each call checking the window is still there.
#include "shell/windowplayback.h"

#include "shell/controlcolours.h"
#include "shell/frmpiano.h"
#include "shell/imagewidget.h"
#include "shell/recordingslist.h"
#include "shell/twips.h"

#include <QCheckBox>
#include <QListWidget>

namespace zembrak {

// m_player is built after m_window and m_folders, so its host can already use them. A destroyed
// window closes the file so the player stops after the current pump.
WindowPlayback::WindowPlayback(FrmPiano& window, Folders& folders, EventPump& pump, MessageBoxes& boxes)
    : m_window(&window), m_folders(folders), m_player(*this, pump, boxes)
{
    m_windowGone = QObject::connect(&window, &QObject::destroyed, [this] { m_player.closeFile(); });
}

// Without this, a window destroyed later would run a lambda holding a dangling `this`.
WindowPlayback::~WindowPlayback()
{
    QObject::disconnect(m_windowGone);
}

int WindowPlayback::entryCount()
{
    return m_window ? m_window->File1->count() : 0;
}

int WindowPlayback::selectedIndex()
{
    // -1 when the window is gone, the same as no selection.
    return m_window ? selectedRow(*m_window->File1) : -1;
}

std::string WindowPlayback::entryPath(int index)
{
    const QListWidgetItem* item = m_window ? m_window->File1->item(index) : nullptr;
    // A gone window or an index with no item hands an empty name to listedRecordingPath.
    return listedRecordingPath(m_folders.recordingsFolder(), item ? item->text() : QString());
}

void WindowPlayback::keyDown(int keyCode)
{
    // The key code is narrowed to 16 bits.
    if (m_window)
        m_window->Form_KeyDown(static_cast<std::int16_t>(keyCode), 1);
}

void WindowPlayback::keyUp(int keyCode)
{
    if (m_window)
        m_window->Form_KeyUp(static_cast<std::int16_t>(keyCode), 1);
}

void WindowPlayback::noteOn(int channel, int note, int velocity)
{
    if (m_window)
        m_window->port().NoteOn(static_cast<std::int16_t>(channel), static_cast<std::int16_t>(note),
                                static_cast<std::int16_t>(velocity));
}

bool WindowPlayback::loopOn()
{
    // The loop toggle's state is its background colour, compared in 0xBBGGRR form with
    // kLoopOnColour.
    return m_window && toBgr(controlBackColour(m_window->CheckLoop)) == kLoopOnColour;
}

// The border of ImagePlay is the playing state that the stop action tests.
void WindowPlayback::setPlaying(bool playing)
{
    if (!m_window)
        return;
    // While playing, the play image gets a border and the three images are disabled, so none of
    // them can be clicked until setPlaying(false).
    m_window->ImagePlay->setBorderStyle(playing ? 1 : 0);
    m_window->ImagePlay->setEnabled(!playing);
    m_window->ImageRec->setEnabled(!playing);
    m_window->ImageMusic->setEnabled(!playing);
}

} // namespace zembrak
