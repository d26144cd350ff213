// The monkey's main: reads the options, quiets what the offscreen platform
// says it cannot do, and for --synth puts the real built-in synthesiser,
// rendering to a file, behind the window and checks afterwards that it
// rendered something.
#include "monkey.h"

#include "audio/fluidsynthengine.h"
#include "midi/externalmidiports.h"
#include "midi/systemmidioutput.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace zembrak;
using namespace zembrak::monkey;

namespace {

// The synthesiser run plays into the built-in synthesiser alone.
class NoPorts : public ExternalMidiPorts {
public:
    std::vector<std::string> list() override { return {}; }
    std::unique_ptr<ExternalMidiConnection> open(std::size_t, std::string& error) override
    {
        error = "none";
        return nullptr;
    }
};

// The offscreen platform says at every pop-up and raise what it cannot do.
void quietPlatform(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    options.seed = std::random_device{}() ^ (std::uint64_t(std::random_device{}()) << 32);
    options.seconds = 60;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--seed" && hasValue)
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--seconds" && hasValue)
            options.seconds = std::atof(argv[++i]);
        else if (arg == "--actions" && hasValue)
            options.actions = std::atol(argv[++i]);
        else if (arg == "--synth")
            options.synth = true;
        else if (arg == "--trace")
            options.trace = true;
        else {
            std::fprintf(stderr,
                         "usage: %s [--seconds N | --actions N] [--seed N] [--synth] [--trace]\n", argv[0]);
            return 2;
        }
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietPlatform);
    QApplication app(argc, argv);

    // The built-in synthesiser renders through FluidSynth's file driver,
    // into a file in a folder of the run's own.
    QTemporaryDir audioDir;
    std::unique_ptr<FluidSynthEngine> engine;
    NoPorts ports;
    std::unique_ptr<SystemMidiOutput> system;
    if (options.synth) {
        QDir::setCurrent(audioDir.path());
        FluidSynthEngine::Config config;
        config.audioDrivers = {"file"};
        engine = std::make_unique<FluidSynthEngine>(config);
        system = std::make_unique<SystemMidiOutput>(*engine, ports);
    }
    Monkey monkey(options, system.get());
    const int result = monkey.run();
    if (options.synth) {
        const QFileInfo rendered(audioDir.filePath(QStringLiteral("fluidsynth.wav")));
        std::printf("monkey: the synthesiser rendered %lld bytes of audio\n", rendered.size());
        if (rendered.size() <= 44) {
            std::printf("VIOLATION: the built-in synthesiser rendered nothing\n");
            return 1;
        }
    }
    return result;
}
