// What five keyboard layouts put on the keys that play the piano: for each
// of the 36 piano positions in note order, the key's X keycode (evdev code
// + 8) and the Qt key and text that the layout gives there without Shift,
// with Shift and with AltGr, as xkb and Qt's xcb platform deliver them.
#pragma once

#include <QString>
#include <Qt>

#include <array>

namespace zembrak::test {

// The key is a plain int rather than Qt::Key, so characters that have no named Qt::Key, such as
// Cyrillic letters, € and №, can be written as bare numbers.
struct KeyCap {
    int key = 0;              // Qt::Key
    const char16_t* text = u"";  // empty for dead keys
};

// One physical key as one layout presents it, with the same keycode in every layout; only the
// three caps differ.
struct KeyPosition {
    // An X keycode, that is, the evdev code plus 8, not a Qt key.
    unsigned xkbKeycode;
    KeyCap plain;
    KeyCap shifted;
    // An empty altGr has key 0, and readers treat that as "AltGr gives the plain cap", so only
    // keys whose AltGr output differs need to list it.
    KeyCap altGr;  // a few keys only; key 0: taken as the same as plain
};

// One layout under test: a display name, the setxkbmap arguments that switch the X server to it,
// and the 36 piano keys in note order.
struct KeyboardLayout {
    const char* name;
    // Can hold more than one argument, such as layout and variant separated by a space, as in "us
    // dvorak".
    const char* setxkbmap;  // arguments of setxkbmap
    std::array<KeyPosition, 36> piano;
};

namespace layoutkeys {
// Letters: Qt gives the capital as the key with or without Shift.
constexpr KeyPosition letter(unsigned code, int key, const char16_t* lower, const char16_t* upper,
                             KeyCap altGr = {})
{
    // Plain and shifted share one Qt key and differ only in the case of the text; the German and
    // French letters with € or « show where AltGr adds a cap.
    return {code, {key, lower}, {key, upper}, altGr};
}
// Symbols take separate caps because Shift changes the Qt key itself, for example comma to Less on
// US keycode 59 or é to 2 on French keycode 11.
constexpr KeyPosition sym(unsigned code, KeyCap plain, KeyCap shifted, KeyCap altGr = {})
{
    return {code, plain, shifted, altGr};
}
} // namespace layoutkeys

// Built once on first call as a function-local static and returned by reference, so every caller
// sees the same table for the life of the program.
inline const std::array<KeyboardLayout, 5>& keyboardLayouts()
{
    using namespace layoutkeys;
    // Every layout lists the same 36 keycodes in the same order, 52, 39, 53, 40 and so on, so
    // position i is one physical key everywhere. Position 0, keycode 52, plays z on US, y on
    // German, w on French, я on Russian and ; on Dvorak.
    static const std::array<KeyboardLayout, 5> layouts{{
        {"US",
         "us",
         {{
             letter(52, Qt::Key_Z, u"z", u"Z"), letter(39, Qt::Key_S, u"s", u"S"),
             letter(53, Qt::Key_X, u"x", u"X"), letter(40, Qt::Key_D, u"d", u"D"),
             letter(54, Qt::Key_C, u"c", u"C"), letter(55, Qt::Key_V, u"v", u"V"),
             letter(42, Qt::Key_G, u"g", u"G"), letter(56, Qt::Key_B, u"b", u"B"),
             letter(43, Qt::Key_H, u"h", u"H"), letter(57, Qt::Key_N, u"n", u"N"),
             letter(44, Qt::Key_J, u"j", u"J"), letter(58, Qt::Key_M, u"m", u"M"),
             sym(59, {Qt::Key_Comma, u","}, {Qt::Key_Less, u"<"}), letter(46, Qt::Key_L, u"l", u"L"),
             sym(60, {Qt::Key_Period, u"."}, {Qt::Key_Greater, u">"}),
             sym(47, {Qt::Key_Semicolon, u";"}, {Qt::Key_Colon, u":"}),
             sym(61, {Qt::Key_Slash, u"/"}, {Qt::Key_Question, u"?"}), letter(24, Qt::Key_Q, u"q", u"Q"),
             sym(11, {Qt::Key_2, u"2"}, {Qt::Key_At, u"@"}), letter(25, Qt::Key_W, u"w", u"W"),
             sym(12, {Qt::Key_3, u"3"}, {Qt::Key_NumberSign, u"#"}), letter(26, Qt::Key_E, u"e", u"E"),
             sym(13, {Qt::Key_4, u"4"}, {Qt::Key_Dollar, u"$"}), letter(27, Qt::Key_R, u"r", u"R"),
             letter(28, Qt::Key_T, u"t", u"T"), sym(15, {Qt::Key_6, u"6"}, {Qt::Key_AsciiCircum, u"^"}),
             letter(29, Qt::Key_Y, u"y", u"Y"), sym(16, {Qt::Key_7, u"7"}, {Qt::Key_Ampersand, u"&"}),
             letter(30, Qt::Key_U, u"u", u"U"), letter(31, Qt::Key_I, u"i", u"I"),
             sym(18, {Qt::Key_9, u"9"}, {Qt::Key_ParenLeft, u"("}), letter(32, Qt::Key_O, u"o", u"O"),
             sym(19, {Qt::Key_0, u"0"}, {Qt::Key_ParenRight, u")"}), letter(33, Qt::Key_P, u"p", u"P"),
             sym(20, {Qt::Key_Minus, u"-"}, {Qt::Key_Underscore, u"_"}),
             sym(34, {Qt::Key_BracketLeft, u"["}, {Qt::Key_BraceLeft, u"{"}),
         }}},
        {"German",
         "de",
         {{
             letter(52, Qt::Key_Y, u"y", u"Y", {Qt::Key_guillemotright, u"»"}), letter(39, Qt::Key_S, u"s", u"S"),
             letter(53, Qt::Key_X, u"x", u"X", {Qt::Key_guillemotleft, u"«"}), letter(40, Qt::Key_D, u"d", u"D"),
             letter(54, Qt::Key_C, u"c", u"C"), letter(55, Qt::Key_V, u"v", u"V"),
             letter(42, Qt::Key_G, u"g", u"G"), letter(56, Qt::Key_B, u"b", u"B"),
             letter(43, Qt::Key_H, u"h", u"H"), letter(57, Qt::Key_N, u"n", u"N"),
             letter(44, Qt::Key_J, u"j", u"J"), letter(58, Qt::Key_M, u"m", u"M", {Qt::Key_mu, u"µ"}),
             sym(59, {Qt::Key_Comma, u","}, {Qt::Key_Semicolon, u";"}), letter(46, Qt::Key_L, u"l", u"L"),
             sym(60, {Qt::Key_Period, u"."}, {Qt::Key_Colon, u":"}),
             letter(47, Qt::Key_Odiaeresis, u"ö", u"Ö"),
             sym(61, {Qt::Key_Minus, u"-"}, {Qt::Key_Underscore, u"_"}),
             letter(24, Qt::Key_Q, u"q", u"Q", {Qt::Key_At, u"@"}),
             sym(11, {Qt::Key_2, u"2"}, {Qt::Key_QuoteDbl, u"\""}, {Qt::Key_twosuperior, u"²"}),
             letter(25, Qt::Key_W, u"w", u"W"),
             sym(12, {Qt::Key_3, u"3"}, {Qt::Key_section, u"§"}, {Qt::Key_threesuperior, u"³"}),
             letter(26, Qt::Key_E, u"e", u"E", {0x20AC, u"€"}),
             sym(13, {Qt::Key_4, u"4"}, {Qt::Key_Dollar, u"$"}), letter(27, Qt::Key_R, u"r", u"R"),
             letter(28, Qt::Key_T, u"t", u"T"), sym(15, {Qt::Key_6, u"6"}, {Qt::Key_Ampersand, u"&"}),
             letter(29, Qt::Key_Z, u"z", u"Z"),
             sym(16, {Qt::Key_7, u"7"}, {Qt::Key_Slash, u"/"}, {Qt::Key_BraceLeft, u"{"}),
             letter(30, Qt::Key_U, u"u", u"U"), letter(31, Qt::Key_I, u"i", u"I"),
             sym(18, {Qt::Key_9, u"9"}, {Qt::Key_ParenRight, u")"}, {Qt::Key_BracketRight, u"]"}),
             letter(32, Qt::Key_O, u"o", u"O"),
             sym(19, {Qt::Key_0, u"0"}, {Qt::Key_Equal, u"="}, {Qt::Key_BraceRight, u"}"}),
             letter(33, Qt::Key_P, u"p", u"P"),
             sym(20, {Qt::Key_ssharp, u"ß"}, {Qt::Key_Question, u"?"}, {Qt::Key_Backslash, u"\\"}),
             letter(34, Qt::Key_Udiaeresis, u"ü", u"Ü"),
         }}},
        {"French",
         "fr",
         {{
             letter(52, Qt::Key_W, u"w", u"W"), letter(39, Qt::Key_S, u"s", u"S"),
             letter(53, Qt::Key_X, u"x", u"X"), letter(40, Qt::Key_D, u"d", u"D"),
             letter(54, Qt::Key_C, u"c", u"C"), letter(55, Qt::Key_V, u"v", u"V"),
             letter(42, Qt::Key_G, u"g", u"G"), letter(56, Qt::Key_B, u"b", u"B"),
             letter(43, Qt::Key_H, u"h", u"H"), letter(57, Qt::Key_N, u"n", u"N"),
             letter(44, Qt::Key_J, u"j", u"J"), sym(58, {Qt::Key_Comma, u","}, {Qt::Key_Question, u"?"}),
             sym(59, {Qt::Key_Semicolon, u";"}, {Qt::Key_Period, u"."}), letter(46, Qt::Key_L, u"l", u"L"),
             sym(60, {Qt::Key_Colon, u":"}, {Qt::Key_Slash, u"/"}), letter(47, Qt::Key_M, u"m", u"M"),
             sym(61, {Qt::Key_Exclam, u"!"}, {Qt::Key_section, u"§"}), letter(24, Qt::Key_A, u"a", u"A"),
             sym(11, {Qt::Key_Eacute, u"é"}, {Qt::Key_2, u"2"}, {Qt::Key_AsciiTilde, u"~"}),
             letter(25, Qt::Key_Z, u"z", u"Z"),
             sym(12, {Qt::Key_QuoteDbl, u"\""}, {Qt::Key_3, u"3"}, {Qt::Key_NumberSign, u"#"}),
             letter(26, Qt::Key_E, u"e", u"E", {0x20AC, u"€"}),
             sym(13, {Qt::Key_Apostrophe, u"'"}, {Qt::Key_4, u"4"}, {Qt::Key_BraceLeft, u"{"}),
             letter(27, Qt::Key_R, u"r", u"R"), letter(28, Qt::Key_T, u"t", u"T"),
             sym(15, {Qt::Key_Minus, u"-"}, {Qt::Key_6, u"6"}, {Qt::Key_Bar, u"|"}),
             letter(29, Qt::Key_Y, u"y", u"Y"),
             sym(16, {Qt::Key_Egrave, u"è"}, {Qt::Key_7, u"7"}, {Qt::Key_QuoteLeft, u"`"}),
             letter(30, Qt::Key_U, u"u", u"U"), letter(31, Qt::Key_I, u"i", u"I"),
             sym(18, {Qt::Key_Ccedilla, u"ç"}, {Qt::Key_9, u"9"}, {Qt::Key_AsciiCircum, u"^"}),
             letter(32, Qt::Key_O, u"o", u"O"),
             sym(19, {Qt::Key_Agrave, u"à"}, {Qt::Key_0, u"0"}, {Qt::Key_At, u"@"}),
             letter(33, Qt::Key_P, u"p", u"P"),
             sym(20, {Qt::Key_ParenRight, u")"}, {Qt::Key_degree, u"°"}, {Qt::Key_BracketRight, u"]"}),
             sym(34, {Qt::Key_Dead_Circumflex, u""}, {Qt::Key_Dead_Diaeresis, u""}),
         }}},
        {"Russian",
         "ru",
         {{
             letter(52, 0x042F, u"я", u"Я"), letter(39, 0x042B, u"ы", u"Ы"), letter(53, 0x0427, u"ч", u"Ч"),
             letter(40, 0x0412, u"в", u"В"), letter(54, 0x0421, u"с", u"С"), letter(55, 0x041C, u"м", u"М"),
             letter(42, 0x041F, u"п", u"П"), letter(56, 0x0418, u"и", u"И"), letter(43, 0x0420, u"р", u"Р"),
             letter(57, 0x0422, u"т", u"Т"), letter(44, 0x041E, u"о", u"О"), letter(58, 0x042C, u"ь", u"Ь"),
             letter(59, 0x0411, u"б", u"Б"), letter(46, 0x0414, u"д", u"Д"), letter(60, 0x042E, u"ю", u"Ю"),
             letter(47, 0x0416, u"ж", u"Ж"), sym(61, {Qt::Key_Period, u"."}, {Qt::Key_Comma, u","}),
             letter(24, 0x0419, u"й", u"Й"), sym(11, {Qt::Key_2, u"2"}, {Qt::Key_QuoteDbl, u"\""}),
             letter(25, 0x0426, u"ц", u"Ц"), sym(12, {Qt::Key_3, u"3"}, {0x2116, u"№"}),
             letter(26, 0x0423, u"у", u"У"), sym(13, {Qt::Key_4, u"4"}, {Qt::Key_Semicolon, u";"}),
             letter(27, 0x041A, u"к", u"К"), letter(28, 0x0415, u"е", u"Е"),
             sym(15, {Qt::Key_6, u"6"}, {Qt::Key_Colon, u":"}), letter(29, 0x041D, u"н", u"Н"),
             sym(16, {Qt::Key_7, u"7"}, {Qt::Key_Question, u"?"}), letter(30, 0x0413, u"г", u"Г"),
             letter(31, 0x0428, u"ш", u"Ш"), sym(18, {Qt::Key_9, u"9"}, {Qt::Key_ParenLeft, u"("}),
             letter(32, 0x0429, u"щ", u"Щ"), sym(19, {Qt::Key_0, u"0"}, {Qt::Key_ParenRight, u")"}),
             letter(33, 0x0417, u"з", u"З"), sym(20, {Qt::Key_Minus, u"-"}, {Qt::Key_Underscore, u"_"}),
             letter(34, 0x0425, u"х", u"Х"),
         }}},
        {"Dvorak",
         "us dvorak",
         {{
             sym(52, {Qt::Key_Semicolon, u";"}, {Qt::Key_Colon, u":"}), letter(39, Qt::Key_O, u"o", u"O"),
             letter(53, Qt::Key_Q, u"q", u"Q"), letter(40, Qt::Key_E, u"e", u"E"),
             letter(54, Qt::Key_J, u"j", u"J"), letter(55, Qt::Key_K, u"k", u"K"),
             letter(42, Qt::Key_I, u"i", u"I"), letter(56, Qt::Key_X, u"x", u"X"),
             letter(43, Qt::Key_D, u"d", u"D"), letter(57, Qt::Key_B, u"b", u"B"),
             letter(44, Qt::Key_H, u"h", u"H"), letter(58, Qt::Key_M, u"m", u"M"),
             letter(59, Qt::Key_W, u"w", u"W"), letter(46, Qt::Key_N, u"n", u"N"),
             letter(60, Qt::Key_V, u"v", u"V"), letter(47, Qt::Key_S, u"s", u"S"),
             letter(61, Qt::Key_Z, u"z", u"Z"), sym(24, {Qt::Key_Apostrophe, u"'"}, {Qt::Key_QuoteDbl, u"\""}),
             sym(11, {Qt::Key_2, u"2"}, {Qt::Key_At, u"@"}), sym(25, {Qt::Key_Comma, u","}, {Qt::Key_Less, u"<"}),
             sym(12, {Qt::Key_3, u"3"}, {Qt::Key_NumberSign, u"#"}),
             sym(26, {Qt::Key_Period, u"."}, {Qt::Key_Greater, u">"}),
             sym(13, {Qt::Key_4, u"4"}, {Qt::Key_Dollar, u"$"}), letter(27, Qt::Key_P, u"p", u"P"),
             letter(28, Qt::Key_Y, u"y", u"Y"), sym(15, {Qt::Key_6, u"6"}, {Qt::Key_AsciiCircum, u"^"}),
             letter(29, Qt::Key_F, u"f", u"F"), sym(16, {Qt::Key_7, u"7"}, {Qt::Key_Ampersand, u"&"}),
             letter(30, Qt::Key_G, u"g", u"G"), letter(31, Qt::Key_C, u"c", u"C"),
             sym(18, {Qt::Key_9, u"9"}, {Qt::Key_ParenLeft, u"("}), letter(32, Qt::Key_R, u"r", u"R"),
             sym(19, {Qt::Key_0, u"0"}, {Qt::Key_ParenRight, u")"}), letter(33, Qt::Key_L, u"l", u"L"),
             sym(20, {Qt::Key_BracketLeft, u"["}, {Qt::Key_BraceLeft, u"{"}),
             sym(34, {Qt::Key_Slash, u"/"}, {Qt::Key_Question, u"?"}),
         }}},
    }};
    return layouts;
}

// The keypad as X11 delivers it: keycode, the key with Num Lock on and off.
// Divide, multiply and subtract are the same either way.
struct KeypadKey {
    // Also an X keycode, the evdev code plus 8, as for the piano keys.
    unsigned xkbKeycode;
    KeyCap numLockOn;
    // With Num Lock off, the digit keys become navigation keys with empty text, so tests there can
    // only go by the Qt key.
    KeyCap numLockOff;
    // The note that this key is expected to play; each of the twelve keys has a different value.
    int drumNote;
};

// Built once as a static, like the layouts. The first three entries give the same cap with Num
// Lock on and off; the nine digit keys change.
inline const std::array<KeypadKey, 12>& keypadKeys()
{
    static const std::array<KeypadKey, 12> keys{{
        {106, {Qt::Key_Slash, u"/"}, {Qt::Key_Slash, u"/"}, 49},
        {63, {Qt::Key_Asterisk, u"*"}, {Qt::Key_Asterisk, u"*"}, 57},
        {82, {Qt::Key_Minus, u"-"}, {Qt::Key_Minus, u"-"}, 51},
        {79, {Qt::Key_7, u"7"}, {Qt::Key_Home, u""}, 45},
        {80, {Qt::Key_8, u"8"}, {Qt::Key_Up, u""}, 47},
        {81, {Qt::Key_9, u"9"}, {Qt::Key_PageUp, u""}, 48},
        {83, {Qt::Key_4, u"4"}, {Qt::Key_Left, u""}, 46},
        {84, {Qt::Key_5, u"5"}, {Qt::Key_Clear, u""}, 42},
        {85, {Qt::Key_6, u"6"}, {Qt::Key_Right, u""}, 44},
        {87, {Qt::Key_1, u"1"}, {Qt::Key_End, u""}, 37},
        {88, {Qt::Key_2, u"2"}, {Qt::Key_Down, u""}, 36},
        {89, {Qt::Key_3, u"3"}, {Qt::Key_PageDown, u""}, 40},
    }};
    return keys;
}

} // namespace zembrak::test
