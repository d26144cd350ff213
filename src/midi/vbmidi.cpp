// VBMIDI: opening and closing the port, the 16-bit packing steps, and the
// notes let go before a close.
#include "midi/vbmidi.h"

#include "platform/texts.h"

#include <bit>

namespace zembrak {

namespace {

constexpr std::uint32_t kDrumChannel = 9;
constexpr std::uint32_t kSustainPedal = 64;

// One 16-bit signed arithmetic step; out of range is an overflow.
std::int16_t step16(std::int32_t value)
{
    if (value < INT16_MIN || value > INT16_MAX)
        throw MidiOverflowError(translatedText(ZEMBRAK_TEXT("MidiOutput", "MIDI value out of range")));
    return static_cast<std::int16_t>(value);
}

} // namespace

void VBMIDI::OpenMidiOut()
{
    int result = 0;
    {
        // What is passed on meanwhile goes to the new port once it is
        // tracked there, never untracked to it.
        const std::lock_guard lock(m_passing);
        result = m_output.open(hMidiOut, midiDeviceId);
        lastMidiResult = result;
        m_handleForInput.store(hMidiOut);
        for (auto& word : m_sounding)
            word.store(0);
        m_sustained.store(0);
        m_open.store(result == 0);
    }
    if (result != 0) {
        MessageRequest request;
        request.text = translatedText(ZEMBRAK_TEXT("MidiOutput", "Open MIDI Out failed"));
        request.informative = m_output.lastOpenError();
        m_messages.show(request);
    }
}

void VBMIDI::CloseMidiOut()
{
    const std::lock_guard lock(m_passing);
    if (m_open.exchange(false))
        releaseSoundingNotes(hMidiOut);
    m_output.close(hMidiOut);
}

void VBMIDI::releaseSoundingNotes(MidiHandle handle)
{
    // The pedal first: a device closed with it down keeps sounding every
    // note let go below, and a song or the next player would find it down.
    std::uint32_t pedals = m_sustained.exchange(0);
    while (pedals != 0) {
        const auto channel = static_cast<std::uint32_t>(std::countr_zero(pedals));
        pedals &= pedals - 1;
        m_output.shortMessage(handle, (0xB0 | channel) | kSustainPedal << 8);
    }
    for (std::uint32_t word = 0; word < m_sounding.size(); ++word) {
        std::uint64_t bits = m_sounding[word].exchange(0);
        while (bits != 0) {
            const auto bit = static_cast<std::uint32_t>(std::countr_zero(bits));
            bits &= bits - 1;
            const std::uint32_t channel = word / 2;
            const std::uint32_t note = (word % 2) * 64 + bit;
            m_output.shortMessage(handle, (0x80 | channel) | note << 8);
        }
    }
}

void VBMIDI::track(std::uint32_t message)
{
    if (!m_open.load())
        return;
    const std::uint32_t status = message & 0xFF;
    const std::uint32_t kind = status & 0xF0;
    const std::uint32_t channel = status & 0x0F;
    const std::uint32_t data1 = (message >> 8) & 0xFF;
    const std::uint32_t data2 = (message >> 16) & 0xFF;
    if (kind == 0xB0 && data1 == kSustainPedal) {
        if (data2 >= 64)
            m_sustained.fetch_or(1u << channel);
        else
            m_sustained.fetch_and(~(1u << channel));
        return;
    }
    if (kind == 0xB0 && data1 == 121) {  // reset all controllers: the pedal is up
        m_sustained.fetch_and(~(1u << channel));
        return;
    }
    if (kind == 0xB0 && (data1 == 120 || data1 == 123)) {  // all sound off, all notes off
        m_sounding[channel * 2].store(0);
        m_sounding[channel * 2 + 1].store(0);
        return;
    }
    // Packed from a note outside 0..127, the message is no note a device
    // keeps sounding by this number. Drums are one-shot: nothing holds them.
    if ((kind != 0x90 && kind != 0x80) || data1 > 0x7F || channel == kDrumChannel)
        return;
    auto& word = m_sounding[channel * 2 + data1 / 64];
    const std::uint64_t bit = std::uint64_t{1} << (data1 % 64);
    if (kind == 0x90 && data2 != 0)
        word.fetch_or(bit);
    else
        word.fetch_and(~bit);
}

void VBMIDI::send(std::int32_t message)
{
    track(static_cast<std::uint32_t>(message));
    m_output.shortMessage(hMidiOut, static_cast<std::uint32_t>(message));
}

void VBMIDI::passOn(std::uint32_t message, std::int64_t playedUs)
{
    const std::lock_guard lock(m_passing);
    track(message);
    if (playedUs < 0)
        m_output.shortMessage(m_handleForInput.load(), message);
    else
        m_output.shortMessagePlayed(m_handleForInput.load(), message, playedUs);
}

void VBMIDI::accompany(std::uint32_t message)
{
    const std::lock_guard lock(m_passing);
    track(message);
    m_output.accompany(m_handleForInput.load(), message);
}

void VBMIDI::NoteOn(std::int16_t channel, std::int16_t note, std::int16_t velocity)
{
    std::int16_t a = step16(note * 256);
    a = step16(a + 144);
    // Cannot overflow with 16-bit arguments: 32767 * 65536 + 32767 + 32767 < 2^31.
    const auto m = static_cast<std::int32_t>(a) + static_cast<std::int32_t>(velocity) * 65536 + channel;
    send(m);
}

void VBMIDI::NoteOff(std::int16_t channel, std::int16_t note)
{
    std::int16_t a = step16(note * 256);
    a = step16(a + 128);
    a = step16(a + channel);
    send(a);
}

void VBMIDI::SetInstrument(std::int16_t channel, std::int16_t program)
{
    send(step16(channel + 176));
    send(step16(channel + 8368));
    std::int16_t a = step16(program * 256);
    a = step16(a + 192);
    a = step16(a + channel);
    send(a);
}

} // namespace zembrak
