// Player of the main window: the play image, the loop toggle and the
// playback branch of the stop action.
#include "shell/frmpiano.h"

#include "recorder/playerhost.h"
#include "shell/controlcolours.h"
#include "shell/imagewidget.h"
#include "shell/twips.h"
#include "shell/windowplayback.h"

#include <QCheckBox>
#include <QPushButton>

namespace zembrak {

std::shared_ptr<WindowPlayback> FrmPiano::playback()
{
    if (!m_playback)
        m_playback = std::make_shared<WindowPlayback>(*this, m_services.folders, m_services.pump, m_services.messages);
    return m_playback;
}

void FrmPiano::ImagePlay_Click()
{
    // Playback runs here, inside the click, until it ends. The window may be
    // closed or destroyed in one of its pumps: this frame keeps the player
    // alive and touches nothing of the window afterwards.
    const std::shared_ptr<WindowPlayback> running = playback();
    running->player().play();
}

void FrmPiano::stopPlayback()
{
    if (ImagePlay->borderStyle() != 1)
        return;
    if (m_playback)
        m_playback->player().requestStop();
    // The player enables the other images itself when it leaves.
    ImageMusic->setEnabled(true);
}

// Any mouse button switches the loop; only the back colour carries it.
void FrmPiano::CheckLoop_MouseDown()
{
    const QColor off = controlBackColour(CheckDel);
    setControlBackColour(CheckLoop, controlBackColour(CheckLoop) == off ? bgr(kLoopOnColour) : off);
}

// The check box's own value never shows: it is put back at once, and the
// focus goes where it does not show either.
void FrmPiano::CheckLoop_Click()
{
    CheckLoop->setChecked(false);
    CommandSetfocus->setFocus(Qt::OtherFocusReason);
}

} // namespace zembrak
