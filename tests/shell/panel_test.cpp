// The recordings panel: opening it, the loop toggle, the list and its order,
// selection and the name field, and deletion.
#include "panelactions.h"
#include "shell/recordingslist.h"
#include "shell/controlcolours.h"
#include "shell/eventlabel.h"
#include "shell/shapewidget.h"
#include "shell/twips.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

using namespace zembrak;
using namespace zembrak::test;

namespace {

std::vector<std::string> shownTexts(const WindowHarness& h)
{
    std::vector<std::string> texts;
    for (const auto& box : h.boxes.shown)
        texts.push_back(box.text);
    return texts;
}

} // namespace

class PanelTest : public QObject {
    Q_OBJECT

private slots:
    void toggleOpensAndClosesTheWindow()
    {
        WindowHarness h;
        h.load();
        auto& w = *h.window;
        // The closed and open heights are compared through px, so the test checks the window
        // against the same figures the layout uses rather than against fixed pixel counts.
        QCOMPARE(w.height(), px(1930));
        openPanel(h);
        QCOMPARE(w.height(), px(3470));
        // Equal minimum and maximum sizes mean the window stays fixed in size at each height, open
        // or closed, so the user cannot drag it to another size.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        // LabelCC is hidden while the panel is open and shown again once it closes; the three
        // toggles prove that opening, closing and opening again each work.
        QVERIFY(w.LabelCC->isHidden());
        openPanel(h);  // the second click closes it
        QCOMPARE(w.height(), px(1930));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(!w.LabelCC->isHidden());
        openPanel(h);
        QCOMPARE(w.height(), px(3470));
    }

    void openingPaintsThePanelGreyAndTurnsTheLoopOff()
    {
        WindowHarness h;
        h.load();
        auto& w = *h.window;
        openPanel(h);
        const QColor grey(155, 155, 155);
        // Besides each control, the window's own background beside the list (x 10, level with the
        // list's top) must also turn grey, so no strip of the old colour shows around the
        // controls.
        QCOMPARE(bgr(w.backgroundColourAt(10, w.twipPlace(w.File1).top())), grey);
        QCOMPARE(controlBackColour(w.File1), grey);
        QCOMPARE(w.File1->palette().color(QPalette::Base), grey);
        QCOMPARE(w.Text1->palette().color(QPalette::Base), grey);
        QCOMPARE(controlBackColour(w.LabelDel), grey);
        QCOMPARE(controlBackColour(w.CheckDel), grey);
        QCOMPARE(controlBackColour(w.CheckLoop), grey);
        QCOMPARE(w.Shape2->borderColour(), grey);

        // A click turns the loop on, and the on state shows only as this colour, compared as the
        // number toBgr gives.
        QTest::mouseClick(w.CheckLoop, Qt::LeftButton);
        QCOMPARE(toBgr(controlBackColour(w.CheckLoop)), 0xF4A724u);
        // Closing the panel leaves the loop's colour as it was; only reopening repaints it grey,
        // which is what turns the loop off.
        openPanel(h);  // close
        QCOMPARE(toBgr(controlBackColour(w.CheckLoop)), 0xF4A724u);  // closing changes no colours
        openPanel(h);
        QCOMPARE(controlBackColour(w.CheckLoop), grey);
    }

    // Every mouse-down switches the loop, of any button, and the second
    // press of a quick double click (which Qt delivers as a double click).
    void everyMouseDownSwitchesTheLoop_data()
    {
        // Each row is a space-separated list of steps: "right" is a right click, "click" a left
        // click, and "double" a left click followed by Qt's double-click event and its release,
        // which counts as two mouse-downs.
        QTest::addColumn<QString>("presses");
        QTest::addColumn<bool>("on");
        QTest::newRow("click") << "click" << true;
        QTest::newRow("right click") << "right" << true;
        // Two mouse-downs switch the loop on and then off again; the next row adds a third, which
        // leaves it on.
        QTest::newRow("double click") << "double" << false;
        QTest::newRow("double click and a click") << "double click" << true;
    }
    void everyMouseDownSwitchesTheLoop()
    {
        QFETCH(QString, presses);
        QFETCH(bool, on);
        WindowHarness h;
        h.load();
        auto& w = *h.window;
        openPanel(h);
        for (const QString& press : presses.split(QLatin1Char(' '))) {
            if (press == QLatin1String("right")) {
                QTest::mouseClick(w.CheckLoop, Qt::RightButton);
            } else {
                QTest::mouseClick(w.CheckLoop, Qt::LeftButton);
                if (press == QLatin1String("double")) {
                    QTest::mouseDClick(w.CheckLoop, Qt::LeftButton);
                    QTest::mouseRelease(w.CheckLoop, Qt::LeftButton);
                }
            }
        }
        // Off is judged by matching CheckDel's colour, the panel grey, rather than by a fixed
        // number.
        QCOMPARE(toBgr(controlBackColour(w.CheckLoop)), on ? 0xF4A724u : toBgr(controlBackColour(w.CheckDel)));
        // The loop lives only in the colour: the checkbox's checked state never changes, whatever
        // the clicks.
        QVERIFY(!w.CheckLoop->isChecked());
    }

    void listsRecordingsInNameOrder()
    {
        WindowHarness h;
        h.load();
        // Only names ending in .rec in any letter case are listed, a leading dot included; b.txt
        // and notes.rec.txt are left out.
        for (const char* name : {"c.rec", "b.txt", "Song.REC", "a.rec", "B.rec", "notes.rec.txt", ".hidden.rec"})
            writeRecording(h, name, "");
        // A folder whose name matches the pattern is still not listed.
        QDir(QString::fromStdString(recordingsFolder(h))).mkdir(QStringLiteral("folder.rec"));
        openPanel(h);
        // Letter case is ignored in the pattern and in the order.
        QCOMPARE(listed(h), (QStringList{".hidden.rec", "a.rec", "B.rec", "c.rec", "Song.REC"}));
        // Opening the panel makes no row current, so nothing is selected until the user picks an
        // entry.
        QCOMPARE(h.window->File1->currentRow(), -1);
    }

    void selectingCopiesTheNameAndDoubleClickEmptiesTheField()
    {
        WindowHarness h;
        h.load();
        writeRecording(h, "first.rec", "");
        writeRecording(h, "second.rec", "");
        openPanel(h);
        auto& w = *h.window;
        // The typed text is there to show that clicking an entry replaces it with the entry's
        // name.
        w.Text1->setText(QStringLiteral("typed"));
        clickEntry(h, QStringLiteral("second.rec"));
        QCOMPARE(w.Text1->text(), QStringLiteral("second.rec"));
        QTest::mouseDClick(w.Text1, Qt::LeftButton);
        QCOMPARE(w.Text1->text(), QString());
        // The keyboard moves the selection as well.
        w.File1->setFocus();
        // Up from second.rec moves the selection to first.rec, which copies its name just as a
        // click does.
        QTest::keyClick(w.File1, Qt::Key_Up);
        QCOMPARE(w.Text1->text(), QStringLiteral("first.rec"));
        QVERIFY(w.File1->currentItem()->isSelected());
        QVERIFY(h.boxes.shown.empty());
    }

    void deletion_data()
    {
        QTest::addColumn<QString>("select");      // entry clicked first, empty for none
        QTest::addColumn<int>("answer");          // to "Delete Selected File?": 1 Yes, 0 No
        QTest::addColumn<bool>("goneBefore");     // another program removed it first
        QTest::addColumn<bool>("readOnly");       // the selected file may not be written
        QTest::addColumn<QStringList>("files");   // in the folder at the start
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("after");   // listed afterwards
        const QStringList two{"a.rec", "b.rec"};
        // With an empty list, no box appears at all, even though an answer is queued for one.
        QTest::newRow("empty list: nothing") << QString() << 1 << false << false << QStringList{} << QStringList{}
                                             << QStringList{};
        QTest::newRow("no selection") << QString() << 1 << false << false << two
                                      << QStringList{"Select a File to Delete"} << two;
        QTest::newRow("answered No") << "b.rec" << 0 << false << false << two << QStringList{"Delete Selected File?"}
                                     << two;
        QTest::newRow("answered Yes") << "b.rec" << 1 << false << false << two << QStringList{"Delete Selected File?"}
                                      << QStringList{"a.rec"};
        // The file vanishes after it was selected: Yes is answered, the delete finds nothing, no
        // further box appears, and the list is read again so that only b.rec remains.
        QTest::newRow("already gone: no message, list refreshed")
            << "a.rec" << 1 << true << false << two << QStringList{"Delete Selected File?"} << QStringList{"b.rec"};
        // The selected file is made read-only for everyone, and the row expects it to stay both on
        // disk and in the list.
        QTest::newRow("read-only: left in place, no message")
            << "b.rec" << 1 << false << true << two << QStringList{"Delete Selected File?"} << two;
    }
    void deletion()
    {
        QFETCH(QString, select);
        QFETCH(int, answer);
        QFETCH(bool, goneBefore);
        QFETCH(bool, readOnly);
        QFETCH(QStringList, files);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, after);

        WindowHarness h;
        h.load();
        for (const auto& f : files)
            writeRecording(h, f.toStdString(), " 1 \r\n*38\r\n");
        openPanel(h);
        auto& w = *h.window;
        if (!select.isEmpty())
            clickEntry(h, select);
        // The field is set after the click on an entry, so the final check proves that deleting
        // never writes a name into it.
        w.Text1->setText(QStringLiteral("kept"));
        if (goneBefore)
            QVERIFY(QFile::remove(QString::fromStdString(recordingsFolder(h)) + select));
        if (readOnly)
            QVERIFY(QFile::setPermissions(QString::fromStdString(recordingsFolder(h)) + select,
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // The answer is queued before the click, for the confirmation box to take when it appears;
        // rows that show no confirmation leave it unused.
        h.boxes.answers.push_back(answer ? MessageAnswer::Yes : MessageAnswer::No);
        QTest::mouseClick(w.LabelDel, Qt::LeftButton);

        QStringList texts;
        for (const auto& t : shownTexts(h))
            texts << QString::fromStdString(t);
        QCOMPARE(texts, shown);
        // The confirmation must be a Yes/No box with the critical icon and Yes as the default; any
        // other box, such as "Select a File to Delete", is a plain Ok box with no icon.
        if (!h.boxes.shown.empty() && shown.first().startsWith(QStringLiteral("Delete"))) {
            const auto& ask = h.boxes.shown[0];
            QCOMPARE(ask.buttons, MessageButtons::YesNo);
            QCOMPARE(ask.icon, MessageIcon::Critical);
            QVERIFY(ask.yesIsDefault);
        } else if (!h.boxes.shown.empty()) {
            QCOMPARE(h.boxes.shown[0].buttons, MessageButtons::Ok);
            QCOMPARE(h.boxes.shown[0].icon, MessageIcon::None);
        }
        QCOMPARE(listed(h), after);
        // Each file is on disk exactly when it is still listed, so the list and the folder cannot
        // disagree.
        for (const auto& f : files)
            QCOMPARE(recordingExists(h, f.toStdString()), after.contains(f));
        QCOMPARE(w.Text1->text(), QStringLiteral("kept"));  // the name field is not touched
        // For the read-only row, b.rec keeps row 1, its place in the unchanged list.
        if (readOnly)  // a file left in place keeps its selection
            QCOMPARE(selectedRow(*w.File1), int(after.indexOf(select)));
    }

    // The name field holds what the user typed until the user selects an
    // entry: clicking one (also the one already selected) or moving the
    // selection with the keys. Nothing the user does deselects the entry.
    void onlyTheUsersSelectionReplacesTheName_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        // Each action string picks one branch of the chain below, and the chain's last branch
        // handles "up".
        QTest::addColumn<int>("selected");  // after the action; "second.rec" (row 1) is selected before it
        QTest::newRow("click on the selected entry") << "click second" << "second.rec" << 1;
        QTest::newRow("click on another entry") << "click first" << "first.rec" << 0;
        QTest::newRow("Ctrl+click on the selected entry") << "ctrl+click second" << "second.rec" << 1;
        // Ctrl+Space on the selected entry neither deselects it nor replaces the typed name.
        QTest::newRow("Ctrl+Space on the selected entry") << "ctrl+space" << "typed" << 1;
        // A click on the empty area below the entries keeps both the selection and the typed name.
        QTest::newRow("click below the last entry") << "click below" << "typed" << 1;
        QTest::newRow("arrow key") << "up" << "first.rec" << 0;
    }
    void onlyTheUsersSelectionReplacesTheName()
    {
        QFETCH(QString, action);
        QFETCH(QString, text);
        QFETCH(int, selected);
        WindowHarness h;
        h.load();
        writeRecording(h, "first.rec", "");
        writeRecording(h, "second.rec", "");
        openPanel(h);
        auto& w = *h.window;
        // The selection is made before the typing, so every row starts with row 1 selected and
        // "typed" in the field.
        clickEntry(h, QStringLiteral("second.rec"));
        w.Text1->setFocus();
        w.Text1->setText(QStringLiteral("typed"));

        QListWidget* list = w.File1;
        // The centre of row 1 in viewport coordinates, the point the click rows aim at.
        const QPoint second = list->visualItemRect(list->item(1)).center();
        if (action == QLatin1String("click second")) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
        } else if (action == QLatin1String("click first")) {
            clickEntry(h, QStringLiteral("first.rec"));
        } else if (action == QLatin1String("ctrl+click second")) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, second);
        } else if (action == QLatin1String("ctrl+space")) {
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        } else if (action == QLatin1String("click below")) {
            // Two pixels above the viewport's bottom lies below the last entry, as long as the two
            // rows do not fill the viewport.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(second.x(), list->viewport()->height() - 2));
        } else {
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Up);
        }
        QCOMPARE(w.Text1->text(), text);
        QCOMPARE(selectedRow(*list), selected);
        QVERIFY(h.boxes.shown.empty());
    }

    // Tab into a list that has no current row yet: Qt makes the first row
    // current, which is no selection by the user.
    void tabIntoAFreshListKeepsTheTypedName()
    {
        WindowHarness h;
        h.load();
        writeRecording(h, "first.rec", "");
        openPanel(h);
        auto& w = *h.window;
        QCOMPARE(w.File1->currentRow(), -1);
        w.Text1->setFocus();
        w.Text1->setText(QStringLiteral("typed"));
        // TabFocusReason makes Qt give a list with no current row a current row of 0.
        w.File1->setFocus(Qt::TabFocusReason);
        QCOMPARE(w.File1->currentRow(), 0);  // what Qt does on a Tab
        // That current row is Qt's doing, not the user's choice, so the typed name must survive
        // it.
        QCOMPARE(w.Text1->text(), QStringLiteral("typed"));
    }
};

QTEST_MAIN(PanelTest)
#include "panel_test.moc"
