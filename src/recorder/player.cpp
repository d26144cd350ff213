// Player: passes over the selected file, a record at a time, with waits,
// pumps, the loop and the stop request; key codes and notes kept in range.
#include "recorder/player.h"

#include "platform/texts.h"
#include "recorder/recordingreader.h"
#include "recorder/recordnumber.h"

#include <limits>

namespace zembrak {

namespace {

constexpr double kSecondsPerDay = 86'400.0;
constexpr int kDrumChannel = 9;
constexpr int kDrumVelocity = 127;

// A key code or note from a file, or nothing when it is outside the range
// the receiver can take (the key tables hold 256 entries, notes are 7 bits).
std::optional<int> roundedInRange(double value, int lowest, int highest)
{
    const double rounded = roundHalfEven(value);
    if (rounded >= lowest && rounded <= highest)
        return static_cast<int>(rounded);
    return std::nullopt;
}

std::string fileName(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::optional<unsigned> playbackWait(double delaySeconds)
{
    const double ms = roundHalfEven(delaySeconds * 1000.0);
    if (ms >= 0.0) {
        // A delay is the difference of two times of day, so a day or more
        // comes from a damaged file, and waiting it would freeze the window
        // for days (up to 49 for a count that still fits 32 bits).
        if (delaySeconds < kSecondsPerDay && ms <= std::numeric_limits<unsigned>::max())
            return static_cast<unsigned>(ms);
        return std::nullopt;
    }
    const double gap = roundHalfEven((delaySeconds + kSecondsPerDay) * 1000.0);
    if (gap >= 0.0 && gap < kMidnightGapLimitMs)
        return static_cast<unsigned>(gap);
    return std::nullopt;
}

Player::Player(PlayerHost& host, EventPump& pump, MessageBoxes& boxes)
    : m_host(host), m_pump(pump), m_boxes(boxes)
{
}

bool Player::requestStop()
{
    if (!m_playing)
        return false;
    m_stopRequested = true;
    return true;
}

void Player::closeFile()
{
    if (!m_playing)
        return;
    m_fileClosed = true;
    m_reader.close();
}

void Player::wait(const std::string& line)
{
    if (const auto ms = playbackWait(readNumber(line)))
        m_pump.sleep(*ms);
}

void Player::showCannotRead(const std::string& path, const std::string& reason)
{
    MessageRequest box;
    box.text = translatedText(ZEMBRAK_TEXT("Player", "Cannot Play \"%1\""), {fileName(path)});
    box.informative = path + ": " + reason;
    m_boxes.show(box);
}

Player::PassEnd Player::playPass(const std::string& path, bool& pumped)
{
    RecordingReader& reader = m_reader;
    m_passPath = path;
    if (!reader.open(path)) {
        showCannotRead(path, reader.error());
        return PassEnd::CannotRead;
    }
    std::string line;
    while (!reader.atEnd()) {
        reader.readLine(line);
        wait(line);
        // A file that ends inside a record ends the pass there.
        if (!reader.readLine(line))
            break;
        if (line.empty() || line[0] != '*') {
            // The key line is kept for the key-up after the hold.
            const auto key = roundedInRange(readNumber(line), 0, 255);
            if (key)
                m_host.keyDown(*key);
            std::string hold;
            const bool complete = reader.readLine(hold);
            if (complete)
                wait(hold);
            // Released even when the hold line is missing: no note is left held.
            if (key)
                m_host.keyUp(*key);
            if (!complete)
                break;
        } else if (const auto note = roundedInRange(drumLineNumber(line), 0, 127)) {
            m_host.noteOn(kDrumChannel, *note, kDrumVelocity);
        }
        // Tested before the pump: a stop clicked during this record's waits
        // is handled in the pump below and ends playback after the next one.
        if (m_stopRequested)
            break;
        m_pump.pumpEvents();
        pumped = true;
    }
    reader.close();
    if (!reader.error().empty()) {
        showCannotRead(path, reader.error());
        return PassEnd::CannotRead;
    }
    return PassEnd::Done;
}

Player::PlayResult Player::play()
{
    if (m_playing)
        return PlayResult::AlreadyPlaying;
    if (m_host.entryCount() <= 0)
        return PlayResult::EmptyList;
    if (m_host.selectedIndex() < 0) {
        MessageRequest box;
        box.text = translatedText(ZEMBRAK_TEXT("Player", "Select File"));
        m_boxes.show(box);
        return PlayResult::NoSelection;
    }

    m_playing = true;
    m_host.setPlaying(true);
    PlayResult result = PlayResult::Played;
    for (;;) {
        // Read at every pass: a selection made during playback plays next.
        const int index = m_host.selectedIndex();
        if (index < 0)
            break;  // the selection went away (its file deleted): nothing left to play
        bool pumped = false;
        if (playPass(m_host.entryPath(index), pumped) == PassEnd::CannotRead) {
            result = PlayResult::CannotRead;
            break;
        }
        if (m_fileClosed || !m_host.loopOn() || m_stopRequested)
            break;
        if (!pumped) {
            // No record was complete, so no events were pumped in this pass.
            m_pump.sleep(kIdlePassMs);
            m_pump.pumpEvents();
            if (m_fileClosed || !m_host.loopOn() || m_stopRequested)
                break;
        }
    }
    m_stopRequested = false;
    m_fileClosed = false;
    m_passPath.clear();
    m_playing = false;
    m_host.setPlaying(false);
    return result;
}

} // namespace zembrak
