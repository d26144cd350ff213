// Playing a recording file without a window, as the window does: a PlayerHost
// over the real keyboard engine and port, for the export and the fuzz target.
#pragma once

#include "midi/vbmidi.h"
#include "play/keyboardengine.h"
#include "recorder/playerhost.h"

#include <cstdint>
#include <string>
#include <utility>

namespace zembrak {

// A keyboard engine with no keys on screen to show.
class NoKeyboardSurface : public KeyboardSurface {
public:
    void focusKey(int) override {}
    void focusOffscreenButton() override {}
    void setDrumIndicator(int, std::uint32_t) override {}
};

// Plays one file as the window does, without a window: keys through the
// keyboard engine, drums straight to the port, for `passes` passes.
class FilePlayerHost : public PlayerHost {
public:
    FilePlayerHost(KeyboardEngine& engine, VBMIDI& port, std::string path, int passes = 1)
        : m_engine(engine), m_port(port), m_path(std::move(path)), m_passesLeft(passes) {}

    int entryCount() override { return 1; }
    int selectedIndex() override { return 0; }
    std::string entryPath(int) override { return m_path; }
    void keyDown(int keyCode) override { m_engine.Form_KeyDown(static_cast<std::int16_t>(keyCode), 1); }
    void keyUp(int keyCode) override { m_engine.Form_KeyUp(static_cast<std::int16_t>(keyCode), 1); }
    void noteOn(int channel, int note, int velocity) override
    {
        m_port.NoteOn(static_cast<std::int16_t>(channel), static_cast<std::int16_t>(note),
                      static_cast<std::int16_t>(velocity));
    }
    bool loopOn() override { return --m_passesLeft > 0; }
    void setPlaying(bool) override {}

private:
    KeyboardEngine& m_engine;
    VBMIDI& m_port;
    std::string m_path;
    int m_passesLeft;
};

} // namespace zembrak
