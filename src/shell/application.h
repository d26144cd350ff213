// The application object that catches errors no handler takes, and the one
// way such an error ends the program.
#pragma once

#include "platform/messageboxes.h"

#include <QApplication>

#include <functional>
#include <string>

namespace zembrak {

// The program's application object. Every event of every window passes
// through notify(): an exception that a handler lets escape ends there and
// is handed to onUnhandledError, instead of unwinding into the event loop
// and std::terminate.
class Application : public QApplication {
public:
    Application(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;

    // Called with the error's description. The program's own handler ends
    // the program; if it returns, the event counts as handled.
    std::function<void(const std::string& error)> onUnhandledError;
};

// Inside a catch block: the description of the exception being handled.
std::string describeCurrentException();

// The one way an error that no handler takes ends the program: a message box
// naming the error, then the end with a failure status. An error raised
// while that box is up (a timer still fires under it) ends the program at
// once, without a second box.
class ErrorEnd {
public:
    // endProcess ends the process with the status given; a test's does not.
    ErrorEnd(MessageBoxes& messages, std::function<void(int status)> endProcess)
        : m_messages(messages), m_endProcess(std::move(endProcess))
    {
    }

    static constexpr int kExitStatus = 1;

    void operator()(const std::string& error);

    // The box that names the error.
    static MessageRequest message(const std::string& error);

private:
    MessageBoxes& m_messages;
    std::function<void(int)> m_endProcess;
    bool m_reporting = false;
};

} // namespace zembrak
