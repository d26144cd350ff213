// An error that no handler takes: caught where events are dispatched, named
// in one message box, and the program ends with a failure status.
#include "doubles/scriptedmessageboxes.h"
#include "shell/application.h"

#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <stdexcept>

using namespace zembrak;
using namespace zembrak::test;

namespace {

// A control whose mouse-down handler fails.
class FailingControl : public QWidget {
public:
    std::function<void()> fail = [] { throw std::runtime_error("Input past end of file"); };

protected:
    void mousePressEvent(QMouseEvent*) override { fail(); }
};

// The program's error end with the exit recorded instead of made.
struct ErrorEndHarness {
    ErrorEndHarness() : end(boxes, [this](int status) { exits.push_back(status); })
    {
        static_cast<Application*>(qApp)->onUnhandledError = [this](const std::string& error) { end(error); };
    }
    ~ErrorEndHarness() { static_cast<Application*>(qApp)->onUnhandledError = nullptr; }

    ScriptedMessageBoxes boxes;
    std::vector<int> exits;
    ErrorEnd end;
};

} // namespace

class UnhandledErrorTest : public QObject {
    Q_OBJECT

private slots:
    void escapingErrorIsNamedAndEndsTheProgram_data()
    {
        QTest::addColumn<QString>("thrown");
        QTest::addColumn<QString>("named");
        QTest::newRow("standard exception") << "Input past end of file" << "Input past end of file";
        QTest::newRow("anything else") << QString() << "An unknown error";
    }
    void escapingErrorIsNamedAndEndsTheProgram()
    {
        QFETCH(QString, thrown);
        QFETCH(QString, named);
        ErrorEndHarness h;
        FailingControl control;
        if (thrown.isEmpty())
            control.fail = [] { throw 53; };
        control.show();

        QTest::mousePress(&control, Qt::LeftButton);

        QCOMPARE(h.boxes.shown.size(), size_t(1));
        QCOMPARE(QString::fromStdString(h.boxes.shown[0].text), named);
        QCOMPARE(h.boxes.shown[0].icon, MessageIcon::Critical);
        QCOMPARE(h.boxes.shown[0].buttons, MessageButtons::Ok);
        QCOMPARE(h.exits, std::vector<int>{1});
    }

    // Timers and other signals reach handlers through the same dispatch.
    void errorInATimerHandlerIsCaught()
    {
        ErrorEndHarness h;
        QTimer::singleShot(0, [] { throw std::runtime_error("Catalogue line 12 is not a number"); });
        QTRY_COMPARE(h.exits, std::vector<int>{1});
        QCOMPARE(h.boxes.shown.at(0).text, std::string("Catalogue line 12 is not a number"));
    }

    // The box runs an event loop in which a timer may fail again: that ends
    // the program at once, with no second box over the first.
    void secondErrorWhileTheBoxIsUpShowsNoSecondBox()
    {
        ErrorEndHarness h;
        FailingControl control;
        control.show();
        h.boxes.whileShown = [&control] { QTest::mousePress(&control, Qt::LeftButton); };

        QTest::mousePress(&control, Qt::LeftButton);

        QCOMPARE(h.boxes.shown.size(), size_t(1));
        QCOMPARE(h.exits, (std::vector<int>{1, 1}));
    }
};

int main(int argc, char** argv)
{
    Application app(argc, argv);
    UnhandledErrorTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "unhandlederror_test.moc"
