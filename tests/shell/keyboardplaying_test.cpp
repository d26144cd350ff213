// Everything from the keyboard: the context menus opened by the Menu key
// and Shift+F10 (and a screen reader's "show menu"), the devices and MIDI
// sources in the background menu, the shortcuts while playing, and the keys'
// labels and names following the transpose.
#include "doubles/scriptedmidiinputs.h"
#include "play/keytables.h"
#include "shell/eventlabel.h"
#include "shell/imagewidget.h"
#include "shell/pianokeybutton.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMenu>
#include <QtTest>

#include <set>

using namespace zembrak;
using namespace zembrak::test;

namespace {

using Messages = std::vector<std::uint32_t>;

QWidget* g_window = nullptr;  // the window of the test, shown and active

void sendKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : g_window;
    QKeyEvent event(type, key, modifiers, 0, 0, 0, QString(), autoRepeat);
    QApplication::sendEvent(target, &event);
}

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    sendKey(QEvent::KeyPress, key, modifiers);
}

void release(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    sendKey(QEvent::KeyRelease, key, modifiers);
}

void tap(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    press(key, modifiers);
    release(key, modifiers);
}

QMenu* openMenu()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void activate(QWidget* window)
{
    g_window = window;
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
}

void closeMenus()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    QCoreApplication::processEvents();
    if (g_window)
        activate(g_window);
}

QMenu* subMenu(QMenu* menu, const QString& objectName)
{
    for (QAction* a : menu->actions())
        if (a->menu() && a->menu()->objectName() == objectName)
            return a->menu();
    return nullptr;
}

// The window shown and active, with the focus where the key engine puts it.
struct ShownWindow {
    explicit ShownWindow(MidiInputPorts* inputs = nullptr) : h(Edition::main(), inputs)
    {
        h.load();
        activate(h.window.get());
        h.window->CommandSetfocus->setFocus();
    }
    ~ShownWindow()
    {
        closeMenus();
        g_window = nullptr;
    }
    FrmPiano& w() { return *h.window; }
    void shortcutsOn()
    {
        PlayOptions o = w().options();
        o.shortcutsWhilePlaying = true;
        w().setOptions(o);
        h.midi.clear();
    }
    WindowHarness h;
};

int pianoNote(const PianoKeyButton* key)
{
    return firstPianoNote + pianoKeyIndex(key->code());
}

} // namespace

class KeyboardPlayingTest : public QObject {
    Q_OBJECT

private slots:
    void menuKeysOpenTheBackgroundMenuAtTheFocus_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }

    void menuKeysOpenTheBackgroundMenuAtTheFocus()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        ShownWindow s;
        FrmPiano& w = s.w();

        // The focus on the button kept off the window: at the centre.
        tap(key, Qt::KeyboardModifiers(modifiers));
        QMenu* menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("backgroundMenu"));
        QCOMPARE(menu->pos(), w.mapToGlobal(w.rect().center()));
        QVERIFY(menu->activeAction());  // the arrows start at the first entry
        QVERIFY(s.h.midi.delivered().empty());
        closeMenus();

        // At the focused key.
        PianoKeyButton* key60 = w.CommandKey.at(pianoKeyCodes[12]);
        key60->setFocus();
        tap(key, Qt::KeyboardModifiers(modifiers));
        QVERIFY(openMenu());
        QCOMPARE(openMenu()->pos(), key60->mapToGlobal(key60->rect().center()));
        closeMenus();

        // F10 alone and the Menu key with Control are not ours.
        tap(Qt::Key_F10);
        tap(Qt::Key_Menu, Qt::ControlModifier);
        QVERIFY(!openMenu());
    }

    // A key let go while a submenu has the keyboard still ends its note.
    void aKeyReleasedInASubmenuEndsItsNote()
    {
        ShownWindow s;
        press(Qt::Key_Z);
        tap(Qt::Key_Menu);
        QMenu* menu = openMenu();
        QVERIFY(menu);
        QMenu* sub = subMenu(menu, QStringLiteral("midiKeyboardsMenu"));
        QVERIFY(sub);
        sub->popup(menu->pos());
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Z, Qt::NoModifier);
        QApplication::sendEvent(sub, &up);
        QCOMPARE(s.h.midi.delivered(), (Messages{noteOn(0, 48, 127), noteOff(0, 48)}));
    }

    void theRecordingsListOpensItsOwnMenuAndTheNameFieldKeepsItsKeys()
    {
        ShownWindow s;
        FrmPiano& w = s.w();
        w.ImageShowPlayer_Click();
        QCoreApplication::processEvents();
        QVERIFY(w.File1->isVisible());
        w.File1->setFocus();
        tap(Qt::Key_Menu);
        QVERIFY(openMenu());
        QCOMPARE(openMenu()->objectName(), QStringLiteral("recordingsMenu"));
        closeMenus();

        // The name field: the key is passed on, no menu of ours.
        w.Text1->setFocus();
        QCoreApplication::processEvents();
        tap(Qt::Key_Menu);
        QMenu* menu = openMenu();
        QVERIFY(!menu || (menu->objectName() != QStringLiteral("backgroundMenu")
                          && menu->objectName() != QStringLiteral("recordingsMenu")));
    }

    // The platform's own context-menu event from the keyboard (after the
    // Menu key) opens it once; a second one while it is open adds none.
    void aKeyboardContextMenuEventOpensOneMenu()
    {
        ShownWindow s;
        FrmPiano& w = s.w();
        QWidget* focus = QApplication::focusWidget();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(0, 0), focus->mapToGlobal(QPoint(0, 0)));
        QApplication::sendEvent(focus, &event);
        QMenu* first = openMenu();
        QVERIFY(first);
        QCOMPARE(first->objectName(), QStringLiteral("backgroundMenu"));
        QContextMenuEvent again(QContextMenuEvent::Keyboard, QPoint(0, 0), w.mapToGlobal(QPoint(0, 0)));
        QApplication::sendEvent(&w, &again);
        QCOMPARE(openMenu(), first);
        QCOMPARE(w.findChildren<QMenu*>(QStringLiteral("backgroundMenu")).size(), 1);
    }

    void theBackgroundMenuReachesTheDevicesAndTheMidiSources()
    {
        ScriptedMidiInputs inputs;
        inputs.list = {{"USB Keyboard:USB Keyboard MIDI 1 24:0", true}, {"Sequencer & Co:out 130:0", false}};
        ShownWindow s(&inputs);
        FrmPiano& w = s.w();
        std::unique_ptr<QMenu> menu(w.backgroundMenu());

        QMenu* sources = subMenu(menu.get(), QStringLiteral("midiKeyboardsMenu"));
        QVERIFY(sources);
        QCOMPARE(sources->title(), QStringLiteral("MIDI keyboards"));
        QCOMPARE(sources->accessibleName(), QStringLiteral("MIDI keyboards"));
        const auto listed = sources->actions();
        QCOMPARE(listed.size(), 2);
        QCOMPARE(listed[1]->text(), QStringLiteral("Sequencer && Co:out 130:0"));
        QVERIFY(listed[0]->isChecked());
        listed[1]->trigger();
        QCOMPARE(inputs.log.back(), std::string("connect Sequencer & Co:out 130:0"));

        QMenu* devices = subMenu(menu.get(), QStringLiteral("soundDeviceMenu"));
        QVERIFY(devices);
        int visible = 0;
        for (QAction* d : w.mnuDevice)
            visible += d->isVisible() && !d->text().isEmpty();
        QCOMPARE(devices->actions().size(), visible);
        for (int i = 0; i < devices->actions().size(); ++i)
            QCOMPARE(devices->actions()[i]->isChecked(), w.mnuDevice[static_cast<std::size_t>(i)]->isChecked());
        // A choice here is the device menu's choice.
        const auto entries = devices->actions();
        for (int i = 0; i < entries.size(); ++i) {
            if (entries[i]->isChecked())
                continue;
            entries[i]->trigger();
            QVERIFY(w.mnuDevice[static_cast<std::size_t>(i)]->isChecked());
            break;
        }

        // With no MIDI input, the submenu says so.
        ShownWindow none;
        std::unique_ptr<QMenu> plain(none.w().backgroundMenu());
        QMenu* empty = subMenu(plain.get(), QStringLiteral("midiKeyboardsMenu"));
        QVERIFY(empty);
        QCOMPARE(empty->actions().size(), 1);
        QVERIFY(!empty->actions()[0]->isEnabled());
    }

    // A screen reader reaches both menus through the actions of the window
    // and of the sound devices' symbol.
    void screenReadersShowTheMenus()
    {
        ScriptedMidiInputs inputs;
        inputs.list = {{"USB Keyboard", true}};
        ShownWindow s(&inputs);
        FrmPiano& w = s.w();

        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w);
        QVERIFY(window && window->actionInterface());
        QVERIFY(window->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        window->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(openMenu());
        QCOMPARE(openMenu()->objectName(), QStringLiteral("backgroundMenu"));
        QVERIFY(menuAction(openMenu(), QStringLiteral("Sustain pedal on Space")));
        QVERIFY(menuAction(openMenu(), QStringLiteral("Save what I played as MIDI file…")));
        closeMenus();

        QAccessibleInterface* device = QAccessible::queryAccessibleInterface(w.lblDevice);
        const QStringList actions = device->actionInterface()->actionNames();
        QVERIFY(actions.contains(QAccessibleActionInterface::pressAction()));
        QVERIFY(actions.contains(QAccessibleActionInterface::showMenuAction()));
        // Its press opens the device menu at it, wherever the pointer is.
        QCursor::setPos(w.mapToGlobal(QPoint(w.width() + 300, w.height() + 300)));
        device->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(w.mnuMain.at(3)->isVisible());
        QCOMPARE(w.mnuMain.at(3)->pos(), w.lblDevice->mapToGlobal(w.lblDevice->rect().bottomLeft()));
        closeMenus();
        device->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(w.mnuMidiSources && w.mnuMidiSources->isVisible());
        QCOMPARE(w.mnuMidiSources->accessibleName(), QStringLiteral("MIDI input"));
        QCOMPARE(w.mnuMidiSources->actions().value(0)->text(), QStringLiteral("USB Keyboard"));
    }

    // With the option off, the shortcut keys do what they always did:
    // nothing sounds, nothing changes.
    void withTheOptionOffTheShortcutKeysChangeNothing()
    {
        ShownWindow s;
        FrmPiano& w = s.w();
        const int velocity = w.velocity();
        press(Qt::Key_Z);
        for (int key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown,
                        Qt::Key_Escape})
            tap(key);
        release(Qt::Key_Z);
        QCOMPARE(s.h.midi.delivered(), (Messages{noteOn(0, 48, 127), noteOff(0, 48)}));
        QCOMPARE(w.options().transpose, 0);
        QCOMPARE(w.velocity(), velocity);
        QCOMPARE(w.windowTitle(), QStringLiteral(" Zembrak"));
    }

    void theOptionIsOffByDefaultWithItsShortcutsInTheTooltip()
    {
        ShownWindow s;
        std::unique_ptr<QMenu> menu(s.w().backgroundMenu());
        QAction* option = menuAction(menu.get(), QStringLiteral("Shortcuts while playing"));
        QVERIFY(option && option->isCheckable() && !option->isChecked());
        for (const char* key : {"Up", "Down", "Left", "Right", "Page Up", "Page Down", "Escape"})
            QVERIFY2(option->toolTip().contains(QLatin1String(key)), key);
        QVERIFY(menu->toolTipsVisible());
        option->trigger();
        QVERIFY(s.w().options().shortcutsWhilePlaying);
    }

    void arrowsTransposeAndHeldKeysKeepTheirNote()
    {
        ShownWindow s;
        s.shortcutsOn();
        FrmPiano& w = s.w();
        tap(Qt::Key_Up);
        QCOMPARE(w.options().transpose, 12);
        QVERIFY(w.windowTitle().contains(QStringLiteral("Transpose +12")));
        QVERIFY(w.windowTitle().contains(QStringLiteral("(transposed +12)")));
        tap(Qt::Key_Z);
        QCOMPARE(s.h.midi.delivered(), (Messages{noteOn(0, 60, 127), noteOff(0, 60)}));

        // Z held across a change ends the note it started, once X, which
        // sounds it too now, is let go as well.
        s.h.midi.clear();
        press(Qt::Key_Z);
        tap(Qt::Key_Left);
        tap(Qt::Key_Left);
        QCOMPARE(w.options().transpose, 10);
        press(Qt::Key_X);
        release(Qt::Key_Z);
        QCOMPARE(s.h.midi.delivered(), (Messages{noteOn(0, 60, 127), noteOn(0, 60, 127)}));
        release(Qt::Key_X);
        QCOMPARE(s.h.midi.delivered(), (Messages{noteOn(0, 60, 127), noteOn(0, 60, 127), noteOff(0, 60)}));

        // At the bound: an octave past it is refused, and said.
        tap(Qt::Key_Up);
        QCOMPARE(w.options().transpose, 22);
        tap(Qt::Key_Up);
        QCOMPARE(w.options().transpose, 22);
        QVERIFY(w.windowTitle().contains(QStringLiteral("24 at most")));
        tap(Qt::Key_Right);
        tap(Qt::Key_Right);
        tap(Qt::Key_Right);
        QCOMPARE(w.options().transpose, 24);
        for (int i = 0; i < 5; ++i)
            tap(Qt::Key_Down);
        QCOMPARE(w.options().transpose, -24);

        // The recordings list keeps its arrows.
        w.ImageShowPlayer_Click();
        QCoreApplication::processEvents();
        w.File1->setFocus();
        tap(Qt::Key_Up);
        QCOMPARE(w.options().transpose, -24);
        w.CommandSetfocus->setFocus();

        // A held arrow does not run on; the keypad's arrows are the pads'.
        tap(Qt::Key_Up);
        sendKey(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, true);
        sendKey(QEvent::KeyPress, Qt::Key_Up, Qt::KeypadModifier);
        QCOMPARE(w.options().transpose, -12);
    }

    void pageKeysMoveTheSlider()
    {
        ShownWindow s;
        s.shortcutsOn();
        FrmPiano& w = s.w();
        const int start = w.velocity();
        const double pointer = w.twipPlace(w.ImageVolumePtr).left();
        tap(Qt::Key_PageDown);
        QCOMPARE(int(w.velocity()), start - 8);
        QVERIFY(w.twipPlace(w.ImageVolumePtr).left() < pointer);
        QVERIFY(w.windowTitle().contains(QStringLiteral("Loudness %1").arg(start - 8)));
        tap(Qt::Key_Z);
        QCOMPARE(s.h.midi.delivered().front(), noteOn(0, 48, start - 8));
        // A held key goes on to the end of the slider and stops there.
        for (int i = 0; i < 20; ++i)
            sendKey(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier, i > 0);
        QCOMPARE(int(w.velocity()), 127);
        for (int i = 0; i < 20; ++i)
            tap(Qt::Key_PageDown);
        QCOMPARE(int(w.velocity()), 0);
    }

    void escapeEndsEveryNoteWithThePedalsUp()
    {
        ShownWindow s;
        PlayOptions o;
        o.sustainOnSpace = true;
        o.shortcutsWhilePlaying = true;
        s.w().setOptions(o);
        press(Qt::Key_Space);
        press(Qt::Key_Z);
        press(Qt::Key_C);
        s.h.midi.clear();
        tap(Qt::Key_Escape);
        const Messages sent = s.h.midi.delivered();
        QCOMPARE(sent.size(), std::size_t{48});
        std::set<std::uint32_t> got(sent.begin(), sent.end());
        for (std::uint32_t ch = 0; ch < 16; ++ch)
            for (std::uint32_t cc : {64u, 66u, 123u})
                QVERIFY(got.count(0xB0u | ch | (cc << 8)));
        QVERIFY(s.w().windowTitle().contains(QStringLiteral("All notes off")));
        // The pedal went up with it: its key's release sends nothing more;
        // the keys' releases end their notes as always.
        s.h.midi.clear();
        release(Qt::Key_Space);
        release(Qt::Key_Z);
        release(Qt::Key_C);
        QCOMPARE(s.h.midi.delivered(), (Messages{noteOff(0, 48), noteOff(0, 52)}));
    }

    // Names that follow what sounds: labels, names and descriptions, told
    // to screen readers as they change.
    void labelsAndNamesFollowTheTranspose()
    {
        ShownWindow s;
        FrmPiano& w = s.w();
        PianoKeyButton* z = w.CommandKey.at(90);
        QAccessibleInterface* key = QAccessible::queryAccessibleInterface(z);
        QCOMPARE(key->text(QAccessible::Name), QStringLiteral("C3"));
        QCOMPARE(key->text(QAccessible::Description), QString());

        static std::vector<std::pair<QObject*, QAccessible::Event>> told;
        told.clear();
        QAccessible::installUpdateHandler([](QAccessibleEvent* e) { told.emplace_back(e->object(), e->type()); });
        QAccessible::setActive(true);
        PlayOptions o;
        o.labels = PlayOptions::Labels::NoteNames;
        o.transpose = 2;
        w.setOptions(o);
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::setActive(false);

        QCOMPARE(z->label(), QStringLiteral("D3"));
        QCOMPARE(key->text(QAccessible::Name), QStringLiteral("D3"));
        QVERIFY(key->text(QAccessible::Description).contains(QStringLiteral("transposed +2 from C3")));
        QCOMPARE(w.CommandKey.at(pianoKeyCodes[10])->label(), QStringLiteral("C4"));  // C is marked where it sounds
        // Qt passes change events on only where the platform's accessibility
        // is on (not the offscreen platform of Qt 6.4).
        if (QAccessible::isActive())
            QVERIFY(std::count(told.begin(), told.end(), std::make_pair(static_cast<QObject*>(z), QAccessible::NameChanged)));

        // Without labels the name still says the note; sharps spelled out.
        o.labels = PlayOptions::Labels::Off;
        o.transpose = -1;
        w.setOptions(o);
        QCOMPARE(z->label(), QString());
        QCOMPARE(key->text(QAccessible::Name), QStringLiteral("B2"));
        QCOMPARE(QAccessible::queryAccessibleInterface(w.CommandKey.at(pianoKeyCodes[2]))->text(QAccessible::Name),
                 QStringLiteral("C sharp 3"));
        o.transpose = 0;
        w.setOptions(o);
        QCOMPARE(key->text(QAccessible::Name), QStringLiteral("C3"));
        QCOMPARE(pianoNote(z), 48);
    }
};

QTEST_MAIN(KeyboardPlayingTest)
#include "keyboardplaying_test.moc"
