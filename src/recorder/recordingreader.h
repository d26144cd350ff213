// Reading a recording file line by line, refusing what is no recording
// (RecordingReader).
#pragma once

#include <string>

namespace zembrak {

// A line is the text up to the next CR; a CR LF pair ends the line and is
// not part of it (a lone LF stays in the text, where the number reader
// ignores it); the last line may also end at the end of the file.
class RecordingReader {
public:
    RecordingReader() = default;
    ~RecordingReader();
    RecordingReader(const RecordingReader&) = delete;
    RecordingReader& operator=(const RecordingReader&) = delete;

    // Opens a regular file for reading. Anything else is refused before a
    // byte is read: a FIFO would block the window forever, a directory has
    // no lines, a file of more than 64 MiB is no recording. On failure
    // answers false and error() says why.
    bool open(const std::string& path);
    void close();
    bool isOpen() const { return m_fd >= 0; }

    // True when no byte is left, or reading failed (see error()).
    bool atEnd();

    // Reads one line; false at the end of the file (line left empty). A
    // line longer than 64 KiB keeps its beginning and its last two
    // characters.
    bool readLine(std::string& line);

    // Why open() or a read failed; empty when nothing failed.
    const std::string& error() const { return m_error; }

private:
    bool fill();

    int m_fd = -1;
    char m_buffer[8192];
    size_t m_pos = 0;
    size_t m_size = 0;
    std::string m_error;
};

} // namespace zembrak
