// loadMetronome, saveMetronome.
#include "shell/metronomeoptions.h"

#include <QFileInfo>
#include <QSettings>

namespace zembrak {

namespace {

// An absent key reads as an empty string, which fails toInt, so it gives the fallback; so does
// text that is not a number or is out of range. For example, beatsPerBar "0" is below the low
// bound of 1 and yields the fallback, while " 4 " is trimmed and read as 4.
int readInRange(const QSettings& s, const char* key, int fallback, int low, int high)
{
    bool number = false;
    const int value = s.value(QLatin1String(key)).toString().trimmed().toInt(&number);
    return number && value >= low && value <= high ? value : fallback;
}

} // namespace

MetronomeSettings loadMetronome(const OptionsStore& store)
{
    MetronomeSettings settings;
    const QFileInfo info(store.path());
    // A missing or unreadable file yields the defaults, with no warning printed.
    if (!info.isFile() || !info.isReadable())
        return settings;
    QSettings s(store.path(), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("metronome"));
    settings.bpm = readInRange(s, "bpm", settings.bpm, BeatScheduler::kMinBpm, BeatScheduler::kMaxBpm);
    settings.beatsPerBar = readInRange(s, "beatsPerBar", settings.beatsPerBar, 1, BeatScheduler::kMaxBeatsPerBar);
    settings.loudness = readInRange(s, "loudness", settings.loudness, 0, MetronomeSettings::kMaxLoudness);
    // A missing on or countIn key reads as false.
    settings.on = s.value(QStringLiteral("on"), false).toBool();
    settings.countIn = s.value(QStringLiteral("countIn"), false).toBool();
    return settings;
}

void saveMetronome(const OptionsStore& store, const MetronomeSettings& settings)
{
    QSettings s(store.path(), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("metronome"));
    s.setValue(QStringLiteral("on"), settings.on);
    s.setValue(QStringLiteral("bpm"), settings.bpm);
    s.setValue(QStringLiteral("beatsPerBar"), settings.beatsPerBar);
    s.setValue(QStringLiteral("loudness"), settings.loudness);
    s.setValue(QStringLiteral("countIn"), settings.countIn);
    s.endGroup();
    // sync() writes the group to disk now; its status is not checked here.
    s.sync();
}

} // namespace zembrak
