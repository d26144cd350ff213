// Playing recordings in the main window: the player with the window as its
// host (WindowPlayback).
#pragma once

#include "platform/eventpump.h"
#include "platform/folders.h"
#include "platform/messageboxes.h"
#include "recorder/player.h"
#include "recorder/playerhost.h"

#include <QPointer>

namespace zembrak {

class FrmPiano;

// The player of the main window, with the window as its host: the file
// list, the keyboard engine, the port, the loop toggle and the images.
//
// The window may be closed, or even destroyed, in one of the player's
// pumps. A window that goes closes the file being played, as its close
// handler would, so the player ends after the pump; and every call checks
// that the window is still there, so nothing of it is touched afterwards.
class WindowPlayback : public PlayerHost {
public:
    WindowPlayback(FrmPiano& window, Folders& folders, EventPump& pump, MessageBoxes& boxes);
    ~WindowPlayback() override;
    WindowPlayback(const WindowPlayback&) = delete;
    WindowPlayback& operator=(const WindowPlayback&) = delete;

    Player& player() { return m_player; }

    int entryCount() override;
    int selectedIndex() override;
    std::string entryPath(int index) override;
    void keyDown(int keyCode) override;
    void keyUp(int keyCode) override;
    void noteOn(int channel, int note, int velocity) override;
    bool loopOn() override;
    void setPlaying(bool playing) override;

private:
    QPointer<FrmPiano> m_window;
    Folders& m_folders;
    Player m_player;
    QMetaObject::Connection m_windowGone;
};

} // namespace zembrak
