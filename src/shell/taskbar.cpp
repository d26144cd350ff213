// The X11 task-bar hint: _NET_WM_STATE_SKIP_TASKBAR set through Qt's xcb
// connection before the window is mapped.
#include "shell/taskbar.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace zembrak {

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    // only_if_exists is 0, so the server creates the atom if it is not yet known.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    // A failed request gives a null reply, which is returned as XCB_ATOM_NONE.
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // xcb allocates replies with malloc, and free on a null pointer does nothing.
    std::free(reply);
    return result;
}

} // namespace

void keepOutOfTaskBar(QWidget& window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // There is no X11 interface on other platforms, for example Wayland, and then nothing is done.
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    // winId creates the native window if it does not exist yet.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;

    // Added to the states already there (Qt writes its own before mapping
    // and keeps what it finds).
    std::vector<xcb_atom_t> states;
    // Reads up to 1024 32-bit values of _NET_WM_STATE; the length is counted in 4-byte units.
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        // A property of another format or type is ignored, and the list starts empty.
        if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            // xcb_get_property_value_length counts bytes, so dividing by the atom's size gives the
            // number of atoms.
            states.assign(values, values + xcb_get_property_value_length(reply) / sizeof(xcb_atom_t));
        }
        std::free(reply);
    }
    // If the hint is already present, nothing is written.
    for (const xcb_atom_t s : states)
        if (s == skipTaskbar)
            return;
    states.push_back(skipTaskbar);
    // Replace mode writes the whole list back: the states found plus the new hint.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    // The flush sends the request now rather than with the next batch.
    xcb_flush(connection);
}

} // namespace zembrak
