// RecordingReader: the checks before a byte is read, the buffered reads, and
// the split into lines at CR.
#include "recorder/recordingreader.h"

#include "platform/texts.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zembrak {

namespace {

// A recording grows by about 16 bytes a click, so this is days of playing.
// A larger file (a sparse file of gigabytes, an image renamed) would hold
// the window for minutes while its lines took all memory.
constexpr off_t kMaxRecordingBytes = off_t{64} << 20;

// Lines of a recording are a few characters long. Beyond this, a line keeps
// its beginning and its last two characters (a drum line's note), so a file
// that grows while it is read cannot take all memory either.
constexpr size_t kMaxLineBytes = 64 * 1024;

} // namespace

RecordingReader::~RecordingReader()
{
    close();
}

bool RecordingReader::open(const std::string& path)
{
    close();
    m_error.clear();
    // O_NONBLOCK so that opening a FIFO does not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        m_error = std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        m_error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        m_error = S_ISDIR(info.st_mode) ? translatedText(ZEMBRAK_TEXT("Files", "It is a folder, not a file"))
                                        : translatedText(ZEMBRAK_TEXT("Files", "It is not a regular file"));
        ::close(fd);
        return false;
    }
    if (info.st_size > kMaxRecordingBytes) {
        m_error = translatedText(ZEMBRAK_TEXT("Player", "It is too large to be a recording (%1 bytes)"), {std::to_string(info.st_size)});
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_pos = m_size = 0;
    return true;
}

void RecordingReader::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_pos = m_size = 0;
}

bool RecordingReader::fill()
{
    if (m_pos < m_size)
        return true;
    if (m_fd < 0)
        return false;
    for (;;) {
        const ssize_t n = ::read(m_fd, m_buffer, sizeof m_buffer);
        if (n > 0) {
            m_pos = 0;
            m_size = static_cast<size_t>(n);
            return true;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            m_error = std::strerror(errno);
        // End of file or a read error: nothing more comes from this file.
        close();
        return false;
    }
}

bool RecordingReader::atEnd()
{
    return !fill();
}

bool RecordingReader::readLine(std::string& line)
{
    line.clear();
    if (!fill())
        return false;
    for (;;) {
        if (!fill())
            return true;  // the last line ends at the end of the file
        const char c = m_buffer[m_pos++];
        if (c == '\r') {
            if (fill() && m_buffer[m_pos] == '\n')
                ++m_pos;
            return true;
        }
        if (line.size() < kMaxLineBytes) {
            line += c;
        } else {
            line[line.size() - 2] = line.back();
            line.back() = c;
        }
    }
}

} // namespace zembrak
