// KeyboardEngine: key-down and key-up, letting keys go, and CheckKeys, which
// sends the notes and drum indicators that bring the sound in line with the
// keys.
#include "play/keyboardengine.h"

#include "play/keytables.h"

#include <algorithm>
#include <stdexcept>

namespace zembrak {

namespace {

// Colours handed to setDrumIndicator for a drum key's pad while it is held and once it is let go.
constexpr std::uint32_t drumIndicatorDown = 0x808080;
constexpr std::uint32_t drumIndicatorUp = 0xC0C0C0;

// Key codes index the per-key arrays directly, so any code outside 0..255 throws std::out_of_range
// before it is used.
std::size_t checkedIndex(std::int16_t keyCode)
{
    if (keyCode < 0 || keyCode > 255)
        throw std::out_of_range("key code out of range");
    return static_cast<std::size_t>(keyCode);
}

} // namespace

void KeyboardEngine::Form_KeyDown(std::int16_t keyCode, std::int16_t /*shift*/)
{
    if (typingName)
        return;
    if (keyCode == lastKeyDown)
        return;  // auto-repeat of the key that is held
    // Only the latest key is remembered; repeats of an earlier key still held pass here but change
    // nothing in CheckKeys.
    lastKeyDown = keyCode;
    keyWanted[checkedIndex(keyCode)] = 1;
    CheckKeys();
}

void KeyboardEngine::Form_KeyUp(std::int16_t keyCode, std::int16_t /*shift*/)
{
    if (typingName)
        return;
    // Cleared whatever key went up, so the next repeat of a key still held reaches CheckKeys,
    // where it changes nothing.
    lastKeyDown = 0;
    keyWanted[checkedIndex(keyCode)] = 0;
    CheckKeys();
}

void KeyboardEngine::releaseAllKeys()
{
    lastKeyDown = 0;
    keyWanted.fill(0);
    CheckKeys();
}

void KeyboardEngine::releaseKeys(const std::vector<std::int16_t>& codes)
{
    if (codes.empty())
        return;
    for (const auto code : codes)
        keyWanted[checkedIndex(code)] = 0;
    lastKeyDown = 0;
    CheckKeys();
}

void KeyboardEngine::CheckKeys()
{
    for (std::size_t i = 0; i < pianoKeyCodes.size(); ++i) {
        const auto k = pianoKeyCodes[i];
        // Only keys whose wanted state differs from what sounds are acted on, so calling CheckKeys
        // again with nothing changed sends nothing.
        if (keySounding[k] == keyWanted[k])
            continue;
        keySounding[k] = keyWanted[k];
        // Key index 3 with transpose 2 gives firstPianoNote + 5; a note outside 0..127 still marks
        // the key sounding and moves focus but sends nothing.
        const int note = firstPianoNote + static_cast<int>(i) + transpose;
        if (keySounding[k] == 1) {
            m_surface.focusKey(k);
            if (note >= 0 && note <= 127) {
                m_noteSent[k] = static_cast<std::int16_t>(note);
                m_port.NoteOn(0, m_noteSent[k], velocity);
            }
        } else {
            if (m_focusLeavesKeyOnRelease)
                m_surface.focusOffscreenButton();
            const std::int16_t sent = m_noteSent[k];
            m_noteSent[k] = -1;
            // Another key still held on this note (started at another
            // transpose) keeps it: its release ends it.
            if (sent >= 0 && std::find(m_noteSent.begin(), m_noteSent.end(), sent) == m_noteSent.end())
                m_port.NoteOff(0, sent);
        }
    }
    // Drum keys ignore transpose and velocity: each sends its fixed note on channel 9 at 127, and
    // its indicator is found by its position.
    for (std::size_t i = 0; i < drumKeyCodes.size(); ++i) {
        const auto k = drumKeyCodes[i];
        if (keySounding[k] == keyWanted[k])
            continue;
        keySounding[k] = keyWanted[k];
        const auto index = static_cast<int>(i);
        if (keySounding[k] == 1) {
            m_surface.setDrumIndicator(index, drumIndicatorDown);
            m_port.NoteOn(9, drumKeyNotes[i], 127);
        } else {
            m_surface.setDrumIndicator(index, drumIndicatorUp);
            m_port.NoteOff(9, drumKeyNotes[i]);
        }
    }
}

} // namespace zembrak
