// The about window: its version text, a fresh load with shading and cymbal
// at each opening, the main window held while it is open, and its links.
#include "shell/eventlabel.h"
#include "shell/form2.h"
#include "shell/imagewidget.h"
#include "shell/picturebox.h"
#include "shell/pianokeybutton.h"
#include "windowfixture.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <QtTest>

using namespace zembrak;
using namespace zembrak::test;

// Stands in for the desktop's browser: keeps the addresses it is asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

namespace {

// Runs `inside` once the about window is open (the opening itself may pump
// events before the window shows), then closes it.
void whileAboutIsOpen(FrmPiano& w, void (FrmPiano::*opener)(), const std::function<void(Form2&)>& inside)
{
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* about = dynamic_cast<Form2*>(QApplication::activeModalWidget());
        if (!about || !about->isVisible())
            return;
        poll.stop();
        inside(*about);
        about->close();
    });
    poll.start();
    (w.*opener)();
}

} // namespace

class AboutTest : public QObject {
    Q_OBJECT

private slots:
    void versionText()
    {
        QCOMPARE(Form2::versionText(), QStringLiteral("V2011.1"));
    }

    void eachOpeningLoadsAfreshWithShadingVersionAndCymbal()
    {
        WindowHarness h;
        h.load();
        for (auto opener : {&FrmPiano::LabelCC_Click, &FrmPiano::LabelHelp_Click}) {
            whileAboutIsOpen(*h.window, opener, [](Form2& about) {
                QCOMPARE(about.windowTitle(), QStringLiteral(" Quendle"));
                QVERIFY(about.isModal());
                QCOMPARE(about.Label2->text(), QStringLiteral("V2011.1"));
                QCOMPARE(about.Label1->text(), QStringLiteral("Zembrak"));
                // Where the window manager puts it, not centred on the screen by Qt.
                const QRect screen = about.screen()->availableGeometry();
                QVERIFY(about.geometry().center() != screen.center());
                // Grey 75 at the top row, lighter towards the middle.
                QCOMPARE(about.background->pointColour(0, 0), 0x4B4B4Bu);
                QVERIFY((about.background->pointColour(0, 1000) & 0xFF) > 75);
            });
        }
        QCOMPARE(h.midi.delivered(), (std::vector<std::uint32_t>{noteOn(9, 57, 127), noteOn(9, 57, 127)}));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void mainWindowIgnoresKeysAndClicksWhileOpen()
    {
        WindowHarness h;
        h.load();
        whileAboutIsOpen(*h.window, &FrmPiano::LabelCC_Click, [&](Form2& about) {
            h.midi.clear();
            // Through the window system, as real input arrives: a modal
            // window blocks the main window.
            QWindow* main = h.window->windowHandle();
            QTest::keyClick(main, Qt::Key_Z);
            QTest::keyClick(about.windowHandle(), Qt::Key_X);
            const QWidget* key = h.window->CommandKey.at(90);
            QTest::mouseClick(main, Qt::LeftButton, {}, key->mapTo(h.window.get(), QPoint(5, 40)));
            const QWidget* pad = h.window->ImageDrum.at(70);
            QTest::mouseClick(main, Qt::LeftButton, {}, pad->mapTo(h.window.get(), QPoint(5, 5)));
            QVERIFY(h.midi.delivered().empty());
        });
        // The same clicks reach the window once the about window is closed.
        QWindow* main = h.window->windowHandle();
        const QWidget* pad = h.window->ImageDrum.at(70);
        QTest::mouseClick(main, Qt::LeftButton, {}, pad->mapTo(h.window.get(), QPoint(5, 5)));
        QCOMPARE(h.midi.delivered().back(), noteOn(9, 70, 127));
    }

    void linksOpenTheirPagesAndTheWindowStays_data()
    {
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<QString>("maker");
        QTest::newRow("main") << false << QStringLiteral("https://www.midi.org/specifications");
        QTest::newRow("legacy") << true << QStringLiteral("https://www.fluidsynth.org");
    }
    void linksOpenTheirPagesAndTheWindowStays()
    {
        QFETCH(bool, legacy);
        QFETCH(QString, maker);
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        WindowHarness h(legacy ? Edition::legacyEdition() : Edition::main());
        h.load();
        whileAboutIsOpen(*h.window, &FrmPiano::LabelCC_Click, [&](Form2& about) {
            QCOMPARE(about.LabelCC->text(), QUrl(maker).host() + QUrl(maker).path());
            QCOMPARE(about.LabelCC->cursor().shape(), Qt::BitmapCursor);
            QTest::mouseClick(about.LabelCC, Qt::LeftButton, {}, QPoint(about.LabelCC->width() / 2, 5));
            QTest::mouseClick(about.Label4, Qt::LeftButton, {}, QPoint(5, 5));
            QVERIFY(about.isVisible());
        });
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.opened, (QList<QUrl>{QUrl(maker), QUrl(Form2::secondSite())}));
    }

    void cymbalIsRecordedDuringARecording()
    {
        WindowHarness h;
        h.load();
        auto& w = *h.window;
        w.ImageShowPlayer_Click();
        w.Text1->setText(QStringLiteral("about"));
        w.ImageRec_Click();
        whileAboutIsOpen(w, &FrmPiano::LabelHelp_Click, [](Form2&) {});
        w.ImageStopRec_Click();
        QFile file(QString::fromStdString(h.folders.recordingsFolder() + "about.rec"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QVERIFY(lines.size() >= 2);
        QCOMPARE(lines.at(1), QByteArray("*57\r"));
    }
};

QTEST_MAIN(AboutTest)
#include "about_test.moc"
