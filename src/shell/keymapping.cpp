// Key mapping: the main block by place on every layout, the keypad by Num
// Lock, other keys by character or Qt key; and the held keys' codes.
#include "shell/keymapping.h"

#include <QKeyEvent>

#include <array>
#include <utility>

namespace zembrak {

namespace {

// Keys that are not letters or digits, on the main block.
int mainBlockKey(int key)
{
    switch (key) {
    case Qt::Key_Comma: case Qt::Key_Less: return 188;
    case Qt::Key_Period: case Qt::Key_Greater: return 190;
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 186;
    case Qt::Key_Slash: case Qt::Key_Question: return 191;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 189;
    case Qt::Key_Equal: case Qt::Key_Plus: return 187;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 219;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 221;
    case Qt::Key_Backslash: case Qt::Key_Bar: return 220;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 222;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 192;
    // Shifted digits on a US keyboard still name their digit key.
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_ParenRight: return '0';
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: case Qt::Key_AltGr: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Meta: case Qt::Key_Super_L: return 91;
    case Qt::Key_Super_R: return 92;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    default: break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    return 0;
}

// Keypad keys: Num Lock on gives digits and operators, off gives cursor keys.
int keypadKey(int key)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return 96 + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period: case Qt::Key_Comma: return 110;
    case Qt::Key_Slash: return 111;
    default: return mainBlockKey(key);
    }
}

// X11 and Wayland report the key's place as its XKB keycode, the evdev code
// plus 8. The keys of the main block play by place: each gives the code of
// the key a US keyboard has there, whatever the layout prints on it.
constexpr std::array<std::pair<unsigned, int>, 48> kPlaces{{
    {2, '1'}, {3, '2'}, {4, '3'}, {5, '4'}, {6, '5'}, {7, '6'}, {8, '7'}, {9, '8'}, {10, '9'}, {11, '0'},
    {12, 189}, {13, 187}, {16, 'Q'}, {17, 'W'}, {18, 'E'}, {19, 'R'}, {20, 'T'}, {21, 'Y'}, {22, 'U'},
    {23, 'I'}, {24, 'O'}, {25, 'P'}, {26, 219}, {27, 221}, {30, 'A'}, {31, 'S'}, {32, 'D'}, {33, 'F'},
    {34, 'G'}, {35, 'H'}, {36, 'J'}, {37, 'K'}, {38, 'L'}, {39, 186}, {40, 222}, {41, 192}, {43, 220},
    {44, 'Z'}, {45, 'X'}, {46, 'C'}, {47, 'V'}, {48, 'B'}, {49, 'N'}, {50, 'M'}, {51, 188}, {52, 190},
    {53, 191},
    // The extra key beside the left Shift of ISO keyboards; a US
    // keyboard has none, Windows calls it OEM_102.
    {86, 226},
}};

int positionKey(unsigned nativeScanCode)
{
    if (nativeScanCode < 8)
        return 0;
    const unsigned evdev = nativeScanCode - 8;
    for (const auto& [code, vk] : kPlaces)
        if (code == evdev)
            return vk;
    return 0;
}

// Without the key's place: by the character, as on a US keyboard.
int characterKey(int qtKey)
{
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;  // the virtual-key codes of letters and digits are their ASCII capitals
    return mainBlockKey(qtKey);
}

} // namespace

int virtualKeyCode(int qtKey, bool keypad, unsigned nativeScanCode)
{
    if (keypad)
        return keypadKey(qtKey);
    if (const int vk = positionKey(nativeScanCode))
        return vk;
    return characterKey(qtKey);
}

unsigned HeldKeys::identity(unsigned nativeScanCode, int code)
{
    if (nativeScanCode != 0)
        return nativeScanCode;
    return code > 0 ? 0x10000u + static_cast<unsigned>(code) : 0;
}

int HeldKeys::press(unsigned id, int code)
{
    if (id == 0)
        return 0;
    if (const auto it = m_held.find(id); it != m_held.end())
        return it->second;  // held already: a repeat keeps the code of the first press
    if (code <= 0 || code > 255)
        return 0;
    m_held.emplace(id, code);
    return code;
}

int HeldKeys::release(unsigned id)
{
    const auto it = m_held.find(id);
    if (it == m_held.end())
        return 0;
    const int code = it->second;
    m_held.erase(it);
    return code;
}

std::vector<std::int16_t> HeldKeys::takeAll()
{
    std::vector<std::int16_t> codes;
    for (const auto& [id, code] : m_held)
        codes.push_back(static_cast<std::int16_t>(code));
    m_held.clear();
    return codes;
}

unsigned keyPlaceOf(int code)
{
    for (const auto& [evdev, vk] : kPlaces)
        if (vk == code)
            return evdev + 8;
    return 0;
}

int virtualKeyCode(const QKeyEvent& event)
{
    return virtualKeyCode(event.key(), event.modifiers().testFlag(Qt::KeypadModifier), event.nativeScanCode());
}

} // namespace zembrak
