// The playing shortcuts' arithmetic and the panic messages.
#include "play/playingshortcuts.h"

#include <algorithm>
#include <cstdlib>

namespace zembrak {

namespace {

// An out-of-range step returns the old transpose rather than a clamped one. For example, -20 with
// Down gives -32, which is refused, so the result is -20 with changed false.
PlayingShortcut transposeBy(int transpose, int step)
{
    const int to = transpose + step;
    if (std::abs(to) > kMaxPlayingTranspose)
        return {PlayingShortcut::Kind::Transpose, transpose, false};
    return {PlayingShortcut::Kind::Transpose, to, true};
}

PlayingShortcut loudnessBy(int loudness, int step)
{
    // For example, loudness 124 with PageUp clamps 132 to 127 with changed true, and a second
    // PageUp stays at 127 with changed false.
    const int to = std::clamp(loudness + step, 0, 127);
    return {PlayingShortcut::Kind::Loudness, to, to != loudness};
}

constexpr std::uint32_t controller(unsigned channel, unsigned number, unsigned value)
{
    // Packs a short MIDI message with the status in the low byte, the controller number in the
    // second byte and the value in the third. The channel must stay within 0..15 because it is
    // ORed into the status. For example, channel 9, number 64 gives 0x40B9.
    return 0xB0u | channel | (number << 8) | (value << 16);
}

} // namespace

PlayingShortcut playingShortcut(PlayingShortcutKey key, int transpose, int loudness)
{
    switch (key) {
    case PlayingShortcutKey::Up: return transposeBy(transpose, 12);
    case PlayingShortcutKey::Down: return transposeBy(transpose, -12);
    case PlayingShortcutKey::Right: return transposeBy(transpose, 1);
    case PlayingShortcutKey::Left: return transposeBy(transpose, -1);
    case PlayingShortcutKey::PageUp: return loudnessBy(loudness, kLoudnessStep);
    case PlayingShortcutKey::PageDown: return loudnessBy(loudness, -kLoudnessStep);
    case PlayingShortcutKey::Escape: break;
    }
    // Escape falls out of the switch to here. For a panic the value 0 carries nothing.
    return {PlayingShortcut::Kind::Panic, 0, true};
}

std::vector<std::uint32_t> panicMessages()
{
    std::vector<std::uint32_t> messages;
    // 16 channels times 3 controllers makes 48 messages.
    messages.reserve(16 * 3);
    for (unsigned channel = 0; channel < 16; ++channel) {
        messages.push_back(controller(channel, 64, 0));
        messages.push_back(controller(channel, 66, 0));
        messages.push_back(controller(channel, 123, 0));
    }
    return messages;
}

} // namespace zembrak
