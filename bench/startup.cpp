// Start-up of the real program, watched from outside through the X server,
// so that what is timed is exactly what a user starts (no hook in the
// program). For each run:
//   exec -> exposed: from just before exec until the X server sends the first
//     Expose of the program's top-level window (the window is on screen);
//   exec -> ready: until the pointer, held inside the window, stops showing
//     the hourglass that the window shows from its first pump to the end of
//     its load sequence (the greeting is over and the window takes input);
//   resident memory one second after ready (VmRSS);
//   with --idle-runs, CPU time of all its threads over --idle-seconds with
//     the window open and nothing played, from 5 s after ready.
//
// Usage: zembrak_startup PROGRAM [--runs N] [--idle-runs N] [--idle-seconds S] [--verbose]
// Needs DISPLAY (an X server where nothing else is going on, e.g. Xvfb
// without a window manager) and a sound server for the built-in synthesiser.
#include "stats.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace zembrak::bench {
namespace {

struct Run {
    double exposedMs = -1;
    double readyMs = -1;
    double rssMb = -1;
    double idlePercent = -1;
};

double residentMb(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    double kb = -1;
    if (FILE* f = std::fopen(path.c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, "VmRSS:", 6) == 0)
                kb = std::atof(line + 6);
        std::fclose(f);
    }
    return kb / 1024.0;
}

// Nanoseconds every thread of the process has run (the scheduler's account,
// finer than the clock ticks of /proc/PID/stat).
double cpuSeconds(pid_t pid)
{
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* entry = readdir(d)) {
            if (entry->d_name[0] == '.')
                continue;
            if (FILE* f = std::fopen((dir + "/" + entry->d_name + "/schedstat").c_str(), "r")) {
                unsigned long long ns = 0;
                if (std::fscanf(f, "%llu", &ns) == 1)
                    total += static_cast<double>(ns) / 1e9;
                std::fclose(f);
            }
        }
        closedir(d);
    }
    return total;
}

class Watcher {
public:
    Watcher()
    {
        m_display = XOpenDisplay(nullptr);
        if (!m_display) {
            std::fprintf(stderr, "startup: cannot open the X display (DISPLAY=%s)\n",
                         std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
            std::exit(2);
        }
        int error = 0;
        if (!XFixesQueryExtension(m_display, &m_fixesEvent, &error)) {
            std::fprintf(stderr, "startup: the X server has no XFIXES extension\n");
            std::exit(2);
        }
        m_root = DefaultRootWindow(m_display);
        XSelectInput(m_display, m_root, SubstructureNotifyMask);
        XFixesSelectCursorInput(m_display, m_root, XFixesDisplayCursorNotifyMask);
        XSync(m_display, False);
    }
    ~Watcher() { XCloseDisplay(m_display); }

    Run measure(const char* program, bool verbose, double idleSeconds)
    {
        // Away from where the window will appear, so that it is the warp
        // into the window that puts the pointer over it.
        XWarpPointer(m_display, None, m_root, 0, 0, 0, 0, 1000, 700);
        XSync(m_display, False);
        while (XPending(m_display)) {
            XEvent skipped;
            XNextEvent(m_display, &skipped);
        }

        Run run;
        Window mapped = 0;
        std::int64_t lastCursorNs = -1;
        int cursorChanges = 0;

        const int devNull = open("/dev/null", O_WRONLY);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, devNull, 1);
        posix_spawn_file_actions_adddup2(&actions, devNull, 2);
        char* argv[] = {const_cast<char*>(program), nullptr};
        pid_t pid = 0;
        const std::int64_t execNs = nowNs();
        if (posix_spawn(&pid, program, &actions, nullptr, argv, environ) != 0) {
            std::fprintf(stderr, "startup: cannot start %s\n", program);
            std::exit(2);
        }
        posix_spawn_file_actions_destroy(&actions);
        close(devNull);

        const std::int64_t giveUp = execNs + 20'000'000'000LL;
        for (;;) {
            const std::int64_t now = nowNs();
            // Ready: the hourglass went and nothing changed for 3 s since.
            if (lastCursorNs > 0 && run.exposedMs >= 0 && cursorChanges >= 2 && now - lastCursorNs > 3'000'000'000LL)
                break;
            if (now > giveUp)
                break;
            if (!XPending(m_display)) {
                pollfd fd{ConnectionNumber(m_display), POLLIN, 0};
                poll(&fd, 1, 50);
                continue;
            }
            XEvent event;
            XNextEvent(m_display, &event);
            const std::int64_t at = nowNs();
            if (event.type == CreateNotify && event.xcreatewindow.parent == m_root &&
                !event.xcreatewindow.override_redirect) {
                XSelectInput(m_display, event.xcreatewindow.window, ExposureMask | StructureNotifyMask);
                XFlush(m_display);
            } else if (event.type == MapNotify && !mapped && event.xmap.window != m_root) {
                mapped = event.xmap.window;
                XWarpPointer(m_display, None, mapped, 0, 0, 0, 0, 5, 5);
                XFlush(m_display);
                if (verbose)
                    std::printf("  %8.2f ms  mapped 0x%lx\n", (at - execNs) / 1e6, mapped);
            } else if (event.type == Expose && run.exposedMs < 0) {
                run.exposedMs = static_cast<double>(at - execNs) / 1e6;
                if (verbose)
                    std::printf("  %8.2f ms  exposed 0x%lx\n", run.exposedMs, event.xexpose.window);
            } else if (event.type == m_fixesEvent + XFixesCursorNotify && mapped) {
                lastCursorNs = at;
                ++cursorChanges;
                if (verbose) {
                    // Animated cursors change many times a second: only named ones are shown.
                    XFixesCursorImage* image = XFixesGetCursorImage(m_display);
                    if (image && image->name && *image->name)
                        std::printf("  %8.2f ms  pointer shows \"%s\"\n", (at - execNs) / 1e6, image->name);
                    if (image)
                        XFree(image);
                }
            }
        }
        if (lastCursorNs > 0 && cursorChanges >= 2)
            run.readyMs = static_cast<double>(lastCursorNs - execNs) / 1e6;

        if (run.readyMs >= 0) {
            // The loop above left 3 s after ready: the figures are taken then.
            run.rssMb = residentMb(pid);
            if (idleSeconds > 0) {
                std::this_thread::sleep_for(std::chrono::seconds(2));
                const double before = cpuSeconds(pid);
                std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
                run.idlePercent = (cpuSeconds(pid) - before) / idleSeconds * 100.0;
            }
        }
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return run;
    }

private:
    Display* m_display = nullptr;
    Window m_root = 0;
    int m_fixesEvent = 0;
};

int run(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [--runs N] [--idle-runs N] [--idle-seconds S] [--verbose]\n", argv[0]);
        return 2;
    }
    const char* program = argv[1];
    int runs = 10;
    int idleRuns = 0;
    double idleSeconds = 10;
    bool verbose = false;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&] { return i + 1 < argc ? argv[++i] : "0"; };
        if (a == "--runs")
            runs = std::atoi(next());
        else if (a == "--idle-runs")
            idleRuns = std::atoi(next());
        else if (a == "--idle-seconds")
            idleSeconds = std::atof(next());
        else if (a == "--verbose")
            verbose = true;
    }

    Watcher watcher;
    // One start first to fill the file system's and fontconfig's caches: a
    // user's machine has them warm after the first start of anything.
    watcher.measure(program, false, 0);

    std::vector<double> exposed, ready, rss, idle;
    int failed = 0;
    for (int i = 0; i < runs + idleRuns; ++i) {
        const bool idleRun = i >= runs;
        const Run r = watcher.measure(program, verbose, idleRun ? idleSeconds : 0);
        if (r.exposedMs < 0 || r.readyMs < 0) {
            ++failed;
            continue;
        }
        if (verbose)
            std::printf("  run %d: exposed %.1f ms, ready %.1f ms, %.1f MB%s\n", i, r.exposedMs, r.readyMs, r.rssMb,
                        idleRun ? (", idle " + std::to_string(r.idlePercent) + " %").c_str() : "");
        exposed.push_back(r.exposedMs);
        ready.push_back(r.readyMs);
        rss.push_back(r.rssMb);
        if (idleRun)
            idle.push_back(r.idlePercent);
    }
    printResult("start-up: exec -> window exposed", exposed, "ms");
    printResult("start-up: exec -> ready (after the greeting)", ready, "ms");
    printResult("start-up: resident memory after start", rss, "MB");
    if (idleRuns > 0) {
        char extra[64];
        std::snprintf(extra, sizeof extra, "over %.0f s each", idleSeconds);
        printResult("idle CPU, window open, nothing played", idle, "%core", extra);
    }
    if (failed)
        std::printf("startup: %d of %d runs never showed the window or never became ready\n", failed, runs + idleRuns);
    return failed ? 1 : 0;
}

} // namespace
} // namespace zembrak::bench

int main(int argc, char** argv)
{
    return zembrak::bench::run(argc, argv);
}
