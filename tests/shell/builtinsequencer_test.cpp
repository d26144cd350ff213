// The song sequencer on the built-in synthesiser, playing through a PulseAudio
// server of the test's own. The song's notes reach the synthesiser without
// passing the engine, and the output stops rendering in silence: a song must
// go on, and be heard, through its silent bars.
#include "doubles/pulseserver.h"
#include "shell/builtinsequencer.h"
#include "song/smfbytes.h"

#include <QtTest>

#include <chrono>
#include <thread>

using namespace zembrak;
using namespace std::chrono_literals;

namespace {

// Two seconds of silence (four quarter notes at 120 a minute), then middle C
// for a quarter note.
test::Bytes songAfterARest()
{
    const test::Bytes track = {
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // tempo: 500,000 us a quarter note
        0x00, 0xC0, 0x00,
        0x83, 0x00, 0x90, 60, 100,  // 384 ticks (four quarters) later
        0x60, 0x80, 60, 0x40,       // 96 ticks later
        0x00, 0xFF, 0x2F, 0x00,
    };
    return test::smfFile(0, 96, {track});
}

} // namespace

class BuiltinSequencerTest : public QObject {
    Q_OBJECT

private slots:
    void songPlaysThroughASilentStartAndTheOutputRestsAfterIt()
    {
        test::PulseServer server;
        if (const std::string whyNot = server.start(); !whyNot.empty())
            QSKIP(("No PulseAudio server can be started here: " + whyNot).c_str());
        if (const std::string whyNot = server.startRecording(); !whyNot.empty())
            QSKIP(("The server runs but its sink cannot be recorded: " + whyNot).c_str());
        QTemporaryDir dir;
        const std::string path = dir.filePath(QStringLiteral("rest.mid")).toStdString();
        test::writeFile(path, songAfterARest());

        FluidSynthEngine::Config config;
        config.audioDrivers = {"pulseaudio"};
        config.restAfterSeconds = 0.1;
        config.awake = {1, 1};  // the card may sleep a second after the song
        FluidSynthEngine engine(config);
        BuiltinSequencer sequencer(engine);
        QCOMPARE(sequencer.sendString("play " + path, nullptr, 0), 0);
        QVERIFY(engine.isStarted());

        // Sixteenths: the note comes at 16 and the song ends at 20.
        char reply[32] = {};
        const auto position = [&] {
            sequencer.sendString("status " + path + " position", reply, sizeof reply);
            return std::atoi(reply);
        };
        QTRY_VERIFY_WITH_TIMEOUT(position() >= 18, 6000);
        QVERIFY(!engine.outputResting());
        std::this_thread::sleep_for(300ms);
        QCOMPARE(sequencer.sendString("stop " + path, nullptr, 0), 0);
        QCOMPARE(sequencer.sendString("close " + path, nullptr, 0), 0);
        QTRY_VERIFY_WITH_TIMEOUT(engine.outputResting(), 10000);

        const std::vector<float> samples = server.recorded();
        const auto loud = std::find_if(samples.begin(), samples.end(), [](float s) { return std::abs(s) > 0.01f; });
        QVERIFY2(loud != samples.end(), "the song's note was never heard");
        // The note came after the two silent seconds, not at once.
        QVERIFY(std::distance(samples.begin(), loud) > 48000 * 3 / 2);
    }
};

QTEST_GUILESS_MAIN(BuiltinSequencerTest)
#include "builtinsequencer_test.moc"
