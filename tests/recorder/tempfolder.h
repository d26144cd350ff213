// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace zembrak::test {

class TempFolder {
public:
    // mkdtemp swaps the trailing XXXXXX in the pattern for a unique suffix and creates the folder
    // itself, so the name is written back into the string through data(); on failure the test
    // stops with an exception.
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zembrak-rec-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempFolder()
    {
        // Errors are swallowed so the destructor never throws.
        std::error_code ignored;
        // Gives the owner full rights on the folder first, so remove_all can still delete its
        // entries if a test narrowed them.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    // Copying is barred so exactly one object removes the folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // With the trailing separator, as the recordings folder is given.
    std::string folder() const { return m_path.string() + "/"; }
    std::string file(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

inline std::string readBytes(const std::string& path)
{
    // Binary mode keeps CR LF pairs as they are; a file that cannot be opened reads as an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace zembrak::test
