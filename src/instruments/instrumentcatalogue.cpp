#include "instruments/instrumentcatalogue.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

namespace zembrak {

namespace {

constexpr int lineCount =
    InstrumentCatalogue::instrumentCount + 1 + InstrumentCatalogue::drumCount;

std::string reasonFor(int error)
{
    return std::generic_category().message(error);
}

// Closes the descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }

    // Closes now and reports the error close() gives (a late write failure
    // on some file systems); 0 on success.
    int close()
    {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

// Deletes whatever directory entry is at path. unlink() removes a symbolic
// link itself, not its target. 0 when the path is free afterwards.
int removeEntry(const std::string& path)
{
    if (::unlink(path.c_str()) == 0 || errno == ENOENT)
        return 0;
    return errno;
}

// Creates path afresh and writes all bytes. O_EXCL together with O_NOFOLLOW
// refuses any entry that appeared since it was deleted, a planted link
// included. 0 on success, else the error number.
int writeNewFile(const std::string& path, std::string_view bytes)
{
    FileDescriptor file(::open(path.c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.valid())
        return errno;

    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(file.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        done += static_cast<std::size_t>(n);
    }
    return file.close();
}

// Reads the whole file at path into text. 0 on success, else the error number.
int readWholeFile(const std::string& path, std::string& text)
{
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!file.valid())
        return errno;

    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return 0;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

// Splits text into lines the way the catalogue is read: a line runs up to the
// next CR; the CR and an LF right after it are consumed. Text after the last
// CR is a final line of its own.
class LineReader {
public:
    explicit LineReader(std::string_view text) : m_text(text) {}

    // False at the end of the text.
    bool next(std::string& line)
    {
        if (m_pos >= m_text.size())
            return false;
        const std::size_t cr = m_text.find('\r', m_pos);
        const std::size_t end = cr == std::string_view::npos ? m_text.size() : cr;
        line.assign(m_text.substr(m_pos, end - m_pos));
        m_pos = end;
        if (m_pos < m_text.size()) {
            ++m_pos;  // the CR
            if (m_pos < m_text.size() && m_text[m_pos] == '\n')
                ++m_pos;
        }
        return true;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

CatalogueReading failure(std::string error)
{
    CatalogueReading reading;
    reading.error = std::move(error);
    return reading;
}

} // namespace

CatalogueReading readInstrumentCatalogue(const std::string& tempFolder, std::string_view bytes)
{
    const std::string path = tempFolder + std::string(catalogueFileName);
    const std::string cannotWrite = "Cannot write the instrument list to " + path + ": ";
    const std::string cannotRead = "Cannot read the instrument list from " + path + ": ";

    // A copy left over from an earlier run (or anything else of that name)
    // goes first.
    if (const int error = removeEntry(path))
        return failure(cannotWrite + reasonFor(error));

    if (const int error = writeNewFile(path, bytes)) {
        // EEXIST means something else claimed the name meanwhile: leave it.
        if (error != EEXIST)
            removeEntry(path);
        return failure(cannotWrite + reasonFor(error));
    }

    std::string text;
    const int readError = readWholeFile(path, text);
    // The copy has served its purpose whatever the reading gave.
    const int removeError = removeEntry(path);
    if (readError)
        return failure(cannotRead + reasonFor(readError));
    if (removeError)
        return failure("Cannot delete the instrument list " + path + ": " + reasonFor(removeError));

    CatalogueReading reading;
    InstrumentCatalogue& catalogue = reading.catalogue;
    catalogue.instruments.reserve(InstrumentCatalogue::instrumentCount);
    catalogue.drums.reserve(InstrumentCatalogue::drumCount);

    LineReader lines(text);
    std::string line;
    for (int number = 1; number <= lineCount; ++number) {
        if (!lines.next(line)) {
            return failure(cannotRead + "the text ends after line " + std::to_string(number - 1)
                           + " of " + std::to_string(lineCount));
        }
        if (number <= InstrumentCatalogue::instrumentCount)
            catalogue.instruments.push_back(line);
        else if (number > InstrumentCatalogue::instrumentCount + 1)
            catalogue.drums.push_back(line);
        // The line between the two groups is empty and skipped.
    }
    return reading;
}

} // namespace zembrak
