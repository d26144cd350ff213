// Private files on POSIX calls: deleted as entries, created afresh with
// O_EXCL|O_NOFOLLOW and mode 0600, read whole without following a link.
#include "platform/privatefiles.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

namespace zembrak {

namespace {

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

} // namespace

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
// included. 0 on success, else the error number, and nothing at path.
int writeNewFile(const std::string& path, std::string_view bytes)
{
    FileDescriptor file(::open(path.c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.valid())
        return errno;

    // A file that could not be written whole is not left at its path: a
    // reader would take the part for the whole. It is ours (O_EXCL).
    auto fail = [&](int error) {
        file.close();
        ::unlink(path.c_str());
        return error;
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(file.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        if (n == 0)
            return fail(EIO);
        done += static_cast<std::size_t>(n);
    }
    if (const int error = file.close())
        return fail(error);
    return 0;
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

int replaceFile(const std::string& path, std::string_view bytes)
{
    if (const int error = removeEntry(path))
        return error;
    return writeNewFile(path, bytes);
}

} // namespace zembrak
