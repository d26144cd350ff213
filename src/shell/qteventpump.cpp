// QtEventPump: sleeping the GUI thread, and running the queued events.
#include "shell/qteventpump.h"

#include <QCoreApplication>
#include <QThread>

namespace zembrak {

void QtEventPump::sleep(unsigned milliseconds)
{
    QThread::msleep(milliseconds);
}

void QtEventPump::pumpEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace zembrak
