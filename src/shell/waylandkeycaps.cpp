// Key labels on Wayland: the keymap that the compositor hands out (an XKB
// keymap as text, in shared memory), read with xkbcommon.
#include "shell/waylandkeycaps.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace zembrak {

namespace {

// Owns a Wayland connection and an XKB context of its own. The registry callback binds the first
// seat, the seat callback asks for its keyboard, and the keyboard callbacks bring the keymap and
// the chosen layout, from which readCaps rebuilds the label table.
class WaylandKeyCaps : public KeyCaps {
public:
    // Each pointer is checked because start() may fail partway. The Wayland objects go before the
    // display that carries them, so the disconnect comes last.
    ~WaylandKeyCaps() override
    {
        if (m_keyboard)
            wl_keyboard_destroy(m_keyboard);
        if (m_seat)
            wl_seat_destroy(m_seat);
        if (m_registry)
            wl_registry_destroy(m_registry);
        if (m_keymap)
            xkb_keymap_unref(m_keymap);
        if (m_context)
            xkb_context_unref(m_context);
        if (m_display)
            wl_display_disconnect(m_display);
    }

    // Connects and waits for the keymap (a few round trips); false when
    // there is none to read.
    bool start()
    {
        // If either of these fails, the destructor frees the one that was made.
        m_context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        m_display = wl_display_connect(nullptr);
        if (!m_context || !m_display)
            return false;
        m_registry = wl_display_get_registry(m_display);
        // The callbacks are static; `this` travels as their data pointer and each one casts it
        // back.
        wl_registry_add_listener(m_registry, &registryListener, this);
        // Globals, then the seat's capabilities, then the keymap.
        for (int i = 0; i < 3 && !m_keymap; ++i)
            if (wl_display_roundtrip(m_display) < 0)
                return false;
        // Three round trips are needed because each reply prompts the next request: globals bind
        // the seat, its capabilities get the keyboard, and the keyboard then receives the keymap.
        // If no keymap has come by then, start() reports failure.
        return m_keymap != nullptr;
    }

    // Keycodes of 256 or more, and keys without a label, give an empty string.
    QString capAt(unsigned keycode) override { return keycode < m_caps.size() ? m_caps[keycode] : QString(); }

    // Reads what the compositor sent meanwhile, without waiting.
    bool refresh() override
    {
        // Cleared here so that true means a label changed during this call; readCaps sets it.
        m_changed = false;
        // A connection ended by an error keeps what it queued undispatched
        // for good: the labels stay as last read.
        if (!m_display || wl_display_get_error(m_display) != 0)
            return false;
        // Events already queued must be dispatched before a read can be prepared. If dispatching
        // fails, the call returns whatever changed up to then.
        while (wl_display_prepare_read(m_display) != 0)
            if (wl_display_dispatch_pending(m_display) < 0)
                return m_changed;
        wl_display_flush(m_display);
        // A zero timeout keeps refresh from blocking. A successful prepare_read must be followed
        // by either read_events or cancel_read, so both branches end it.
        pollfd fd{wl_display_get_fd(m_display), POLLIN, 0};
        if (poll(&fd, 1, 0) > 0 && (fd.revents & POLLIN))
            wl_display_read_events(m_display);
        else
            wl_display_cancel_read(m_display);
        // Runs the callbacks for what was just read; keymap and modifiers may set m_changed.
        wl_display_dispatch_pending(m_display);
        return m_changed;
    }

private:
    // Takes the descriptor sent by the compositor and closes it on every path.
    void useKeymap(int fd, std::uint32_t size)
    {
        void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        // The mapping stays valid after the descriptor is closed.
        close(fd);
        if (text == MAP_FAILED)
            return;
        // The text ends with its terminating zero, within size.
        xkb_keymap* keymap = xkb_keymap_new_from_buffer(m_context, static_cast<const char*>(text),
                                                        strnlen(static_cast<const char*>(text), size),
                                                        XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
        // The keymap is compiled by now, so the text is no longer needed.
        munmap(text, size);
        if (!keymap)
            return;
        // The old keymap is replaced only after the new one compiled, so a bad keymap leaves the
        // last labels in place.
        if (m_keymap)
            xkb_keymap_unref(m_keymap);
        m_keymap = keymap;
        readCaps();
    }

    // Builds a 256-entry table indexed by keycode, where each entry is the first unshifted symbol
    // of the key in the current layout. Keycodes above 255 are left out.
    void readCaps()
    {
        std::vector<QString> caps(256);
        const xkb_keycode_t last = std::min<xkb_keycode_t>(xkb_keymap_max_keycode(m_keymap), 255);
        for (xkb_keycode_t keycode = xkb_keymap_min_keycode(m_keymap); keycode <= last; ++keycode) {
            const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(m_keymap, keycode);
            if (layouts == 0)
                continue;
            // A key with fewer layouts than the chosen group falls back to its first one; for
            // example, group 1 on a key with one layout reads layout 0.
            const xkb_layout_index_t layout = m_group < layouts ? m_group : 0;
            const xkb_keysym_t* syms = nullptr;
            if (xkb_keymap_key_get_syms_by_level(m_keymap, keycode, layout, 0, &syms) > 0)
                caps[keycode] = capOfKeysym(syms[0]);
        }
        // The first read always differs from the empty table, so it reports a change.
        if (caps != m_caps) {
            m_caps = std::move(caps);
            m_changed = true;
        }
    }

    // Only the first seat announced is bound. The version asked for is the compositor's, but never
    // more than 4.
    static void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version)
    {
        auto* self = static_cast<WaylandKeyCaps*>(data);
        if (self->m_seat || std::strcmp(interface, wl_seat_interface.name) != 0)
            return;
        self->m_seat = static_cast<wl_seat*>(
            wl_registry_bind(registry, name, &wl_seat_interface, std::min<std::uint32_t>(version, 4)));
        wl_seat_add_listener(self->m_seat, &seatListener, self);
    }
    // A seat removed later is not released.
    static void globalRemove(void*, wl_registry*, std::uint32_t) {}

    // The keyboard is requested only once and is kept if the capability goes away.
    static void capabilities(void* data, wl_seat* seat, std::uint32_t caps)
    {
        auto* self = static_cast<WaylandKeyCaps*>(data);
        if ((caps & WL_SEAT_CAPABILITY_KEYBOARD) && !self->m_keyboard) {
            self->m_keyboard = wl_seat_get_keyboard(seat);
            wl_keyboard_add_listener(self->m_keyboard, &keyboardListener, self);
        }
    }
    static void seatName(void*, wl_seat*, const char*) {}

    // Every path must close the descriptor: a format other than XKB text is closed here, and
    // useKeymap closes the rest.
    static void keymap(void* data, wl_keyboard*, std::uint32_t format, std::int32_t fd, std::uint32_t size)
    {
        auto* self = static_cast<WaylandKeyCaps*>(data);
        if (format != WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1) {
            close(fd);
            return;
        }
        self->useKeymap(fd, size);
    }
    // Empty handlers are still required, because each slot of a listener table must hold a
    // function.
    static void enter(void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {}
    static void leave(void*, wl_keyboard*, std::uint32_t, wl_surface*) {}
    static void key(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
    // The layout chosen among the keymap's (a layout switch), told while
    // our surfaces have the keyboard's focus.
    static void modifiers(void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                          std::uint32_t group)
    {
        auto* self = static_cast<WaylandKeyCaps*>(data);
        // An unchanged group skips the rebuild. With no keymap yet there is nothing to rebuild.
        if (group == self->m_group || !self->m_keymap)
            return;
        self->m_group = group;
        self->readCaps();
    }
    static void repeatInfo(void*, wl_keyboard*, std::int32_t, std::int32_t) {}

    // The handlers are listed in the order of the protocol's events.
    static constexpr wl_registry_listener registryListener{global, globalRemove};
    static constexpr wl_seat_listener seatListener{capabilities, seatName};
    static constexpr wl_keyboard_listener keyboardListener{keymap, enter, leave, key, modifiers, repeatInfo};

    wl_display* m_display = nullptr;
    wl_registry* m_registry = nullptr;
    wl_seat* m_seat = nullptr;
    wl_keyboard* m_keyboard = nullptr;
    xkb_context* m_context = nullptr;
    xkb_keymap* m_keymap = nullptr;
    // The layout index from the last modifiers event; 0 until one arrives.
    std::uint32_t m_group = 0;
    std::vector<QString> m_caps;
    bool m_changed = false;
};

} // namespace

// Null when start fails; the destructor of the discarded object frees whatever start made.
std::unique_ptr<KeyCaps> waylandKeyCaps()
{
    auto caps = std::make_unique<WaylandKeyCaps>();
    if (!caps->start())
        return nullptr;
    return caps;
}

} // namespace zembrak
