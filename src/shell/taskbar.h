// Keeping a window out of the task bar.
#pragma once

class QWidget;

namespace zembrak {

// Keeps an ordinary top-level window out of the task bar. On X11 its
// _NET_WM_STATE carries _NET_WM_STATE_SKIP_TASKBAR; window managers drop the
// state when a window is hidden, so call this for every showing, before the
// window is mapped (its show event). Where the platform has no such hint
// (Wayland, offscreen) the window stays an ordinary window.
void keepOutOfTaskBar(QWidget& window);

} // namespace zembrak
