// The metronome in the window: reached from the background menu, set in its
// window (tap tempo too), remembered; its clicks go to the output in use and
// never into the take; the recorder's count-in.
#include "practice/metronome.h"
#include "shell/metronomedialog.h"
#include "shell/metronomeoptions.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

using namespace zembrak;
using namespace zembrak::test;

namespace {

struct StoreFile {
    QTemporaryDir dir;
    QString path() const { return dir.path() + QStringLiteral("/Zembrak.ini"); }
};

QAction* metronomeOn(QMenu* menu)
{
    for (QAction* a : menu->actions())
        if (a->menu() && a->menu()->objectName() == QLatin1String("metronomeMenu"))
            return a->menu()->findChild<QAction*>(QStringLiteral("metronomeOnAction"));
    return nullptr;
}

std::vector<std::uint32_t> drumNotesOn(const std::vector<std::uint32_t>& messages)
{
    std::vector<std::uint32_t> out;
    for (const std::uint32_t m : messages)
        if ((m & 0xFF) == 0x99 && (m >> 16) > 0)
            out.push_back(m);
    return out;
}

} // namespace

class MetronomeWindowTest : public QObject {
    Q_OBJECT

private slots:
    void setInTheMenuAndItsWindowAndRemembered()
    {
        StoreFile file;
        OptionsStore store(file.path());
        {
            WindowHarness h(Edition::main(), nullptr, &store);
            h.load();
            std::unique_ptr<QMenu> menu(h.window->backgroundMenu());
            QAction* on = metronomeOn(menu.get());
            QVERIFY(on);
            QVERIFY(!on->isChecked());  // off until chosen
            QCOMPARE(on->text(), QStringLiteral("On (120 BPM, 4 beats in a bar)"));
            on->trigger();
            QVERIFY(h.window->metronome().settings().on);

            h.window->showMetronomeDialog();
            MetronomeDialog* dialog = h.window->metronomeDialog();
            QVERIFY(dialog && dialog->isVisible());
            QVERIFY(dialog->on->isChecked());
            for (QWidget* control : std::initializer_list<QWidget*>{dialog->tempo, dialog->beats, dialog->loudness})
                QVERIFY(!control->accessibleName().isEmpty());
            dialog->beats->setValue(3);
            dialog->loudness->setValue(40);
            dialog->countIn->setChecked(true);
            // Taps half a second apart, a little uneven: 120 BPM, then 90.
            for (const double t : {0.0, 0.51, 0.99, 1.5})
                dialog->tap(t);
            QCOMPARE(dialog->tempo->value(), 120);
            for (const double t : {10.0, 10.667, 11.333, 12.0})
                dialog->tap(t);
            QCOMPARE(dialog->tempo->value(), 90);
            QCOMPARE(h.window->metronome().settings().bpm, 90);
        }
        MetronomeSettings expected;
        expected.on = true;
        expected.bpm = 90;
        expected.beatsPerBar = 3;
        expected.loudness = 40;
        expected.countIn = true;
        QCOMPARE(loadMetronome(store), expected);

        // The next run starts with them, and its menu says so.
        WindowHarness again(Edition::main(), nullptr, &store);
        again.load();
        QCOMPARE(again.window->metronome().settings(), expected);
        std::unique_ptr<QMenu> menu(again.window->backgroundMenu());
        QVERIFY(metronomeOn(menu.get())->isChecked());
        QCOMPARE(metronomeOn(menu.get())->text(), QStringLiteral("On (90 BPM, 3 beats in a bar)"));
        again.window->setMetronome(MetronomeSettings{});
    }

    // An output that is not the built-in synthesiser's own rendering (here the
    // recording double): drum notes from the metronome's thread, straight to
    // the output, never into the take.
    void clicksGoToTheOutputAndNeverIntoTheTake()
    {
        WindowHarness h;
        h.load();
        MetronomeSettings s;
        s.on = true;
        s.bpm = 300;
        s.beatsPerBar = 2;
        h.window->setMetronome(s);
        QTRY_VERIFY_WITH_TIMEOUT(drumNotesOn(h.midi.messages()).size() >= 3, 5000);
        h.window->setMetronome(MetronomeSettings{});
        const std::vector<std::uint32_t> clicks = drumNotesOn(h.midi.messages());
        QCOMPARE((clicks[0] >> 8) & 0x7F, 76u);  // the bar line: Hi Wood Block
        QCOMPARE((clicks[1] >> 8) & 0x7F, 77u);
        QVERIFY((clicks[0] >> 16) > (clicks[1] >> 16));  // accented
        QVERIFY(h.window->take().takes().empty());
    }

    // With the count-in, what is played in the bar after the red ball is
    // not recorded; what follows is.
    void countInLeavesTheFirstBarOut()
    {
        WindowHarness h;
        h.load();
        MetronomeSettings s;
        // A bar of one beat, 2 s: the gate opens half a beat early, after
        // 1 s, a margin no stall between two calls of this thread comes near.
        s.bpm = 30;
        s.beatsPerBar = 1;
        s.countIn = true;
        h.window->setMetronome(s);
        h.window->ImageShowPlayer_Click();
        h.window->Text1->setText(QStringLiteral("counted"));
        h.window->ImageRec_Click();
        QVERIFY(h.window->metronome().settings().on);  // on for the count-in alone
        h.window->CommandKey_MouseDown(90);
        h.window->CommandKey_MouseUp(90);
        QTest::qWait(1200);
        QVERIFY(!h.window->metronome().settings().on);
        h.window->CommandKey_MouseDown(88);
        h.window->CommandKey_MouseUp(88);
        h.window->ImageStopRec_Click();
        QFile recording(QString::fromStdString(h.folders.recordingsFolder()) + QStringLiteral("counted.rec"));
        QVERIFY(recording.open(QIODevice::ReadOnly));
        const QByteArray text = recording.readAll();
        QVERIFY2(!text.contains("90"), text.constData());
        QVERIFY2(text.contains("88"), text.constData());
    }
};

QTEST_MAIN(MetronomeWindowTest)
#include "metronome_window_test.moc"
