// The keys of the main window: mapping on every layout and the keypad, each
// release paired with its press, mouse and keyboard together, and held keys
// let go when typing a name or losing the activation.
#include "keyboardlayouts.h"
#include "panelactions.h"
#include "shell/keymapping.h"
#include "shell/pianokeybutton.h"
#include "shell/twips.h"
#include "windowfixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace zembrak;
using namespace zembrak::test;

namespace {

// A key event as X11 delivers it, auto-repeat flag included.
void sendKey(QWidget* target, QEvent::Type type, int key, bool autoRepeat = false,
             Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // Only A to Z carry text, lowered to the character typed: Key_X gives "x", which the typing
    // test later reads back from the name field. Every other key gets empty text, as a
    // non-printing key would have.
    const QString text = key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(key).toLower()) : QString();
    QKeyEvent event(type, key, mods, text, autoRepeat);
    QApplication::sendEvent(target, &event);
}

// Key events go to whatever holds the focus, so they reach the widget the window would really
// route them to. Before anything has the focus, they fall back to the window itself, so an event
// is never sent to a null target.
QWidget* focusTarget(FrmPiano& w)
{
    return QApplication::focusWidget() ? QApplication::focusWidget() : &w;
}

void press(FrmPiano& w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // Presses and releases sent this way are never auto-repeats. The repeat tests call sendKey
    // directly to set that flag.
    sendKey(focusTarget(w), QEvent::KeyPress, key, false, mods);
}

void release(FrmPiano& w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    sendKey(focusTarget(w), QEvent::KeyRelease, key, false, mods);
}

using Messages = std::vector<std::uint32_t>;

// A key event as Qt's xcb and wayland platforms deliver it: with the key's
// XKB keycode as the native scan code.
void sendNative(FrmPiano& w, QEvent::Type type, unsigned keycode, const KeyCap& cap,
                Qt::KeyboardModifiers mods = Qt::NoModifier, bool autoRepeat = false)
{
    // The XKB keycode travels as the native scan code, with native virtual key and native
    // modifiers left at zero. Only the keycode, Qt key, modifiers and text tell the window which
    // key this is.
    QKeyEvent event(type, cap.key, mods, keycode, 0, 0, QString::fromUtf16(cap.text), autoRepeat);
    QApplication::sendEvent(focusTarget(w), &event);
}

void tapNative(FrmPiano& w, unsigned keycode, const KeyCap& cap, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // A tap presses and releases the same place with the same cap and modifiers, so each tap
    // should yield one note-on followed by its note-off.
    sendNative(w, QEvent::KeyPress, keycode, cap, mods);
    sendNative(w, QEvent::KeyRelease, keycode, cap, mods);
}

// This is the same place that the mapping row "left Shift with its place" gives, expecting code
// 16.
constexpr unsigned shiftKeycode = 50;
// Shift carries no text, unlike a character key.
const KeyCap shiftCap{Qt::Key_Shift, u""};

// Every piano note in order, each pressed and released.
Messages allPianoNotes()
{
    Messages expected;
    // There are 36 notes, from 48 for i = 0 up to 83 for i = 35, so piano position i sounds note
    // 48 + i. For example, position 12 gives 60 and position 15 gives 63, as the release scenarios
    // expect.
    for (int i = 0; i < 36; ++i) {
        expected.push_back(noteOn(0, 48 + i, 127));
        expected.push_back(noteOff(0, 48 + i));
    }
    return expected;
}

// Notes of the messages, readable in a failure.
QString describe(const Messages& messages)
{
    QStringList parts;
    for (auto m : messages)
        parts << QStringLiteral("%1:%2").arg((m & 0xF0) == 0x90 ? "on" : "off").arg((m >> 8) & 0x7F);
    return parts.join(' ');
}

} // namespace

// Each slot builds its own WindowHarness and loads it. Assertions read what the harness's MIDI
// sink received, in order.
class KeysTest : public QObject {
    Q_OBJECT

private slots:
    void mapping_data()
    {
        // A scanCode of 0 means no place is known, so only the Qt key and the keypad flag decide
        // the code.
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<unsigned>("scanCode");
        QTest::addColumn<int>("code");
        QTest::newRow("Z") << int(Qt::Key_Z) << false << 0u << 90;
        QTest::newRow("digit 2") << int(Qt::Key_2) << false << 0u << 50;
        // A shifted character maps to the code of the key it sits on: '@' gives 50, like digit 2,
        // and '<' gives 188, like comma.
        QTest::newRow("shifted 2 (@)") << int(Qt::Key_At) << false << 0u << 50;
        QTest::newRow("comma") << int(Qt::Key_Comma) << false << 0u << 188;
        QTest::newRow("less (shifted comma)") << int(Qt::Key_Less) << false << 0u << 188;
        QTest::newRow("full stop") << int(Qt::Key_Period) << false << 0u << 190;
        QTest::newRow("semicolon") << int(Qt::Key_Semicolon) << false << 0u << 186;
        QTest::newRow("slash") << int(Qt::Key_Slash) << false << 0u << 191;
        QTest::newRow("minus") << int(Qt::Key_Minus) << false << 0u << 189;
        QTest::newRow("left bracket") << int(Qt::Key_BracketLeft) << false << 0u << 219;
        // Keypad digits have codes of their own, so keypad 7 gives 103 where the main row's 7
        // would not.
        QTest::newRow("keypad 7") << int(Qt::Key_7) << true << 0u << 103;
        QTest::newRow("keypad divide") << int(Qt::Key_Slash) << true << 0u << 111;
        QTest::newRow("keypad multiply") << int(Qt::Key_Asterisk) << true << 0u << 106;
        QTest::newRow("keypad subtract") << int(Qt::Key_Minus) << true << 0u << 109;
        // Without Num Lock, the keypad sends navigation keys. These map to their own codes, 40 and
        // 12, not to the keypad digits'.
        QTest::newRow("keypad 2 without Num Lock") << int(Qt::Key_Down) << true << 0u << 40;
        QTest::newRow("keypad 5 without Num Lock") << int(Qt::Key_Clear) << true << 0u << 12;
        QTest::newRow("space") << int(Qt::Key_Space) << false << 0u << 32;
        QTest::newRow("shift") << int(Qt::Key_Shift) << false << 0u << 16;
        // These key values lie outside Latin. With no usable key value, the place decides: keycode
        // 52 gives 90, the same code as Z.
        QTest::newRow("Cyrillic ya on the Z key") << 0x042F << false << 52u << 90;
        QTest::newRow("Greek on the comma key") << 0x03C9 << false << 59u << 188;
        // A key value the table does not know maps to 0.
        QTest::newRow("unknown") << 0x01000100 << false << 0u << 0;
        // With the key's place (X keycode = evdev + 8), the place decides.
        QTest::newRow("QWERTZ Y on the Z place") << int(Qt::Key_Y) << false << 52u << 90;
        // With a place given, the place decides over the character. On AZERTY, '&' sits on the 1
        // place and gives 49.
        QTest::newRow("AZERTY & on the 1 place") << int(Qt::Key_Ampersand) << false << 10u << 49;
        QTest::newRow("AZERTY dead circumflex on the [ place") << int(Qt::Key_Dead_Circumflex) << false << 34u << 219;
        QTest::newRow("Dvorak ; on the Z place") << int(Qt::Key_Semicolon) << false << 52u << 90;
        QTest::newRow("German # on the backslash place") << int(Qt::Key_NumberSign) << false << 51u << 220;
        // The ISO key gets 226 only when its place 94 is known. The next row shows that without
        // the place it falls back to the comma code 188, as '<' does in the rows above.
        QTest::newRow("ISO key beside left Shift") << int(Qt::Key_Less) << false << 94u << 226;
        QTest::newRow("ISO key without its place") << int(Qt::Key_Less) << false << 0u << 188;
        QTest::newRow("keypad 7 with its place") << int(Qt::Key_7) << true << 79u << 103;
        // On the keypad, the same place 79 gives 103 for the digit and 36 for Home. The key value,
        // and so the Num Lock state, still chooses among keypad codes.
        QTest::newRow("keypad 7 without Num Lock, with its place") << int(Qt::Key_Home) << true << 79u << 36;
        QTest::newRow("Tab with its place") << int(Qt::Key_Tab) << false << 23u << 9;
        QTest::newRow("space with its place") << int(Qt::Key_Space) << false << 65u << 32;
        QTest::newRow("F1 with its place") << int(Qt::Key_F1) << false << 67u << 112;
        QTest::newRow("left Shift with its place") << int(Qt::Key_Shift) << false << 50u << 16;
    }
    void mapping()
    {
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(unsigned, scanCode);
        QFETCH(int, code);
        // Every row goes through the one free function, with no window involved.
        QCOMPARE(virtualKeyCode(key, keypad, scanCode), code);
    }

    // Every layout plays the piano by the keys' places, with or without
    // Shift, and AltGr where the layout gives the key a third character.
    void everyLayoutPlaysByPlace_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("level");  // 0 plain, 1 Shift, 2 AltGr
        // Each layout gets three rows, one per level, named after the layout so a failure points
        // at the layout and level.
        for (int l = 0; l < int(keyboardLayouts().size()); ++l) {
            const QString name = QString::fromLatin1(keyboardLayouts()[std::size_t(l)].name);
            QTest::newRow(qPrintable(name)) << l << 0;
            QTest::newRow(qPrintable(name + " with Shift")) << l << 1;
            QTest::newRow(qPrintable(name + " with AltGr")) << l << 2;
        }
    }
    void everyLayoutPlaysByPlace()
    {
        QFETCH(int, layout);
        QFETCH(int, level);
        WindowHarness h;
        h.load();
        auto& w = *h.window;
        Qt::KeyboardModifiers mods;
        if (level == 1) {
            // Shift goes down once and stays down for every tap. It is never released; the harness
            // ends with the slot.
            sendNative(w, QEvent::KeyPress, shiftKeycode, shiftCap);
            mods = Qt::ShiftModifier;
        } else if (level == 2) {
            // AltGr goes down by its native keycode, and every tap then carries
            // GroupSwitchModifier.
            sendNative(w, QEvent::KeyPress, 108, {Qt::Key_AltGr, u""});
            mods = Qt::GroupSwitchModifier;
        }
        for (const auto& pos : keyboardLayouts()[std::size_t(layout)].piano) {
            // Where a position has no third character (altGr.key is zero), the AltGr row taps the
            // plain cap. The place must still play the same note.
            const KeyCap& cap = level == 1 ? pos.shifted : level == 2 && pos.altGr.key ? pos.altGr : pos.plain;
            tapNative(w, pos.xkbKeycode, cap, mods);
        }
        const Messages sent = h.midi.delivered();
        // The expected list only matches if each layout's piano lists 36 places in note order.
        // describe() prints the notes actually sent when it fails.
        QVERIFY2(sent == allPianoNotes(), qPrintable(describe(sent)));
    }

    void keypadWithAndWithoutNumLock_data()
    {
        QTest::addColumn<bool>("numLock");
        QTest::addColumn<bool>("shift");
        QTest::newRow("Num Lock on") << true << false;
        QTest::newRow("Num Lock off") << false << false;
        QTest::newRow("Num Lock on, Shift held") << true << true;
    }
    void keypadWithAndWithoutNumLock()
    {
        QFETCH(bool, numLock);
        QFETCH(bool, shift);
        WindowHarness h;
        h.load();
        auto& w = *h.window;
        // Every keypad tap carries KeypadModifier, the flag that tells the keypad apart from the
        // main row.
        Qt::KeyboardModifiers mods = Qt::KeypadModifier;
        if (shift) {
            sendNative(w, QEvent::KeyPress, shiftKeycode, shiftCap);
            mods |= Qt::ShiftModifier;
        }
        Messages expected;
        for (const auto& pad : keypadKeys()) {
            const KeyCap& cap = numLock ? pad.numLockOn : pad.numLockOff;
            tapNative(w, pad.xkbKeycode, cap, mods);
            // Without Num Lock only divide, multiply and subtract stay drums.
            if (numLock || cap.key == pad.numLockOn.key) {
                // Drums go out on channel 9 at velocity 127, regardless of the slider.
                expected.push_back(noteOn(9, pad.drumNote, 127));
                expected.push_back(noteOff(9, pad.drumNote));
            }
        }
        QCOMPARE(h.midi.delivered(), expected);
    }

    // A release sends the code its press was given, whatever changed.
    void releaseMatchesItsPress_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<Messages>("expected");
        QTest::newRow("German comma, Shift pressed, released as semicolon")
            << 0 << Messages{noteOn(0, 60, 127), noteOff(0, 60)};
        QTest::newRow("keypad 2 pressed with Num Lock, released without")
            << 1 << Messages{noteOn(9, 36, 127), noteOff(9, 36)};
        QTest::newRow("Z pressed on US, released after switching to Russian")
            << 2 << Messages{noteOn(0, 48, 127), noteOff(0, 48)};
        QTest::newRow("a release whose press was never seen") << 3 << Messages{};
        QTest::newRow("a held key repeating after Shift changed its character")
            << 4 << Messages{noteOn(0, 60, 127), noteOff(0, 60)};
        QTest::newRow("Shift released first: the key still ends its own note")
            << 5 << Messages{noteOn(0, 63, 127), noteOff(0, 63)};
    }
    void releaseMatchesItsPress()
    {
        QFETCH(int, scenario);
        QFETCH(Messages, expected);
        WindowHarness h;
        h.load();
        auto& w = *h.window;
        // Layout 1 is the one the scenario names call German.
        const auto& german = keyboardLayouts()[1].piano;
        switch (scenario) {
        case 0:
            // German piano position 12 at keycode 59 sounds note 60 (48 + 12). Its release later
            // arrives as the shifted character.
            sendNative(w, QEvent::KeyPress, 59, german[12].plain);
            sendNative(w, QEvent::KeyPress, shiftKeycode, shiftCap);
            // The release carries a different character and Shift, yet it must end note 60, not
            // look up a new code.
            sendNative(w, QEvent::KeyRelease, 59, german[12].shifted, Qt::ShiftModifier);
            sendNative(w, QEvent::KeyRelease, shiftKeycode, shiftCap, Qt::ShiftModifier);
            break;
        case 1:
            // Keypad entry 10 at keycode 88 with Num Lock on sounds drum 36. Num Lock is then
            // tapped before the release arrives as a navigation key.
            sendNative(w, QEvent::KeyPress, 88, keypadKeys()[10].numLockOn, Qt::KeypadModifier);
            tapNative(w, 77, {Qt::Key_NumLock, u""});
            sendNative(w, QEvent::KeyRelease, 88, keypadKeys()[10].numLockOff, Qt::KeypadModifier);
            break;
        case 2:
            sendNative(w, QEvent::KeyPress, 52, keyboardLayouts()[0].piano[0].plain);
            // The same place, 52, is released with layout 3's character. Only note 48, started by
            // the US press, may end.
            sendNative(w, QEvent::KeyRelease, 52, keyboardLayouts()[3].piano[0].plain);
            break;
        case 3:
            // Both releases have no press behind them, so neither may produce any message.
            sendNative(w, QEvent::KeyRelease, 52, keyboardLayouts()[0].piano[0].plain);
            sendNative(w, QEvent::KeyRelease, 88, keypadKeys()[10].numLockOff, Qt::KeypadModifier);
            break;
        case 4:
            sendNative(w, QEvent::KeyPress, 59, german[12].plain);
            sendNative(w, QEvent::KeyPress, shiftKeycode, shiftCap);
            // Three auto-repeat release/press pairs arrive with the shifted character. None may
            // start a second note or end the first early.
            for (int i = 0; i < 3; ++i) {
                sendNative(w, QEvent::KeyRelease, 59, german[12].shifted, Qt::ShiftModifier, true);
                sendNative(w, QEvent::KeyPress, 59, german[12].shifted, Qt::ShiftModifier, true);
            }
            sendNative(w, QEvent::KeyRelease, shiftKeycode, shiftCap, Qt::ShiftModifier);
            // The final, non-repeat release comes as the plain character after Shift went up, and
            // it ends note 60.
            sendNative(w, QEvent::KeyRelease, 59, german[12].plain);
            break;
        case 5:
            // US semicolon place: ':' with Shift, ';' after Shift went up.
            sendNative(w, QEvent::KeyPress, shiftKeycode, shiftCap);
            // US piano position 15 sounds 63 (48 + 15). It is pressed while Shift is down, so its
            // cap is the shifted one.
            sendNative(w, QEvent::KeyPress, 47, keyboardLayouts()[0].piano[15].shifted, Qt::ShiftModifier);
            sendNative(w, QEvent::KeyRelease, shiftKeycode, shiftCap, Qt::ShiftModifier);
            sendNative(w, QEvent::KeyRelease, 47, keyboardLayouts()[0].piano[15].plain);
            break;
        }
        QCOMPARE(h.midi.delivered(), expected);
    }

    // A release with no press seen must not end a note that the mouse holds.
    void strayReleaseLeavesTheMouseNote()
    {
        WindowHarness h;
        h.load();
        // The button stored under code 90 is the one that Key_Z maps to. A left press on it sounds
        // note 48 by mouse.
        auto* keyZ = h.window->CommandKey.at(90);
        QTest::mousePress(keyZ, Qt::LeftButton);
        // This release is at the Z place (keycode 52) without a keyboard press. The mouse-held
        // note must survive it.
        sendNative(*h.window, QEvent::KeyRelease, 52, keyboardLayouts()[0].piano[0].plain);
        QCOMPARE(h.midi.delivered(), (Messages{noteOn(0, 48, 127)}));
        QTest::mouseRelease(keyZ, Qt::LeftButton);
        QCOMPARE(h.midi.delivered(), (Messages{noteOn(0, 48, 127), noteOff(0, 48)}));
    }

    void pressAndReleaseZ()
    {
        WindowHarness h;
        h.load();
        press(*h.window, Qt::Key_Z);
        // The engine records the mapped code, 90 for Key_Z, as the last key down.
        QCOMPARE(h.window->engine().lastKeyDown, std::int16_t(90));
        release(*h.window, Qt::Key_Z);
        // Reading the bytes as describe() does: 0x90, note 0x30 = 48, velocity 0x7F = 127; then
        // 0x80, note 48, velocity 0. These are the same messages noteOn(0, 48, 127) and noteOff(0,
        // 48) name elsewhere.
        QCOMPARE(h.midi.delivered(), (Messages{0x007F3090, 0x00003080}));
        // After a key press and release, the focus ends on the piano button of that key.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(h.window->CommandKey.at(90)));
    }

    void heldKeyOnX11PlaysOneNote()
    {
        WindowHarness h;
        h.load();
        press(*h.window, Qt::Key_Q);
        // Holding a key on X11 produces repeat release/press pairs flagged autoRepeat. Five such
        // pairs must add nothing between the real press and release.
        for (int i = 0; i < 5; ++i) {
            sendKey(focusTarget(*h.window), QEvent::KeyRelease, Qt::Key_Q, true);
            sendKey(focusTarget(*h.window), QEvent::KeyPress, Qt::Key_Q, true);
        }
        release(*h.window, Qt::Key_Q);
        // Q is piano position 17, so it sounds note 65.
        QCOMPARE(h.midi.delivered(), (Messages{noteOn(0, 65, 127), noteOff(0, 65)}));
    }

    void twoKeysAndUnknownKeys()
    {
        WindowHarness h;
        h.load();
        press(*h.window, Qt::Key_Z);
        press(*h.window, Qt::Key_Comma);
        press(*h.window, Qt::Key_Space);  // sounds nothing
        release(*h.window, Qt::Key_Z);
        press(*h.window, Qt::Key_Comma);  // repeat of the key still held: already sounding
        release(*h.window, Qt::Key_Comma);
        // Space's release sends nothing, just as its press sounded nothing.
        release(*h.window, Qt::Key_Space);
        // Note-offs follow release order: Z's before comma's. The repeated comma press added no
        // second note-on.
        QCOMPARE(h.midi.delivered(),
                 (Messages{noteOn(0, 48, 127), noteOn(0, 60, 127), noteOff(0, 48), noteOff(0, 60)}));
    }

    void keypadDrums()
    {
        WindowHarness h;
        h.load();
        // The slider's velocity is set to 20, yet the drum still goes out at 127.
        h.window->velocity() = 20;
        press(*h.window, Qt::Key_2, Qt::KeypadModifier);
        release(*h.window, Qt::Key_2, Qt::KeypadModifier);
        press(*h.window, Qt::Key_Down, Qt::KeypadModifier);  // Num Lock off: silent
        release(*h.window, Qt::Key_Down, Qt::KeypadModifier);
        press(*h.window, Qt::Key_Slash, Qt::KeypadModifier);  // still a drum without Num Lock
        // The keypad slash is pressed but never released here, so only its note-on, drum 49,
        // appears.
        QCOMPARE(h.midi.delivered(), (Messages{noteOn(9, 36, 127), noteOff(9, 36), noteOn(9, 49, 127)}));
    }

    void mouseAndKeyboardOnTheSameKey()
    {
        WindowHarness h;
        h.load();
        auto* keyZ = h.window->CommandKey.at(90);
        press(*h.window, Qt::Key_Z);
        QTest::mousePress(keyZ, Qt::LeftButton);
        // While the mouse holds it, the key shows the window's background colour at (10, 500),
        // converted with bgr().
        QCOMPARE(keyZ->backColour(), bgr(h.window->backgroundColourAt(10, 500)));
        QTest::mouseRelease(keyZ, Qt::LeftButton);
        // On mouse-up the key returns to the palette's Button colour.
        QCOMPARE(keyZ->backColour(), QApplication::palette().color(QPalette::Button));
        // The note did not restart; the mouse-up stopped it though Z is held.
        QCOMPARE(h.midi.delivered(), (Messages{noteOn(0, 48, 127), noteOff(0, 48)}));
        release(*h.window, Qt::Key_Z);
        // Z's own key-up adds nothing, because the mouse-up already ended the note.
        QCOMPARE(h.midi.delivered().size(), size_t(2));
    }

    void anyMouseButtonPlaysAndTheReleaseBelongsToThePressedKey()
    {
        WindowHarness h;
        h.load();
        auto* black = h.window->CommandKey.at(83);  // S: C sharp
        // A right click plays the key too.
        QTest::mousePress(black, Qt::RightButton);
        QCOMPARE(black->backColour(), bgr(h.window->backgroundColourAt(10, 500)));
        // Dragging over another key and releasing there: Qt delivers the
        // release to the key that took the press.
        QTest::mouseRelease(black, Qt::RightButton, {}, QPoint(40, 5));
        // A black key returns to the palette's Shadow colour after release.
        QCOMPARE(black->backColour(), QApplication::palette().color(QPalette::Shadow));
        QCOMPARE(h.midi.delivered(), (Messages{noteOn(0, 49, 127), noteOff(0, 49)}));
    }

    void legacyEditionKeepsKeyColourAndParksFocus()
    {
        // The legacy edition is checked for two things: no pressed colour on the keys, and where
        // the focus goes after a key press.
        WindowHarness h(Edition::legacyEdition());
        h.load();
        auto* keyZ = h.window->CommandKey.at(90);
        const QColor before = keyZ->backColour();
        QTest::mousePress(keyZ, Qt::LeftButton);
        // In this edition, a mouse press leaves the key's back colour unchanged.
        QCOMPARE(keyZ->backColour(), before);
        QTest::mouseRelease(keyZ, Qt::LeftButton);
        press(*h.window, Qt::Key_Z);
        release(*h.window, Qt::Key_Z);
        // Here the focus goes to CommandSetfocus, not to the key's own button as in
        // pressAndReleaseZ.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(h.window->CommandSetfocus));
    }

    void typingANameSilencesKeysAndReleasesHeldOnes()
    {
        WindowHarness h;
        h.load();
        press(*h.window, Qt::Key_Z);
        // Giving the name field the focus is what turns typingName on. It also lets go of the held
        // Z.
        h.window->Text1->setFocus();
        QVERIFY(h.window->engine().typingName);
        // Z's note stopped as the field took the focus; typing plays nothing.
        release(*h.window, Qt::Key_Z);
        press(*h.window, Qt::Key_X);
        release(*h.window, Qt::Key_X);
        QCOMPARE(h.midi.delivered(), (Messages{noteOn(0, 48, 127), noteOff(0, 48)}));
        // The field receives sendKey's lowercase text, so it holds "x" while the piano stays
        // silent.
        QCOMPARE(h.window->Text1->text(), QStringLiteral("x"));
        // Moving the focus back onto a piano key ends name typing.
        h.window->CommandKey.at(90)->setFocus();
        QVERIFY(!h.window->engine().typingName);
        press(*h.window, Qt::Key_X);
        // X is piano position 2, so it sounds note 50 again once typing is over.
        QCOMPARE(h.midi.delivered().back(), noteOn(0, 50, 127));
    }

    void losingTheActivationReleasesHeldKeys()
    {
        WindowHarness h;
        h.load();
        // The main window is made active first, so that activating another widget later is a real
        // loss of activation.
        h.window->activateWindow();
        QApplication::setActiveWindow(h.window.get());
        press(*h.window, Qt::Key_Z);
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        // The activation change is only acted on once pending events are processed.
        QCoreApplication::processEvents();
        QCOMPARE(h.midi.delivered(), (Messages{noteOn(0, 48, 127), noteOff(0, 48)}));
        // The key-up that arrives later changes nothing.
        QApplication::setActiveWindow(h.window.get());
        release(*h.window, Qt::Key_Z);
        // The stale key-up after reactivation must not send a second note-off.
        QCOMPARE(h.midi.delivered().size(), size_t(2));
    }

    // Only the computer keyboard's keys are let go: a note the mouse holds
    // sounds on until its button comes up.
    void losingTheActivationLeavesTheMouseNote()
    {
        WindowHarness h;
        h.load();
        QApplication::setActiveWindow(h.window.get());
        // The button under code 88 sounds note 50 when the mouse presses it.
        auto* keyX = h.window->CommandKey.at(88);
        QTest::mousePress(keyX, Qt::LeftButton);
        // A keyboard press at the Z place adds note 48 alongside the mouse's note.
        sendNative(*h.window, QEvent::KeyPress, 52, keyboardLayouts()[0].piano[0].plain);
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QCoreApplication::processEvents();
        // Only the keyboard's note 48 gets its note-off when activation is lost; note 50 keeps
        // sounding.
        QCOMPARE(h.midi.delivered(), (Messages{noteOn(0, 50, 127), noteOn(0, 48, 127), noteOff(0, 48)}));
        QTest::mouseRelease(keyX, Qt::LeftButton);
        QCOMPARE(h.midi.delivered().back(), noteOff(0, 50));
        // Four messages in all: the two note-ons, then one note-off from deactivation and one from
        // the mouse-up.
        QCOMPARE(h.midi.delivered().size(), size_t(4));
    }

    // Another window taking the activation in the middle of a playback
    // (the instrument or the about window opened meanwhile) leaves the
    // recording and a note held with the mouse alone.
    void losingTheActivationDuringPlaybackLeavesItAlone()
    {
        WindowHarness h;
        h.load();
        QApplication::setActiveWindow(h.window.get());
        // The recording file is written through the harness, then picked from the panel, so Play
        // has something to run.
        writeRecording(h, "take.rec", " .1 \r\n90\r\n .3 \r\n .1 \r\n81\r\n .2 \r\n");
        openPanel(h);
        clickEntry(h, QStringLiteral("take.rec"));
        // The mouse holds a key before playback starts.
        auto* keyC = h.window->CommandKey.at(67);  // E, note 52
        QTest::mousePress(keyC, Qt::LeftButton);
        // Messages are cleared after the mouse press, so its note-on is left out of the expected
        // list.
        h.midi.clear();
        QWidget other;
        // On each pump step the active window swaps between the main window and the other widget.
        // Events are processed at once, so activation is lost and regained repeatedly during
        // playback.
        h.pump.onPump = [&](int) {
            QApplication::setActiveWindow(QApplication::activeWindow() == &other ? static_cast<QWidget*>(h.window.get())
                                                                                   : &other);
            QCoreApplication::processEvents();
        };
        clickPlay(h);
        // The hook is cleared so that later pumps stop switching windows.
        h.pump.onPump = nullptr;
        // Despite the activation swaps, the recording's two notes play whole, each with its
        // note-off.
        QCOMPARE(h.midi.delivered(),
                 (Messages{noteOn(0, 48, 127), noteOff(0, 48), noteOn(0, 65, 127), noteOff(0, 65)}));
        QApplication::setActiveWindow(h.window.get());
        QTest::mouseRelease(keyC, Qt::LeftButton);
        // The mouse-held E outlived all the activation changes, and its own button-up ends note
        // 52.
        QCOMPARE(h.midi.delivered().back(), noteOff(0, 52));
    }
};

// QTEST_MAIN provides main(), creates the application object and runs every private slot.
QTEST_MAIN(KeysTest)
#include "keys_test.moc"
