#include "shell/backgroundtask.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace zembrak {

namespace {

std::mutex g_runningMutex;
std::condition_variable g_noneRunning;
int g_running = 0;

// A busy indicator that stays until the work is done: it has no button, and
// neither Escape nor a close takes it away and unblocks the window early.
class BusyDialog : public QProgressDialog {
public:
    BusyDialog(const QString& label, QWidget* parent) : QProgressDialog(label, QString(), 0, 0, parent)
    {
        setObjectName(QStringLiteral("busyDialog"));
        setWindowModality(Qt::WindowModal);
        setCancelButton(nullptr);
        setAutoClose(false);
        setAutoReset(false);
        setMinimumDuration(0);
        if (parent)
            setWindowTitle(parent->windowTitle());
    }
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

} // namespace

void detail::runInBackground(QWidget* parent, const QString& label, const std::function<void()>& work,
                             std::chrono::milliseconds dialogDelay)
{
    const QPointer<QWidget> owner(parent);
    QEventLoop loop;
    std::atomic<bool> done{false};
    std::exception_ptr failure;
    {
        const std::lock_guard lock(g_runningMutex);
        ++g_running;
    }
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
        // Wakes the loop below; delivered on the GUI thread.
        QMetaObject::invokeMethod(&loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
        {
            const std::lock_guard lock(g_runningMutex);
            --g_running;
        }
        g_noneRunning.notify_all();
    });

    // At first, user input waits: a click meant for the window lands after
    // the work rather than starting something else under it.
    QTimer::singleShot(dialogDelay, &loop, [&loop] { loop.exit(); });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!done) {
        // Long work: the window is blocked by the dialog, the rest of the
        // desktop answers. A window gone meanwhile has nothing to show it over.
        QPointer<BusyDialog> dialog;
        if (owner || !parent) {
            dialog = new BusyDialog(label, owner);
            dialog->show();
        }
        while (!done)
            loop.exec();
        delete dialog.data();
    }
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

void waitForBackgroundWork()
{
    std::unique_lock lock(g_runningMutex);
    g_noneRunning.wait(lock, [] { return g_running == 0; });
}

} // namespace zembrak
