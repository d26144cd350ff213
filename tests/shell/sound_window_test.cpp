// The built-in synthesiser's sound from the main window: the SoundFont and
// room entries of the background menu, what is remembered for the next
// start and what the start makes of it, and a recording saved as audio with
// the sound chosen.
#include "audio/fluidsynthengine.h"
#include "audio/offlinerender.h"
#include "doubles/scriptedmidiports.h"
#include "midi/systemmidioutput.h"
#include "midifile/recordingexport.h"
#include "panelactions.h"
#include "shell/options.h"
#include "shell/soundsettings.h"

#include <QActionGroup>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <thread>

using namespace zembrak;
using namespace zembrak::test;

namespace {

constexpr const char* kSecondSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// The synthesiser's sound as the window sees it: switches answered from a
// table, each noted with the thread it ran on.
class ScriptedSound : public SynthesiserSound {
public:
    std::string font = FluidSynthEngine::kDefaultSoundFont;
    Room chosenRoom = Room::Small;
    std::map<std::string, std::string> problems;  // path -> why it will not do
    std::vector<std::string> asked;
    std::vector<std::thread::id> threads;

    std::string soundFont() const override { return font; }
    std::string useSoundFont(const std::string& path) override
    {
        asked.push_back(path);
        threads.push_back(std::this_thread::get_id());
        if (const auto problem = problems.find(path); problem != problems.end())
            return problem->second;
        font = path;
        return {};
    }
    Room room() const override { return chosenRoom; }
    void setRoom(Room room) override { chosenRoom = room; }
};

QAction* action(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

QMenu* roomMenu(QMenu* menu)
{
    return menu->findChild<QMenu*>(QStringLiteral("roomMenu"));
}

QString checkedRoom(QMenu* menu)
{
    for (QAction* a : roomMenu(menu)->actions())
        if (a->isChecked())
            return a->text();
    return {};
}

// The program's settings file, under the test's own config folder.
QSettings settingsFile()
{
    return QSettings(OptionsStore::defaultPath(), QSettings::IniFormat);
}

QVariant setting(const char* key)
{
    return settingsFile().value(QString::fromLatin1(key));
}

} // namespace

class SoundWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_settingsFolder;

private slots:
    // Settings of the test's own, never the user's.
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_settingsFolder.path()));
    }
    void init() { settingsFile().clear(); }

    // The menu names the font playing and checks the room in use; a room
    // chosen is applied at once and remembered.
    void roomChosenIsAppliedAndRemembered()
    {
        ScriptedSound sound;
        WindowHarness h(Edition::main(), nullptr, &sound);
        h.load();
        std::unique_ptr<QMenu> menu(h.window->backgroundMenu());
        QAction* font = menu->findChild<QAction*>(QStringLiteral("soundFontAction"));
        QVERIFY(font);
        QCOMPARE(font->text(), QStringLiteral("SoundFont: FluidR3_GM.sf2…"));  // the link's own file
        QStringList rooms;
        for (QAction* a : roomMenu(menu.get())->actions())
            rooms << a->text();
        QCOMPARE(rooms, (QStringList{QStringLiteral("No reverb"), QStringLiteral("Small room (the usual)"),
                                     QStringLiteral("Hall")}));
        QCOMPARE(checkedRoom(menu.get()), QStringLiteral("Small room (the usual)"));
        QVERIFY(!setting("sound/reverb").isValid());

        action(roomMenu(menu.get()), QStringLiteral("Hall"))->trigger();
        QCOMPARE(sound.chosenRoom, Room::Hall);
        QCOMPARE(setting("sound/reverb").toString(), QStringLiteral("hall"));
        menu.reset(h.window->backgroundMenu());
        QCOMPARE(checkedRoom(menu.get()), QStringLiteral("Hall"));
        action(roomMenu(menu.get()), QStringLiteral("No reverb"))->trigger();
        QCOMPARE(sound.chosenRoom, Room::Off);
        QCOMPARE(setting("sound/reverb").toString(), QStringLiteral("off"));

        // The next start plays in that room.
        ScriptedSound next;
        QCOMPARE(restoreSound(next, "").problem, std::string());
        QCOMPARE(next.chosenRoom, Room::Off);
        QVERIFY(next.asked.empty());
        QVERIFY(h.boxes.shown.empty());
    }

    // A SoundFont picked is loaded off the GUI thread, named in the menu and
    // remembered; one that will not do is said, and the font playing stays.
    void soundFontChosenFromTheMenu()
    {
        ScriptedSound sound;
        sound.problems["/home/me/broken.sf2"] = "/home/me/broken.sf2: Not a SoundFont (.sf2 or .sf3 file)";
        WindowHarness h(Edition::main(), nullptr, &sound);
        h.load();
        std::string startedIn;
        std::string answer = kSecondSoundFont;
        h.window->askOpenPath = [&](const std::string&, const std::string& folder) {
            startedIn = folder;
            return answer;
        };
        std::unique_ptr<QMenu> menu(h.window->backgroundMenu());
        menu->findChild<QAction*>(QStringLiteral("soundFontAction"))->trigger();
        QCOMPARE(startedIn, std::string("/usr/share/sounds/sf2"));
        QCOMPARE(sound.asked, std::vector<std::string>{kSecondSoundFont});
        QVERIFY(sound.threads.at(0) != std::this_thread::get_id());
        QVERIFY(h.boxes.shown.empty());
        QCOMPARE(setting("sound/soundFont").toString(), QString::fromLatin1(kSecondSoundFont));
        menu.reset(h.window->backgroundMenu());
        QCOMPARE(menu->findChild<QAction*>(QStringLiteral("soundFontAction"))->text(),
                 QStringLiteral("SoundFont: TimGM6mb.sf2…"));

        answer = "/home/me/broken.sf2";
        menu->findChild<QAction*>(QStringLiteral("soundFontAction"))->trigger();
        QCOMPARE(h.boxes.shown.size(), std::size_t{1});
        QCOMPARE(h.boxes.shown[0].text, std::string("Cannot Use SoundFont"));
        QCOMPARE(h.boxes.shown[0].informative,
                 std::string("/home/me/broken.sf2: Not a SoundFont (.sf2 or .sf3 file). Still playing TimGM6mb.sf2."));
        QCOMPARE(sound.font, std::string(kSecondSoundFont));
        QCOMPARE(setting("sound/soundFont").toString(), QString::fromLatin1(kSecondSoundFont));

        // Cancelled: nothing happens.
        answer.clear();
        menu->findChild<QAction*>(QStringLiteral("soundFontAction"))->trigger();
        QCOMPARE(sound.asked.size(), std::size_t{2});
    }

    // At start: the font remembered is used; one gone since is said in a
    // line (for the terminal) and the system's plays; one on the command
    // line is for this run and is not remembered.
    void startUsesWhatWasRemembered()
    {
        settingsFile().setValue(QStringLiteral("sound/soundFont"), QStringLiteral("/nonexistent/Piano.sf2"));
        settingsFile().setValue(QStringLiteral("sound/reverb"), QStringLiteral("hall"));
        FluidSynthEngine::Config config;
        config.renderOnly = true;
        FluidSynthEngine engine(config);
        const SoundAtStart restored = restoreSound(engine, "");
        QCOMPARE(restored.problem,
                 std::string("The SoundFont /nonexistent/Piano.sf2: No such file or directory. Playing "
                             "/usr/share/sounds/sf2/default-GM.sf2 instead."));
        QCOMPARE(restored.rememberedUnusable, std::string("/nonexistent/Piano.sf2"));
        QVERIFY(engine.start());
        QCOMPARE(engine.soundFont(), std::string(FluidSynthEngine::kDefaultSoundFont));
        QCOMPARE(engine.room(), Room::Hall);
        QCOMPARE(setting("sound/soundFont").toString(), QStringLiteral("/nonexistent/Piano.sf2"));

        if (QFile::exists(QString::fromLatin1(kSecondSoundFont))) {
            FluidSynthEngine second(config);
            QCOMPARE(restoreSound(second, kSecondSoundFont).problem, std::string());
            QVERIFY(second.start());
            QCOMPARE(second.soundFont(), std::string(kSecondSoundFont));
            QCOMPARE(setting("sound/soundFont").toString(), QStringLiteral("/nonexistent/Piano.sf2"));
        }

        const struct {
            QStringList arguments;
            std::string path;
        } cases[] = {
            {{QStringLiteral("Zembrak")}, ""},
            {{QStringLiteral("Zembrak"), QStringLiteral("--soundfont"), QStringLiteral("/a/b.sf2")}, "/a/b.sf2"},
            {{QStringLiteral("Zembrak"), QStringLiteral("--soundfont=/a/c.sf3")}, "/a/c.sf3"},
            {{QStringLiteral("Zembrak"), QStringLiteral("--soundfont")}, ""},
        };
        for (const auto& c : cases)
            QCOMPARE(soundFontArgument(c.arguments), c.path);
    }

    // A remembered SoundFont that is gone is said in the window once it has
    // loaded, then forgotten: the next start plays the system's without a
    // word. One given on the command line is said, and the one remembered
    // stays.
    void soundFontGoneAtStartIsToldInTheWindowOnce()
    {
        settingsFile().setValue(QStringLiteral("sound/soundFont"), QStringLiteral("/nonexistent/Piano.sf2"));
        ScriptedSound sound;
        sound.problems["/nonexistent/Piano.sf2"] = "/nonexistent/Piano.sf2: No such file or directory";
        sound.problems["/nonexistent/Other.sf2"] = "/nonexistent/Other.sf2: No such file or directory";
        {
            WindowHarness h(Edition::main(), nullptr, &sound);
            h.window->soundAtStart = restoreSound(sound, "/nonexistent/Other.sf2");
            h.load();
            QCOMPARE(h.boxes.shown.size(), std::size_t{1});
            QCOMPARE(h.boxes.shown[0].informative,
                     std::string("The SoundFont /nonexistent/Other.sf2: No such file or directory. Playing "
                                 "/usr/share/sounds/sf2/default-GM.sf2 instead."));
            QCOMPARE(setting("sound/soundFont").toString(), QStringLiteral("/nonexistent/Piano.sf2"));
        }
        {
            WindowHarness h(Edition::main(), nullptr, &sound);
            h.window->soundAtStart = restoreSound(sound, "");
            QVERIFY(h.boxes.shown.empty());  // not before the window is there
            h.load();
            QCOMPARE(h.boxes.shown.size(), std::size_t{1});
            QCOMPARE(h.boxes.shown[0].text, std::string("Cannot Use SoundFont"));
            QCOMPARE(h.boxes.shown[0].informative,
                     std::string("The SoundFont /nonexistent/Piano.sf2: No such file or directory. Playing "
                                 "/usr/share/sounds/sf2/default-GM.sf2 instead."));
            QVERIFY(!setting("sound/soundFont").isValid());
        }
        const std::size_t asked = sound.asked.size();
        QCOMPARE(restoreSound(sound, "").problem, std::string());
        QCOMPARE(sound.asked.size(), asked);
    }

    // With no SoundFont at start the built-in output could not open; a font
    // then chosen opens it, and the next key sounds.
    void soundFontChosenWhenNoneCouldStartOpensTheOutput()
    {
        ScriptedSound sound;
        WindowHarness h(Edition::main(), nullptr, &sound);
        h.midi.openResult = {{-1, 1}, {0, 1}};
        h.load();
        QCOMPARE(h.boxes.shown.size(), std::size_t{1});
        QCOMPARE(h.boxes.shown[0].text, std::string("Open MIDI Out failed"));
        h.midi.openResult.clear();
        h.window->askOpenPath = [](const std::string&, const std::string&) { return std::string(kSecondSoundFont); };
        std::unique_ptr<QMenu> menu(h.window->backgroundMenu());
        menu->findChild<QAction*>(QStringLiteral("soundFontAction"))->trigger();
        QCOMPARE(h.boxes.shown.size(), std::size_t{1});
        QCOMPARE(h.window->port().lastMidiResult, 0);
        QVERIFY(h.midi.openHandles.count(h.window->port().hMidiOut));
        h.midi.clear();
        h.window->Form_KeyDown(90, 0);
        QVERIFY(!h.midi.delivered().empty());

        // Open already: a switch leaves the port alone.
        h.midi.clear();
        menu.reset(h.window->backgroundMenu());
        menu->findChild<QAction*>(QStringLiteral("soundFontAction"))->trigger();
        QVERIFY(h.midi.calls.empty());
    }

    // The same with the real synthesiser: it starts with the font chosen.
    void synthesiserWithoutSoundFontStartsWithTheOneChosen()
    {
        FluidSynthEngine::Config config;
        config.renderOnly = true;
        config.soundFonts = {"/nonexistent/none.sf2"};
        FluidSynthEngine engine(config);
        ScriptedMidiPorts ports;
        SystemMidiOutput midi(engine, ports);
        WindowHarness h;
        FrmPiano window(Services{midi, h.boxes, h.clock, h.pump, h.folders, [] {}, &h.sequencer, nullptr, &engine},
                        Edition::main(), h.folders.tempFolder());
        window.Form_Load();
        QVERIFY(!engine.isStarted());
        QCOMPARE(h.boxes.shown.size(), std::size_t{1});
        QVERIFY(window.useSoundFont(FluidSynthEngine::kDefaultSoundFont));
        QVERIFY(engine.isStarted());
        QCOMPARE(h.boxes.shown.size(), std::size_t{1});
        std::vector<float> left(4800), right(4800);
        QVERIFY(engine.render(left.data(), right.data(), 4800));
        window.Form_KeyDown(90, 0);
        QVERIFY(engine.render(left.data(), right.data(), 4800));
        float peak = 0;
        for (float v : left)
            peak = std::max(peak, std::abs(v));
        QVERIFY2(peak > 0.01f, qPrintable(QString::number(peak)));
        window.Form_KeyUp(90, 0);
    }

    // The recordings list's menu renders a recording into FLAC with the
    // SoundFont and room playing, as the offline renderer does on its own.
    void recordingSavedAsAudioWithTheSoundChosen()
    {
        if (!QFile::exists(QString::fromLatin1(kSecondSoundFont)))
            QSKIP("TimGM6mb.sf2 is not installed (Debian package timgm6mb-soundfont; scripts/setup --test installs it)");
        ScriptedSound sound;
        sound.font = kSecondSoundFont;
        sound.chosenRoom = Room::Hall;
        WindowHarness h(Edition::main(), nullptr, &sound);
        h.load();
        writeRecording(h, "Song.rec", referenceRecording);
        openPanel(h);
        const std::string folder = h.folders.recordingsFolder();
        std::string suggested;
        h.window->askSavePath = [&](const std::string&, const std::string& path) {
            suggested = path;
            return path;
        };
        std::unique_ptr<QMenu> menu(h.window->recordingsMenu(0));
        action(menu.get(), QStringLiteral("Export as audio file…"))->trigger();
        QVERIFY(h.boxes.shown.empty());
        QCOMPARE(suggested, folder + "Song.flac");

        const RecordedPerformance played = playRecording(folder + "Song.rec", 0, h.window->velocity());
        QVERIFY(played.ok());
        OfflineRenderOptions options;
        options.soundFonts = {kSecondSoundFont};
        options.room = Room::Hall;
        QVERIFY(renderPerformance(played.messages, played.endMs, folder + "same.flac", options).ok());
        options = {};
        QVERIFY(renderPerformance(played.messages, played.endMs, folder + "usual.flac", options).ok());
        auto bytes = [](const std::string& path) {
            QFile file(QString::fromStdString(path));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QVERIFY(!bytes(folder + "Song.flac").isEmpty());
        QCOMPARE(bytes(folder + "Song.flac"), bytes(folder + "same.flac"));
        QVERIFY(bytes(folder + "Song.flac") != bytes(folder + "usual.flac"));

        // A name that is no audio file is refused before anything renders.
        h.window->askSavePath = [&](const std::string&, const std::string&) { return folder + "Song.mp3"; };
        action(menu.get(), QStringLiteral("Export as audio file…"))->trigger();
        QCOMPARE(h.boxes.shown.size(), std::size_t{1});
        QCOMPARE(h.boxes.shown[0].text, std::string("Cannot Create Audio File"));
        QVERIFY(!QFile::exists(QString::fromStdString(folder + "Song.mp3")));
    }
};

QTEST_MAIN(SoundWindowTest)
#include "sound_window_test.moc"
