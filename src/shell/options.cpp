// OptionsStore: the player's options in the "play" group of the settings file.
#include "shell/options.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>

namespace zembrak {

namespace {

// This is the inverse of the keyLabels parsing in load(). Off, and any value outside the enum, are
// written as "off".
const char* labelsName(PlayOptions::Labels labels)
{
    switch (labels) {
    case PlayOptions::Labels::ComputerKeys: return "computerKeys";
    case PlayOptions::Labels::NoteNames: return "noteNames";
    case PlayOptions::Labels::Off: break;
    }
    return "off";
}

// A value read back, or the default when it is absent; `ok` turns false when
// one is there but not of its kind.
bool readBool(const QSettings& s, const char* key, bool fallback, bool& ok)
{
    const QVariant v = s.value(QLatin1String(key));
    // An absent key keeps the fallback and leaves `ok` untouched.
    if (!v.isValid())
        return fallback;
    // The match is case-insensitive after trimming: " TRUE " reads as true, while "yes" gives the
    // fallback and clears `ok`.
    const QString text = v.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    ok = false;
    return fallback;
}

// The range is not checked here; the caller does that. For example, " 12 " reads as 12, while
// "twelve" gives the fallback and clears `ok`.
int readInt(const QSettings& s, const char* key, int fallback, bool& ok)
{
    const QVariant v = s.value(QLatin1String(key));
    if (!v.isValid())
        return fallback;
    bool number = false;
    const int value = v.toString().trimmed().toInt(&number);
    if (!number) {
        ok = false;
        return fallback;
    }
    return value;
}

} // namespace

// m_warned is mutable, so the const load() and save() can set it. Only the first warning from a
// given store is printed, so a save failure after a load warning stays silent.
void OptionsStore::warn(TextPattern sentence) const
{
    if (m_warned)
        return;
    m_warned = true;
    // Read before the application starts: the plain texts' translator speaks
    // the player's language already then.
    std::fprintf(stderr, "Zembrak: %s\n", translatedText(sentence, {QFile::encodeName(m_path).toStdString()}).c_str());
}

QString OptionsStore::defaultPath()
{
    // The same file as QSettings(IniFormat, UserScope, "Zembrak", "Zembrak").
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Zembrak/Zembrak.ini");
}

namespace {

const TextPattern kCannotRead = ZEMBRAK_TEXT("Options", "the settings file %1 cannot be read; using the default options.");
const TextPattern kBroken = ZEMBRAK_TEXT("Options", "the settings file %1 is broken; using the default options.");

} // namespace

PlayOptions OptionsStore::load() const
{
    PlayOptions options;
    const QFileInfo info(m_path);
    // A file that does not exist yet is the normal first run: the defaults are used without a
    // warning.
    if (!info.exists())
        return options;
    if (!info.isFile() || !info.isReadable()) {
        warn(kCannotRead);
        return options;
    }
    QSettings s(m_path, QSettings::IniFormat);
    // A file that fails to parse is reported as broken; any other error is reported as unreadable.
    if (s.status() != QSettings::NoError) {
        warn(s.status() == QSettings::FormatError ? kBroken : kCannotRead);
        return options;
    }
    s.beginGroup(QStringLiteral("play"));
    // One flag is shared by every read below: each bad value clears it and keeps its own default,
    // values that parse are still applied, and a single warning at the end covers them all.
    bool ok = true;
    // An absent key means "off". The comparisons are case-sensitive, so "NoteNames" counts as a
    // bad value.
    const QString labels = s.value(QStringLiteral("keyLabels"), QStringLiteral("off")).toString();
    if (labels == QLatin1String("computerKeys"))
        options.labels = PlayOptions::Labels::ComputerKeys;
    else if (labels == QLatin1String("noteNames"))
        options.labels = PlayOptions::Labels::NoteNames;
    else if (labels != QLatin1String("off"))
        ok = false;
    options.sustainOnSpace = readBool(s, "sustainOnSpace", false, ok);
    options.touch = readBool(s, "touch", false, ok);
    options.shortcutsWhilePlaying = readBool(s, "shortcutsWhilePlaying", false, ok);
    const int transpose = readInt(s, "transpose", 0, ok);
    // The range is -24 to 24. An absent key reads as 0, which is in range; 30 keeps the default 0
    // and clears `ok`.
    if (transpose >= -PlayOptions::kMaxTranspose && transpose <= PlayOptions::kMaxTranspose)
        options.transpose = transpose;
    else
        ok = false;
    const int zoom = readInt(s, "zoom", 100, ok);
    // Only 100, 150, 200 and 300 are accepted; 125, for example, keeps 100 and clears `ok`.
    if (PlayOptions::isZoom(zoom))
        options.zoomPercent = zoom;
    else
        ok = false;
    if (!ok)
        warn(ZEMBRAK_TEXT("Options", "the settings file %1 holds an option it cannot use; using the default options."));
    return options;
}

bool OptionsStore::save(const PlayOptions& options) const
{
    // Every key of the group is rewritten, so the file always holds the full set of play options.
    QSettings s(m_path, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("play"));
    s.setValue(QStringLiteral("keyLabels"), QLatin1String(labelsName(options.labels)));
    s.setValue(QStringLiteral("sustainOnSpace"), options.sustainOnSpace);
    s.setValue(QStringLiteral("transpose"), options.transpose);
    s.setValue(QStringLiteral("touch"), options.touch);
    s.setValue(QStringLiteral("zoom"), options.zoomPercent);
    s.setValue(QStringLiteral("shortcutsWhilePlaying"), options.shortcutsWhilePlaying);
    s.endGroup();
    s.sync();
    // The status is read after sync(), so a failed write to disk is reported here.
    if (s.status() != QSettings::NoError) {
        warn(ZEMBRAK_TEXT("Options", "the settings file %1 cannot be written; using the default options."));
        return false;
    }
    return true;
}

} // namespace zembrak
