// User actions on the recordings panel, all with real mouse events, and the
// recordings they work on.
#pragma once

#include "shell/imagewidget.h"
#include "shell/pianokeybutton.h"
#include "windowfixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QtTest>

#include <string>

namespace zembrak::test {

inline void openPanel(WindowHarness& h)
{
    QTest::mouseClick(h.window->ImageShowPlayer, Qt::LeftButton);
}

inline std::string recordingsFolder(WindowHarness& h)
{
    return h.folders.recordingsFolder();
}

inline void writeRecording(WindowHarness& h, const std::string& name, const std::string& bytes)
{
    QFile file(QString::fromStdString(recordingsFolder(h) + name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

inline std::string readRecording(WindowHarness& h, const std::string& name)
{
    QFile file(QString::fromStdString(recordingsFolder(h) + name));
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll().toStdString();
}

inline bool recordingExists(WindowHarness& h, const std::string& name)
{
    return QFile::exists(QString::fromStdString(recordingsFolder(h) + name));
}

inline QStringList listed(WindowHarness& h)
{
    QStringList names;
    for (int i = 0; i < h.window->File1->count(); ++i)
        names << h.window->File1->item(i)->text();
    return names;
}

// A click on the list entry of that name, where the user would click.
inline void clickEntry(WindowHarness& h, const QString& name)
{
    auto* list = h.window->File1;
    const auto found = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(name + " is not listed"));
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

// A mouse click on an on-screen key, low on the key where no black key
// lies across it.
inline void clickKey(WindowHarness& h, int code)
{
    QWidget* key = h.window->CommandKey.at(code);
    QTest::mouseClick(key, Qt::LeftButton, {}, QPoint(key->width() / 2, key->height() - 4));
}

inline void clickPad(WindowHarness& h, int note)
{
    QTest::mouseClick(h.window->ImageDrum.at(note), Qt::LeftButton);
}

// A click made while the thread sleeps: it waits in the queue and is handled
// at the next pump of pending events.
inline void queueClick(QWidget* target)
{
    const QPointF local = QRectF(target->rect()).center();
    const QPointF global = target->mapToGlobal(local);
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

inline void startRecording(WindowHarness& h, const QString& name)
{
    h.window->Text1->setText(name);
    QTest::mouseClick(h.window->ImageRec, Qt::LeftButton);
}

inline void clickStop(WindowHarness& h)
{
    QTest::mouseClick(h.window->ImageStopRec, Qt::LeftButton);
}

inline void clickPlay(WindowHarness& h)
{
    QTest::mouseClick(h.window->ImagePlay, Qt::LeftButton);
}

inline bool idle(WindowHarness& h)
{
    auto& w = *h.window;
    return w.ImageRec->borderStyle() == 0 && w.ImageRec->isEnabled() && !w.ImageRec->isHidden()
        && w.ImagePlay->borderStyle() == 0 && w.ImagePlay->isEnabled() && w.ImageMusic->isEnabled();
}

// The worked example of the recording format: Z held 0.375 s after 1.25 s,
// drum 38, Q held 0.2578125 s.
inline const std::string referenceRecording =
    " 1.25 \r\n 90 \r\n .375 \r\n .625 \r\n*38\r\n .5 \r\n 81 \r\n .2578125 \r\n";

} // namespace zembrak::test
