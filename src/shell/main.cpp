// Start routine: read the temporary folder, build the services, show the
// main window (which runs its load sequence) and wait for events.
#include "audio/fluidsynthengine.h"
#include "l10n/translations.h"
#include "midi/systemmidiinputs.h"
#include "midi/rtmidioutputs.h"
#include "midi/systemmidioutput.h"
#include "practice/metronome.h"
#include "shell/application.h"
#include "shell/builtinsequencer.h"
#include "shell/edition.h"
#include "shell/frmpiano.h"
#include "shell/options.h"
#include "shell/qteventpump.h"
#include "shell/qtmessageboxes.h"
#include "shell/soundsettings.h"
#include "shell/stopsignals.h"
#include "shell/systemclock.h"
#include "shell/userfolders.h"

#include <QCoreApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

bool hasDisplay()
{
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

// ZEMBRAK_AWAKE_SECONDS="after-note,while-active" shortens how long the sound
// card is kept awake (60 and 600 s), so that its sleeping can be watched
// without waiting minutes.
zembrak::FluidSynthEngine::Config synthesiserConfig()
{
    zembrak::FluidSynthEngine::Config config;
    if (const char* awake = std::getenv("ZEMBRAK_AWAKE_SECONDS")) {
        char* end = nullptr;
        const double afterNote = std::strtod(awake, &end);
        if (end != awake && *end == ',') {
            const double whileActive = std::strtod(end + 1, nullptr);
            if (afterNote > 0 && whileActive > 0)
                config.awake = {afterNote, whileActive};
        }
    }
    // ZEMBRAK_PULSE_BUFFER_FRAMES: the PulseAudio output's buffer (512), so
    // that what the sound server's lateness costs can be told apart from the
    // program's own timing in a measurement.
    if (const char* frames = std::getenv("ZEMBRAK_PULSE_BUFFER_FRAMES")) {
        const long value = std::strtol(frames, nullptr, 10);
        if (value >= config.pulseRequestFrames && value <= 48000)
            config.pulseBufferFrames = static_cast<int>(value);
    }
    return config;
}

} // namespace

int main(int argc, char** argv)
{
    // The options are read, and may be complained of, before the application
    // exists: the plain texts speak the player's language from here on.
    zembrak::useTranslationsFromEnvironment();
    if (!hasDisplay()) {
        // No window can open, but the message is in the player's language.
        QCoreApplication core(argc, argv);
        zembrak::installTranslationsFromEnvironment();
        std::fprintf(stderr, "%s\n",
                     QCoreApplication::translate("Main", "Zembrak needs a graphical desktop, but no display was found "
                                                         "(neither DISPLAY nor WAYLAND_DISPLAY is set).")
                         .toLocal8Bit()
                         .constData());
        return 1;
    }
    // Sleeps of the greeting and of playback wake on time, not up to 50 us
    // late, so that a recording of many short records keeps its tempo.
    ::prctl(PR_SET_TIMERSLACK, 1UL);
    // The zoom is Qt's scale factor, which must be set before the application.
    zembrak::OptionsStore options;
    const zembrak::ScaleFactorBefore scaleBefore = zembrak::applyZoomAtStart(options.load());
    zembrak::Application app(argc, argv);
    scaleBefore.restore();
    zembrak::installTranslationsFromEnvironment();
    const zembrak::Edition edition = zembrak::Edition::current();
    QApplication::setApplicationName(QStringLiteral("Zembrak"));
    QApplication::setApplicationVersion(QStringLiteral(ZEMBRAK_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("zembrak"));

    zembrak::UserFolders folders(QCoreApplication::applicationDirPath().toStdString());
    zembrak::QtMessageBoxes messages;
    // Every way out goes through here: the temporary folders of this copy
    // go, then all windows at once; no further events run.
    const auto endProcess = [&folders](int status) {
        folders.removeTemporaryFolders();
        std::fflush(nullptr);
        ::_exit(status);
    };
    zembrak::ErrorEnd endWithError(messages, endProcess);
    app.onUnhandledError = [&endWithError](const std::string& error) { endWithError(error); };

    zembrak::FrmPiano* window = nullptr;
    zembrak::StopSignals stopSignals([&] {
        // As if the user closed the window; the close handler ends the program.
        if (window)
            window->close();
        endProcess(window ? window->exitStatus() : 0);
    });

    try {
        std::string tempFolder = folders.tempFolder();
        zembrak::SystemClock clock;
        zembrak::QtEventPump pump;
        // Before the synthesiser, whose outputs add its clicks until they stop.
        zembrak::Metronome metronome;
        zembrak::FluidSynthEngine::Config config = synthesiserConfig();
        config.mixIn = &metronome.mixIn();
        zembrak::FluidSynthEngine synthesiser(config);
        // The SoundFont and room chosen: a SoundFont that cannot be used is
        // said here and by the window once it has loaded, and the system's
        // plays; the start goes on.
        const zembrak::SoundAtStart sound =
            zembrak::restoreSound(synthesiser, zembrak::soundFontArgument(QApplication::arguments()));
        if (!sound.problem.empty())
            std::fprintf(stderr, "Zembrak: %s\n", sound.problem.c_str());
        zembrak::RtMidiOutputs externalPorts;
        zembrak::SystemMidiOutput midi(synthesiser, externalPorts);
        zembrak::BuiltinSequencer sequencer(synthesiser);
        zembrak::SystemMidiInputs midiInputs;

        zembrak::Services services{midi, messages, clock, pump, folders,
                                   [&] { endProcess(window ? window->exitStatus() : 0); }, &sequencer,
                                   &midiInputs, &synthesiser, &synthesiser, &options, &metronome};
        zembrak::FrmPiano mainWindow(services, edition, tempFolder);
        window = &mainWindow;
        mainWindow.soundAtStart = sound;
        mainWindow.Form_Load();
        const int status = QApplication::exec();
        endProcess(status != 0 ? status : mainWindow.exitStatus());
    } catch (...) {
        // Thrown outside any event: while the services or the window were
        // being built, or by the load sequence between its pumps.
        window = nullptr;
        endWithError(zembrak::describeCurrentException());
    }
    return zembrak::ErrorEnd::kExitStatus;
}
