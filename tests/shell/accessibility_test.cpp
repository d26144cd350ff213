// What a screen reader finds in the windows: every control in the tree with
// a role and a name a listener understands, no internal name read out, and
// the keys, pads, slider and recorder toggles as what they are.
#include "play/drumpads.h"
#include "shell/accessibility.h"
#include "shell/backgroundtask.h"
#include "shell/eventlabel.h"
#include "shell/form1.h"
#include "shell/form2.h"
#include "shell/imagewidget.h"
#include "shell/pianokeybutton.h"
#include "shell/qtmessageboxes.h"
#include "shell/shapewidget.h"
#include "windowfixture.h"

#include "play/keytables.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

using namespace zembrak;
using namespace zembrak::test;

namespace {

// Roles a listener acts on or must be told about: each needs a name.
bool needsName(QAccessible::Role role)
{
    // Only interactive or announced roles are listed; StaticText, Client and Separator fall to the
    // default, so an unnamed label passes here and unnamed leaves are caught separately in
    // Walk::visit.
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
    case QAccessible::Slider:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::EditableText:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::PopupMenu:
    case QAccessible::ProgressBar:
    case QAccessible::Graphic:
    case QAccessible::Window:
    case QAccessible::Dialog:
    case QAccessible::AlertMessage:
        return true;
    default:
        return false;
    }
}

// Every objectName under a widget (its own included): the names a screen
// reader must never read out.
QSet<QString> objectNamesOf(const QObject* root)
{
    // The root's own objectName counts too, so a window read out by its internal name is also
    // reported; empty names are skipped so an empty Name or Description never matches this set.
    QSet<QString> names;
    if (!root->objectName().isEmpty())
        names.insert(root->objectName());
    // findChildren searches recursively by default, so names from every nested widget,
    // layout-owned or not, end up in the set.
    for (const QObject* o : root->findChildren<QObject*>())
        if (!o->objectName().isEmpty())
            names.insert(o->objectName());
    return names;
}

// Collects every problem instead of stopping at the first, so one failed QVERIFY2 prints the whole
// list of faults in the tree.
struct Walk {
    // Filled by the caller before visit; walkWindow takes it from the window itself, while
    // menusNamed takes it from the main window, which owns the names the menus could leak.
    QSet<QString> internalNames;
    QStringList problems;
    // Every valid interface reached, in depth-first order; tests map these back to QObjects to
    // check which widgets are in the tree.
    QList<QAccessibleInterface*> nodes;

    // Recursive depth-first walk; path is the chain of names from the root so each problem says
    // where in the tree it sits.
    void visit(QAccessibleInterface* node, const QString& path, int depth = 0)
    {
        // The depth bound keeps a tree whose children lead back to an ancestor from recursing
        // without end; anything past 30 levels is reported and not descended.
        if (!node || !node->isValid() || depth > 30) {
            problems << path + ": no valid interface";
            return;
        }
        nodes << node;
        const QAccessible::Role role = node->role();
        const QString name = node->text(QAccessible::Name);
        // An unnamed node shows its role in hex instead, so a role value of 43 prints as "<2b>" in
        // the path.
        const QString here = path + "/" + (name.isEmpty() ? QStringLiteral("<%1>").arg(int(role), 0, 16) : name);
        // Read once and reused both for the leaf rule below and for the child loop.
        const int count = node->childCount();
        if (role == QAccessible::NoRole)
            problems << here + ": no role";
        if (needsName(role) && name.trimmed().isEmpty())
            problems << here + ": no name";
        // A leaf that is only a surface ("filler") is a control Qt cannot
        // describe: something drawn the program forgot to name or leave out.
        if (count == 0 && (role == QAccessible::Client || name.trimmed().isEmpty())
            && role != QAccessible::Separator && role != QAccessible::StaticText)
            problems << here + ": leaf without a role or a name";
        // Names of the program's own making: "ImageDrum", "lblVolume", "Label2".
        static const QRegularExpression identifier(QStringLiteral("^\\S*[a-z][A-Z]\\S*$|^[A-Z][a-z]+\\d+$"));
        // Both the spoken name and the description are checked, trimmed. "lblVolume" matches the
        // first pattern (lower then upper case, no blanks), "Label2" the second, while "Grand
        // Piano" and "C3" match neither.
        for (const QString& text : {name, node->text(QAccessible::Description)}) {
            if (internalNames.contains(text.trimmed()) || identifier.match(text.trimmed()).hasMatch())
                problems << here + ": internal name read out: " + text;
        }
        // Children are fetched by index, so a null child or one whose index does not round-trip
        // through indexOfChild shows that the tree's navigation is inconsistent.
        for (int i = 0; i < count; ++i) {
            QAccessibleInterface* child = node->child(i);
            if (!child) {
                problems << here + QStringLiteral(": child %1 missing").arg(i);
                continue;
            }
            if (node->indexOfChild(child) != i)
                problems << here + QStringLiteral(": child %1 not found at its index").arg(i);
            visit(child, here, depth + 1);
        }
    }
};

// Walks a window's tree from its interface; the problems found, none expected.
Walk walkWindow(QWidget* window)
{
    Walk walk;
    walk.internalNames = objectNamesOf(window);
    // The path starts with the window's objectName; names only appear in problem text, never in
    // what a screen reader would hear.
    walk.visit(QAccessible::queryAccessibleInterface(window), window->objectName());
    return walk;
}

// Shorthand for the accessible interface of a widget, used throughout the tests.
QAccessibleInterface* of(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Events Qt's accessibility sends while the test runs (in place of a bridge).
std::vector<std::pair<QAccessible::Event, QObject*>> g_events;
// Value carried by the last ValueChanged event, so the test can check what a screen reader would
// be told, not only that something changed.
QVariant g_lastValue;
// Installed as Qt's update handler in initTestCase; every accessibility event is appended as a
// type and source-object pair.
void recordEvent(QAccessibleEvent* event)
{
    g_events.emplace_back(event->type(), event->object());
    // Qt sends ValueChanged events as QAccessibleValueChangeEvent, which makes this downcast match
    // the event's real type.
    if (event->type() == QAccessible::ValueChanged)
        g_lastValue = static_cast<QAccessibleValueChangeEvent*>(event)->value();
}

// Change events reach the handler only while accessibility is active, so tests check them only
// when this is true.
bool eventsSeen()
{
    return QAccessible::isActive();
}

// Linear search for a pair; tests clear g_events before the step they check so earlier events
// cannot satisfy it.
bool sent(QAccessible::Event type, QObject* object)
{
    for (const auto& [t, o] : g_events)
        if (t == type && o == object)
            return true;
    return false;
}

} // namespace

// QtTest runs initTestCase first and then each private slot as a separate test, data-driven slots
// once per row of their _data function.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The handler takes the events a bridge would pass on to a screen
        // reader. Qt drops them before any handler while its platform has
        // no accessibility active, as the offscreen platform of Qt 6.4 has
        // none; they are checked where it has.
        QAccessible::installUpdateHandler(recordEvent);
        // Asking for active may not take: the platform can still report inactive, which eventsSeen
        // reads back just below.
        QAccessible::setActive(true);
        if (!eventsSeen())
            qInfo("accessibility not active on this platform: change events not checked");
    }

    // Each row pairs a MIDI note and a key label with the name expected from pianoKeyName.
    void noteNames_data()
    {
        QTest::addColumn<int>("note");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        // The octave is counted so that note 60 gives C4 and 48 gives C3, which is why note 0
        // reads "C minus 1" and 127 reads "G9".
        QTest::newRow("lowest key") << 48 << "" << "C3";
        QTest::newRow("sharp spelled out") << 49 << "" << "C sharp 3";
        QTest::newRow("middle C") << 60 << "" << "C4";
        QTest::newRow("highest key") << 83 << "" << "B5";
        QTest::newRow("A sharp") << 70 << "" << "A sharp 4";
        QTest::newRow("lowest MIDI note") << 0 << "" << "C minus 1";
        QTest::newRow("highest MIDI note") << 127 << "" << "G9";
        // A non-empty label follows the note after a comma, trimmed of blanks as in the " x " row.
        QTest::newRow("computer key label") << 48 << "Z" << "C3, Z";
        QTest::newRow("key named by layout") << 53 << "dead_acute" << "F3, dead_acute";
        QTest::newRow("label in blanks") << 50 << " x " << "D3, x";
        // A label that spells the same note, as a plain name, with a sharp sign or with a hash, is
        // dropped rather than read twice; a different note's name is kept.
        QTest::newRow("note name label not repeated") << 48 << "C3" << "C3";
        QTest::newRow("sharp sign label not repeated") << 49 << QString::fromUtf8("C\u266F3") << "C sharp 3";
        QTest::newRow("hash label not repeated") << 61 << "C#4" << "C sharp 4";
        QTest::newRow("other note's name kept") << 49 << "D3" << "C sharp 3, D3";
    }

    void noteNames()
    {
        QFETCH(int, note);
        QFETCH(QString, label);
        QFETCH(QString, name);
        // Compares the spoken name for this row's note and label.
        QCOMPARE(pianoKeyName(note, label), name);
    }

    // Every pad in the layout must have a drum name, and names are gathered in a set so two pads
    // sharing one would bring the count below 52.
    void drumNamesCoverEveryPad()
    {
        QSet<QString> names;
        for (const auto& pad : drumPadLayout()) {
            const QString name = drumName(pad.note);
            QVERIFY2(!name.isEmpty(), qPrintable(QString::number(pad.note)));
            names.insert(name);
        }
        QCOMPARE(names.size(), 52);
        QCOMPARE(drumName(27), QStringLiteral("High Q"));
        QCOMPARE(drumName(35), QStringLiteral("Acoustic Bass Drum"));
        QCOMPARE(drumName(57), QStringLiteral("Crash Cymbal 2"));
        QCOMPARE(drumName(81), QStringLiteral("Open Triangle"));
        QCOMPARE(drumName(87), QStringLiteral("Open Surdo"));
        // Notes just outside 27 to 87 have no drum name.
        QVERIFY(drumName(26).isEmpty());
        QVERIFY(drumName(88).isEmpty());
    }

    void mainWindowTree()
    {
        WindowHarness h;
        h.load();
        FrmPiano& w = *h.window;
        {
            // The stream is a temporary, so the file is written and closed by the end of the
            // statement, before the panel lists it.
            std::ofstream(h.folders.recordingsFolder() + "Tune.rec") << "0.5\r\n90\r\n0.5\r\n";
        }
        // Opening the panel with one recording in it puts a list with an item into the tree, so
        // list items are walked as well.
        w.ImageShowPlayer_Click();  // open the recordings panel
        QCOMPARE(w.File1->count(), 1);

        const Walk walk = walkWindow(&w);
        QVERIFY2(walk.problems.isEmpty(), qPrintable(walk.problems.join('\n')));
        QCOMPARE(of(&w)->role(), QAccessible::Window);
        QCOMPARE(of(&w)->text(QAccessible::Name), QStringLiteral("Zembrak"));

        // Every key and pad is in the tree, and the slider's parts are not.
        QSet<QObject*> inTree;
        // Maps each visited interface back to its widget so membership in the tree can be checked
        // per control.
        for (auto* node : walk.nodes)
            inTree.insert(node->object());
        for (const auto& [code, key] : w.CommandKey)
            QVERIFY(inTree.contains(key));
        for (const auto& pad : drumPadLayout())
            QVERIFY(inTree.contains(w.ImageDrum.at(pad.note)));
        // Label2, the volume pointer image, the widget at index 0 of ImageDrum and Shape1 must
        // stay out of the tree.
        QVERIFY(!inTree.contains(w.Label2));
        QVERIFY(!inTree.contains(w.ImageVolumePtr));
        QVERIFY(!inTree.contains(w.ImageDrum.at(0)));
        QVERIFY(!inTree.contains(w.Shape1));

        // Keys: buttons named by their note.
        QSet<QString> keyNames;
        // The i-th key code must sound firstPianoNote plus i and be a button named for that note.
        for (std::size_t i = 0; i < pianoKeyCodes.size(); ++i) {
            QAccessibleInterface* key = of(w.CommandKey.at(pianoKeyCodes[i]));
            QCOMPARE(key->role(), QAccessible::Button);
            QCOMPARE(key->text(QAccessible::Name), spokenNoteName(firstPianoNote + static_cast<int>(i)));
            keyNames.insert(key->text(QAccessible::Name));
        }
        // 36 distinct names means no two keys are read alike.
        QCOMPARE(keyNames.size(), 36);
        QCOMPARE(of(w.CommandKey.at(90))->text(QAccessible::Name), QStringLiteral("C3"));
        QCOMPARE(of(w.CommandKey.at(83))->text(QAccessible::Name), QStringLiteral("C sharp 3"));
        QCOMPARE(of(w.CommandKey.at(219))->text(QAccessible::Name), QStringLiteral("B5"));
        // A label shown on a key is read after its note.
        w.CommandKey.at(90)->setLabel(QStringLiteral("Z"));
        QCOMPARE(of(w.CommandKey.at(90))->text(QAccessible::Name), QStringLiteral("C3, Z"));
        w.CommandKey.at(90)->setLabel(QString());
        QCOMPARE(of(w.CommandKey.at(90))->text(QAccessible::Name), QStringLiteral("C3"));
        // Each key is named by the note it sounds.
        for (const auto& [code, key] : w.CommandKey) {
            // Names must match what a key actually plays, so each key is clicked and its name
            // compared with the note of the first note-on it sends.
            h.midi.clear();
            QTest::mousePress(key, Qt::LeftButton);
            QTest::mouseRelease(key, Qt::LeftButton);
            const std::vector<std::uint32_t> sent = h.midi.messages();
            // In the packed short messages, the high nibble of the low byte is the status; 0x90
            // marks note-on whatever the channel.
            const auto on = std::find_if(sent.begin(), sent.end(), [](std::uint32_t m) { return (m & 0xF0u) == 0x90u; });
            QVERIFY2(on != sent.end(), qPrintable(QString::number(code)));
            // The next byte up carries the note number, masked to seven bits as MIDI data bytes
            // are.
            QCOMPARE(of(key)->text(QAccessible::Name), spokenNoteName(static_cast<int>((*on >> 8) & 0x7Fu)));
        }
        // A key held by the mouse reads as pressed.
        QTest::mousePress(w.CommandKey.at(90), Qt::LeftButton);
        // Pressed state is read while the mouse button is still down and again after release.
        QVERIFY(of(w.CommandKey.at(90))->state().pressed);
        QTest::mouseRelease(w.CommandKey.at(90), Qt::LeftButton);
        QVERIFY(!of(w.CommandKey.at(90))->state().pressed);

        // Pads: buttons named by their drum; pressing one plays it.
        for (const auto& pad : drumPadLayout()) {
            QAccessibleInterface* iface = of(w.ImageDrum.at(pad.note));
            QCOMPARE(iface->role(), QAccessible::Button);
            QCOMPARE(iface->text(QAccessible::Name), drumName(pad.note));
        }
        QAccessibleInterface* cymbal = of(w.ImageDrum.at(57));
        QCOMPARE(cymbal->text(QAccessible::Name), QStringLiteral("Crash Cymbal 2"));
        QVERIFY(cymbal->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Cleared so the only message left is the one the screen reader's press produces.
        h.midi.clear();
        cymbal->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press may be delivered through the event loop, so events are processed before the
        // MIDI output is compared.
        QCoreApplication::processEvents();
        QCOMPARE(h.midi.messages(), (std::vector<std::uint32_t>{noteOn(9, 57, 127)}));

        // The slider, with its value: what the mouse sets, and what a
        // screen reader sets.
        QAccessibleInterface* slider = of(w.lblVolume);
        QCOMPARE(slider->role(), QAccessible::Slider);
        QCOMPARE(slider->text(QAccessible::Name), QStringLiteral("Volume"));
        QAccessibleValueInterface* value = slider->valueInterface();
        QVERIFY(value);
        // The value interface reports velocity within a range of 0 to 127.
        QCOMPARE(value->currentValue().toInt(), int(w.velocity()));
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), 127);
        g_events.clear();
        // A mouse press at x 0 on the slider sets velocity to 0; the value interface and the Value
        // text must follow.
        w.lblVolume_MouseDown(0);
        w.lblVolume_MouseUp();
        QCOMPARE(int(w.velocity()), 0);
        QCOMPARE(value->currentValue().toInt(), 0);
        QCOMPARE(slider->text(QAccessible::Value), QStringLiteral("0"));
        // The ValueChanged event is only checked where the platform lets events through.
        if (eventsSeen()) {
            QVERIFY(sent(QAccessible::ValueChanged, w.lblVolume));
            QCOMPARE(g_lastValue.toInt(), 0);
        }
        // Setting values through the value interface must move velocity; 127 and 1 sit at the top
        // and just above the bottom of the range.
        for (const int v : {64, 127, 1}) {
            value->setCurrentValue(v);
            QCOMPARE(int(w.velocity()), v);
            QCOMPARE(value->currentValue().toInt(), v);
        }

        // The recorder: Record and Play are toggles, checked while they run.
        QAccessibleInterface* record = of(w.ImageRec);
        QCOMPARE(record->role(), QAccessible::CheckBox);
        QCOMPARE(record->text(QAccessible::Name), QStringLiteral("Record"));
        QVERIFY(record->state().checkable);
        QVERIFY(!record->state().checked);
        QCOMPARE(of(w.ImagePlay)->role(), QAccessible::CheckBox);
        QVERIFY(of(w.ImagePlay)->state().checkable);
        QVERIFY(!of(w.ImagePlay)->state().checked);
        QCOMPARE(of(w.ImageStopRec)->role(), QAccessible::Button);
        QCOMPARE(of(w.ImageStopRec)->text(QAccessible::Name), QStringLiteral("Stop"));
        g_events.clear();
        // The recording name is filled in before Record is clicked, as a user would do.
        w.Text1->setText(QStringLiteral("New take"));
        w.ImageRec_Click();
        QVERIFY(record->state().checked);
        if (eventsSeen())
            QVERIFY(sent(QAccessible::StateChanged, w.ImageRec));
        w.ImageStopRec_Click();
        QVERIFY(!record->state().checked);

        QAccessibleInterface* loop = of(w.CheckLoop);
        QCOMPARE(loop->role(), QAccessible::CheckBox);
        QCOMPARE(loop->text(QAccessible::Name), QStringLiteral("Loop"));
        QVERIFY(loop->state().checkable);
        // The loop is on by its colour (the check box itself never stays
        // checked): a click and the screen reader's toggle both switch it.
        QVERIFY(!loop->state().checked);
        // The widget's own checked flag stays off; the accessible checked state reports the loop,
        // so the two must differ after a click.
        QTest::mouseClick(w.CheckLoop, Qt::LeftButton);
        QVERIFY(!w.CheckLoop->isChecked());
        QVERIFY(loop->state().checked);
        QVERIFY(loop->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        loop->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCoreApplication::processEvents();
        QVERIFY(!loop->state().checked);
        loop->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCoreApplication::processEvents();
        QVERIFY(loop->state().checked);

        // The list, the name field and the device menu button are checked by role or name.
        QCOMPARE(of(w.File1)->role(), QAccessible::List);
        QCOMPARE(of(w.File1)->text(QAccessible::Name), QStringLiteral("Recordings"));
        QCOMPARE(of(w.Text1)->text(QAccessible::Name), QStringLiteral("Recording name"));
        QCOMPARE(of(w.lblDevice)->role(), QAccessible::ButtonMenu);

        // The instrument's name follows the label's caption.
        QCOMPARE(of(w.lblInstrument)->text(QAccessible::Name), QStringLiteral("Instrument"));
        // Changing the caption must change the spoken name to "Instrument, " followed by the
        // caption.
        w.lblInstrument->setText(QStringLiteral("Grand Piano"));
        QCOMPARE(of(w.lblInstrument)->text(QAccessible::Name), QStringLiteral("Instrument, Grand Piano"));
    }

    // A screen reader's press reaches only what a click reaches: not a
    // control that is hidden, nor a window under a modal dialog.
    void actionsOnlyWhereAClickReaches()
    {
        WindowHarness h;
        h.load();
        FrmPiano& w = *h.window;
        w.ImageShowPlayer_Click();
        w.Text1->setText(QStringLiteral("Take"));
        // Uses the control's first offered action, or press when it offers none, and then runs the
        // event loop so the action takes effect.
        auto press = [](QWidget* control) {
            QAccessibleActionInterface* actions = of(control)->actionInterface();
            const QString action = actions->actionNames().value(0);
            actions->doAction(action.isEmpty() ? QAccessibleActionInterface::pressAction() : action);
            QCoreApplication::processEvents();
        };

        // The song's button is never shown: pressing it starts nothing.
        QVERIFY(!w.ImageMusic->isVisible());
        QVERIFY(!of(w.ImageMusic)->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        press(w.ImageMusic);
        QCOMPARE(w.ImageMusic->borderStyle(), 0);
        QVERIFY(w.ImagePlay->isEnabled());

        // While a window-modal dialog (as the busy dialog) is up, neither a
        // pad, Record nor the loop answers, even when asked before it came.
        QDialog busy(&w);
        // Window modality blocks input to the main window only, as the busy dialog does.
        busy.setWindowModality(Qt::WindowModal);
        // This press is asked for before the dialog shows but handled after, so it must still be
        // refused once the dialog is up.
        of(w.ImageDrum.at(57))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        busy.show();
        QCoreApplication::processEvents();
        press(w.ImageRec);
        press(w.CheckLoop);
        // While blocked, Record offers no toggle, no MIDI was sent, Record's border is unchanged
        // and the loop is still off.
        QVERIFY(!of(w.ImageRec)->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        QVERIFY(h.midi.messages().empty());
        QCOMPARE(w.ImageRec->borderStyle(), 0);
        QVERIFY(!of(w.CheckLoop)->state().checked);

        // Once it is gone they answer again.
        busy.hide();
        // With the dialog gone the same pad, loop and Record actions work; a Record border of 1 is
        // checked after the press, and ImageStopRec_Click ends the recording.
        press(w.ImageDrum.at(57));
        QCOMPARE(h.midi.messages(), (std::vector<std::uint32_t>{noteOn(9, 57, 127)}));
        press(w.CheckLoop);
        QVERIFY(of(w.CheckLoop)->state().checked);
        press(w.ImageRec);
        QCOMPARE(w.ImageRec->borderStyle(), 1);
        w.ImageStopRec_Click();
    }

    void instrumentWindowTree()
    {
        WindowHarness h;
        h.load();
        h.window->lblInstrument_Click();
        Form1* form1 = nullptr;
        // The instrument window is opened as a separate top-level window, so it is found by type
        // among all top-level widgets.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<Form1*>(top))
                form1 = f;
        QVERIFY(form1);
        const Walk walk = walkWindow(form1);
        QVERIFY2(walk.problems.isEmpty(), qPrintable(walk.problems.join('\n')));
        QAccessibleInterface* list = of(form1->List1);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Instruments"));
        int items = 0;
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface* item = list->child(i);
            // Only ListItem children are counted; the list may have other children that are not
            // instruments.
            if (item->role() != QAccessible::ListItem)
                continue;
            if (items == 0)
                QCOMPARE(item->text(QAccessible::Name), QStringLiteral("1 Grand Piano"));
            ++items;
        }
        // 128 items, the first read as "1 Grand Piano".
        QCOMPARE(items, 128);
        form1->hide();
    }

    void aboutWindowTree()
    {
        // The About window is built and loaded directly, without the main window.
        Form2 about(Edition::main(), {});
        about.Form_Load();
        about.show();
        const Walk walk = walkWindow(&about);
        QVERIFY2(walk.problems.isEmpty(), qPrintable(walk.problems.join('\n')));
        QCOMPARE(of(&about)->role(), QAccessible::Dialog);
        QCOMPARE(of(about.Label2)->text(QAccessible::Name), QStringLiteral("Version 2011.1"));
        QCOMPARE(of(about.LabelCC)->role(), QAccessible::Link);
        QCOMPARE(of(about.Label4)->role(), QAccessible::Link);
        QCOMPARE(of(about.Label4)->text(QAccessible::Name), about.Label4->text());
        about.close();
    }

    void menusNamed()
    {
        WindowHarness h;
        h.load();
        FrmPiano& w = *h.window;
        // The menus returned here are owned by the test and deleted at the end of it.
        std::unique_ptr<QMenu> background(w.backgroundMenu());
        std::unique_ptr<QMenu> recordings(w.recordingsMenu(-1));
        for (QMenu* menu : {background.get(), recordings.get(), w.mnuMain.at(3), w.mnuMain.at(1)}) {
            Walk walk;
            // Menus have no widget names of their own worth checking, so the main window's names
            // are the ones that must not be read out.
            walk.internalNames = objectNamesOf(&w);
            walk.visit(of(menu), menu->objectName());
            QVERIFY2(walk.problems.isEmpty(), qPrintable(walk.problems.join('\n')));
        }
        QCOMPARE(of(w.mnuMain.at(3))->text(QAccessible::Name), QStringLiteral("Sound devices"));
        // The sound devices menu must hold at least one entry to be walked.
        QVERIFY(of(w.mnuMain.at(3))->childCount() >= 1);
    }

    void messageBoxTree()
    {
        QWidget owner;
        owner.show();
        QtMessageBoxes boxes;
        MessageRequest request;
        request.text = "Zembrak cannot start";
        request.informative = "The instrument list is missing.";
        request.icon = MessageIcon::Critical;
        Walk walk;
        bool walked = false;
        // boxes.show does not return until the box closes, so a timer polls the event loop every 5
        // ms for the modal box, walks it and closes it.
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !box->isVisible())
                return;
            poll.stop();
            walk = walkWindow(box);
            walked = true;
            box->close();
        });
        poll.start();
        boxes.show(request);
        // Confirms the poll found the box before show returned; otherwise the empty problem list
        // would prove nothing.
        QVERIFY(walked);
        QVERIFY2(walk.problems.isEmpty(), qPrintable(walk.problems.join('\n')));
    }

    // The dialogs shown while work runs off the GUI thread: the progress bar
    // with Cancel, and the busy indicator.
    void workDialogsTree()
    {
        QWidget owner;
        owner.setWindowTitle(QStringLiteral(" Zembrak"));
        owner.show();
        // Runs once with the cancellable progress dialog and once with the busy indicator.
        for (const bool cancellable : {true, false}) {
            // Atomic because the GUI-thread poll sets it while the work thread reads it.
            std::atomic<bool> walked{false};
            Walk walk;
            QTimer poll;
            poll.setInterval(5);
            QObject::connect(&poll, &QTimer::timeout, [&] {
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    if (top == &owner || !top->isVisible() || !qobject_cast<QDialog*>(top))
                        continue;
                    poll.stop();
                    walk = walkWindow(top);
                    walked = true;
                }
            });
            poll.start();
            // The work spins until the dialog has been walked, so the dialog stays up long enough
            // to be found; if no dialog appears the loop never ends.
            auto work = [&walked] {
                while (!walked)
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
            };
            // A zero delay makes each dialog show at once instead of after the work has run a
            // while.
            if (cancellable)
                runWithProgress(&owner, QStringLiteral("Saving what you played as audio…"),
                                [&work](std::atomic<double>&, const std::atomic<bool>&) { work(); },
                                std::chrono::milliseconds(0));
            else
                runInBackground(&owner, QStringLiteral("Saving…"), work, std::chrono::milliseconds(0));
            // The work returning already implies the walk ran; both checks report it plainly.
            QVERIFY(walked);
            QVERIFY2(walk.problems.isEmpty(), qPrintable(walk.problems.join('\n')));
        }
    }
};

// Creates the application object and runs every test slot of AccessibilityTest.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
