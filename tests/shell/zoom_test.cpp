// The zoom chosen in the options, at the next start: the whole window is
// drawn three times as large at 300 %, at full resolution, and the mouse
// still plays the key under it.
#include "play/keytables.h"
#include "shell/options.h"
#include "shell/pianokeybutton.h"
#include "windowfixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

using namespace zembrak;
using namespace zembrak::test;

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void theWholeWindowIsDrawnAtTheZoom()
    {
        WindowHarness h;
        h.load();
        QWidget& w = *h.window;
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowHandle()->devicePixelRatio(), 3.0);
        // Laid out in the same logical pixels, drawn with three times as many.
        const QImage picture = w.grab().toImage();
        QCOMPARE(picture.size(), w.size() * 3);
        // The logical size is that of 100 %, so every position in twips
        // and every test of the layout holds unchanged.
        QCOMPARE(w.width(), 376);
    }

    // Clicks at the window's places: each lands on the key drawn there.
    void theMousePlaysTheKeyUnderIt()
    {
        WindowHarness h;
        h.load();
        QWidget& w = *h.window;
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (std::size_t i = 0; i < pianoKeyCodes.size(); ++i) {
            QWidget* key = h.window->CommandKey.at(pianoKeyCodes[i]);
            const QPoint at = key->mapTo(&w, QPoint(key->width() / 2, key->height() - 3));
            h.midi.clear();
            QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
            const int note = 48 + static_cast<int>(i);
            QVERIFY2(h.midi.delivered() == (std::vector<std::uint32_t>{noteOn(0, note, 127), noteOff(0, note)}),
                     qPrintable(QStringLiteral("key %1").arg(i)));
        }
    }

    // The zoom is this window's: a program started from it (the browser that
    // the about window opens) starts at the desktop's own scale.
    void programsStartedFromTheWindowAreNotZoomed()
    {
        QProcess shell;
        shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("printf %s \"${QT_SCALE_FACTOR-unset}\"")});
        QVERIFY(shell.waitForFinished(5000));
        QCOMPARE(shell.readAllStandardOutput(), QByteArray("unset"));
    }
};

int main(int argc, char** argv)
{
    // As the program starts: the options first, then the application.
    QTemporaryDir dir;
    {
        OptionsStore store(dir.path() + QStringLiteral("/Zembrak.ini"));
        PlayOptions options;
        options.zoomPercent = 300;
        store.save(options);
    }
    qunsetenv("QT_SCALE_FACTOR");
    const ScaleFactorBefore before = applyZoomAtStart(OptionsStore(dir.path() + QStringLiteral("/Zembrak.ini")).load());
    QApplication app(argc, argv);
    before.restore();
    ZoomTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "zoom_test.moc"
