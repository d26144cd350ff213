#include "midi/vbmidi.h"

namespace zembrak {

namespace {

// One 16-bit signed arithmetic step; out of range is an overflow.
std::int16_t step16(std::int32_t value)
{
    if (value < INT16_MIN || value > INT16_MAX)
        throw MidiOverflowError("MIDI value out of range");
    return static_cast<std::int16_t>(value);
}

} // namespace

void VBMIDI::OpenMidiOut()
{
    const int result = m_output.open(hMidiOut, midiDeviceId);
    lastMidiResult = result;
    m_handleForInput.store(hMidiOut);
    if (result != 0) {
        MessageRequest request;
        request.text = "Open MIDI Out failed";
        request.informative = m_output.lastOpenError();
        m_messages.show(request);
    }
}

void VBMIDI::CloseMidiOut()
{
    m_output.close(hMidiOut);
}

void VBMIDI::send(std::int32_t message)
{
    m_output.shortMessage(hMidiOut, static_cast<std::uint32_t>(message));
}

void VBMIDI::passOn(std::uint32_t message)
{
    m_output.shortMessage(m_handleForInput.load(), message);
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
