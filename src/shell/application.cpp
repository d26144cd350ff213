// Application::notify's catch, the description of an exception, and the
// message box and failure status that end the program.
#include "shell/application.h"

#include <QCoreApplication>
#include <exception>
#include <stdexcept>

namespace zembrak {

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Taken here, while the exception is still being handled, because describeCurrentException
        // rethrows it to read it.
        const std::string error = describeCurrentException();
        if (!onUnhandledError)
            throw;
        onUnhandledError(error);
        return true;
    }
}

std::string describeCurrentException()
{
    try {
        // Rethrows the exception now being handled, so this must only run inside a catch block.
        throw;
    } catch (const std::exception& e) {
        const std::string what = e.what();
        return what.empty() ? QCoreApplication::translate("Application", "An unknown error").toStdString() : what;
    } catch (...) {
        return QCoreApplication::translate("Application", "An unknown error").toStdString();
    }
}

MessageRequest ErrorEnd::message(const std::string& error)
{
    MessageRequest request;
    request.text = error;
    request.informative = QCoreApplication::translate("Application", "Zembrak cannot go on and closes now.").toStdString();
    request.icon = MessageIcon::Critical;
    return request;
}

void ErrorEnd::operator()(const std::string& error)
{
    if (!m_reporting) {
        // Set before the box shows, so an error raised while it is up skips straight to ending the
        // process.
        m_reporting = true;
        m_messages.show(message(error));
    }
    // A test's endProcess returns, so this call can return too.
    m_endProcess(kExitStatus);
}

} // namespace zembrak
