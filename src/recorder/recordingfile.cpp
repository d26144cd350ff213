// RecordingFile: creating without following links, appending a record in one
// write, and cutting a failed write back to the last whole record.
#include "recorder/recordingfile.h"

#include "platform/texts.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zembrak {

RecordingFile::~RecordingFile()
{
    close();
}

bool RecordingFile::create(const std::string& path)
{
    close();
    m_error.clear();
    // O_NOFOLLOW: a symbolic link at the path makes the open fail (ELOOP)
    // instead of emptying its target. O_NONBLOCK: a FIFO without a reader
    // fails at once instead of blocking the window.
    const int fd = ::open(path.c_str(),
                          O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0) {
        m_error = errno == ELOOP ? translatedText(ZEMBRAK_TEXT("Files", "It is a symbolic link")) : std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        m_error = translatedText(ZEMBRAK_TEXT("Files", "It is not a regular file"));
        ::close(fd);
        return false;
    }
    // Emptied only once it is known to be a regular file of our own choosing.
    if (::ftruncate(fd, 0) != 0) {
        m_error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    m_fd = fd;
    m_committed = 0;
    return true;
}

void RecordingFile::adopt(int fd)
{
    close();
    m_error.clear();
    m_fd = fd;
    m_committed = 0;
}

bool RecordingFile::appendRecord(std::string_view lines)
{
    if (m_fd < 0) {
        m_error = translatedText(ZEMBRAK_TEXT("Recorder", "The recording file is not open"));
        return false;
    }
    size_t done = 0;
    while (done < lines.size()) {
        const ssize_t n = ::write(m_fd, lines.data() + done, lines.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        m_error = n < 0 ? std::strerror(errno) : translatedText(ZEMBRAK_TEXT("Files", "Nothing could be written"));
        if (done > 0) {
            // Drop the part of this record that did reach the file.
            if (::ftruncate(m_fd, m_committed) == 0)
                ::lseek(m_fd, m_committed, SEEK_SET);
        }
        return false;
    }
    m_committed += static_cast<long long>(done);
    return true;
}

void RecordingFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

} // namespace zembrak
