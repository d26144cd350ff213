// XTestKeyboard: the display and its XTest extension, keys by keycode, and
// Num Lock.
#include "xtestkeyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace zembrak::test {

namespace {
// The header keeps the display as void* so that it needs no X headers; this cast gives back the
// Xlib type at each call.
Display* dpy(void* p) { return static_cast<Display*>(p); }
} // namespace

XTestKeyboard::~XTestKeyboard()
{
    // Null only when XOpenDisplay failed; a display whose XTest query failed in open stays open
    // and is closed here.
    if (m_display)
        XCloseDisplay(dpy(m_display));
}

bool XTestKeyboard::open(const std::string& display)
{
    m_display = XOpenDisplay(display.c_str());
    if (!m_display) {
        m_error = "cannot open display " + display;
        return false;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(dpy(m_display), &event, &error, &major, &minor)) {
        m_error = "the X server has no XTest extension";
        return false;
    }
    return true;
}

void XTestKeyboard::key(unsigned keycode, bool down)
{
    // CurrentTime makes the server apply the event at once; Xlib may still hold the request in its
    // buffer until flush.
    XTestFakeKeyEvent(dpy(m_display), keycode, down ? True : False, CurrentTime);
}

void XTestKeyboard::setNumLock(bool on)
{
    // The modifier bit that Num Lock sets is read from the server's keymap, so it holds whichever
    // modifier the layout gives it.
    const unsigned mask = XkbKeysymToModifiers(dpy(m_display), XK_Num_Lock);
    XkbLockModifiers(dpy(m_display), XkbUseCoreKbd, mask, on ? mask : 0);
}

void XTestKeyboard::flush()
{
    // XSync waits until the server has handled every request sent so far; False keeps events
    // already queued.
    XSync(dpy(m_display), False);
}

} // namespace zembrak::test
