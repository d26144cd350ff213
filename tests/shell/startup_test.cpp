// The main window's start-up: the greeting and load sequence, a failed open,
// the shading and the first picture, and the close handler.
#include "play/keytables.h"
#include "shell/picturebox.h"
#include "shell/pianokeybutton.h"
#include "shell/shapewidget.h"
#include "shell/twips.h"
#include "windowfixture.h"

#include <QLabel>
#include <QtTest>

using namespace zembrak;
using namespace zembrak::test;

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void greetingOrderChannelsVelocitiesAndSpacing()
    {
        WindowHarness h;
        h.window->Form_Load();
        const auto& sent = h.midi.sent;
        const std::vector<std::uint32_t> expected{
            noteOn(0, 48, 90), noteOn(0, 50, 90), noteOn(0, 52, 90),
            noteOff(0, 48),    noteOff(0, 50),    noteOff(0, 52), noteOn(9, 57, 127)};
        QCOMPARE(h.midi.delivered(), expected);
        const auto t0 = sent[0].atMs;
        QCOMPARE(sent[1].atMs - t0, 100);
        QCOMPARE(sent[2].atMs - t0, 200);
        // Released together after the last note's 100 ms and one more second.
        for (size_t i = 3; i < 7; ++i)
            QCOMPARE(sent[i].atMs - t0, 1300);
        QCOMPARE(h.window->velocity(), std::int16_t(127));
        QCOMPARE(h.boxes.shown.size(), size_t(0));
        // The focus rests on the key of C (note 52).
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(h.window->CommandKey.at(67)));
    }

    void loadSequenceOrder()
    {
        WindowHarness h;
        h.window->Form_Load();
        const std::vector<std::string> expected{"pump", "sleep 100", "sleep 100", "sleep 100", "pump", "sleep 1000",
                                                "pump"};
        QCOMPARE(h.pump.log, expected);
        QVERIFY(h.window->isVisible());
        QCOMPARE(h.window->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(h.window->Shape1->fillStyle(), ShapeWidget::Fill::Solid);
        QCOMPARE(h.window->LabelTempDir->text().toStdString(), h.folders.tempFolder());
        QVERIFY(!h.window->LabelTempDir->isVisible());
    }

    void compactClientHeight()
    {
        WindowHarness h;
        h.window->Form_Load();
        QCOMPARE(h.window->height(), px(1930));
        QCOMPARE(h.window->width(), px(5640));
        QCOMPARE(h.window->minimumSize(), h.window->maximumSize());  // cannot be resized
        QVERIFY(!(h.window->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void failedOpenIsShownOnceAndStartupCompletesSilently()
    {
        WindowHarness h;
        h.midi.openResult[0] = 7;
        h.midi.openError = "No audio output could be opened";
        h.window->Form_Load();
        QCOMPARE(h.boxes.shown.size(), size_t(1));
        QCOMPARE(h.boxes.shown[0].text, std::string("Open MIDI Out failed"));
        QVERIFY(h.midi.delivered().empty());
        QVERIFY(h.window->loaded());
        QCOMPARE(h.window->velocity(), std::int16_t(127));
    }

    void shadingGreysAtTheNamedRows_data()
    {
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("grey");
        QTest::newRow("top edge") << 0.0 << 75;
        QTest::newRow("client top") << 200.0 << 85;
        QTest::newRow("y 500") << 500.0 << 101;
        QTest::newRow("middle") << 1920.0 << 176;
        QTest::newRow("client bottom") << 2130.0 << 165;
        QTest::newRow("list top") << 2325.0 << 155;
        QTest::newRow("bottom edge") << 3840.0 << 75;
    }
    void shadingGreysAtTheNamedRows()
    {
        QFETCH(double, y);
        QFETCH(int, grey);
        WindowHarness h;
        h.window->Form_Load();
        const auto g = static_cast<std::uint32_t>(grey);
        QCOMPARE(h.window->backgroundColourAt(100, y), g | (g << 8) | (g << 16));
    }

    void grabShowsShadingKeysAndFrame()
    {
        WindowHarness h;
        h.window->Form_Load();
        const QImage image = h.window->grab().toImage();
        // Client row 0 is background row 200 (grey 85); the last client row
        // is row 2130 (grey 165) within a pixel's 15 twips. Sample left of the
        // keyboard frame.
        QCOMPARE(QColor(image.pixel(5, 0)), QColor(85, 85, 85));
        QVERIFY(qAbs(qGray(image.pixel(5, image.height() - 1)) - 165) <= 1);
        // A white key (Z) and a black key (S) where the key table puts them.
        const QPoint white(px(780 - 615 + 125), px(735 - 200 + 700));
        const QPoint black(px(900 - 615 + 125), px(735 - 200 + 250));
        QCOMPARE(image.pixel(white), QApplication::palette().color(QPalette::Button).rgb());
        QCOMPARE(image.pixel(black), QApplication::palette().color(QPalette::Shadow).rgb());
        // Every black key lies in front of the white keys it crosses.
        for (size_t i = 0; i < pianoKeyCodes.size(); ++i) {
            if (!isBlackKey(static_cast<int>(i)))
                continue;
            const QPoint centre(px(pianoKeyLefts[i] - 615 + 125), px(735 - 200 + 250));
            QCOMPARE(image.pixel(centre), QApplication::palette().color(QPalette::Shadow).rgb());
        }
    }

    void closeRunsTheCloseHandlerOnce()
    {
        WindowHarness h;
        h.load();
        h.window->close();
        QCOMPARE(h.programEnded, 1);
        QCOMPARE(h.window->exitStatus(), 0);
        QCOMPARE(h.midi.calls.back().what, std::string("close"));
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
