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
    const QString text = key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(key).toLower()) : QString();
    QKeyEvent event(type, key, mods, text, autoRepeat);
    QApplication::sendEvent(target, &event);
}

QWidget* focusTarget(FrmPiano& w)
{
    return QApplication::focusWidget() ? QApplication::focusWidget() : &w;
}

void press(FrmPiano& w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    sendKey(focusTarget(w), QEvent::KeyPress, key, false, mods);
}

void release(FrmPiano& w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    sendKey(focusTarget(w), QEvent::KeyRelease, key, false, mods);
}

using Messages = std::vector<std::uint32_t>;

} // namespace

class KeysTest : public QObject {
    Q_OBJECT

private slots:
    void mapping_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<unsigned>("scanCode");
        QTest::addColumn<int>("code");
        QTest::newRow("Z") << int(Qt::Key_Z) << false << 0u << 90;
        QTest::newRow("digit 2") << int(Qt::Key_2) << false << 0u << 50;
        QTest::newRow("shifted 2 (@)") << int(Qt::Key_At) << false << 0u << 50;
        QTest::newRow("comma") << int(Qt::Key_Comma) << false << 0u << 188;
        QTest::newRow("less (shifted comma)") << int(Qt::Key_Less) << false << 0u << 188;
        QTest::newRow("full stop") << int(Qt::Key_Period) << false << 0u << 190;
        QTest::newRow("semicolon") << int(Qt::Key_Semicolon) << false << 0u << 186;
        QTest::newRow("slash") << int(Qt::Key_Slash) << false << 0u << 191;
        QTest::newRow("minus") << int(Qt::Key_Minus) << false << 0u << 189;
        QTest::newRow("left bracket") << int(Qt::Key_BracketLeft) << false << 0u << 219;
        QTest::newRow("keypad 7") << int(Qt::Key_7) << true << 0u << 103;
        QTest::newRow("keypad divide") << int(Qt::Key_Slash) << true << 0u << 111;
        QTest::newRow("keypad multiply") << int(Qt::Key_Asterisk) << true << 0u << 106;
        QTest::newRow("keypad subtract") << int(Qt::Key_Minus) << true << 0u << 109;
        QTest::newRow("keypad 2 without Num Lock") << int(Qt::Key_Down) << true << 0u << 40;
        QTest::newRow("keypad 5 without Num Lock") << int(Qt::Key_Clear) << true << 0u << 12;
        QTest::newRow("space") << int(Qt::Key_Space) << false << 0u << 32;
        QTest::newRow("shift") << int(Qt::Key_Shift) << false << 0u << 16;
        QTest::newRow("Cyrillic ya on the Z key") << 0x042F << false << 52u << 90;
        QTest::newRow("Greek on the comma key") << 0x03C9 << false << 59u << 188;
        QTest::newRow("unknown") << 0x01000100 << false << 0u << 0;
    }
    void mapping()
    {
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(unsigned, scanCode);
        QFETCH(int, code);
        QCOMPARE(virtualKeyCode(key, keypad, scanCode), code);
    }

    void pressAndReleaseZ()
    {
        WindowHarness h;
        h.load();
        press(*h.window, Qt::Key_Z);
        QCOMPARE(h.window->engine().lastKeyDown, std::int16_t(90));
        release(*h.window, Qt::Key_Z);
        QCOMPARE(h.midi.delivered(), (Messages{0x007F3090, 0x00003080}));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(h.window->CommandKey.at(90)));
    }

    void heldKeyOnX11PlaysOneNote()
    {
        WindowHarness h;
        h.load();
        press(*h.window, Qt::Key_Q);
        for (int i = 0; i < 5; ++i) {
            sendKey(focusTarget(*h.window), QEvent::KeyRelease, Qt::Key_Q, true);
            sendKey(focusTarget(*h.window), QEvent::KeyPress, Qt::Key_Q, true);
        }
        release(*h.window, Qt::Key_Q);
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
        release(*h.window, Qt::Key_Space);
        QCOMPARE(h.midi.delivered(),
                 (Messages{noteOn(0, 48, 127), noteOn(0, 60, 127), noteOff(0, 48), noteOff(0, 60)}));
    }

    void keypadDrums()
    {
        WindowHarness h;
        h.load();
        h.window->velocity() = 20;
        press(*h.window, Qt::Key_2, Qt::KeypadModifier);
        release(*h.window, Qt::Key_2, Qt::KeypadModifier);
        press(*h.window, Qt::Key_Down, Qt::KeypadModifier);  // Num Lock off: silent
        release(*h.window, Qt::Key_Down, Qt::KeypadModifier);
        press(*h.window, Qt::Key_Slash, Qt::KeypadModifier);  // still a drum without Num Lock
        QCOMPARE(h.midi.delivered(), (Messages{noteOn(9, 36, 127), noteOff(9, 36), noteOn(9, 49, 127)}));
    }

    void mouseAndKeyboardOnTheSameKey()
    {
        WindowHarness h;
        h.load();
        auto* keyZ = h.window->CommandKey.at(90);
        press(*h.window, Qt::Key_Z);
        QTest::mousePress(keyZ, Qt::LeftButton);
        QCOMPARE(keyZ->backColour(), bgr(h.window->backgroundColourAt(10, 500)));
        QTest::mouseRelease(keyZ, Qt::LeftButton);
        QCOMPARE(keyZ->backColour(), QApplication::palette().color(QPalette::Button));
        // The note did not restart; the mouse-up stopped it though Z is held.
        QCOMPARE(h.midi.delivered(), (Messages{noteOn(0, 48, 127), noteOff(0, 48)}));
        release(*h.window, Qt::Key_Z);
        QCOMPARE(h.midi.delivered().size(), size_t(2));
    }

    void anyMouseButtonPlaysAndTheReleaseBelongsToThePressedKey()
    {
        WindowHarness h;
        h.load();
        auto* black = h.window->CommandKey.at(83);  // S: C sharp
        QTest::mousePress(black, Qt::RightButton);
        QCOMPARE(black->backColour(), bgr(h.window->backgroundColourAt(10, 500)));
        // Dragging over another key and releasing there: Qt delivers the
        // release to the key that took the press.
        QTest::mouseRelease(black, Qt::RightButton, {}, QPoint(40, 5));
        QCOMPARE(black->backColour(), QApplication::palette().color(QPalette::Shadow));
        QCOMPARE(h.midi.delivered(), (Messages{noteOn(0, 49, 127), noteOff(0, 49)}));
    }

    void legacyEditionKeepsKeyColourAndParksFocus()
    {
        WindowHarness h(Edition::legacyEdition());
        h.load();
        auto* keyZ = h.window->CommandKey.at(90);
        const QColor before = keyZ->backColour();
        QTest::mousePress(keyZ, Qt::LeftButton);
        QCOMPARE(keyZ->backColour(), before);
        QTest::mouseRelease(keyZ, Qt::LeftButton);
        press(*h.window, Qt::Key_Z);
        release(*h.window, Qt::Key_Z);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(h.window->CommandSetfocus));
    }

    void typingANameSilencesKeysAndReleasesHeldOnes()
    {
        WindowHarness h;
        h.load();
        press(*h.window, Qt::Key_Z);
        h.window->Text1->setFocus();
        QVERIFY(h.window->engine().typingName);
        // Z's note stopped as the field took the focus; typing plays nothing.
        release(*h.window, Qt::Key_Z);
        press(*h.window, Qt::Key_X);
        release(*h.window, Qt::Key_X);
        QCOMPARE(h.midi.delivered(), (Messages{noteOn(0, 48, 127), noteOff(0, 48)}));
        QCOMPARE(h.window->Text1->text(), QStringLiteral("x"));
        h.window->CommandKey.at(90)->setFocus();
        QVERIFY(!h.window->engine().typingName);
        press(*h.window, Qt::Key_X);
        QCOMPARE(h.midi.delivered().back(), noteOn(0, 50, 127));
    }

    void losingTheActivationReleasesHeldKeys()
    {
        WindowHarness h;
        h.load();
        h.window->activateWindow();
        QApplication::setActiveWindow(h.window.get());
        press(*h.window, Qt::Key_Z);
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QCoreApplication::processEvents();
        QCOMPARE(h.midi.delivered(), (Messages{noteOn(0, 48, 127), noteOff(0, 48)}));
        // The key-up that arrives later changes nothing.
        QApplication::setActiveWindow(h.window.get());
        release(*h.window, Qt::Key_Z);
        QCOMPARE(h.midi.delivered().size(), size_t(2));
    }
};

QTEST_MAIN(KeysTest)
#include "keys_test.moc"
