// windowshot: renders the main window as it looks after start-up, with its
// recordings panel open, at 1x and 2x, into PNG files for the documentation.
//   windowshot docs/zembrak.png
// writes docs/zembrak.png and docs/zembrak@2x.png. Runs without a display.
#include "shell/edition.h"
#include "shell/frmpiano.h"
#include "shell/picturebox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Nothing is heard: the picture is all that matters here.
class SilentOutput : public zembrak::MidiOutput {
public:
    int deviceCount() override { return 1; }
    std::string deviceName(int) override { return "FluidSynth built-in synthesiser"; }
    int open(zembrak::MidiHandle& handle, int) override
    {
        handle = 1;
        return 0;
    }
    std::string lastOpenError() const override { return {}; }
    void close(zembrak::MidiHandle) override {}
    void shortMessage(zembrak::MidiHandle, std::uint32_t) override {}
};

class NoBoxes : public zembrak::MessageBoxes {
public:
    zembrak::MessageAnswer show(const zembrak::MessageRequest&) override { return zembrak::MessageAnswer::Ok; }
};

class NoonClock : public zembrak::Clock {
public:
    float secondsSinceMidnight() override { return 43200.0f; }
};

// Sleeps are skipped: the picture does not depend on them.
class QuickPump : public zembrak::EventPump {
public:
    void sleep(unsigned) override {}
    void pumpEvents() override { QCoreApplication::processEvents(); }
};

class TempFolders : public zembrak::Folders {
public:
    explicit TempFolders(std::string root) : m_root(std::move(root)) {}
    std::string tempFolder() override { return m_root; }
    std::string recordingsFolder() override { return m_root; }

private:
    std::string m_root;
};

QImage render(zembrak::FrmPiano& window, qreal ratio)
{
    QImage image(window.size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter painter(&image);
    window.render(&painter);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: windowshot <output.png>\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir temp;
    SilentOutput midi;
    NoBoxes boxes;
    NoonClock clock;
    QuickPump pump;
    TempFolders folders(temp.path().toStdString() + "/");
    zembrak::FrmPiano window({midi, boxes, clock, pump, folders, [] {}}, zembrak::Edition::main(),
                             folders.tempFolder());
    window.Form_Load();
    // The recordings panel open, with two recordings, one selected and
    // looping: the whole window in one picture.
    for (const char* name : {"evening.rec", "scales.rec"})
        QFile(temp.filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly);
    window.ImageShowPlayer_Click();
    window.File1->setCurrentRow(1);
    window.File1_Click();
    window.CheckLoop_MouseDown();
    window.Picture2->setFocus();  // no focus frame on a key in the picture

    const QString out = QString::fromLocal8Bit(argv[1]);
    const QFileInfo info(out);
    QDir().mkpath(info.absolutePath());
    const QString twice = info.absolutePath() + "/" + info.completeBaseName() + "@2x." + info.suffix();
    if (!render(window, 1.0).save(out) || !render(window, 2.0).save(twice)) {
        std::fprintf(stderr, "windowshot: cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s\n%s\n", qPrintable(out), qPrintable(twice));
    return 0;
}
