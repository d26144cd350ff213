#include "shell/backgroundtask.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace zembrak {

namespace {

std::mutex g_runningMutex;
std::condition_variable g_noneRunning;
int g_running = 0;
std::vector<std::atomic<bool>*> g_cancels;  // of the work that may be stopped, under g_runningMutex

// A screen reader reads the dialog's bar by what the work is.
void nameProgressBar(QProgressDialog& dialog, const QString& label)
{
    if (auto* bar = dialog.findChild<QProgressBar*>())
        bar->setAccessibleName(label);
}

// A busy indicator that stays until the work is done: it has no button, and
// neither Escape nor a close takes it away and unblocks the window early.
class BusyDialog : public QProgressDialog {
public:
    BusyDialog(const QString& label, QWidget* parent) : QProgressDialog(label, QString(), 0, 0, parent)
    {
        setObjectName(QStringLiteral("busyDialog"));
        nameProgressBar(*this, label);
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

namespace {

// Runs work on a thread of its own, pumping events until it is done, and
// shows the dialog that makeDialog makes once dialogDelay has passed.
void runPumping(QWidget* parent, const std::function<void()>& work, std::chrono::milliseconds dialogDelay,
                const std::function<QProgressDialog*(QWidget*)>& makeDialog)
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
        QPointer<QProgressDialog> dialog;
        if (owner || !parent) {
            dialog = makeDialog(owner);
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

// A progress bar with a Cancel button that asks the work to stop; the
// dialog itself stays until the work has stopped.
class CancellableDialog : public QProgressDialog {
public:
    CancellableDialog(const QString& label, QWidget* parent, const std::atomic<double>& progress,
                      std::atomic<bool>& cancel)
        : QProgressDialog(label, QCoreApplication::translate("BackgroundTask", "Cancel"), 0, 1000, parent), m_cancel(cancel)
    {
        setObjectName(QStringLiteral("progressDialog"));
        nameProgressBar(*this, label);
        setWindowModality(Qt::WindowModal);
        setAutoClose(false);
        setAutoReset(false);
        setMinimumDuration(0);
        if (parent)
            setWindowTitle(parent->windowTitle());
        // Cancel stops the work; the dialog stays until it has stopped.
        disconnect(this, &QProgressDialog::canceled, this, &QProgressDialog::cancel);
        connect(this, &QProgressDialog::canceled, this, [this] { reject(); });
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this,
                [this, &progress] { setValue(static_cast<int>(std::clamp(progress.load(), 0.0, 1.0) * 1000)); });
        timer->start(50);
    }
    void reject() override
    {
        m_cancel = true;
        setLabelText(QCoreApplication::translate("BackgroundTask", "Stopping…"));
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        m_cancel = true;
        event->ignore();
    }

private:
    std::atomic<bool>& m_cancel;
};

} // namespace

void detail::runInBackground(QWidget* parent, const QString& label, const std::function<void()>& work,
                             std::chrono::milliseconds dialogDelay)
{
    runPumping(parent, work, dialogDelay, [&label](QWidget* owner) { return new BusyDialog(label, owner); });
}

void runWithProgress(QWidget* parent, const QString& label,
                     const std::function<void(std::atomic<double>& progress, const std::atomic<bool>& cancel)>& work,
                     std::chrono::milliseconds dialogDelay)
{
    std::atomic<double> progress{0};
    std::atomic<bool> cancel{false};
    {
        const std::lock_guard lock(g_runningMutex);
        g_cancels.push_back(&cancel);
    }
    struct Unlist {
        std::atomic<bool>* cancel;
        ~Unlist()
        {
            const std::lock_guard lock(g_runningMutex);
            std::erase(g_cancels, cancel);
        }
    } unlist{&cancel};
    runPumping(
        parent, [&] { work(progress, cancel); }, dialogDelay,
        [&](QWidget* owner) { return new CancellableDialog(label, owner, progress, cancel); });
}

void cancelBackgroundWork()
{
    const std::lock_guard lock(g_runningMutex);
    for (std::atomic<bool>* cancel : g_cancels)
        *cancel = true;
}

void waitForBackgroundWork()
{
    std::unique_lock lock(g_runningMutex);
    g_noneRunning.wait(lock, [] { return g_running == 0; });
}

} // namespace zembrak
