// Ending the program cleanly on SIGTERM, SIGINT and SIGHUP (StopSignals).
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace zembrak {

// SIGTERM, SIGINT and SIGHUP (the session ending, Ctrl+C, `kill`) reach the
// program as a call of onStop on the user-interface thread, at its next
// event: the program then closes as a user's close would, and removes its
// temporary folders. A second signal, or none of the program's pumps within
// a few seconds (a long wait of the player), ends it the default way.
class StopSignals : public QObject {
public:
    explicit StopSignals(std::function<void()> onStop);
    ~StopSignals() override;
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    std::function<void()> m_onStop;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace zembrak
