// StopSignals: a signal handler that only writes to a socket pair and sets an
// alarm, and the notifier that calls onStop at the next event.
#include "shell/stopsignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zembrak {

namespace {

int g_signalFds[2] = {-1, -1};
constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
// Time the program has to reach a pump once asked to stop.
constexpr unsigned kGraceSeconds = 3;

extern "C" void onStopSignal(int signal)
{
    // Only async-signal-safe calls here: the handler was reset to the
    // default by SA_RESETHAND, so a second signal ends the program at once.
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_signalFds[0], &byte, 1);
    ::alarm(kGraceSeconds);
    errno = saved;
}

} // namespace

StopSignals::StopSignals(std::function<void()> onStop) : m_onStop(std::move(onStop))
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signalFds) != 0)
        return;
    m_notifier = new QSocketNotifier(g_signalFds[1], QSocketNotifier::Read, this);
    QObject::connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        while (::read(g_signalFds[1], &byte, 1) > 0) {
        }
        m_notifier->setEnabled(false);
        if (m_onStop)
            m_onStop();
    });
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int signal : kStopSignals)
        ::sigaction(signal, &action, nullptr);
}

StopSignals::~StopSignals()
{
    for (int signal : kStopSignals)
        std::signal(signal, SIG_DFL);
    for (int& fd : g_signalFds) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

} // namespace zembrak
