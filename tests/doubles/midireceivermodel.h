// A MIDI receiver reduced to what keeps sound going, as the MIDI 1.0 rules
// have it: which notes sound on each channel, what holds them (keys, the
// sustain and sostenuto pedals), the soft pedal and the pitch bend. Tests
// feed it what reached the output and ask whether anything is left.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

namespace zembrak::test {

class MidiReceiverModel {
public:
    void receive(std::uint32_t message)
    {
        const int status = static_cast<int>(message & 0xF0);
        auto& c = m_channels[message & 0x0F];
        const int d1 = static_cast<int>((message >> 8) & 0x7F);
        const int d2 = static_cast<int>((message >> 16) & 0x7F);
        const auto note = static_cast<std::size_t>(d1);
        switch (status) {
        case 0x90:
            if (d2 > 0) {
                c.keys.set(note);
                c.sounding.set(note);
                break;
            }
            [[fallthrough]];
        case 0x80:
            c.keys.reset(note);
            settle(c);
            break;
        case 0xB0:
            if (d1 == 64) {
                c.sustain = d2 >= 64;
            } else if (d1 == 66) {
                // Holds the notes whose keys are down at the moment it goes
                // down, and no note begun later.
                if (d2 >= 64 && !c.sostenuto)
                    c.captured = c.keys & c.sounding;
                c.sostenuto = d2 >= 64;
                if (!c.sostenuto)
                    c.captured.reset();
            } else if (d1 == 67) {
                c.soft = d2 >= 64;
            } else if (d1 == 120) {  // all sound off: silence now, whatever holds it
                c.sounding.reset();
                c.keys.reset();
                c.captured.reset();
            } else if (d1 == 121) {  // reset all controllers
                c.sustain = c.sostenuto = c.soft = false;
                c.captured.reset();
                c.bend = 0x2000;
            } else if (d1 >= 123) {  // all notes off (and the mode messages): as note-offs
                c.keys.reset();
            }
            settle(c);
            break;
        case 0xE0:
            c.bend = d1 | (d2 << 7);
            break;
        default:
            break;
        }
    }

    // Nothing sounds, no pedal is down, no bend is off centre; else what is.
    std::string leftOver() const
    {
        std::string text;
        for (std::size_t ch = 0; ch < 16; ++ch) {
            const auto& c = m_channels[ch];
            const std::string at = " on channel " + std::to_string(ch) + ";";
            for (std::size_t n = 0; n < 128; ++n)
                if (c.sounding.test(n))
                    text += " note " + std::to_string(n) + " sounds" + at;
            if (c.sustain)
                text += " sustain down" + at;
            if (c.sostenuto)
                text += " sostenuto down" + at;
            if (c.soft)
                text += " soft down" + at;
            if (c.bend != 0x2000)
                text += " bend " + std::to_string(c.bend) + at;
        }
        return text;
    }

    bool sounds(int channel, int note) const
    {
        return m_channels[static_cast<std::size_t>(channel & 15)].sounding.test(static_cast<std::size_t>(note & 127));
    }

private:
    struct Channel {
        std::bitset<128> keys;      // note-on had, note-off not yet
        std::bitset<128> sounding;  // keys, and what the pedals hold
        std::bitset<128> captured;  // held by sostenuto
        bool sustain = false;
        bool sostenuto = false;
        bool soft = false;
        int bend = 0x2000;
    };

    // A note whose key is up sounds on only while a pedal holds it.
    static void settle(Channel& c)
    {
        if (!c.sustain)
            c.sounding &= c.keys | c.captured;
    }

    std::array<Channel, 16> m_channels{};
};

} // namespace zembrak::test
