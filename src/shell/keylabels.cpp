// Key labels: computer keys through the key places and the layout in use
// (read from the X server with XKB), and note names.
#include "shell/keylabels.h"

#include "shell/keymapping.h"
#include "shell/waylandkeycaps.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <xkbcommon/xkbcommon.h>

#include <array>
#include <vector>

namespace zembrak {

QString capOfKeysym(unsigned long keysym)
{
    if (keysym == 0)
        return {};
    const auto sym = static_cast<xkb_keysym_t>(keysym);
    std::array<char, 16> text{};
    const int n = xkb_keysym_to_utf8(sym, text.data(), text.size());
    if (n > 1) {
        const QString cap = QString::fromUtf8(text.data());
        // Control characters (none on these keys, but layouts vary) are
        // not shown as such.
        if (!cap.isEmpty() && cap.at(0).isPrint())
            return cap;
    }
    std::array<char, 64> name{};
    if (xkb_keysym_get_name(sym, name.data(), name.size()) > 0) {
        QString text = QString::fromLatin1(name.data());
        // A dead key's name says it is dead first; what it adds follows.
        if (text.startsWith(QLatin1String("dead_")))
            text = text.mid(5);
        return text;
    }
    return {};
}

namespace {

class XkbKeyCaps : public KeyCaps {
public:
    explicit XkbKeyCaps(Display* display) : m_display(display) { refresh(); }

    QString capAt(unsigned keycode) override
    {
        return keycode < m_caps.size() ? m_caps[keycode] : QString();
    }

    // One round trip for the group in use and one for the key symbols; the
    // symbols are fetched afresh, since Xlib's own copy is only brought up
    // to date by events that Qt (on xcb) reads instead.
    bool refresh() override
    {
        std::vector<QString> caps(256);
        XkbStateRec state{};
        if (XkbGetState(m_display, XkbUseCoreKbd, &state) != Success)
            return false;
        XkbDescPtr desc = XkbGetMap(m_display, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
        if (!desc)
            return false;
        if (!desc->map || !desc->map->key_sym_map || !desc->map->types) {
            XkbFreeKeyboard(desc, 0, True);
            return false;
        }
        for (unsigned keycode = desc->min_key_code; keycode <= desc->max_key_code && keycode < 256; ++keycode) {
            const int groups = XkbKeyNumGroups(desc, keycode);
            if (groups <= 0)
                continue;
            const int group = state.group < groups ? state.group : 0;
            if (XkbKeyGroupWidth(desc, keycode, group) < 1)
                continue;
            caps[keycode] = capOfKeysym(XkbKeySymEntry(desc, keycode, 0, group));
        }
        XkbFreeKeyboard(desc, 0, True);
        if (caps == m_caps)
            return false;
        m_caps = std::move(caps);
        return true;
    }

private:
    Display* m_display;
    std::vector<QString> m_caps;
};

class UsKeyCaps : public KeyCaps {
public:
    QString capAt(unsigned keycode) override
    {
        // The US keys by place: digits, letters and punctuation rows.
        static const char* const rows[] = {"1234567890-=", "qwertyuiop[]", "asdfghjkl;'`", "zxcvbnm,./"};
        static const unsigned firstKeycode[] = {10, 24, 38, 52};
        for (int r = 0; r < 4; ++r) {
            const unsigned length = static_cast<unsigned>(qstrlen(rows[r]));
            if (keycode >= firstKeycode[r] && keycode < firstKeycode[r] + length)
                return QString(QLatin1Char(rows[r][keycode - firstKeycode[r]]));
        }
        if (keycode == 51)
            return QStringLiteral("\\");
        return {};
    }
};

} // namespace

std::unique_ptr<KeyCaps> usKeyCaps()
{
    return std::make_unique<UsKeyCaps>();
}

std::unique_ptr<KeyCaps> systemKeyCaps()
{
    if (qGuiApp && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        if (auto caps = waylandKeyCaps())
            return caps;
    }
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        if (Display* display = x11->display()) {
            int major = XkbMajorVersion;
            int minor = XkbMinorVersion;
            if (XkbQueryExtension(display, nullptr, nullptr, nullptr, &major, &minor))
                return std::make_unique<XkbKeyCaps>(display);
        }
    }
    return usKeyCaps();
}

QString computerKeyLabel(int code, KeyCaps& caps)
{
    const unsigned place = keyPlaceOf(code);
    if (place == 0)
        return {};
    const QString cap = caps.capAt(place);
    // A single letter as a capital, unless it has none of one letter (ß).
    const QString upper = cap.toUpper();
    return cap.size() == 1 && upper.size() == 1 ? upper : cap;
}

QString keypadLabel(int code)
{
    switch (code) {
    case 106: return QStringLiteral("*");
    case 107: return QStringLiteral("+");
    case 109: return QStringLiteral("-");
    case 110: return QStringLiteral(".");
    case 111: return QStringLiteral("/");
    default: break;
    }
    if (code >= 96 && code <= 105)
        return QString::number(code - 96);
    return {};
}

QString noteName(int note)
{
    static const char* const names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    if (note < 0 || note > 127)
        return {};
    return QString::fromLatin1(names[note % 12]) + QString::number(note / 12 - 1);
}

} // namespace zembrak
