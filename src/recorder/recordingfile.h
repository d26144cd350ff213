// The recording file on disk: created safely, written a whole record at a
// time (RecordingFile).
#pragma once

#include <string>
#include <string_view>

namespace zembrak {

// The open recording file. Each record goes to the operating system in one
// write as soon as it is complete, without a buffer of our own, so a crash
// or a kill of the program loses nothing before the last complete record.
class RecordingFile {
public:
    RecordingFile() = default;
    ~RecordingFile();
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;

    // Creates the file, or empties an existing regular file. Never follows a
    // symbolic link at the path (someone could plant one pointing at another
    // file to be emptied) and refuses anything but a regular file. On
    // failure answers false, error() says why and nothing was changed.
    bool create(const std::string& path);

    // Takes over an open descriptor (for a device such as /dev/full in tests).
    void adopt(int fd);

    // Appends the lines of one complete record. When the write fails (disk
    // full, file size limit) the file is cut back to the end of the previous
    // record, so it always holds whole records, and the answer is false with
    // error() saying why.
    bool appendRecord(std::string_view lines);

    // Failures of the close are ignored: every record has reached the
    // operating system already.
    void close();
    bool isOpen() const { return m_fd >= 0; }
    const std::string& error() const { return m_error; }

private:
    int m_fd = -1;
    long long m_committed = 0;  // bytes of complete records
    std::string m_error;
};

} // namespace zembrak
