// The folders last saved to, and the start-up sweep of what killed saves
// left in them.
#include "shell/savefolders.h"

#include "midifile/oldtemporaries.h"
#include "shell/options.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QThreadPool>

#include <algorithm>

#include <vector>

namespace zembrak {

namespace {

// Both keys live in the one settings file, and sweepOldTemporariesLater reads them back.
const QString kMidiKey = QStringLiteral("folders/lastMidiSave");
const QString kAudioKey = QStringLiteral("folders/lastAudioSave");

QSettings settingsFile()
{
    return QSettings(OptionsStore::defaultPath(), QSettings::IniFormat);
}

} // namespace

void rememberSaveFolder(const std::string& target)
{
    const auto slash = target.find_last_of('/');
    // A target without a '/' has no folder to remember.
    if (slash == std::string::npos)
        return;
    const QString name = QFile::decodeName(target.c_str()).toLower();
    // The name is lowercased, so "Tune.MID" counts as MIDI; every other ending counts as audio.
    const QString& key = name.endsWith(QStringLiteral(".mid")) ? kMidiKey : kAudioKey;
    // The folder is stored with its trailing slash: "/home/a/tune.mid" gives "/home/a/".
    settingsFile().setValue(key, QFile::decodeName(target.substr(0, slash + 1).c_str()));
}

void sweepOldTemporariesLater(const std::string& recordingsFolder)
{
    const QSettings settings = settingsFile();
    std::vector<std::string> folders{recordingsFolder};
    for (const QString& key : {kMidiKey, kAudioKey}) {
        const std::string folder = QFile::encodeName(settings.value(key).toString()).toStdString();
        // Unset keys give an empty string and are skipped; folders are compared as exact strings,
        // so each is swept once.
        if (!folder.empty() && std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    }
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    // The list is captured by value because this function returns before the pool runs the task.
    QThreadPool::globalInstance()->start([folders, now] {
        for (const std::string& folder : folders)
            removeOldTemporaries(folder, now);
    });
}

} // namespace zembrak
