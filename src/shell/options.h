// A player's options and where they are remembered between runs.
#pragma once

#include "platform/texts.h"

#include <QString>

#include <utility>

namespace zembrak {

// How the player likes to play. Every option is off by default: with the
// defaults the window behaves exactly as it does without options.
struct PlayOptions {
    enum class Labels { Off, ComputerKeys, NoteNames };

    Labels labels = Labels::Off;
    bool sustainOnSpace = false;  // Space holds the sustain pedal
    int transpose = 0;            // semitones for the computer keys and the mouse
    bool touch = false;           // mouse velocity from where a key is struck
    int zoomPercent = 100;        // the window's size; applied at start
    // Arrows, Page Up/Down and Escape change transpose and loudness, and end
    // every note, while playing; off, they do what they always did.
    bool shortcutsWhilePlaying = false;

    static constexpr int kMaxTranspose = 24;
    static bool isZoom(int percent)
    {
        return percent == 100 || percent == 150 || percent == 200 || percent == 300;
    }

    bool operator==(const PlayOptions&) const = default;
};

// The options in one small INI file (group "play"). A missing file gives the
// defaults quietly; a broken or unreadable one, or a value out of range, gives
// the defaults for what could not be read and a warning on stderr, never a
// failure.
class OptionsStore {
public:
    // The file under the user's config folder that the program uses.
    static QString defaultPath();

    explicit OptionsStore(QString path = defaultPath()) : m_path(std::move(path)) {}

    const QString& path() const { return m_path; }
    PlayOptions load() const;
    // False (and a warning) when the file could not be written.
    bool save(const PlayOptions& options) const;

private:
    void warn(TextPattern sentence) const;

    QString m_path;
    mutable bool m_warned = false;  // one warning a run is enough
};

} // namespace zembrak
