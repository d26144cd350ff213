// QtMessageBoxes: a request shown as a QMessageBox, and the button chosen.
#include "shell/qtmessageboxes.h"

#include <QCoreApplication>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>

namespace zembrak {

MessageAnswer QtMessageBoxes::show(const MessageRequest& request)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QStringLiteral("Zembrak"));
    box.setText(QString::fromStdString(request.text));
    if (!request.informative.empty())
        box.setInformativeText(QString::fromStdString(request.informative));
    box.setIcon(request.icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon);
    // The icon is an unnamed picture; a screen reader says what it means.
    if (request.icon == MessageIcon::Critical)
        if (auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
            icon->setAccessibleName(QCoreApplication::translate("MessageBoxes", "Error"));
    if (request.buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(request.yesIsDefault ? QMessageBox::Yes : QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

} // namespace zembrak
