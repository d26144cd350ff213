// The player's SoundFont and room, kept with QSettings and put back at start.
#include "shell/soundsettings.h"

#include "platform/texts.h"
#include "shell/options.h"

#include <QFile>
#include <QSettings>

namespace zembrak {

namespace {

// These keys share the file with the options and the save folders.
const QString kSoundFontKey = QStringLiteral("sound/soundFont");
const QString kReverbKey = QStringLiteral("sound/reverb");

// Beside the player's options, in the one settings file.
QSettings settingsFile()
{
    return QSettings(OptionsStore::defaultPath(), QSettings::IniFormat);
}

} // namespace

void rememberSoundFont(const std::string& path)
{
    settingsFile().setValue(kSoundFontKey, QFile::decodeName(path.c_str()));
}

void rememberRoom(Room room)
{
    // The room is stored as roomKey's text and read back through roomFromKey.
    settingsFile().setValue(kReverbKey, QString::fromLatin1(roomKey(room)));
}

void forgetSoundFont(const std::string& path)
{
    QSettings settings = settingsFile();
    // The entry is removed only while it still holds this path. An empty path, or a SoundFont
    // chosen since then, leaves it alone.
    if (!path.empty() && settings.value(kSoundFontKey).toString() == QFile::decodeName(path.c_str()))
        settings.remove(kSoundFontKey);
}

SoundAtStart restoreSound(SynthesiserSound& sound, const std::string& commandLineSoundFont)
{
    const QSettings settings = settingsFile();
    // The room is restored even when no SoundFont is.
    if (settings.contains(kReverbKey))
        sound.setRoom(roomFromKey(settings.value(kReverbKey).toString().toStdString()));
    std::string path = commandLineSoundFont;
    // A SoundFont given on the command line wins, and only a remembered one is ever reported back
    // in rememberedUnusable.
    const bool remembered = path.empty();
    if (remembered)
        path = QFile::encodeName(settings.value(kSoundFontKey).toString()).toStdString();
    // With neither a command-line nor a remembered SoundFont, the result is empty and the sound is
    // left as it is.
    if (path.empty())
        return {};
    // An empty string from useSoundFont means the SoundFont is now in use; otherwise it holds the
    // problem.
    const std::string problem = sound.useSoundFont(path);
    if (problem.empty())
        return {};
    // %1 takes the problem and %2 the SoundFont still playing.
    return {translatedText(ZEMBRAK_TEXT("SoundSettings", "The SoundFont %1. Playing %2 instead."), {problem, sound.soundFont()}),
            remembered ? path : ""};
}

std::string soundFontArgument(const QStringList& arguments)
{
    // Index 0, the program name, is skipped, and the first match wins.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A "--soundfont" given as the last argument has no path and is passed over.
        if (argument == QLatin1String("--soundfont") && i + 1 < arguments.size())
            return QFile::encodeName(arguments[i + 1]).toStdString();
        if (argument.startsWith(QLatin1String("--soundfont=")))
            return QFile::encodeName(argument.mid(12)).toStdString();
    }
    return {};
}

} // namespace zembrak
