// What differs between the main and the legacy edition's windows.
#include "shell/eventlabel.h"
#include "shell/form2.h"
#include "shell/imagewidget.h"
#include "shell/pianokeybutton.h"
#include "shell/twips.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace zembrak;
using namespace zembrak::test;

// Lets an Edition be stored in a test row: QTest::addColumn<Edition> and QFETCH below need it to
// compile.
Q_DECLARE_METATYPE(zembrak::Edition)

// The two editions differ only in these rows; every row runs against a
// window of each edition.
class EditionsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs an edition with what its window is expected to show, so one test body checks
    // both editions.
    void differences_data()
    {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<QString>("programName");
        QTest::addColumn<bool>("focusStaysOnKey");
        QTest::addColumn<bool>("keyTurnsGreyWhileHeld");
        QTest::addColumn<int>("file1Height");
        QTest::addColumn<int>("imageRecTop");
        QTest::addColumn<double>("smallFont");
        QTest::addColumn<double>("largeFont");
        QTest::addColumn<QSize>("form2Client");
        // The text before the first slash of the about box's LabelCC.
        QTest::addColumn<QString>("makerHost");
        QTest::newRow("main") << Edition::main() << "Zembrak" << true << true << 792 << 2830 << 8.4 << 9.6
                              << QSize(4560, 2316) << "www.midi.org";
        QTest::newRow("legacy") << Edition::legacyEdition() << "ZembrakWin98-2000-ME" << false << false << 1080
                                << 2820 << 8.25 << 9.75 << QSize(4560, 2310) << "www.fluidsynth.org";
    }
    // Runs every check against a freshly loaded window of the row's edition, so nothing carries
    // over from the other row.
    void differences()
    {
        QFETCH(Edition, edition);
        QFETCH(QString, programName);
        QFETCH(bool, focusStaysOnKey);
        QFETCH(bool, keyTurnsGreyWhileHeld);
        QFETCH(int, file1Height);
        QFETCH(int, imageRecTop);
        QFETCH(double, smallFont);
        QFETCH(double, largeFont);
        QFETCH(QSize, form2Client);
        QFETCH(QString, makerHost);

        // The harness builds the window for the given edition; load() then runs its start-up.
        WindowHarness h(edition);
        h.load();
        auto& w = *h.window;
        QCOMPARE(w.edition().name, programName);

        // Focus after pressing and releasing Z.
        QTest::keyClick(&w, Qt::Key_Z);
        // Key 90 is the Z key's button. Exactly one of these two comparisons expects true: focus
        // either stays on that button or moves to CommandSetfocus.
        QCOMPARE(QApplication::focusWidget() == w.CommandKey.at(90), focusStaysOnKey);
        QCOMPARE(QApplication::focusWidget() == w.CommandSetfocus, !focusStaysOnKey);

        // Colour of a key while the mouse holds it.
        auto* key = w.CommandKey.at(88);
        // Kept so that, in both editions, the colour after the release can be compared with it.
        const QColor before = key->backColour();
        QTest::mousePress(key, Qt::LeftButton);
        QCOMPARE(key->backColour() != before, keyTurnsGreyWhileHeld);
        QTest::mouseRelease(key, Qt::LeftButton);
        QCOMPARE(key->backColour(), before);

        // Layout values.
        QCOMPARE(w.twipPlace(w.File1).height(), double(file1Height));
        QCOMPARE(w.twipPlace(w.ImageRec).top(), double(imageRecTop));
        QCOMPARE(w.LabelCC->font().pointSizeF(), smallFont);
        QCOMPARE(w.Text1->font().pointSizeF(), smallFont);
        QCOMPARE(w.File1->font().pointSizeF(), smallFont);
        QCOMPARE(w.LabelAve->font().pointSizeF(), largeFont);
        // The help label is 12 points in both editions, so it is not a column.
        QCOMPARE(w.LabelHelp->font().pointSizeF(), 12.0);
        QCOMPARE(QSize(edition.form2ClientWidth, edition.form2ClientHeight), form2Client);
        Form2 about(edition, {});
        // The about box is sized from the edition's client area: width and height each go through
        // px.
        QCOMPARE(about.size(), QSize(px(form2Client.width()), px(form2Client.height())));
        QCOMPARE(about.LabelCC->text().section('/', 0, 0), makerHost);
        // The version text is static and the same for both editions.
        QCOMPARE(Form2::versionText(), QStringLiteral("V2011.1"));
    }
};

// QTEST_MAIN rather than the GUI-less form, because these tests build and click real widgets.
QTEST_MAIN(EditionsTest)
#include "editions_test.moc"
