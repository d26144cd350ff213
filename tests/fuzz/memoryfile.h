// The fuzzer's bytes as a regular file the readers can open by path, kept in
// memory (memfd) so that millions of runs touch no disk. Opening the path
// gives a fresh descriptor at offset 0, as opening a recording does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace zembrak::fuzz {

class MemoryFile {
public:
    MemoryFile()
    {
        m_fd = ::memfd_create("zembrak-fuzz", MFD_CLOEXEC);
        if (m_fd < 0)
            std::abort();
        m_path = "/proc/self/fd/" + std::to_string(m_fd);
    }
    ~MemoryFile() { ::close(m_fd); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // Replaces the contents with the given bytes.
    const std::string& hold(const std::uint8_t* data, std::size_t size)
    {
        if (::ftruncate(m_fd, 0) != 0 || ::pwrite(m_fd, data, size, 0) != static_cast<ssize_t>(size))
            std::abort();
        return m_path;
    }

private:
    int m_fd = -1;
    std::string m_path;
};

} // namespace zembrak::fuzz
