// The key labels' layout on Wayland, read from a compositor of the test's
// own: a small Wayland server whose seat has a keyboard and hands out an XKB
// keymap compiled by xkbcommon, as compositors do, and a new one when the
// layout changes.
#include "keyboardlayouts.h"
#include "shell/keylabels.h"
#include "shell/waylandkeycaps.h"

#include <gtest/gtest.h>
#include <wayland-server.h>
#include <xkbcommon/xkbcommon.h>

#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace zembrak {
namespace {

using test::KeyboardLayout;
using test::keyboardLayouts;

// The keymap of an XKB layout as a compositor sends it ("de", "us dvorak").
std::string keymapText(const std::string& setxkbmap)
{
    std::istringstream words(setxkbmap);
    std::string layout, variant;
    words >> layout >> variant;
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const xkb_rule_names names{"evdev", "pc105", layout.c_str(), variant.c_str(), nullptr};
    xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    std::string text;
    if (keymap) {
        char* s = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
        text = s;
        std::free(s);
        xkb_keymap_unref(keymap);
    }
    xkb_context_unref(context);
    return text;
}

// A compositor with one seat and its keyboard, on a socket in a runtime
// folder of its own, served by a thread.
class FakeCompositor {
public:
    explicit FakeCompositor(std::string keymap, bool keyboard = true) : m_keymap(std::move(keymap)), m_hasKeyboard(keyboard)
    {
        ::setenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit().constData(), 1);
        ::setenv("WAYLAND_DISPLAY", "zembrak-keycaps", 1);
        m_display = wl_display_create();
        wl_display_add_socket(m_display, "zembrak-keycaps");
        wl_global_create(m_display, &wl_seat_interface, 4, this, bindSeat);
        m_thread = std::thread([this] {
            wl_event_loop* loop = wl_display_get_event_loop(m_display);
            while (!m_stop) {
                wl_event_loop_dispatch(loop, 10);
                if (m_newKeymap.exchange(false)) {
                    std::lock_guard lock(m_mutex);
                    for (wl_resource* keyboard : m_keyboards) {
                        sendKeymap(keyboard);
                        if (m_faulty)
                            wl_resource_post_error(keyboard, 0, "out of order");
                    }
                }
                wl_display_flush_clients(m_display);
            }
        });
    }
    ~FakeCompositor()
    {
        m_stop = true;
        m_thread.join();
        wl_display_destroy(m_display);
    }

    // Every keyboard gets the new keymap, as on a layout switch; a faulty
    // compositor ends the connection with an error right behind it.
    void changeKeymap(std::string keymap, bool faulty = false)
    {
        m_faulty = faulty;
        {
            std::lock_guard lock(m_mutex);
            m_keymap = std::move(keymap);
        }
        m_newKeymap = true;
    }

private:
    void sendKeymap(wl_resource* keyboard)
    {
        const std::size_t size = m_keymap.size() + 1;  // with its zero
        const int fd = memfd_create("keymap", MFD_CLOEXEC);
        if (fd < 0 || ::write(fd, m_keymap.c_str(), size) != static_cast<ssize_t>(size))
            return;
        wl_keyboard_send_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, static_cast<std::uint32_t>(size));
        ::close(fd);
    }

    static void bindSeat(wl_client* client, void* data, std::uint32_t version, std::uint32_t id)
    {
        auto* self = static_cast<FakeCompositor*>(data);
        wl_resource* seat = wl_resource_create(client, &wl_seat_interface, static_cast<int>(version), id);
        wl_resource_set_implementation(seat, &seatImplementation, self, nullptr);
        wl_seat_send_capabilities(seat, self->m_hasKeyboard ? WL_SEAT_CAPABILITY_KEYBOARD : WL_SEAT_CAPABILITY_POINTER);
    }
    static void getKeyboard(wl_client* client, wl_resource* seat, std::uint32_t id)
    {
        auto* self = static_cast<FakeCompositor*>(wl_resource_get_user_data(seat));
        wl_resource* keyboard = wl_resource_create(client, &wl_keyboard_interface, wl_resource_get_version(seat), id);
        wl_resource_set_implementation(keyboard, &keyboardImplementation, self, keyboardGone);
        std::lock_guard lock(self->m_mutex);
        self->m_keyboards.push_back(keyboard);
        self->sendKeymap(keyboard);
    }
    static void keyboardGone(wl_resource* keyboard)
    {
        auto* self = static_cast<FakeCompositor*>(wl_resource_get_user_data(keyboard));
        std::erase(self->m_keyboards, keyboard);  // on the loop's thread, under its dispatch
    }
    static void getOther(wl_client*, wl_resource*, std::uint32_t) {}
    static void release(wl_client*, wl_resource* resource) { wl_resource_destroy(resource); }

    static constexpr struct wl_seat_interface seatImplementation{getOther, getKeyboard, getOther, release};
    static constexpr struct wl_keyboard_interface keyboardImplementation{release};

    QTemporaryDir m_runtime;
    wl_display* m_display = nullptr;
    std::string m_keymap;
    bool m_hasKeyboard;
    std::mutex m_mutex;
    std::vector<wl_resource*> m_keyboards;
    std::atomic<bool> m_newKeymap{false};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_faulty{false};
    std::thread m_thread;
};

std::string labelOf(int code, KeyCaps& caps)
{
    return computerKeyLabel(code, caps).toStdString();
}

// Every piano place shows what it types on each layout, as on X11.
TEST(WaylandKeyCaps, ReadsTheCompositorsKeymapOnEveryLayout)
{
    for (const KeyboardLayout& layout : keyboardLayouts()) {
        const std::string keymap = keymapText(layout.setxkbmap);
        ASSERT_FALSE(keymap.empty()) << layout.name;
        FakeCompositor compositor(keymap);
        auto caps = waylandKeyCaps();
        ASSERT_TRUE(caps) << layout.name;
        for (const auto& place : layout.piano) {
            const QString text = QString::fromUtf16(place.plain.text);
            if (!text.isEmpty())  // a dead key shows its name
                EXPECT_EQ(caps->capAt(place.xkbKeycode).toStdString(), text.toStdString())
                    << layout.name << " keycode " << place.xkbKeycode;
        }
    }
}

TEST(WaylandKeyCaps, FollowsANewKeymapAndLabelsTheKeyLeftOfX)
{
    FakeCompositor compositor(keymapText("us"));
    auto caps = waylandKeyCaps();
    ASSERT_TRUE(caps);
    EXPECT_EQ(labelOf(90, *caps), "Z");
    EXPECT_FALSE(caps->refresh());  // nothing new

    compositor.changeKeymap(keymapText("de"));
    bool changed = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!changed && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        changed = caps->refresh();
    }
    EXPECT_TRUE(changed);
    EXPECT_EQ(labelOf(90, *caps), "Y");
    EXPECT_EQ(labelOf(89, *caps), "Z");  // the key that plays note 74 (Y's place)
}

// A compositor that goes away, or ends the connection with an error while a
// keymap waits to be read, leaves the labels as they were: reading again
// returns at once, nothing changed.
TEST(WaylandKeyCaps, KeepsItsLabelsWhenTheCompositorGoesOrFails)
{
    std::unique_ptr<KeyCaps> gone;
    {
        FakeCompositor compositor(keymapText("de"));
        gone = waylandKeyCaps();
        ASSERT_TRUE(gone);
    }
    FakeCompositor compositor(keymapText("de"));
    auto failed = waylandKeyCaps();
    ASSERT_TRUE(failed);
    compositor.changeKeymap(keymapText("us"), true);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (KeyCaps* caps : {gone.get(), failed.get()}) {
        auto read = std::async(std::launch::async, [caps] { return caps->refresh() || caps->refresh(); });
        if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            std::fputs("refresh() never returned\n", stderr);
            std::_Exit(1);
        }
        EXPECT_FALSE(read.get());
        EXPECT_EQ(labelOf(90, *caps), "Y");
    }
}

TEST(WaylandKeyCaps, NoneWithoutACompositorOrAKeyboard)
{
    {
        FakeCompositor pointerOnly(keymapText("us"), false);
        EXPECT_FALSE(waylandKeyCaps());
    }
    QTemporaryDir empty;
    ::setenv("XDG_RUNTIME_DIR", empty.path().toLocal8Bit().constData(), 1);
    EXPECT_FALSE(waylandKeyCaps());
}

} // namespace
} // namespace zembrak
