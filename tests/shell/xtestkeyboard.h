// Presses keys on an X server by keycode, as a physical keyboard would,
// through the XTest extension. Kept apart from Qt code: the X headers
// define names (KeyPress, None, Bool) that clash with Qt's.
#pragma once

#include <string>

namespace zembrak::test {

class XTestKeyboard {
public:
    XTestKeyboard() = default;
    XTestKeyboard(const XTestKeyboard&) = delete;
    XTestKeyboard& operator=(const XTestKeyboard&) = delete;
    ~XTestKeyboard();

    // False, with the reason in error(), when the display cannot be opened
    // or has no XTest.
    bool open(const std::string& display);
    const std::string& error() const { return m_error; }

    void key(unsigned keycode, bool down);
    void setNumLock(bool on);
    void flush();

private:
    void* m_display = nullptr;
    std::string m_error;
};

} // namespace zembrak::test
