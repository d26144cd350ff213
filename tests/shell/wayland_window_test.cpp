// The main window on a Wayland compositor: a headless weston of the test's
// own, with Qt's wayland platform. The window is mapped and drawn, and the
// compositor's own screenshot shows it. Exits with 77 (skipped) and the
// reason where weston or Qt's wayland platform is missing.
//
// Keys on Wayland carry the XKB keycode (evdev code + 8) as the native scan
// code, as on X11, so the key mapping is the same; weston's headless backend
// has no keyboard to press, so the keys themselves are tested on X11.

#include "windowfixture.h"

#include "doubles/childprocess.h"
#include "shell/pianokeybutton.h"

#include <QDir>
#include <QImage>
#include <QLibraryInfo>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <dlfcn.h>
#include <link.h>

using namespace zembrak;
using namespace zembrak::test;

namespace {

constexpr int skipped = 77;
const char* const socketName = "zembrak-test";

std::string g_runtimeDir;

class Weston {
public:
    // Starts weston on the headless backend in a runtime folder of its own.
    bool start(std::string& why)
    {
        const std::string path = ChildProcess::find("weston");
        if (path.empty()) {
            why = "weston is not installed (package weston)";
            return false;
        }
        char dir[] = "/tmp/zembrak-wayland-XXXXXX";
        if (!::mkdtemp(dir)) {
            why = "no runtime folder for weston";
            return false;
        }
        runtimeDir = dir;
        ::setenv("XDG_RUNTIME_DIR", dir, 1);
        m_log = runtimeDir + "/weston.log";
        // --debug offers the screenshot protocol that weston-screenshooter uses.
        // Pixman draws the screen; the default renderer of the headless
        // backend draws nothing to take a picture of.
        if (!m_process.start({path, "--backend=headless-backend.so", "--use-pixman", std::string("--socket=") + socketName,
                              "--idle-time=0", "--width=1024", "--height=768", "--debug"},
                             m_log)) {
            why = "weston could not be started";
            return false;
        }
        const QString socket = QString::fromStdString(runtimeDir + "/" + socketName);
        for (int i = 0; i < 1500 && !QFile::exists(socket); ++i) {
            if (m_process.exited()) {
                why = "weston ended: " + lastLineOf(m_log);
                return false;
            }
            ::usleep(10000);
        }
        if (!QFile::exists(socket)) {
            why = "weston made no socket: " + lastLineOf(m_log);
            return false;
        }
        return true;
    }

    ~Weston()
    {
        m_process.stop();
        if (!runtimeDir.empty())
            QDir(QString::fromStdString(runtimeDir)).removeRecursively();
    }

    std::string runtimeDir;

private:
    ChildProcess m_process;
    std::string m_log;
};

bool waylandPluginPresent()
{
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
    return !plugins.entryList({QStringLiteral("libqwayland-generic.so")}).isEmpty();
}

// The compositor's picture of its screen, taken by weston-screenshooter.
QImage compositorScreenshot()
{
    const std::string tool = ChildProcess::find("weston-screenshooter");
    if (tool.empty())
        return {};
    QDir dir(QString::fromStdString(g_runtimeDir));
    for (const auto& old : dir.entryList({QStringLiteral("wayland-screenshot*.png")}))
        dir.remove(old);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());  // it writes into the current folder
    ChildProcess child;
    if (child.start({tool}, g_runtimeDir + "/screenshooter.log")) {
        // The compositor answers only while this process serves its own
        // Wayland connection, so keep the event loop turning.
        if (!QTest::qWaitFor([&] { return child.exited(); }, 20000))
            return {};
    }
    QDir::setCurrent(previous);
    const auto shots = dir.entryList({QStringLiteral("wayland-screenshot*.png")});
    return shots.isEmpty() ? QImage() : QImage(dir.filePath(shots.first()));
}

// Mesa's graphics driver (swrast_dri.so under weston's headless backend),
// loaded for the window's EGL, is unloaded when the application ends, while
// memory its globals point to is still allocated; the leak checker of the
// sanitizer build runs after that and reports the memory as lost in an
// unknown module. Marked never to be unloaded, it stays reachable.
void keepGraphicsDriversLoaded()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/dri/"))
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

} // namespace

class WaylandWindowTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowIsMappedAndDrawn()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        WindowHarness h;
        h.load();
        auto& w = *h.window;
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.windowHandle()->isExposed());
        keepGraphicsDriversLoaded();
        // Laid out as on every platform: the key Z where the table puts it.
        const QRectF z = w.twipPlace(w.CommandKey.at(90));
        QCOMPARE(w.CommandKey.at(90)->geometry().topLeft(), QPoint(qRound(z.left() / 15), qRound(z.top() / 15)));

        // The compositor shows the window: a row of the key area, a long run
        // of exact colours of the window's own grab, is found in its
        // screenshot (once the shell's fade-in of a new window is over).
        const QImage window = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QWidget* keyZ = w.CommandKey.at(90);
        const int row = keyZ->mapTo(&w, QPoint(0, keyZ->height() - 6)).y();
        const int from = keyZ->mapTo(&w, QPoint(0, 0)).x();
        const int length = qMin(250, window.width() - from);
        const auto* wanted = reinterpret_cast<const QRgb*>(window.constScanLine(row)) + from;
        bool found = false;
        for (int attempt = 0; attempt < 20 && !found; ++attempt) {
            QTest::qWait(250);
            const QImage screen = compositorScreenshot().convertToFormat(QImage::Format_RGB32);
            if (screen.isNull())
                QSKIP("weston-screenshooter gave no screenshot");
            for (int y = 0; y < screen.height() && !found; ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
                for (int x = 0; x + length <= screen.width() && !found; ++x)
                    found = std::equal(wanted, wanted + length, line + x);
            }
        }
        QVERIFY2(found, "the window's keys are not on the compositor's screen");
    }
};

int main(int argc, char** argv)
{
    // The plugin check needs Qt's paths only, no application.
    if (!waylandPluginPresent()) {
        std::printf("SKIP: Qt's wayland platform is not installed (package qt6-wayland)\n");
        return skipped;
    }
    std::string why;
    Weston weston;
    if (!weston.start(why)) {
        std::printf("SKIP: %s\n", why.c_str());
        return skipped;
    }
    g_runtimeDir = weston.runtimeDir;
    qputenv("WAYLAND_DISPLAY", socketName);
    qputenv("QT_QPA_PLATFORM", "wayland");
    qunsetenv("DISPLAY");
    int result = 0;
    {
        QApplication app(argc, argv);
        WaylandWindowTest test;
        result = QTest::qExec(&test, argc, argv);
    }
    return result;
}

#include "wayland_window_test.moc"
