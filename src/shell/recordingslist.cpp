#include "shell/recordingslist.h"

#include <QDir>
#include <QFile>
#include <QListWidget>

#include <algorithm>

namespace zembrak {

QStringList recordingNames(const std::string& folder)
{
    const QDir dir(QFile::decodeName(folder.c_str()));
    QStringList names = dir.entryList({QStringLiteral("*.rec")}, QDir::Files | QDir::Hidden, QDir::Unsorted);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
    return names;
}

std::string listedRecordingPath(const std::string& folder, const QString& name)
{
    return folder + QFile::encodeName(name).toStdString();
}

int selectedRow(const QListWidget& list)
{
    const QListWidgetItem* item = list.currentItem();
    return item && item->isSelected() ? list.currentRow() : -1;
}

} // namespace zembrak
