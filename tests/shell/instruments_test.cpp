// The instrument window: the catalogue read into it, an unusable temporary
// folder, its look, and picking by mouse and arrow keys.
#include "instrumentpicking.h"
#include "shell/twips.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QWindow>

#include <filesystem>

using namespace zembrak;
using namespace zembrak::test;

namespace {

// Samples the main window's own background at one point, so the instrument window is checked
// against the colour the main window really paints rather than against a constant alone.
QColor greyAt100x500(WindowHarness& h)
{
    return bgr(h.window->backgroundColourAt(100, 500));
}

std::string textOf(const QLabel* label)
{
    return label->text().toStdString();
}

} // namespace

// Each test builds its own WindowHarness, so no window, MIDI log or message box carries over from
// one test to the next.
class InstrumentsTest : public QObject {
    Q_OBJECT

private slots:
    // Form_Load is called directly rather than through h.load(), to see what start-up alone leaves
    // behind: the instrument window exists but stays hidden until the label is clicked.
    void catalogueFillsTheListAndTheDrumNames()
    {
        WindowHarness h;
        h.window->Form_Load();

        Form1* form = instrumentWindow();
        QVERIFY(form);
        QVERIFY(!form->isVisible());
        // Rows are zero-based while the catalogue numbers from 1, so row 40 reads "41\tViolin" and
        // row 127 reads "128\tGunshot".
        QCOMPARE(form->List1->count(), 128);
        const std::vector<std::pair<int, std::string>> items{
            {0, "1\tGrand Piano"}, {27, "28\tElectric clean Guitar"}, {40, "41\tViolin"}, {127, "128\tGunshot"}};
        for (const auto& [row, text] : items)
            QCOMPARE(form->List1->item(row)->text().toStdString(), text);
        // Nothing is chosen after loading; -1 stands for no selection until the first pick.
        QCOMPARE(form->selectedIndex(), -1);

        const auto& drums = h.window->mnuDrum;
        // The drum names run on from 35, one per entry, so entry 12 is 35 + 12 = 47 and the last,
        // entry 31, is 66.
        QCOMPARE(drums.size(), size_t(32));
        const std::vector<std::pair<int, std::string>> drumNames{
            {0, "35\tBass Drum"}, {12, "47\tLow -Mid Tom Tom"}, {31, "66\tLo Timbale"}};
        for (const auto& [j, text] : drumNames)
            QCOMPARE(drums[size_t(j)]->text().toStdString(), text);
        // Compared as whole lists, so the second top menu must hold the drum actions alone, in the
        // same order, with no separators or extras.
        const QList<QAction*> inMenu = h.window->mnuMain.at(1)->actions();
        QCOMPARE(inMenu, QList<QAction*>(drums.begin(), drums.end()));

        // The copy is gone, and start-up sent no instrument.
        QVERIFY(QDir(QString::fromStdString(h.folders.tempFolder())).isEmpty());
        // Only the status nibble is tested: a program change for row 40 packs as 0x28C0, whose low
        // byte masked with 0xF0 gives 0xC0; bank selects give 0xB0.
        for (std::uint32_t m : h.midi.messages())
            QVERIFY2((m & 0xF0) != 0xB0 && (m & 0xF0) != 0xC0, "no controller or program change at start-up");
        // The label keeps its start-up caption until an instrument is picked.
        QCOMPARE(textOf(h.window->lblInstrument), std::string(">>"));
        QVERIFY(h.boxes.shown.empty());
    }

    void leftoverCopyIsReplaced_data()
    {
        QTest::addColumn<bool>("asLink");
        QTest::newRow("stale file") << false;
        QTest::newRow("link to a file elsewhere") << true;
    }
    // A PianoInstruments file already sitting in the temporary folder, whether plain or a link,
    // must not be read or written through: loading reads the real catalogue and leaves no entry at
    // that path.
    void leftoverCopyIsReplaced()
    {
        QFETCH(bool, asLink);
        WindowHarness h;
        const std::string copy = h.folders.tempFolder() + "PianoInstruments";
        const std::string elsewhere = h.dir.path().toStdString() + "/elsewhere.txt";
        const QByteArray junk("1\tNot an instrument\r\n");
        {
            // With a link, the junk goes into the target elsewhere and the link is made
            // afterwards, so the loader meets a link to a file that exists.
            QFile file(QString::fromStdString(asLink ? elsewhere : copy));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(junk);
        }
        if (asLink)
            std::filesystem::create_symlink(elsewhere, copy);

        h.load();
        QCOMPARE(instrumentWindow()->List1->item(0)->text(), QStringLiteral("1\tGrand Piano"));
        // symlink_status looks at the entry itself, so a link still present counts even though
        // exists() on the path would follow it.
        QVERIFY(!std::filesystem::exists(std::filesystem::symlink_status(copy)));
        // The target still holds the junk: removing the copy unlinked it and did not overwrite
        // what it pointed to.
        if (asLink) {
            QFile target(QString::fromStdString(elsewhere));
            QVERIFY(target.open(QIODevice::ReadOnly));
            QCOMPARE(target.readAll(), junk);
        }
    }

    void unusableTemporaryFolderEndsTheProgramWithAClearMessage_data()
    {
        QTest::addColumn<bool>("fileInItsPlace");
        QTest::addColumn<bool>("closedWhileShown");
        QTest::newRow("folder missing") << false << false;
        QTest::newRow("a file where the folder should be") << true << false;
        QTest::newRow("window closed while the message shows") << false << true;
    }
    // The temporary folder is removed before Form_Load, and the program must end with a single
    // critical message naming the catalogue copy it could not make.
    void unusableTemporaryFolderEndsTheProgramWithAClearMessage()
    {
        QFETCH(bool, fileInItsPlace);
        QFETCH(bool, closedWhileShown);
        WindowHarness h;
        const QString folder = QString::fromStdString(h.folders.tempFolder());
        QVERIFY(QDir(folder).removeRecursively());
        if (fileInItsPlace) {
            // tempFolder() ends in a separator, as the concatenation with "PianoInstruments"
            // shows; chopped(1) drops it, so the file takes the folder's own name and blocks it
            // from being made.
            QFile file(folder.chopped(1));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Closing the window from inside the message box checks that the close handler and the
        // failed start do not both end the program.
        if (closedWhileShown)
            h.boxes.whileShown = [&h] { h.window->close(); };

        h.window->Form_Load();

        QCOMPARE(h.boxes.shown.size(), size_t(1));
        const MessageRequest& box = h.boxes.shown[0];
        QCOMPARE(box.text, std::string("Zembrak cannot start"));
        QVERIFY2(box.informative.find(h.folders.tempFolder() + "PianoInstruments") != std::string::npos,
                 box.informative.c_str());
        QCOMPARE(box.icon, MessageIcon::Critical);
        // Ended once, through the close handler: the port is closed and the
        // rest of start-up (the greeting) never runs.
        QCOMPARE(h.programEnded, 1);
        QCOMPARE(h.window->exitStatus(), 1);
        QVERIFY(!h.window->loaded());
        QCOMPARE(h.midi.calls.back().what, std::string("close"));
        QVERIFY(h.midi.delivered().empty());
        // A later close must not end the program a second time; programEnded stays at 1.
        h.window->close();
        QCOMPARE(h.programEnded, 1);
    }

    void windowLooksAsDesigned_data()
    {
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<QRect>("client");
        // Arguments to px are twips. Both editions share one height, 7000 twips less the frame
        // allowance; only the left, top and width differ by a few twips.
        const int clientHeight = px(7000) - px(Form1::frameAllowanceTwips);
        QTest::newRow("main") << false << QRect(px(48), px(372), px(3144), clientHeight);
        QTest::newRow("legacy") << true << QRect(px(45), px(375), px(3150), clientHeight);
    }
    void windowLooksAsDesigned()
    {
        QFETCH(bool, legacy);
        QFETCH(QRect, client);
        WindowHarness h(legacy ? Edition::legacyEdition() : Edition::main());
        h.load();
        Form1* form = openInstruments(h);
        QVERIFY(form);

        QCOMPARE(form->windowTitle(), QStringLiteral(" Instruments"));
        const Qt::WindowFlags flags = form->windowFlags();
        // An ordinary window (a tool window would stay above the keys); the
        // task bar is kept out by the window's state on X11.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(form->windowIcon().cacheKey(), h.window->windowIcon().cacheKey());
        QVERIFY(!form->parentWidget());  // no owner

        // Both minimum and maximum are set to the client size, so the window cannot be resized,
        // and the list covers it exactly.
        QCOMPARE(form->geometry(), client);
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QCOMPARE(form->List1->geometry(), form->rect());

        const QFont font = form->List1->font();
        QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(font.pointSizeF(), 9.0);
        QCOMPARE(form->List1->palette().color(QPalette::Text), bgr(0xE0E0E0));
        QCOMPARE(form->List1->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(!form->List1->isSortingEnabled());
    }

    void openingTakesTheBackgroundGreyAndSendsNothing()
    {
        WindowHarness h;
        h.load();
        Form1* form = openInstruments(h);
        QVERIFY(form && form->isVisible());
        const QColor grey = greyAt100x500(h);
        QCOMPARE(grey, QColor(101, 101, 101));
        QCOMPARE(form->palette().color(QPalette::Window), grey);
        QCOMPARE(form->List1->palette().color(QPalette::Base), grey);
        // Drawn so: the right end of an unselected row is plain list colour.
        const QImage image = form->List1->viewport()->grab().toImage();
        // Reads a painted pixel, not the palette, near the right end of the first row, where no
        // text is drawn.
        QCOMPARE(QColor(image.pixel(image.width() - 2, 2)), grey);

        // A second click brings the same window forward; there is only one.
        QVERIFY(openInstruments(h) == form);
        QVERIFY(form->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(form));
        int forms = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            forms += dynamic_cast<Form1*>(w) != nullptr;
        QCOMPARE(forms, 1);
        QVERIFY(h.midi.sent.empty());
    }

    void pickSendsTheProgramAndShowsIt_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("caption");
        QTest::newRow("first") << 0 << QStringLiteral("1\t   Grand Piano");
        QTest::newRow("Violin") << 40 << QStringLiteral("41\t   Violin");
        QTest::newRow("last") << 127 << QStringLiteral("128\t   Gunshot");
    }
    // A pick sends bank select, bank select fine and the program change, hides the window and
    // keeps the row selected. The caption differs from the list text: the tab is followed by three
    // spaces.
    void pickSendsTheProgramAndShowsIt()
    {
        QFETCH(int, row);
        QFETCH(QString, caption);
        WindowHarness h;
        h.load();
        Form1* form = openInstruments(h);
        clickItem(*form, row);

        QCOMPARE(h.midi.delivered(), instrumentMessages(row));
        QCOMPARE(h.window->lblInstrument->text(), caption);
        // The label is resized to its new text, so a longer caption is never cut off.
        QCOMPARE(h.window->lblInstrument->size(), h.window->lblInstrument->sizeHint());
        QVERIFY(!form->isVisible());
        QCOMPARE(form->selectedIndex(), row);
    }

    void closedWindowKeepsTheChoiceAndSendsNothing()
    {
        WindowHarness h;
        h.load();
        pickInstrument(h, 40);
        // Cleared after the first pick, so the checks that follow see only what reopening and
        // closing send.
        h.midi.clear();

        Form1* form = openInstruments(h);
        // Closing through the window handle, as the close box does, only hides the form; the same
        // object is found again afterwards.
        form->windowHandle()->close();  // the close box
        QVERIFY(!form->isVisible());
        QCOMPARE(instrumentWindow(), form);

        QCOMPARE(openInstruments(h), form);
        QCOMPARE(form->selectedIndex(), 40);
        QVERIFY(form->List1->item(40)->isSelected());
        QVERIFY(h.midi.sent.empty());
        QCOMPARE(h.window->lblInstrument->text(), QStringLiteral("41\t   Violin"));
    }

    void arrowKeysPick_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("row");
        QTest::newRow("down") << int(Qt::Key_Down) << 41;
        QTest::newRow("up") << int(Qt::Key_Up) << 39;
        QTest::newRow("home") << int(Qt::Key_Home) << 0;
        QTest::newRow("end") << int(Qt::Key_End) << 127;
    }
    // Starting from row 40: Down gives 41, Up 39, Home 0 and End 127; each key press is a pick by
    // itself and hides the window.
    void arrowKeysPick()
    {
        QFETCH(int, key);
        QFETCH(int, row);
        WindowHarness h;
        h.load();
        pickInstrument(h, 40);
        h.midi.clear();

        Form1* form = openInstruments(h);
        QTest::keyClick(form->List1, Qt::Key(key));
        // Only the program change: the key is the list's, not a note.
        QCOMPARE(h.midi.delivered(), instrumentMessages(row));
        QCOMPARE(form->selectedIndex(), row);
        QVERIFY(!form->isVisible());
    }

    void mousePicksWhereItIsReleased()
    {
        WindowHarness h;
        h.load();
        Form1* form = openInstruments(h);
        QListWidget* list = form->List1;
        // Scrolled to the top so that rows 10 and 12 lie inside the viewport where the press and
        // release land.
        list->scrollToTop();
        // Pressed on one item, dragged to another: one pick, of the second.
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(10)).center());
        QTest::mouseMove(list->viewport(), list->visualItemRect(list->item(12)).center());
        // A press followed by a drag sends nothing; the pick happens only on release, and only for
        // the row under the pointer.
        QVERIFY(h.midi.sent.empty());
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(12)).center());
        QCOMPARE(h.midi.delivered(), instrumentMessages(12));
        QVERIFY(!form->isVisible());

        // The chosen instrument clicked again is picked again; with Ctrl it
        // stays chosen rather than being deselected.
        for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ControlModifier}) {
            h.midi.clear();
            openInstruments(h);
            clickItem(*form, 12, modifiers);
            QCOMPARE(h.midi.delivered(), instrumentMessages(12));
            QCOMPARE(form->selectedIndex(), 12);
            QVERIFY(!form->isVisible());
        }
    }
};

QTEST_MAIN(InstrumentsTest)
#include "instruments_test.moc"
